/*
 * Maps a file's suffix to a word-set format and sends reading to the matching reader, and runs an
 * export as a resumable state machine. WordSetExport::step is called again and again with a time
 * budget. It reads the Words table, then, when records are wanted, the ReviewState and ReviewLog
 * rows, then the picture files, each in slices that stop once the budget is spent. It then hands a
 * copy of the set to a QtConcurrent worker, which sorts and writes it. The worker and the object
 * share the cancel flag and the written counter through handles captured by value. That is how
 * cancel and write progress cross threads, and both cancel() and the destructor wait for the
 * worker. fail, cancel and a finished write all end in Phase::Done with m_finished set.
 */
#include "wordsets/WordSetFiles.h"

#include "store/AccessADO.h"
#include "store/PictureFolder.h"
#include "store/ReviewTables.h"
#include "store/utility.h"
#include "wordsets/AnkiPackage.h"
#include "wordsets/DelimitedText.h"
#include "wordsets/IflFormat.h"
#include "wordsets/KvtmlFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {

// The writer's 0..1 share becomes 0..progressSteps in m_done: a share of 0.25 reads as 250.
constexpr int progressSteps = 1000;

// The notebook's NOCASE order: only A-Z fold to a-z.
int compareNoCase(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Only ASCII capitals fold, so "apple" sorts before "Banana" (97 < 98 after folding),
        // while "É" and "é" stay different code units. When one string is a prefix of the other,
        // the shorter comes first: "cat" before "cats".
        if (x >= u'A' && x <= u'Z')
            x = x - u'A' + u'a';
        if (y >= u'A' && y <= u'Z')
            y = y - u'A' + u'a';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Words in the file go by topic, then name, then number, as the notebook
// lists them.
void sortForFile(QVector<WordSetWord>& words)
{
    std::sort(words.begin(), words.end(), [](const WordSetWord& a, const WordSetWord& b) {
        if (const int c = compareNoCase(a.word.topic, b.word.topic))
            return c < 0;
        if (const int c = compareNoCase(a.word.name, b.word.name))
            return c < 0;
        // std::sort is not stable; ties end only here, on wordNumber.
        return a.word.wordNumber < b.word.wordNumber;
    });
}

} // namespace

WordSetFormat formatOfFile(const QString& path)
{
    // Only the suffix is looked at, in lower case: "LIST.TXT" is Tsv and "a.tar.gz" is Unknown.
    // The contents are not inspected.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ifl"))
        return WordSetFormat::Ifl;
    if (suffix == QLatin1String("csv"))
        return WordSetFormat::Csv;
    if (suffix == QLatin1String("tsv") || suffix == QLatin1String("txt") || suffix == QLatin1String("tab"))
        return WordSetFormat::Tsv;
    if (suffix == QLatin1String("kvtml"))
        return WordSetFormat::Kvtml;
    if (suffix == QLatin1String("apkg"))
        return WordSetFormat::Anki;
    return WordSetFormat::Unknown;
}

QString importFileFilter()
{
    return QCoreApplication::translate("WordSetFiles",
            "Word sets (*.ifl *.csv *.tsv *.txt *.kvtml *.apkg);;Glossaroo Word Set (*.ifl);;"
            "Text with commas or tabs (*.csv *.tsv *.txt);;KDE vocabulary (*.kvtml);;Anki package (*.apkg)");
}

QString formatExtension(WordSetFormat format)
{
    switch (format) {
    case WordSetFormat::Ifl: return QStringLiteral("ifl");
    case WordSetFormat::Csv: return QStringLiteral("csv");
    case WordSetFormat::Tsv: return QStringLiteral("tsv");
    case WordSetFormat::Kvtml: return QStringLiteral("kvtml");
    case WordSetFormat::Anki: return QStringLiteral("apkg");
    case WordSetFormat::Unknown: break;
    }
    return QString();
}

QString exportFileFilter(WordSetFormat format)
{
    switch (format) {
    case WordSetFormat::Ifl: return QCoreApplication::translate("WordSetFiles", "Glossaroo Word Set (*.ifl)");
    case WordSetFormat::Csv: return QCoreApplication::translate("WordSetFiles", "Comma-separated text (*.csv)");
    case WordSetFormat::Tsv: return QCoreApplication::translate("WordSetFiles", "Tab-separated text (*.tsv)");
    case WordSetFormat::Kvtml: return QCoreApplication::translate("WordSetFiles", "KDE vocabulary (*.kvtml)");
    // Anki and Unknown have no export filter, matching the writer switch in step, which cannot
    // write them.
    default: return QString();
    }
}

WordSetSource readWordSetSource(const QString& path, const std::atomic<bool>* cancel)
{
    WordSetSource source;
    source.format = formatOfFile(path);
    const QString name = QFileInfo(path).fileName();
    // Existence is checked before the format switch, so a missing file is reported as missing even
    // when its suffix is unknown.
    if (!QFileInfo(path).isFile())
        throw WordSetError(QCoreApplication::translate("WordSetFiles", "%1 does not exist.").arg(name));
    switch (source.format) {
    case WordSetFormat::Ifl:
        // Only the IFL reader is given the cancel flag.
        source.set = readIflFile(path, cancel);
        break;
    case WordSetFormat::Kvtml:
        source.set = readKvtmlFile(path);
        break;
    case WordSetFormat::Csv:
    case WordSetFormat::Tsv:
        source.table = readDelimitedFile(path);
        // isTable tells the caller that columns still need a mapping, through guessMapping and
        // wordSetFromTable.
        source.isTable = true;
        break;
    case WordSetFormat::Anki:
        source.table = readAnkiPackage(path);
        source.isTable = true;
        break;
    case WordSetFormat::Unknown:
        throw WordSetError(QCoreApplication::translate("WordSetFiles",
                "%1 is not a kind of file this program imports (.ifl, .csv, .tsv, .txt, "
                ".kvtml, .apkg).").arg(name));
    }
    return source;
}

QStringList notebookTopicNames()
{
    QStringList names;
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT topicName FROM Topics ORDER BY topicName"));
    // A failed query gives an empty list, and an export over all topics then matches no words.
    if (query.exec()) {
        while (query.next())
            names.append(fieldText(query.value(0)));
    }
    return names;
}

WordSetExport::WordSetExport(const QString& path, WordSetFormat format, const QStringList& topics, bool includeRecords)
    : m_path(path), m_format(format), m_topics(topics), m_includeRecords(includeRecords && format == WordSetFormat::Ifl)
{
    m_set.sourceFile = QFileInfo(path).fileName();
    m_stage = QCoreApplication::translate("WordSetFiles", "Reading the notebook...");
}

WordSetExport::~WordSetExport()
{
    // Setting the flag and waiting keeps the write from running on after the object is destroyed;
    // only the IFL writer reads the flag.
    m_cancel->store(true);
    m_writer.waitForFinished();
}

void WordSetExport::fail(const QString& message)
{
    // Resetting the query releases its open result set before the export ends.
    m_rows = QSqlQuery();
    m_error = message;
    m_finished = true;
    m_phase = Phase::Done;
}

// Returns true while work remains, so the caller keeps calling. Each call does at most one phase's
// slice of about budgetMs.
bool WordSetExport::step(int budgetMs)
{
    if (m_finished)
        return false;
    QElapsedTimer timer;
    timer.start();
    switch (m_phase) {
    case Phase::Start: {
        // An empty topic list means every topic in the notebook.
        m_set.topics = m_topics.isEmpty() ? notebookTopicNames() : m_topics;
        QSqlQuery count = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM Words"));
        // The total counts every Words row, not just the chosen topics' rows, because m_done
        // counts each row read.
        m_total = count.exec() && count.next() ? count.value(0).toInt() : 0;
        // In the table's own order, which needs no sort before the first row:
        // sorting 30,000 rows there held the window for a tenth of a second.
        // The writer sorts them (see sortForFile).
        m_rows = prepareQuery(QStringLiteral(
            "SELECT topic, name, speak, wordtype, wordnumber, meaning, example, userExample, hotlist, pict, wordnote "
            "FROM Words"));
        if (!m_rows.exec()) {
            fail(databaseErrorText({databaseError(m_rows.lastError())}, QStringLiteral("WordSetExport")));
            return false;
        }
        m_phase = Phase::Rows;
        return true;
    }
    case Phase::Rows: {
        QSet<QString> chosen;
        // Topics match without regard to case, with both sides lowered. The set is rebuilt on each
        // call in this phase.
        for (const QString& t : std::as_const(m_set.topics))
            chosen.insert(t.toLower());
        const WordColumns columns(m_rows.record());
        int n = 0;
        while (m_rows.next()) {
            WordSetWord item;
            readWordColumns(m_rows, columns, item.word);
            ++m_done;
            if (chosen.contains(item.word.topic.toLower())) {
                item.where = QCoreApplication::translate("WordSetFiles", "word %1").arg(item.word.wordNumber);
                m_set.words.append(item);
            }
            // The clock is checked once every 256 rows, when n is a multiple of 256. Returning
            // leaves m_rows where it stopped, so the next call resumes at the following row.
            if ((++n & 255) == 0 && timer.elapsed() >= budgetMs)
                return true;
        }
        m_rows = QSqlQuery();
        if (m_includeRecords && reviewTablesPresent()) {
            // startRecords calls fail itself when its query fails.
            if (!startRecords())
                return false;
            m_phase = Phase::States;
            return true;
        }
        m_phase = Phase::Pictures;
        m_stage = QCoreApplication::translate("WordSetFiles", "Reading the pictures...");
        m_done = 0;
        m_total = static_cast<int>(m_set.words.size());
        return true;
    }
    case Phase::States:
    case Phase::Log:
        // false means the budget ran out with rows still unread, so step returns to be called
        // again in the same phase.
        if (!readRecordRows(m_phase, budgetMs))
            return true;
        if (m_phase == Phase::States) {
            // Log rows come in id order and are appended in that order to each word's log.
            m_rows = prepareQuery(QStringLiteral(
                "SELECT wordnumber, game, rating, reviewedAt, phase, step, stability, difficulty, due FROM ReviewLog "
                "ORDER BY id"));
            if (!m_rows.exec()) {
                fail(databaseErrorText({databaseError(m_rows.lastError())}, QStringLiteral("WordSetExport")));
                return false;
            }
            m_phase = Phase::Log;
            return true;
        }
        m_rows = QSqlQuery();
        m_phase = Phase::Pictures;
        m_stage = QCoreApplication::translate("WordSetFiles", "Reading the pictures...");
        m_done = 0;
        m_total = static_cast<int>(m_set.words.size());
        return true;
    case Phase::Pictures:
        // m_nextPicture survives between calls, so a sliced pass resumes at the next word.
        while (m_nextPicture < m_set.words.size()) {
            WordStruct& w = m_set.words[m_nextPicture++].word;
            m_done = m_nextPicture;
            // A picture already read for an earlier word is not read again.
            if (w.picture.isEmpty() || m_set.pictures.contains(w.picture))
                continue;
            QFile file(picturePath(w.picture));
            if (!file.open(QIODevice::ReadOnly)) {
                // A missing picture file leaves the word without a picture.
                w.picture.clear();
                continue;
            }
            m_set.pictures.insert(w.picture, file.readAll());
            // The budget is checked only after a file was actually read.
            if (timer.elapsed() >= budgetMs)
                return true;
        }
        m_phase = Phase::Write;
        m_stage = QCoreApplication::translate("WordSetFiles", "Writing %1...").arg(m_set.sourceFile);
        m_done = 0;
        m_total = progressSteps;
        // The lambda captures its own copy of m_set, so the worker sorts and writes that copy
        // while this object stays readable from the calling thread.
        m_writer = QtConcurrent::run([set = m_set, path = m_path, format = m_format, cancel = m_cancel,
                                      written = m_written]() mutable -> QString {
            sortForFile(set.words);
            QString error;
            bool ok = false;
            switch (format) {
            case WordSetFormat::Ifl:
                // Only the IFL writer reports progress and checks the cancel flag; the other
                // formats jump from 0 to the total when done.
                ok = writeIflFile(path, set, &error,
                                  [written](double share) { written->store(static_cast<int>(share * progressSteps)); },
                                  cancel.get());
                break;
            case WordSetFormat::Csv: ok = writeDelimitedFile(path, set, QLatin1Char(','), &error); break;
            case WordSetFormat::Tsv: ok = writeDelimitedFile(path, set, QLatin1Char('\t'), &error); break;
            case WordSetFormat::Kvtml: ok = writeKvtmlFile(path, set, &error); break;
            default: error = QCoreApplication::translate("WordSetFiles", "This kind of file cannot be written."); break;
            }
            return ok ? QString() : (error.isEmpty() ? QCoreApplication::translate("WordSetFiles",
                    "unknown error") : error);
        });
        return true;
    case Phase::Write:
        m_done = m_written->load();
        if (!m_writer.isFinished()) {
            // Sleeping at most 10 ms keeps a caller that loops on step from spinning while the
            // worker runs.
            QThread::msleep(static_cast<unsigned long>(std::min(budgetMs, 10)));
            return true;
        }
        // result() is read only after isFinished, so it does not block.
        if (const QString error = m_writer.result(); !error.isEmpty()) {
            fail(QCoreApplication::translate("WordSetFiles",
                    "%1 could not be written: %2").arg(QFileInfo(m_path).fileName(), error));
            return false;
        }
        m_done = m_total;
        m_finished = true;
        m_succeeded = true;
        m_phase = Phase::Done;
        return false;
    case Phase::Done:
        return false;
    }
    return false;
}

int WordSetExport::recordCount() const
{
    int count = 0;
    for (const WordSetWord& item : m_set.words)
        count += item.state || !item.log.isEmpty() ? 1 : 0;
    return count;
}

bool WordSetExport::startRecords()
{
    m_set.carriesRecords = true;
    m_wordIndex.reserve(m_set.words.size());
    // The index maps wordNumber to the word's position, so record rows for words left out of the
    // export are skipped. If two words share a number, QHash::insert keeps the later one.
    for (int i = 0; i < m_set.words.size(); ++i)
        m_wordIndex.insert(std::as_const(m_set.words)[i].word.wordNumber, i);
    m_stage = QCoreApplication::translate("WordSets", "Reading the learning records...");
    QSqlQuery count = prepareQuery(QStringLiteral("SELECT (SELECT COUNT(*) FROM ReviewState) + (SELECT COUNT(*) FROM ReviewLog)"));
    m_done = 0;
    // The total covers both tables because readRecordRows adds to m_done row by row through both
    // the States and Log phases, and m_done is not reset between them.
    m_total = count.exec() && count.next() ? count.value(0).toInt() : 0;
    m_rows = prepareQuery(QStringLiteral(
        "SELECT wordnumber, phase, step, stability, difficulty, lastReview, due, reps, lapses FROM ReviewState"));
    if (!m_rows.exec()) {
        fail(databaseErrorText({databaseError(m_rows.lastError())}, QStringLiteral("WordSetExport")));
        return false;
    }
    return true;
}

// Reads record rows of the exported words for about budgetMs; true once the
// query has no more. A row no rating can have written (a damaged record,
// which the notebook reads as new) stays behind.
bool WordSetExport::readRecordRows(Phase phase, int budgetMs)
{
    QElapsedTimer timer;
    timer.start();
    const bool log = phase == Phase::Log;
    // In ReviewState the phase is column 1, and lastReview, due, reps and lapses follow
    // difficulty. In ReviewLog the phase is column 4, with step 5, stability 6, difficulty 7 and
    // due 8, and lastReview is taken from reviewedAt in column 3.
    const int first = log ? 4 : 1;
    int n = 0;
    while (m_rows.next()) {
        ++m_done;
        const auto found = m_wordIndex.constFind(m_rows.value(0).toInt());
        if (found != m_wordIndex.constEnd()) {
            // All flags start true, so flags 6 and 7 stay true for log rows, which never read reps
            // or lapses.
            bool ok[8] = {true, true, true, true, true, true, true, true};
            MemoryState s;
            const qlonglong phaseNumber = m_rows.value(first).toLongLong(&ok[0]);
            s.step = m_rows.value(first + 1).toInt(&ok[1]);
            s.stability = m_rows.value(first + 2).toDouble(&ok[2]);
            s.difficulty = m_rows.value(first + 3).toDouble(&ok[3]);
            if (log) {
                s.lastReview = m_rows.value(3).toLongLong(&ok[4]);
                s.due = m_rows.value(first + 4).toLongLong(&ok[5]);
            } else {
                s.lastReview = m_rows.value(first + 4).toLongLong(&ok[4]);
                s.due = m_rows.value(first + 5).toLongLong(&ok[5]);
                s.reps = m_rows.value(first + 6).toInt(&ok[6]);
                s.lapses = m_rows.value(first + 7).toInt(&ok[7]);
            }
            const bool known = phaseNumber >= static_cast<int>(ReviewPhase::New)
                && phaseNumber <= static_cast<int>(ReviewPhase::Relearning);
            // An unknown phase number is stored as New only to keep s valid; known being false
            // already marks the row as unsound.
            s.phase = known ? static_cast<ReviewPhase>(phaseNumber) : ReviewPhase::New;
            // A row is kept only when every conversion succeeded, its phase is known and
            // s.isSound() holds.
            bool sound = known && s.isSound() && std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; });
            WordSetWord& item = m_set.words[found.value()];
            if (!log) {
                if (sound)
                    item.state = s;
            } else {
                bool ratingOk = false;
                const int rating = m_rows.value(2).toInt(&ratingOk);
                const QString game = fieldText(m_rows.value(1));
                // A log row also needs a rating from Again to Easy and a game name that is not
                // blank and is at most maxRecordGameChars long.
                sound = sound && ratingOk && rating >= static_cast<int>(Rating::Again) && rating <= static_cast<int>(Rating::Easy)
                    && !game.trimmed().isEmpty() && game.size() <= maxRecordGameChars;
                if (sound)
                    item.log.append({game, static_cast<Rating>(rating), s.lastReview, s});
            }
        }
        if ((++n & 255) == 0 && timer.elapsed() >= budgetMs)
            return false;
    }
    return true;
}

void WordSetExport::cancel()
{
    // Once finished, whether by success, failure or an earlier cancel, this does nothing.
    if (m_finished)
        return;
    m_cancel->store(true);
    // Waiting here blocks until the worker ends; only an IFL write stops early on the flag, and
    // other formats run to completion first.
    m_writer.waitForFinished();
    m_rows = QSqlQuery();
    m_cancelled = true;
    m_finished = true;
    m_phase = Phase::Done;
}
