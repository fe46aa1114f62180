/*
 * Reads and writes each word's memory state and rating log in the open notebook. recordOutcome
 * turns an outcome into a rating; recordRating reads the current state, lets FsrsScheduler compute
 * the next one at the review clock's now, and writes state and log line in one transaction, then
 * reports the rows changed and emits recordChanged. The reading functions give a new state or
 * empty results when the review tables are absent or a query fails. A failed write shows a warning
 * once per run, guarded by a flag that resetResultWarning clears.
 */
#include "review/ReviewRecord.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "app/core/Translations.h"
#include "store/ReviewClock.h"
#include "review/ReviewSettings.h"
#include "store/AccessADO.h"
#include "store/ReviewTables.h"
#include "store/utility.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QString resultsNotSavedText()
{
    return QCoreApplication::translate("ReviewRecord",
                                       "Your game results cannot be saved: the notebook cannot be written to (it "
                                       "may be read-only or the disk may be full). You can go on playing; your "
                                       "words and the results saved so far are unchanged.");
}

namespace {

// Set by the first failed write; keeps later failures silent until resetResultWarning clears it.
bool warningShown = false;

void warnResultsNotSaved()
{
    if (warningShown)
        return;
    warningShown = true;
    showMessage(resultsNotSavedText(), PromptIcon::Warning);
}

// Builds a state from eight columns starting at first, in the order phase, step, stability,
// difficulty, lastReview, due, reps, lapses. A column that does not convert, a phase outside
// New..Relearning, or a state that fails isSound gives nothing.
std::optional<MemoryState> stateFromRow(const QSqlQuery& query, int first)
{
    const auto number = [&](int offset, bool* ok) { return query.value(first + offset).toLongLong(ok); };
    bool ok[8] = {};
    MemoryState s;
    const qlonglong phase = number(0, &ok[0]);
    s.step = static_cast<int>(number(1, &ok[1]));
    s.stability = query.value(first + 2).toDouble(&ok[2]);
    s.difficulty = query.value(first + 3).toDouble(&ok[3]);
    s.lastReview = number(4, &ok[4]);
    s.due = number(5, &ok[5]);
    s.reps = static_cast<int>(number(6, &ok[6]));
    s.lapses = static_cast<int>(number(7, &ok[7]));
    for (bool b : ok)
        if (!b)
            return std::nullopt;
    // The range is checked before the cast, so a stored number outside the enum never becomes a
    // ReviewPhase.
    if (phase < static_cast<int>(ReviewPhase::New) || phase > static_cast<int>(ReviewPhase::Relearning))
        return std::nullopt;
    s.phase = static_cast<ReviewPhase>(phase);
    if (!s.isSound())
        return std::nullopt;
    return s;
}

// Binds the six columns that ReviewState and ReviewLog share, in that order; each caller binds
// what follows them in its own table.
void bindState(QSqlQuery& query, const MemoryState& s)
{
    query.addBindValue(static_cast<int>(s.phase));
    query.addBindValue(s.step);
    query.addBindValue(s.stability);
    query.addBindValue(s.difficulty);
    query.addBindValue(static_cast<qlonglong>(s.lastReview));
    query.addBindValue(static_cast<qlonglong>(s.due));
}

} // namespace

void resetResultWarning()
{
    warningShown = false;
}

ReviewEvents& reviewEvents()
{
    // One instance for the whole run, created on first use.
    static ReviewEvents events;
    return events;
}

MemoryState readMemoryState(int wordNumber)
{
    if (!reviewTablesPresent())
        return {};
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT phase, step, stability, difficulty, lastReview, due, reps, lapses FROM ReviewState WHERE wordnumber = ?"));
    query.addBindValue(wordNumber);
    if (!query.exec() || !query.next())
        return {};
    // A row that stateFromRow rejects reads as a new word.
    return stateFromRow(query, 0).value_or(MemoryState{});
}

bool recordOutcome(int wordNumber, RatedOutcome outcome)
{
    const std::optional<Rating> rating = ratingFor(outcome);
    // Outcomes without a rating succeed without touching the record.
    if (!rating)
        return true;
    return recordRating(wordNumber, *rating, gameOf(outcome));
}

namespace {

// Rows changed on the notebook's connection since it was opened.
qint64 totalChanges()
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT total_changes()"));
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

} // namespace

bool recordRating(int wordNumber, Rating rating, GameKind game)
{
    // Stops before any scheduling when the tables cannot take a write; the warning shows at most
    // once per run.
    if (!reviewTablesReady()) {
        warnResultsNotSaved();
        return false;
    }
    const std::int64_t now = reviewClock().now();
    const FsrsScheduler scheduler(desiredRetentionSetting());
    // A missing or damaged record reads as new; writing the result repairs it.
    const MemoryState after = scheduler.review(readMemoryState(wordNumber), rating, now);

    QSqlDatabase db = dbConnection();
    // Counted before the transaction so that noteRecordChanges gets only the rows this write
    // changed, both inserts included.
    const qint64 changesBefore = totalChanges();
    if (!db.transaction()) {
        warnResultsNotSaved();
        return false;
    }
    QSqlQuery state = prepareQuery(QStringLiteral(
        "INSERT OR REPLACE INTO ReviewState (wordnumber, phase, step, stability, difficulty, lastReview, due, reps, "
        "lapses) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    state.addBindValue(wordNumber);
    // ReviewState takes reps and lapses after the shared columns, while ReviewLog takes the game,
    // rating and time before them.
    bindState(state, after);
    state.addBindValue(after.reps);
    state.addBindValue(after.lapses);
    QSqlQuery log = prepareQuery(QStringLiteral(
        "INSERT INTO ReviewLog (wordnumber, game, rating, reviewedAt, phase, step, stability, difficulty, due) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    log.addBindValue(wordNumber);
    log.addBindValue(QString::fromLatin1(gameName(game)));
    log.addBindValue(static_cast<int>(rating));
    log.addBindValue(static_cast<qlonglong>(now));
    log.addBindValue(static_cast<int>(after.phase));
    log.addBindValue(after.step);
    log.addBindValue(after.stability);
    log.addBindValue(after.difficulty);
    log.addBindValue(static_cast<qlonglong>(after.due));
    // An insert or the commit failing rolls back both, so a state is never kept without its log
    // line.
    if (!state.exec() || !log.exec() || !db.commit()) {
        db.rollback();
        warnResultsNotSaved();
        return false;
    }
    noteRecordChanges(totalChanges() - changesBefore);
    Q_EMIT reviewEvents().recordChanged();
    return true;
}

QVector<int> dueWordNumbers(int limit)
{
    QVector<int> numbers;
    if (!reviewTablesPresent())
        return numbers;
    // Words only: a record whose word is gone is never played.
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT s.wordnumber FROM ReviewState s JOIN Words w ON w.wordnumber = s.wordnumber "
        "WHERE s.due <= ? AND s.phase <> 0 ORDER BY s.due, s.wordnumber LIMIT ?"));
    query.addBindValue(static_cast<qlonglong>(reviewClock().now()));
    query.addBindValue(limit);
    if (!query.exec())
        return numbers;
    while (query.next())
        numbers.append(query.value(0).toInt());
    return numbers;
}

int countDueWords()
{
    if (!reviewTablesPresent())
        return 0;
    // The same filter as dueWordNumbers without the limit, so the count matches the full list.
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT COUNT(*) FROM ReviewState s JOIN Words w ON w.wordnumber = s.wordnumber "
        "WHERE s.due <= ? AND s.phase <> 0"));
    query.addBindValue(static_cast<qlonglong>(reviewClock().now()));
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

WordPractice readWordPractice(int wordNumber)
{
    WordPractice practice;
    if (!reviewTablesPresent())
        return practice;
    QSqlQuery log = prepareQuery(QStringLiteral(
        "SELECT MAX(reviewedAt), SUM(rating >= 2), SUM(rating = 1) FROM ReviewLog WHERE wordnumber = ?"));
    log.addBindValue(wordNumber);
    if (log.exec() && log.next() && !log.value(0).isNull()) {
        practice.lastPractice = log.value(0).toLongLong();
        practice.right = log.value(1).toInt();
        practice.wrong = log.value(2).toInt();
    }
    const MemoryState state = readMemoryState(wordNumber);
    // New words have no next review to show.
    if (!state.isNew())
        practice.nextReview = state.due;
    return practice;
}

QString wordPracticeText(const WordPractice& practice)
{
    // With no log line the word counts as unpractised, whatever its state says.
    if (!practice.lastPractice)
        return QCoreApplication::translate("ReviewRecord", "Not practised in a game yet");
    const auto date = [](qint64 seconds) {
        // The date is the local day, written with the interface locale's month names.
        return interfaceLocale().toString(QDateTime::fromSecsSinceEpoch(seconds).date(), QStringLiteral("d MMM yyyy"));
    };
    QString text = QCoreApplication::translate("ReviewRecord", "Last practice: %1   Right: %2   Wrong: %3")
                       .arg(date(*practice.lastPractice), QString::number(practice.right),
                            QString::number(practice.wrong));
    if (practice.nextReview) {
        // A due time already passed shows as now rather than as a past date.
        const bool dueNow = *practice.nextReview <= reviewClock().now();
        text += QCoreApplication::translate("ReviewRecord", "   Next review: %1")
                    .arg(dueNow ? QCoreApplication::translate("ReviewRecord", "now") : date(*practice.nextReview));
    }
    return text;
}
