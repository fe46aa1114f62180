// Word-set figures on a generated notebook of 30,000 words in 300 topics with
// 600 pictures: median times of exporting everything as a Glossaroo Word Set
// and as tab-separated text, and of importing each into an empty notebook;
// the import's database work as a ratio to a plain SQLite loop inserting the
// same rows in one transaction; and the longest slice of work the window
// waits for (the progress bar moves at least that often). Then the same with
// every word's learning record (its state and three ratings) in the set.
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "store/AccessADO.h"
#include "store/OpenRow.h"
#include "store/PictureFolder.h"
#include "tests/support/LargeNotebook.h"
#include "tests/support/TestPrompts.h"
#include "wordsets/WordSetFiles.h"
#include "wordsets/WordSetImport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

// Every export and import below runs this many times; with five values the median is the third of
// them in sorted order.
constexpr int runs = 5;
// Pictures written into the source notebook before any export, spread evenly over its word
// numbers.
constexpr int pictureCount = 600;
// The slice the progress window gives each step of work.
constexpr int sliceMs = 40;

// The flush puts each figure on stdout as soon as it is measured, even when stdout is a pipe and a
// later step ends the program early.
void print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

// The longest slice the window would wait for, as wall time and as the
// window thread's own processor time: on a busy machine the wall time also
// holds the time other programs had the processor.
struct Slices
{
    // Both fields only ever grow: each step can only raise them, so a Slices passed through
    // several jobs keeps the longest step of all of them.
    double wallMs = 0;
    double cpuMs = 0;
};

// Processor time this thread has used, in milliseconds. Unlike wall time, it leaves out the time
// other programs held the processor.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Drives a job to its end the way the progress window would. It calls step with the 40 ms slice
// until step returns false, and records the longest single step in the caller's Slices. Only the
// job's final verdict is returned; a step that fails part way still counts toward the slices.
bool runJob(WordSetJob& job, Slices& slices)
{
    QElapsedTimer timer;
    for (;;) {
        // Restarted for every step, so each measurement covers one slice and not the job as a
        // whole.
        timer.start();
        const double cpu = threadCpuMs();
        const bool more = job.step(sliceMs);
        slices.wallMs = std::max(slices.wallMs, timer.nsecsElapsed() / 1e6);
        slices.cpuMs = std::max(slices.cpuMs, threadCpuMs() - cpu);
        if (!more)
            break;
    }
    return job.succeeded();
}

// Takes the value at size / 2 after sorting: for five values that is the third, and for an even
// count the upper of the two middle values. The vector must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The notebook schema, read whole as UTF-8. The empty target notebooks and the plain reference
// database are both built from it, so the program's import and the plain loop write to the same
// tables.
QString schemaText()
{
    QFile file(QStringLiteral(GLOSSAROO_SOURCE_DIR "/resources/Db/schema.sql"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// A program folder with an empty notebook, opened.
bool openEmptyNotebook(const QString& folder)
{
    // The shared recordset and the connection are closed before the folder is removed, so the old
    // notebook file is no longer held open when it is deleted and made anew.
    sharedRecordset().close();
    closeDatabase();
    QDir(folder).removeRecursively();
    // The image folder has to exist before the import writes pictures into it; the trailing slash
    // on imageFolder lets a file name be appended directly.
    QDir().mkpath(folder + QStringLiteral("/Db/img"));
    setProgramFolder(folder);
    mainProgram().imageFolder = folder + QStringLiteral("/Db/img/");
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(folder + QStringLiteral("/Db/GlossarooWords.glw")).constData(), &db);
    // The schema goes through a raw SQLite connection that is closed again before DataOpen opens
    // the file. Because of the && short-circuit, DataOpen is never called when the schema failed.
    const int rc = sqlite3_exec(db, schemaText().toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK && DataOpen();
}

bool openNotebook(const QString& folder)
{
    sharedRecordset().close();
    closeDatabase();
    setProgramFolder(folder);
    mainProgram().imageFolder = folder + QStringLiteral("/Db/img/");
    return DataOpen();
}

// The plain reference: the same rows inserted with the SQLite C API in one
// transaction, prepared once.
double plainInsertMs(const QString& folder, const WordSet& set)
{
    // Each call starts from a fresh database, so rows left by earlier rounds never collide with
    // the new ones.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(folder + QStringLiteral("/plain.glw")).constData(), &db);
    sqlite3_exec(db, schemaText().toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // All fields are converted to UTF-8 before the clock starts. The plain loop is therefore timed
    // only on database work, and the buffers outlive every statement that refers to them.
    std::vector<std::vector<QByteArray>> rows;
    for (const WordSetWord& item : set.words) {
        const WordStruct& w = item.word;
        rows.push_back({w.topic.toUtf8(), w.name.toUtf8(), w.speak.toUtf8(), w.WordType.toUtf8(), w.meaning.toUtf8(),
                        w.example.toUtf8(), w.userExample.toUtf8(), w.picture.toUtf8(), w.note.toUtf8()});
    }
    QElapsedTimer timer;
    // Timed from BEGIN to COMMIT: opening the database, the schema and the synchronous setting all
    // happen before this point.
    timer.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* topic = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Topics (topicName) VALUES (?)", -1, &topic, nullptr);
    for (const QString& t : set.topics) {
        const QByteArray name = t.toUtf8();
        // SQLITE_TRANSIENT, because the name buffer dies at the end of each pass through the loop.
        sqlite3_bind_text(topic, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(topic);
        sqlite3_reset(topic);
    }
    sqlite3_finalize(topic);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Words (topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, "
                       "wordnote) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // Fields 0 to 6 fill SQL columns 1 to 7 in the same order. SQLITE_STATIC is enough here
        // because rows lives until after the statement is finalized.
        for (int c = 0; c < 7; ++c)
            sqlite3_bind_text(insert, c + 1, r[c].constData(), -1, SQLITE_STATIC);
        // Hotlist sits between userExample and pict in the SQL, so it comes from the WordStruct
        // and not from the rows vector. Row fields 7 and 8 then go to parameters 9 and 10.
        sqlite3_bind_int(insert, 8, set.words[static_cast<int>(i)].word.HotList);
        sqlite3_bind_text(insert, 9, r[7].constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 10, r[8].constData(), -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (set.carriesRecords) {
        sqlite3_stmt* state = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO ReviewState (wordnumber, phase, step, stability, difficulty, lastReview, due, reps, "
                           "lapses) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &state, nullptr);
        sqlite3_stmt* log = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO ReviewLog (wordnumber, game, rating, reviewedAt, phase, step, stability, difficulty, "
                           "due) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &log, nullptr);
        // Word number i + 1 is bound for the i-th word of the set, in the same order as the Words
        // rows were inserted above. A word without a state still writes its log rows.
        for (int i = 0; i < set.words.size(); ++i) {
            const WordSetWord& item = set.words[i];
            if (item.state) {
                const MemoryState& m = *item.state;
                sqlite3_bind_int(state, 1, i + 1);
                sqlite3_bind_int(state, 2, static_cast<int>(m.phase));
                sqlite3_bind_int(state, 3, m.step);
                sqlite3_bind_double(state, 4, m.stability);
                sqlite3_bind_double(state, 5, m.difficulty);
                sqlite3_bind_int64(state, 6, m.lastReview);
                sqlite3_bind_int64(state, 7, m.due);
                sqlite3_bind_int(state, 8, m.reps);
                sqlite3_bind_int(state, 9, m.lapses);
                sqlite3_step(state);
                sqlite3_reset(state);
            }
            for (const RecordLogRow& row : item.log) {
                const QByteArray game = row.game.toUtf8();
                sqlite3_bind_int(log, 1, i + 1);
                sqlite3_bind_text(log, 2, game.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(log, 3, static_cast<int>(row.rating));
                sqlite3_bind_int64(log, 4, row.reviewedAt);
                sqlite3_bind_int(log, 5, static_cast<int>(row.after.phase));
                sqlite3_bind_int(log, 6, row.after.step);
                sqlite3_bind_double(log, 7, row.after.stability);
                sqlite3_bind_double(log, 8, row.after.difficulty);
                sqlite3_bind_int64(log, 9, row.after.due);
                sqlite3_step(log);
                sqlite3_reset(log);
            }
        }
        sqlite3_finalize(state);
        sqlite3_finalize(log);
    }
    // One transaction covers topics, words and records alike, so the single commit is the only
    // point at which the database syncs.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return ms;
}

struct ImportFigures
{
    double readMs = 0;    // reading the file and checking its pictures (worker thread)
    double importMs = 0;  // the import job: backup, rows, pictures, commit
    Slices slices;
    // The set as it was read and fitted. It is moved out of importOnce so that plainInsertMs can
    // insert exactly the same rows.
    WordSet set;
};

// Each run imports into a freshly emptied notebook, so every run does the same work and no word is
// ever skipped as already present.
ImportFigures importOnce(const QString& path, const QString& folder)
{
    ImportFigures figures;
    openEmptyNotebook(folder);
    QElapsedTimer timer;
    timer.start();
    WordSetSource source = readWordSetSource(path);
    // A tab-separated file arrives as a table that has to be mapped into a set, while a Glossaroo
    // Word Set file already carries one.
    WordSet set = source.isTable ? wordSetFromTable(source.table, guessMapping(source.table), QStringLiteral("x"), false)
                                 : source.set;
    fitToNotebook(set);
    preparePictures(set);
    figures.readMs = timer.nsecsElapsed() / 1e6;
    // The import clock starts after reading and picture checks, so readMs and importMs do not
    // overlap and can be added together for the total.
    timer.start();
    WordSetImport import(set, ExistingWords::Skip);
    if (!runJob(import, figures.slices))
        std::fprintf(stderr, "import failed: %s\n", qPrintable(import.error()));
    figures.importMs = timer.nsecsElapsed() / 1e6;
    figures.set = std::move(set);
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TestPrompts quiet;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString source = dir.filePath(QStringLiteral("source"));
    QDir().mkpath(source + QStringLiteral("/Db/img"));
    // The source notebook is built from the same schema text as the empty targets.
    if (!LargeNotebook::build(source + QStringLiteral("/Db/GlossarooWords.glw"), schemaText()) || !openNotebook(source))
        return 1;
    // 600 pictures, as the notebook stores them.
    {
        QSqlDatabase db = dbConnection();
        db.transaction();
        for (int i = 0; i < pictureCount; ++i) {
            // With LargeNotebook::wordCount at 30,000 and 600 pictures, the step is 50, giving the
            // word numbers 1, 51, 101, and so on up to 29951.
            const int number = 1 + i * (LargeNotebook::wordCount / pictureCount);
            QSqlQuery q = prepareQuery(QStringLiteral("SELECT name FROM Words WHERE wordnumber = ?"));
            q.addBindValue(number);
            if (!q.exec() || !q.next())
                return 1;
            WordStruct w;
            w.name = q.value(0).toString();
            w.wordNumber = number;
            const QString name = pictureFileName(w);
            // Each picture is a plain fill of hue i % 360 crossed by a line every seven rows whose
            // hue shifts along x.
            QImage image(165, 110, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i % 360, 160, 200));
            for (int y = 0; y < image.height(); y += 7)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixelColor(x, y, QColor::fromHsv((i + x) % 360, 200, 120));
            if (!writePictureFile(image, name))
                return 1;
            QSqlQuery u = prepareQuery(QStringLiteral("UPDATE Words SET pict = ? WHERE wordnumber = ?"));
            u.addBindValue(name);
            u.addBindValue(number);
            u.exec();
        }
        db.commit();
    }

    const QString ifl = dir.filePath(QStringLiteral("all.ifl"));
    const QString tsv = dir.filePath(QStringLiteral("all.tsv"));
    // Each format is exported runs times to the same path. The last run's file is the one whose
    // size is printed and the one the import loop below reads.
    for (const auto& [format, path, label] : {std::tuple{WordSetFormat::Ifl, ifl, "ifl"}, std::tuple{WordSetFormat::Tsv, tsv, "tsv"}}) {
        std::vector<double> times;
        Slices longest;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            WordSetExport exporter(path, format, {});
            if (!runJob(exporter, longest)) {
                std::fprintf(stderr, "export failed: %s\n", qPrintable(exporter.error()));
                return 1;
            }
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        print(qPrintable(QStringLiteral("export_%1.median_ms").arg(QLatin1String(label))), median(times));
        print(qPrintable(QStringLiteral("export_%1.longest_slice_ms").arg(QLatin1String(label))), longest.wallMs);
        print(qPrintable(QStringLiteral("export_%1.longest_slice_cpu_ms").arg(QLatin1String(label))), longest.cpuMs);
        // Size in mebibytes: 1048576 is 1024 × 1024.
        print(qPrintable(QStringLiteral("export_%1.file_mb").arg(QLatin1String(label))), QFileInfo(path).size() / 1048576.0);
    }

    const QString target = dir.filePath(QStringLiteral("target"));
    const QString plainFolder = dir.filePath(QStringLiteral("plain"));
    // Imports go into the same target folder each time; openEmptyNotebook wipes it before every
    // run.
    for (const auto& [path, label] : {std::pair{ifl, "ifl"}, std::pair{tsv, "tsv"}}) {
        std::vector<double> read, import, plain;
        Slices longest;
        int words = 0;
        for (int r = 0; r < runs; ++r) {
            ImportFigures f = importOnce(path, target);
            read.push_back(f.readMs);
            import.push_back(f.importMs);
            longest.wallMs = std::max(longest.wallMs, f.slices.wallMs);
            longest.cpuMs = std::max(longest.cpuMs, f.slices.cpuMs);
            // The plain loop inserts the very set this run's import wrote, so the ratio below
            // compares like with like.
            plain.push_back(plainInsertMs(plainFolder, f.set));
            QSqlQuery count = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM Words"));
            // Counted in the notebook the import left open. Only the last run's count is printed.
            words = count.exec() && count.next() ? count.value(0).toInt() : -1;
        }
        const QString l = QLatin1String(label);
        print(qPrintable(QStringLiteral("import_%1.words").arg(l)), words);
        print(qPrintable(QStringLiteral("import_%1.read_median_ms").arg(l)), median(read));
        print(qPrintable(QStringLiteral("import_%1.import_median_ms").arg(l)), median(import));
        print(qPrintable(QStringLiteral("import_%1.total_median_ms").arg(l)), median(read) + median(import));
        print(qPrintable(QStringLiteral("import_%1.plain_loop_median_ms").arg(l)), median(plain));
        // Unlike the other benches, this ratio is taken between two medians and not per round.
        print(qPrintable(QStringLiteral("import_%1.ratio").arg(l)), median(import) / median(plain));
        print(qPrintable(QStringLiteral("import_%1.longest_slice_ms").arg(l)), longest.wallMs);
        print(qPrintable(QStringLiteral("import_%1.longest_slice_cpu_ms").arg(l)), longest.cpuMs);
    }
    // The same notebook with a learning record for every word (its state and
    // three ratings), exported with the records and imported again.
    if (!openNotebook(source))
        return 1;
    {
        QSqlQuery q(dbConnection());
        // Every word gets one ReviewState row and three ReviewLog rows, with k from 1 to 3.
        // reviewedAt moves back as k grows, so k DESC inserts each word's ratings earliest first.
        const bool ok = q.exec(QStringLiteral(
                            "INSERT INTO ReviewState (wordnumber, phase, step, stability, difficulty, lastReview, due, reps, "
                            "lapses) SELECT wordnumber, 2, 0, 2.5 + wordnumber % 40, 1 + wordnumber % 9, 1765000000, "
                            "1765000000 + 86400 * (1 + wordnumber % 40), 3, wordnumber % 2 FROM Words"))
            && q.exec(QStringLiteral(
                "INSERT INTO ReviewLog (wordnumber, game, rating, reviewedAt, phase, step, stability, difficulty, due) "
                "SELECT wordnumber, 'FillBlank', 1 + (wordnumber + k) % 4, 1765000000 - 86400 * k, 2, 0, 2.5 + k, "
                "1 + wordnumber % 9, 1765000000 FROM Words, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3) "
                "ORDER BY wordnumber, k DESC"));
        if (!ok) {
            std::fprintf(stderr, "records could not be made: %s\n", qPrintable(q.lastError().text()));
            return 1;
        }
    }
    const QString records = dir.filePath(QStringLiteral("records.ifl"));
    {
        std::vector<double> times;
        Slices longest;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            WordSetExport exporter(records, WordSetFormat::Ifl, {}, true);
            // Every word was given one state row just above, so a record count different from the
            // word count means the records were not exported in full.
            if (!runJob(exporter, longest) || exporter.recordCount() != LargeNotebook::wordCount) {
                std::fprintf(stderr, "export with records failed: %s\n", qPrintable(exporter.error()));
                return 1;
            }
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        print("export_ifl_records.median_ms", median(times));
        print("export_ifl_records.longest_slice_ms", longest.wallMs);
        print("export_ifl_records.longest_slice_cpu_ms", longest.cpuMs);
        print("export_ifl_records.file_mb", QFileInfo(records).size() / 1048576.0);
    }
    {
        std::vector<double> read, import, plain;
        Slices longest;
        int logRows = 0;
        for (int r = 0; r < runs; ++r) {
            ImportFigures f = importOnce(records, target);
            read.push_back(f.readMs);
            import.push_back(f.importMs);
            longest.wallMs = std::max(longest.wallMs, f.slices.wallMs);
            longest.cpuMs = std::max(longest.cpuMs, f.slices.cpuMs);
            plain.push_back(plainInsertMs(plainFolder, f.set));
            // After a records import, the log rows counted here should come to three per word.
            QSqlQuery count = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM ReviewLog"));
            logRows = count.exec() && count.next() ? count.value(0).toInt() : -1;
        }
        print("import_ifl_records.log_rows", logRows);
        print("import_ifl_records.read_median_ms", median(read));
        print("import_ifl_records.import_median_ms", median(import));
        print("import_ifl_records.plain_loop_median_ms", median(plain));
        print("import_ifl_records.ratio", median(import) / median(plain));
        print("import_ifl_records.longest_slice_ms", longest.wallMs);
        print("import_ifl_records.longest_slice_cpu_ms", longest.cpuMs);
    }
    // Closed in the same order as in openNotebook: the shared recordset first, then the database
    // connection.
    sharedRecordset().close();
    closeDatabase();
    return 0;
}
