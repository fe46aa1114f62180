// Backups of a 30,000-word notebook: how long one takes and how much room it
// needs, with and without pictures; the check at start; listing the backups
// as the Restore list does; a restore.
#include "app/core/MainProgram.h"
#include "store/AccessADO.h"
#include "store/NotebookBackup.h"
#include "store/NotebookCheck.h"
#include "tests/support/LargeNotebook.h"
#include "tests/support/TestPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each timed backup runs five times. The median is the third of the five sorted times, so one slow
// run does not move it.
constexpr int runs = 5;
constexpr int pictureCount = 300;

// The run index goes to work so that each run can use its own value; here each run gets its own
// backup day. The times are sorted and times[2] is returned.
template<typename Work>
double medianMs(Work work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Adds up the sizes of every file under folder, subfolders included. The folders themselves add
// nothing.
qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

void print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TestPrompts quiet;
    // Without a program folder to work in there is nothing to measure, so the bench ends with 1.
    const auto folder = LargeNotebook::makeProgramFolder();
    if (!folder)
        return 1;
    // The image folder points into the temporary program folder, the same folder the pictures
    // below are saved into.
    mainProgram().imageFolder = folder->path() + QStringLiteral("/Db/img/");
    const QString db = LargeNotebook::notebookIn(folder->path());

    QElapsedTimer open;
    open.start();
    if (!DataOpen()) // includes the quick check at start
        return 1;
    print("open_with_quick_check.ms", open.nsecsElapsed() / 1e6);
    print("notebook.words", LargeNotebook::wordCount);
    print("notebook.bytes", QFileInfo(db).size());

    // Run i backs up on day + i, so the plain backups fall on days 0 to 4. The picture backups use
    // 10 + i, so days 10 to 14, and no day repeats.
    const QDateTime day(QDate(2026, 1, 5), QTime(9, 0));
    const double plainMs = medianMs([&](int i) {
        // std::exit ends the bench at once if a backup fails, so no time for a failed backup is
        // printed.
        if (!backUpNotebook(BackupReason::Manual, day.addDays(i)).ok)
            std::exit(1);
    });
    print("backup_30000_words.median_ms", plainMs);
    const QList<BackupInfo> first = listBackups();
    // Measures the folder of the entry listBackups returns first.
    print("backup_30000_words.bytes", folderBytes(first.first().folder));

    // Pictures as the Detail tab stores them (at most 165 pixels a side).
    QImage picture(165, 124, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QSqlQuery name(dbConnection());
    // Words 1 to 300 each get a file word1.bmp to word300.bmp in the image folder. Their pict
    // column is set to that file name, so the next backups have 300 pictures to carry.
    for (int i = 1; i <= pictureCount; ++i) {
        const QString file = QStringLiteral("word%1.bmp").arg(i);
        picture.save(folder->path() + QStringLiteral("/Db/img/") + file, "BMP");
        name.prepare(QStringLiteral("UPDATE Words SET pict = ? WHERE wordnumber = ?"));
        name.addBindValue(file);
        name.addBindValue(i);
        name.exec();
    }
    const double withPicturesMs = medianMs([&](int i) {
        if (!backUpNotebook(BackupReason::Manual, day.addDays(10 + i)).ok)
            std::exit(1);
    });
    print("backup_30000_words_300_pictures.median_ms", withPicturesMs);
    const QList<BackupInfo> all = listBackups();
    print("backup_30000_words_300_pictures.bytes", folderBytes(all.first().folder));

    // This third listBackups call runs with both sets of backups present, and it is timed on its
    // own.
    QElapsedTimer listing;
    listing.start();
    const QList<BackupInfo> listed = listBackups();
    print("list_backups.count", listed.size());
    print("list_backups.ms", listing.nsecsElapsed() / 1e6);

    QElapsedTimer check;
    check.start();
    const NotebookCheckReport report = checkNotebook();
    print("full_check.ms", check.nsecsElapsed() / 1e6);
    print("full_check.sound", report.sound ? 1 : 0);

    QElapsedTimer restore;
    restore.start();
    QString error;
    // The restore uses the last entry of the list, and a failed restore ends the bench with 1.
    if (!restoreBackup(listed.last(), &error))
        return 1;
    print("restore_30000_words.ms", restore.nsecsElapsed() / 1e6);
    return 0;
}
