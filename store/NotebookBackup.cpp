/*
 * Makes, lists, thins out and restores backups of the notebook, each a folder under backupFolder()
 * whose name carries the time it was made and why. backUpNotebook reads the notebook through a
 * read-only connection of its own, has SQLite write a consistent copy into a hidden partial
 * folder, copies the pictures that copy names, renames the folder into place and then calls
 * rotateBackups. backupFolders parses the folder names and feeds the daily check, the listing, the
 * newest time and the rotation, while countNotebookWords decides whether a backup is usable. Every
 * backup and restore first joins the daily backup thread, except that thread itself.
 */
#include "store/NotebookBackup.h"

#include "app/core/DataHome.h"
#include "store/AccessADO.h"
#include "store/OpenRow.h"
#include "store/PictureFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QPointer>
#include <atomic>
#include <mutex>
#include <thread>
#include <filesystem>
#include <map>

namespace {

// The notebook file's name inside each backup folder; listBackups, rotateBackups and restoreBackup
// look for it under this name.
const QString notebookName = QStringLiteral("GlossarooWords.glw");
const QString stampFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
// The leading dot hides a backup in progress and keeps it from matching backupNamePattern, which
// needs four digits first, so an interrupted backup is never listed, counted as today's or
// rotated.
const QString partialPrefix = QStringLiteral(".partial-");
// Limits for rotateBackups: how many distinct days, and how many distinct weeks, keep their newest
// usable backup.
constexpr int keptDays = 7;
constexpr int keptWeeks = 4;

// The text is part of the folder name and is read back as BackupInfo::reason; the last return is
// reached only by a value outside the enumerators.
QString reasonName(BackupReason reason)
{
    switch (reason) {
    case BackupReason::Daily:
        return QStringLiteral("daily");
    case BackupReason::Manual:
        return QStringLiteral("manual");
    case BackupReason::BeforeUpgrade:
        return QStringLiteral("before-upgrade");
    case BackupReason::BeforeImport:
        return QStringLiteral("before-import");
    case BackupReason::BeforeRestore:
        return QStringLiteral("before-restore");
    }
    return QStringLiteral("manual");
}

// Only folders named like this are the program's backups.
const QRegularExpression& backupNamePattern()
{
    // Group 1 is the stamp, group 2 the reason and group 3 an optional counter. The $ makes the
    // lazy reason reach the end, so before-import-2 gives reason before-import and counter 2,
    // while before-import alone keeps its hyphen.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{6})_([a-z-]+?)(?:-(\\d+))?$"));
    return pattern;
}

// A backup folder as backupFolders found it: its absolute path, the time parsed from its name and
// the reason text.
struct Named
{
    QString folder;
    QDateTime made;
    QString reason;
};

// Reads only direct subfolders and skips links, names that do not match and stamps that form no
// valid time (a month 13, say), then sorts newest first. The stable sort keeps the reversed name
// order for backups of the same second, so ..._manual-2 stays ahead of ..._manual.
QList<Named> backupFolders()
{
    QList<Named> found;
    const QDir folder(backupFolder());
    const auto entries = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const auto match = backupNamePattern().match(entry.fileName());
        if (!match.hasMatch())
            continue;
        const QDateTime made = QDateTime::fromString(match.captured(1), stampFormat);
        if (!made.isValid())
            continue;
        found.append({entry.absoluteFilePath(), made, match.captured(2)});
    }
    std::stable_sort(found.begin(), found.end(), [](const Named& a, const Named& b) { return a.made > b.made; });
    return found;
}

// A picture into the backup: a copy of its own (a hard link would change
// with the picture when an editor rewrites the file in place).
bool takePicture(const QString& from, const QString& to)
{
    // QFile::copy fails rather than overwrite an existing target.
    return QFile::copy(from, to);
}

// Removes the half-made backup folder when one is named and returns a result whose ok stays false.
BackupResult failed(const QString& partial, const QString& error)
{
    if (!partial.isEmpty())
        QDir(partial).removeRecursively();
    BackupResult result;
    result.error = error;
    return result;
}

// A second connection on another notebook file, read-only, closed when done.
class ReadOnlyNotebook
{
public:
    // The UUID gives each connection a unique name, so several of these can be open at once beside
    // the program's own connection.
    explicit ReadOnlyNotebook(const QString& path)
        : m_name(QStringLiteral("glossaroo-read-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // immutable: nothing writes a backup, and no log files are made beside it.
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?mode=ro&immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        // A missing path or a folder leaves m_open false, so every query below reports failure.
        m_open = QFileInfo(path).isFile() && db.open();
    }
    // The handle is destroyed in its own scope before removeDatabase, which otherwise warns that
    // the connection is still in use.
    ~ReadOnlyNotebook()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // Distinct non-empty picture names of Words; *ok is false, with an empty list, when the file
    // did not open or the query fails.
    QStringList pictureNames(bool* ok) const
    {
        QStringList names;
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        *ok = m_open
            && query.exec(QStringLiteral("SELECT DISTINCT pict FROM Words WHERE pict IS NOT NULL AND pict <> ''"));
        while (*ok && query.next())
            names << query.value(0).toString();
        return names;
    }
    // -1 unless the file opened, the quick check returns ok, a Topics table with a topicName
    // column exists (LIMIT 0 reads no rows, it only proves the schema) and the count runs. IS NOT
    // also counts rows whose name is NULL, which <> would drop.
    int wordCount() const
    {
        if (!m_open)
            return -1;
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
            || query.value(0).toString() != QLatin1String("ok"))
            return -1;
        if (!query.exec(QStringLiteral("SELECT topicName FROM Topics LIMIT 0")))
            return -1;
        // Placeholder rows are words being made, not words.
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM Words WHERE name IS NOT 'newword'")) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

private:
    QString m_name;
    bool m_open = false;
};

} // namespace

// The temporary connection opens, counts and is removed within this expression, so calling it once
// per backup leaves no connections behind.
int countNotebookWords(const QString& path)
{
    return ReadOnlyNotebook(path).wordCount();
}

namespace {

// A connection of its own on the run's notebook, read-only, so a backup can
// be made from any thread while the program keeps writing through its own.
class NotebookReader
{
public:
    // Tries plain read-only first, then read-only with immutable=1, reusing the same connection
    // name after closing it. The probe count proves Words can be read; m_error keeps the last
    // try's error, the query's when it has one, else the connection's.
    NotebookReader()
        : m_name(QStringLiteral("glossaroo-backup-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        const QString url = QUrl::fromLocalFile(notebookPath()).toString(QUrl::FullyEncoded);
        // A notebook in a folder that cannot be written cannot make the
        // shared-memory file of its log; nothing else writes it then.
        for (const QString& mode : {QStringLiteral("?mode=ro"), QStringLiteral("?mode=ro&immutable=1")}) {
            QSqlDatabase db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                                             : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            db.close();
            db.setDatabaseName(url + mode);
            // The busy timeout lets a read wait up to 5000 ms for a lock the program's own
            // connection holds instead of failing at once.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
            QSqlQuery probe(db);
            if (db.open() && probe.exec(QStringLiteral("SELECT COUNT(*) FROM Words"))) {
                m_open = true;
                break;
            }
            m_error = probe.lastError().isValid() ? probe.lastError() : db.lastError();
        }
    }
    ~NotebookReader()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_open; }
    // Looked up by name without opening; usable only while this reader lives.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    const QSqlError& error() const { return m_error; }

private:
    QString m_name;
    bool m_open = false;
    QSqlError m_error;
};

} // namespace

namespace {

// The daily backup's thread; its id lets the backup itself pass the wait.
std::mutex dailyMutex;
// Guarded by dailyMutex; it must be joined before a new thread is assigned to it, since assigning
// to a joinable std::thread ends the program.
std::thread dailyThread;
// Set by the thread itself for the length of its backup and reset to an empty id afterwards;
// atomic because waiters read it without the mutex.
std::atomic<std::thread::id> dailyId;

} // namespace

// backUpNotebook also calls this, so on the daily thread it returns at once: that thread joining
// itself would throw. Elsewhere the join happens under the mutex, so two waiters never join the
// same thread.
void waitForDailyBackup()
{
    if (std::this_thread::get_id() == dailyId.load())
        return;
    const std::lock_guard lock(dailyMutex);
    if (dailyThread.joinable())
        dailyThread.join();
}

void startDailyBackup(QObject* context, std::function<void(const BackupResult&)> done)
{
    // Joins any earlier daily thread so dailyThread can be assigned again.
    waitForDailyBackup();
    const std::lock_guard lock(dailyMutex);
    const QDateTime now = QDateTime::currentDateTime();
    // The QPointer becomes null if context is destroyed meanwhile, so done is then dropped instead
    // of being queued to a deleted object.
    QPointer<QObject> receiver(context);
    dailyThread = std::thread([now, receiver, done = std::move(done)] {
        dailyId = std::this_thread::get_id();
        // now is taken on the calling thread, so the backup is named and judged due by the time of
        // the call.
        const BackupResult result = backUpNotebookIfDue(now);
        dailyId = std::thread::id();
        // The receiver lives on the window thread; the program's end joins
        // this thread before it goes.
        if (receiver && done)
            QMetaObject::invokeMethod(receiver, [done, result] { done(result); }, Qt::QueuedConnection);
    });
}

// Returns on the first failure with one translated sentence, removing the partial folder once it
// exists.
BackupResult backUpNotebook(BackupReason reason, const QDateTime& now)
{
    waitForDailyBackup();
    if (!QFileInfo(notebookPath()).isFile())
        return failed(QString(), QCoreApplication::translate("NotebookBackup",
                "The notebook %1 is not there, so it cannot be backed up.")
                                     .arg(QDir::toNativeSeparators(notebookPath())));
    NotebookReader reader;
    if (!reader.isOpen())
        return failed(QString(), QCoreApplication::translate("NotebookBackup",
                "The notebook could not be read for the backup: %1.")
                                     .arg(reader.error().text()));
    QSqlDatabase db = reader.db();
    const QString root = backupFolder();
    if (!QDir().mkpath(root))
        return failed(QString(), QCoreApplication::translate("NotebookBackup",
                "The backup folder %1 cannot be made.").arg(root));

    QString name = now.toString(stampFormat) + QLatin1Char('_') + reasonName(reason);
    // Adds a counter until the name is free: a second manual backup within the same second becomes
    // ..._manual-2, a third ..._manual-3.
    for (int n = 2; QFileInfo::exists(root + QLatin1Char('/') + name); ++n)
        name = now.toString(stampFormat) + QLatin1Char('_') + reasonName(reason) + QLatin1Char('-') + QString::number(n);
    const QString partial = root + QLatin1Char('/') + partialPrefix + name;
    const QString finalFolder = root + QLatin1Char('/') + name;
    // Clears what an interrupted run under the same name left behind; mkpath then makes the folder
    // and its img subfolder in one call.
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial + QStringLiteral("/img")))
        return failed(partial, QCoreApplication::translate("NotebookBackup",
                "The backup folder %1 cannot be written.").arg(root));

    // SQLite copies the notebook as one consistent state, whatever else the
    // program is writing.
    const QString copy = partial + QLatin1Char('/') + notebookName;
    {
        QSqlQuery vacuum(db);
        // The path is bound as a value and SQLite writes a new, compacted database file there. A
        // full disk gets its own wording; other errors pass SQLite's text on.
        vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
        vacuum.addBindValue(copy);
        if (!vacuum.exec()) {
            const DatabaseError error = databaseError(vacuum.lastError());
            const QString why = sqliteCode(error) == sqliteFull
                ? QCoreApplication::translate("NotebookBackup", "the disk is full")
                : error.description;
            return failed(partial, QCoreApplication::translate("NotebookBackup",
                    "The notebook could not be backed up in %1: %2.").arg(root, why));
        }
    }
    // The pictures the copy names, so they belong to the copied state.
    bool listed = false;
    // The names come from the copy, not the live notebook, so a word added after the copy adds no
    // picture; reading the copy also proves it opens.
    const QStringList names = ReadOnlyNotebook(copy).pictureNames(&listed);
    if (!listed)
        return failed(partial, QCoreApplication::translate("NotebookBackup",
                "The backup in %1 could not be read back.").arg(root));
    for (const QString& fileName : names) {
        const QString from = picturePath(fileName);
        const QFileInfo info(from);
        // A missing picture or a link in the folder is not the learner's file.
        if (from.isEmpty() || !info.isFile() || info.isSymLink())
            continue;
        // A single picture that cannot be copied fails the whole backup.
        if (!takePicture(from, partial + QStringLiteral("/img/") + fileName))
            return failed(partial,
                          QCoreApplication::translate("NotebookBackup",
                                  "The picture %1 could not be backed up in %2 (is the disk full?).")
                              .arg(fileName, root));
    }

    std::error_code renameFailed;
    // One rename gives the finished folder its matching name; until then backupFolders cannot see
    // it.
    std::filesystem::rename(QFile::encodeName(partial).toStdString(), QFile::encodeName(finalFolder).toStdString(),
                            renameFailed);
    if (renameFailed)
        return failed(partial, QCoreApplication::translate("NotebookBackup",
                "The backup could not be put in place in %1: %2.")
                                   .arg(root, QString::fromLocal8Bit(renameFailed.message().c_str())));
    // Rotation runs only after a backup succeeded; its count is not used here.
    rotateBackups();
    BackupResult result;
    result.ok = true;
    result.folder = finalFolder;
    return result;
}

// A backup of any reason made on now's date, usable or not, makes the daily one unnecessary; the
// result is then ok with no folder.
BackupResult backUpNotebookIfDue(const QDateTime& now)
{
    for (const Named& backup : backupFolders()) {
        if (backup.made.date() == now.date())
            return {true, QString(), QString()};
    }
    return backUpNotebook(BackupReason::Daily, now);
}

// Each entry opens the backup's notebook and runs a quick check, so the time grows with the number
// and size of backups.
QList<BackupInfo> listBackups()
{
    QList<BackupInfo> list;
    for (const Named& backup : backupFolders()) {
        BackupInfo info;
        info.folder = backup.folder;
        info.made = backup.made;
        info.reason = backup.reason;
        info.wordCount = countNotebookWords(backup.folder + QLatin1Char('/') + notebookName);
        list.append(info);
    }
    return list;
}

// The newest folder name's time, whether or not that backup can be read.
QDateTime lastBackupTime()
{
    const QList<Named> all = backupFolders();
    return all.isEmpty() ? QDateTime() : all.first().made;
}

// Example: usable backups on day D at 14:00 and 09:00 and one a day on D-1 to D-9. Both of D's
// stay by the newest-day rule; D to D-6 fill the seven days; older ones stay only when they are
// the newest of one of the first four weeks met.
int rotateBackups()
{
    // Only backups that can be read count and are ever removed: a folder the
    // program cannot read may be the learner's own.
    QList<Named> usable;
    for (const Named& backup : backupFolders()) {
        if (countNotebookWords(backup.folder + QLatin1Char('/') + notebookName) >= 0)
            usable.append(backup);
    }
    QSet<QString> keep;
    QSet<QDate> days;
    QSet<int> weeks;
    // Every backup of the newest day stays until a later day has one: the
    // one made before a restore or an import is not replaced within the hour.
    const QDate newestDay = usable.isEmpty() ? QDate() : usable.first().made.date();
    for (const Named& backup : usable) { // newest first
        const QDate day = backup.made.date();
        if (day == newestDay)
            keep.insert(backup.folder);
        if (!days.contains(day) && days.size() < keptDays) {
            days.insert(day);
            keep.insert(backup.folder);
        }
        int weekYear = 0;
        const int week = day.weekNumber(&weekYear);
        // weekNumber gives the ISO week and its week-year, which can differ from the date's year
        // near New Year; week 3 of week-year Y gives key Y*100+3, unique since weeks stay below
        // 100.
        const int weekKey = weekYear * 100 + week;
        if (!weeks.contains(weekKey) && weeks.size() < keptWeeks) {
            weeks.insert(weekKey);
            keep.insert(backup.folder);
        }
    }
    int removed = 0;
    for (const Named& backup : usable) {
        // Only successful removals count; a folder that cannot be removed stays and is tried again
        // on the next rotation.
        if (!keep.contains(backup.folder) && QDir(backup.folder).removeRecursively())
            ++removed;
    }
    return removed;
}

// Order: check the backup, finish the daily thread, back up the open notebook, close the
// connection, copy the backup beside the notebook, set old files aside, rename into place, put the
// pictures back, reopen. Until the rename, each failure reopens a notebook that was open.
bool restoreBackup(const BackupInfo& backup, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString source = backup.folder + QLatin1Char('/') + notebookName;
    if (countNotebookWords(source) < 0)
        return fail(QCoreApplication::translate("NotebookBackup",
                "The backup in %1 cannot be read, so nothing was changed.").arg(backup.folder));

    waitForDailyBackup();
    const QString target = notebookPath();
    const QString stamp = QDateTime::currentDateTime().toString(stampFormat);
    // A notebook that is not open may be damaged, so it is not backed up but set aside as damaged
    // below.
    const bool wasOpen = dbConnection().isOpen();
    if (wasOpen) {
        const BackupResult before = backUpNotebook(BackupReason::BeforeRestore);
        if (!before.ok)
            return fail(QCoreApplication::translate("NotebookBackup",
                    "The notebook as it is now could not be backed up first, so nothing was "
                    "changed. %1")
                            .arg(before.error));
    }
    // Both closes come before any file is touched, so no handle of the program keeps the old file
    // in use.
    sharedRecordset().close();
    closeDatabase();

    // Whatever is still beside the notebook (a damaged file, a log SQLite
    // could not fold in) is kept under another name, never deleted.
    const auto keepAside = [&](const QString& path, const QString& label) {
        if (QFileInfo::exists(path))
            QFile::rename(path, path + QLatin1Char('.') + label + QLatin1Char('-') + stamp);
    };
    // The copy sits beside the target so the final rename stays on one file system and replaces
    // the notebook in one step.
    const QString incoming = target + QStringLiteral(".restoring");
    QFile::remove(incoming);
    if (!QFile::copy(source, incoming)) {
        QFile::remove(incoming);
        if (wasOpen)
            openNotebookQuietly();
        return fail(QCoreApplication::translate("NotebookBackup",
                "The backup could not be copied next to %1 (is the disk full?), so nothing was "
                "changed.")
                        .arg(target));
    }
    if (!wasOpen)
        keepAside(target, QStringLiteral("damaged"));
    // An old log left beside the notebook would be read by SQLite into the restored file, so both
    // log files are moved aside first.
    keepAside(target + QStringLiteral("-wal"), QStringLiteral("replaced"));
    keepAside(target + QStringLiteral("-shm"), QStringLiteral("replaced"));
    std::error_code renameFailed;
    std::filesystem::rename(QFile::encodeName(incoming).toStdString(), QFile::encodeName(target).toStdString(),
                            renameFailed);
    if (renameFailed) {
        QFile::remove(incoming);
        if (wasOpen)
            openNotebookQuietly();
        return fail(QCoreApplication::translate("NotebookBackup", "The backup could not replace %1: %2")
                        .arg(target, QString::fromLocal8Bit(renameFailed.message().c_str())));
    }

    // The backup's pictures; other pictures stay (the check removes those no
    // word names).
    const QString images = imageFolderPath();
    QDir().mkpath(images);
    const QDir backupImages(backup.folder + QStringLiteral("/img"));
    QStringList missed;
    // Each picture is copied to a .restoring name and renamed over any picture of that name, so a
    // failed copy never leaves a half-written picture; a name with no path or a link in its place
    // is counted as missed.
    for (const QString& name : backupImages.entryList(QDir::Files)) {
        const QString to = picturePath(name);
        if (to.isEmpty() || QFileInfo(to).isSymLink()) {
            missed << name;
            continue;
        }
        const QString pending = to + QStringLiteral(".restoring");
        QFile::remove(pending);
        std::error_code moveFailed;
        if (QFile::copy(backupImages.filePath(name), pending))
            std::filesystem::rename(QFile::encodeName(pending).toStdString(), QFile::encodeName(to).toStdString(),
                                    moveFailed);
        else
            moveFailed = std::make_error_code(std::errc::io_error);
        if (moveFailed) {
            QFile::remove(pending);
            missed << name;
        }
    }
    // If reopening fails, false is returned even though the notebook file was already replaced.
    if (!openNotebookQuietly())
        return fail(QCoreApplication::translate("NotebookBackup", "The restored notebook could not be opened."));
    // Missed pictures do not fail the restore: true comes back with error set, so callers read
    // error on success too.
    if (!missed.isEmpty() && error)
        *error = QCoreApplication::translate("NotebookBackup",
                "These pictures could not be restored: %1").arg(missed.join(QStringLiteral(", ")));
    return true;
}
