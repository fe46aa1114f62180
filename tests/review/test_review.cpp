// The learning record: the scheduler against the reference history, the
// ratings table, the record tables in a real notebook (upgrade, repair,
// deletion, failures to write) and the words due for review.
#include "app/core/DataHome.h"
#include "app/core/MainProgram.h"
#include "review/FsrsScheduler.h"
#include "review/OutcomeRating.h"
#include "store/ReviewClock.h"
#include "review/ReviewRecord.h"
#include "review/ReviewSettings.h"
#include "store/AccessADO.h"
#include "store/GameWords.h"
#include "store/NotebookBackup.h"
#include "store/ReviewTables.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>

namespace {

// 2022-11-29 12:30 UTC, the start of the reference history.
constexpr std::int64_t startTime = 1669725000;
// A short alias for secondsPerDay, used to step the clock by whole days.
constexpr std::int64_t day = secondsPerDay;

// An empty string when the file cannot be opened, so the notebook script built from it is empty.
QString resourceText(const QString& name)
{
    QFile file(qEnvironmentVariable("GLOSSAROO_RESOURCES") + QStringLiteral("/Db/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Makes the folder's notebook one from before the learning record.
void dropRecordTables(const TestProgramFolder& folder)
{
    // Both tables are dropped in one exec, so the notebook is left with no record tables at all.
    QVERIFY(folder.exec(QStringLiteral("DROP TABLE ReviewState; DROP TABLE ReviewLog;")));
}

// The notebook's backups, newest first.
QStringList backupFolders()
{
    QStringList folders;
    // Only each backup's folder path is kept, in the order listBackups gives.
    for (const BackupInfo& backup : listBackups())
        folders.append(backup.folder);
    return folders;
}

} // namespace

// The slots fall into three groups: the scheduler's maths with no notebook, the outcome-to-rating
// table, and the record tables in a real notebook file.
class TestReview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void referenceHistory();
    void forgettingCurve();
    void retentionChangesIntervals();
    void clockSetBackNeverGivesNegativeIntervals_data();
    void clockSetBackNeverGivesNegativeIntervals();
    void sameDayRatingsUseShortTermStability();
    void damagedStateStartsOver();

    void ratingsTable_data();
    void ratingsTable();
    void outcomeBoundaries_data();
    void outcomeBoundaries();

    void shippedNotebookIsUpgradedOnceAndKeepsEveryWord();
    void resultIsWrittenWithItsLogLine();
    void damagedRecordReadsAsNewAndIsRepaired();
    void failedWriteLeavesNothingAndWarnsOnce();
    void notebookThatCannotBeUpgradedStillPlays();
    void deletingWordOrTopicDeletesRecord();
    void dueWordsMostOverdueFirst();
    void wordPracticeForDetailTab();
    void retentionSetting();

private:
    FixedReviewClock m_clock{startTime};
};

void TestReview::init()
{
    // Reset for each test, because several tests move the clock.
    m_clock.set(startTime);
    setReviewClock(&m_clock);
    resetResultWarning();
}

void TestReview::cleanup()
{
    setReviewClock(nullptr);
}

// py-fsrs's test_review_card: each rating made when the previous one fell due.
void TestReview::referenceHistory()
{
    using enum Rating;
    // Thirteen ratings, one per review, so reps ends at 13.
    const Rating ratings[] = {Good, Good, Good, Good, Good, Good, Again, Again, Good, Good, Good, Good, Good};
    const QList<int> expected = {0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12, 21};
    const FsrsScheduler scheduler;
    MemoryState state;
    std::int64_t now = startTime;
    QList<int> intervals;
    // Each review starts from the state the last one returned, at the moment that state fell due.
    for (Rating rating : ratings) {
        state = scheduler.review(state, rating, now);
        // Whole days between the review and its due time, truncated. A due time within the same
        // day, such as a learning step, counts 0.
        intervals.append(static_cast<int>((state.due - state.lastReview) / day));
        now = state.due;
    }
    QCOMPARE(intervals, expected);
    QCOMPARE(state.phase, ReviewPhase::Review);
    // Two Agains in a row count one lapse only: the second comes while the word is already
    // relearning.
    QCOMPARE(state.lapses, 1);
    QCOMPARE(state.reps, 13);
}

void TestReview::forgettingCurve()
{
    const FsrsScheduler scheduler;
    MemoryState state;
    state.phase = ReviewPhase::Review;
    state.stability = 10.0;
    state.difficulty = 5.0;
    state.lastReview = startTime;
    state.due = startTime + 10 * day;
    // At the moment of the last review, recall is 1. After exactly the stability's number of days
    // it is 0.9. A blank state gives 0.
    QCOMPARE(scheduler.retrievability(state, startTime), 1.0);
    QVERIFY(std::abs(scheduler.retrievability(state, startTime + 10 * day) - 0.9) < 1e-9);
    QVERIFY(scheduler.retrievability(state, startTime + 30 * day) < 0.9);
    QCOMPARE(scheduler.retrievability(MemoryState{}, startTime), 0.0);
    // At retention 0.9 the interval is the stability; capped at a hundred years.
    QCOMPARE(scheduler.nextIntervalDays(10.0), 10);
    // Short stabilities are raised to one day, and huge ones are cut to maximumIntervalDays.
    QCOMPARE(scheduler.nextIntervalDays(0.01), 1);
    QCOMPARE(scheduler.nextIntervalDays(1e9), maximumIntervalDays);
}

void TestReview::retentionChangesIntervals()
{
    const FsrsScheduler strict(0.95);
    const FsrsScheduler loose(0.80);
    // The higher the retention asked for, the sooner the word comes back. A 30-day stability gives
    // less than 30 days at 0.95 and more at 0.80.
    QVERIFY(strict.nextIntervalDays(30.0) < 30);
    QVERIFY(loose.nextIntervalDays(30.0) > 30);
    // Out of range retention is held to the range, never a zero or negative interval.
    QCOMPARE(FsrsScheduler(1.5).desiredRetention(), maxDesiredRetention);
    QCOMPARE(FsrsScheduler(0.0).desiredRetention(), minDesiredRetention);
}

void TestReview::clockSetBackNeverGivesNegativeIntervals_data()
{
    QTest::addColumn<int>("rating");
    QTest::addColumn<qint64>("offset"); // now relative to the last review
    QTest::addColumn<int>("phase");
    // 4 ratings by 4 offsets by 3 phases give 48 rows. The offsets are far before the last review,
    // one second before, the same second and three days after.
    for (int r = 1; r <= 4; ++r) {
        for (qint64 offset : {qint64(-400 * day), qint64(-1), qint64(0), qint64(3 * day)}) {
            for (ReviewPhase phase : {ReviewPhase::Learning, ReviewPhase::Review, ReviewPhase::Relearning})
                QTest::addRow("rating %d, offset %lld, phase %d", r, offset, int(phase)) << r << offset << int(phase);
        }
    }
}

void TestReview::clockSetBackNeverGivesNegativeIntervals()
{
    QFETCH(int, rating);
    QFETCH(qint64, offset);
    QFETCH(int, phase);
    MemoryState state;
    state.phase = static_cast<ReviewPhase>(phase);
    state.stability = 12.0;
    state.difficulty = 6.0;
    state.lastReview = startTime;
    state.due = startTime + 12 * day; // a due date in the future of now, too
    const std::int64_t now = startTime + offset;
    const FsrsScheduler scheduler;
    const MemoryState after = scheduler.review(state, static_cast<Rating>(rating), now);
    // Whatever the clock says, the review takes now as its time, is never due before now and keeps
    // stability and difficulty within bounds.
    QCOMPARE(after.lastReview, now);
    QVERIFY(after.due >= now);
    QVERIFY(after.stability >= minStability && std::isfinite(after.stability));
    QVERIFY(after.difficulty >= minDifficulty && after.difficulty <= maxDifficulty);
    // Recall is taken from the old state at now, even when now is before the last review. It must
    // stay in (0, 1].
    const double recall = scheduler.retrievability(state, now);
    QVERIFY(recall > 0.0 && recall <= 1.0);
}

void TestReview::sameDayRatingsUseShortTermStability()
{
    const FsrsScheduler scheduler;
    MemoryState state;
    state.phase = ReviewPhase::Review;
    state.stability = 20.0;
    state.difficulty = 5.0;
    state.lastReview = startTime;
    state.due = startTime + 20 * day;
    // A second game the same day: the short-term formula, never a drop below
    // the old stability for a good answer.
    const MemoryState good = scheduler.review(state, Rating::Good, startTime + 3600);
    // With S = 20, the expected stability is S × max(1, e^(w17·w18) × S^(-w19)). The max(1, …)
    // keeps a Good answer from lowering stability.
    const double expected = 20.0
        * std::max(1.0, std::exp(defaultFsrsWeights[17] * defaultFsrsWeights[18]) * std::pow(20.0, -defaultFsrsWeights[19]));
    QVERIFY(std::abs(good.stability - expected) < 1e-9);
    const MemoryState again = scheduler.review(state, Rating::Again, startTime + 3600);
    QVERIFY(again.stability < 20.0);
    QCOMPARE(again.phase, ReviewPhase::Relearning);
}

void TestReview::damagedStateStartsOver()
{
    const FsrsScheduler scheduler;
    // The reference is what Good does to a blank state.
    const MemoryState fresh = scheduler.review(MemoryState{}, Rating::Good, startTime);
    MemoryState damaged;
    damaged.phase = ReviewPhase::Review;
    // A NaN stability and a difficulty of 40 both fall outside what any rating produces, so
    // isSound rejects the state.
    damaged.stability = std::nan("");
    damaged.difficulty = 40.0;
    QVERIFY(!damaged.isSound());
    // The unsound state is reviewed as if new, giving the same result as the blank state.
    QCOMPARE(scheduler.review(damaged, Rating::Good, startTime), fresh);
}

void TestReview::ratingsTable_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("rating"); // 0 = not rated
    QTest::addColumn<int>("game");
    using O = RatedOutcome;
    // Each outcome is listed with its rating and the game it belongs to. MemoryNeverTested alone
    // carries no rating.
    const struct { const char* name; O outcome; int rating; GameKind game; } rows[] = {
        {"FillBlank right at first try", O::FillBlankFirstTry, 3, GameKind::FillBlank},
        {"FillBlank right after tries or hints", O::FillBlankAfterTries, 2, GameKind::FillBlank},
        {"FillBlank lost or out of time", O::FillBlankLost, 1, GameKind::FillBlank},
        {"PicBlank won, no wrong guess", O::PicBlankNoWrongGuess, 4, GameKind::PicBlank},
        {"PicBlank won, 1-2 wrong", O::PicBlankFewWrongGuesses, 3, GameKind::PicBlank},
        {"PicBlank won, more wrong", O::PicBlankManyWrongGuesses, 2, GameKind::PicBlank},
        {"PicBlank lost", O::PicBlankLost, 1, GameKind::PicBlank},
        {"Memory first turn", O::MemoryFirstTurn, 3, GameKind::Memory},
        {"Memory after mistakes", O::MemoryAfterMistakes, 2, GameKind::Memory},
        {"Memory never turned", O::MemoryNeverTested, 0, GameKind::Memory},
        {"VoziZavev found", O::VoziZavevFound, 3, GameKind::VoziZavev},
        {"VoziZavev still hidden", O::VoziZavevHidden, 1, GameKind::VoziZavev},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << int(row.outcome) << row.rating << int(row.game);
}

void TestReview::ratingsTable()
{
    QFETCH(int, outcome);
    QFETCH(int, rating);
    QFETCH(int, game);
    const auto o = static_cast<RatedOutcome>(outcome);
    // ratingFor gives an optional. An empty one is compared as 0.
    QCOMPARE(ratingFor(o) ? int(*ratingFor(o)) : 0, rating);
    QCOMPARE(int(gameOf(o)), game);
}

void TestReview::outcomeBoundaries_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("outcome");
    using O = RatedOutcome;
    // PicBlank moves from 0 wrong to 1–2 to 3 or more, and a loss is Lost even with 0 wrong.
    // picBlankOutcome takes no hints. FillBlank leaves FirstTry on any hint or any wrong try.
    QTest::newRow("pic 0") << "pic" << true << 0 << 0 << int(O::PicBlankNoWrongGuess);
    QTest::newRow("pic 1") << "pic" << true << 1 << 0 << int(O::PicBlankFewWrongGuesses);
    QTest::newRow("pic 2") << "pic" << true << 2 << 0 << int(O::PicBlankFewWrongGuesses);
    QTest::newRow("pic 3") << "pic" << true << 3 << 0 << int(O::PicBlankManyWrongGuesses);
    QTest::newRow("pic lost 0") << "pic" << false << 0 << 0 << int(O::PicBlankLost);
    QTest::newRow("fill first") << "fill" << true << 0 << 0 << int(O::FillBlankFirstTry);
    QTest::newRow("fill hint") << "fill" << true << 0 << 1 << int(O::FillBlankAfterTries);
    QTest::newRow("fill tries") << "fill" << true << 2 << 0 << int(O::FillBlankAfterTries);
    QTest::newRow("fill lost") << "fill" << false << 0 << 0 << int(O::FillBlankLost);
}

void TestReview::outcomeBoundaries()
{
    QFETCH(QString, game);
    QFETCH(bool, won);
    QFETCH(int, wrong);
    QFETCH(int, hints);
    QFETCH(int, outcome);
    const RatedOutcome got = game == QLatin1String("pic") ? picBlankOutcome(won, wrong) : fillBlankOutcome(won, wrong, hints);
    QCOMPARE(int(got), outcome);
}

void TestReview::shippedNotebookIsUpgradedOnceAndKeepsEveryWord()
{
    TestProgramFolder folder(QString(), false);
    TestPrompts prompts;
    // The notebook is built straight from the shipped script, which comes with the record tables.
    QVERIFY(TestProgramFolder::buildNotebook(folder.dbPath(), resourceText(QStringLiteral("content.sql"))));
    // The shipped notebook comes with the record tables; one made before
    // them has Topics and Words only.
    const QString recordSchema = QStringLiteral(
        "SELECT type || ' ' || name || ': ' || sql FROM sqlite_master WHERE tbl_name LIKE 'Review%' ORDER BY name");
    const QStringList shippedRecordSchema = folder.rows(recordSchema);
    QCOMPARE(shippedRecordSchema.size(), 6);
    // Dropping the tables turns it into a notebook from before the record. Its Words and Topics
    // are dumped first, to compare after the upgrade.
    dropRecordTables(folder);
    const QString wordsDump = QStringLiteral("SELECT * FROM Words ORDER BY wordnumber");
    const QString topicsDump = QStringLiteral("SELECT rowid, * FROM Topics ORDER BY rowid");
    const QStringList words = folder.rows(wordsDump);
    const QStringList topics = folder.rows(topicsDump);
    QVERIFY(words.size() > 50);
    const QString tables = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Review%' ORDER BY name");
    QVERIFY(folder.rows(tables).isEmpty());

    QVERIFY(DataOpen());
    // Opening the notebook upgrades it and creates both record tables.
    QVERIFY(reviewTablesReady());
    QCOMPARE(folder.rows(tables), (QStringList{QStringLiteral("ReviewLog"), QStringLiteral("ReviewState")}));
    // Upgraded exactly as a new notebook is made.
    QCOMPARE(folder.rows(recordSchema), shippedRecordSchema);
    QCOMPARE(folder.rows(wordsDump), words);
    QCOMPARE(folder.rows(topicsDump), topics);
    // The copy made first is the notebook as it was: its words, no record tables.
    QCOMPARE(backupFolders().size(), 1);
    const QString backup = lastUpgradeBackup();
    QVERIFY(QFileInfo::exists(backup));

    // A result, then the notebook closed and opened again: no second upgrade,
    // no second copy, the result still there.
    const int first = words.first().section(QLatin1Char('|'), 0, 0).toInt();
    QVERIFY(recordRating(first, Rating::Good, GameKind::Memory));
    closeDatabase();
    QVERIFY(DataOpen());
    QCOMPARE(backupFolders().size(), 1);
    // On reopening, no upgrade runs, so there is no backup path to report.
    QVERIFY(lastUpgradeBackup().isEmpty());
    QCOMPARE(readMemoryState(first).reps, 1);
    QCOMPARE(folder.rows(wordsDump), words);
    closeDatabase();

    // The backup is the notebook as it was: every word, no record tables.
    QVERIFY(QFile::remove(folder.dbPath()));
    QVERIFY(QFile::copy(backup, folder.dbPath()));
    QCOMPARE(folder.rows(wordsDump), words);
    QVERIFY(folder.rows(tables).isEmpty());
}

void TestReview::resultIsWrittenWithItsLogLine()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    QVERIFY(reviewTablesReady());
    const int word = folder.rows(QStringLiteral("SELECT wordnumber FROM Words LIMIT 1")).first().toInt();
    // recordChanged fires once for each result actually written.
    QSignalSpy changed(&reviewEvents(), &ReviewEvents::recordChanged);
    QVERIFY(recordOutcome(word, RatedOutcome::FillBlankFirstTry));
    m_clock.advance(3 * day);
    QVERIFY(recordOutcome(word, RatedOutcome::PicBlankLost));
    // With no rating to write, nothing is written and no signal fires, so the count stays at 2.
    QVERIFY(recordOutcome(word, RatedOutcome::MemoryNeverTested)); // not rated: nothing written
    QCOMPARE(changed.count(), 2);
    QCOMPARE(folder.rows(QStringLiteral("SELECT game, rating, reviewedAt FROM ReviewLog ORDER BY id")),
             (QStringList{QStringLiteral("FillBlank|3|%1").arg(startTime),
                          QStringLiteral("PicBlank|1|%1").arg(startTime + 3 * day)}));
    // The state written is the state the scheduler gives, and the log keeps it too.
    const FsrsScheduler scheduler;
    // Good at the start, then Again three days later, chained through the scheduler exactly as
    // recordOutcome should have done.
    const MemoryState expected = scheduler.review(scheduler.review({}, Rating::Good, startTime), Rating::Again,
                                                  startTime + 3 * day);
    QCOMPARE(readMemoryState(word), expected);
    // The last log line stores the due time of the state it produced.
    QCOMPARE(folder.rows(QStringLiteral("SELECT due FROM ReviewLog ORDER BY id DESC LIMIT 1")).first().toLongLong(),
             expected.due);
}

void TestReview::damagedRecordReadsAsNewAndIsRepaired()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const QStringList numbers = folder.rows(QStringLiteral("SELECT wordnumber FROM Words ORDER BY wordnumber LIMIT 3"));
    QCOMPARE(numbers.size(), 3);
    // Three ways a record can be damaged: empty fields, a phase the program
    // never writes, numbers no rating produces.
    QVERIFY(folder.exec(QStringLiteral(
        "INSERT INTO ReviewState VALUES (%1, 2, 0, NULL, NULL, NULL, NULL, 3, 0);"
        "INSERT INTO ReviewState VALUES (%2, 9, 0, 5.0, 5.0, 0, 0, 3, 0);"
        "INSERT INTO ReviewState VALUES (%3, 2, 0, -4.0, 'x', 0, 0, 3, 0);")
                            .arg(numbers[0], numbers[1], numbers[2])));
    const FsrsScheduler scheduler;
    // Each damaged row reads as a new word. One Good answer then overwrites it with the same state
    // a first Good gives a blank record.
    for (const QString& n : numbers) {
        QVERIFY(readMemoryState(n.toInt()).isNew());
        QVERIFY(recordRating(n.toInt(), Rating::Good, GameKind::VoziZavev));
        QCOMPARE(readMemoryState(n.toInt()), scheduler.review({}, Rating::Good, startTime));
    }
}

void TestReview::failedWriteLeavesNothingAndWarnsOnce()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const QStringList numbers = folder.rows(QStringLiteral("SELECT wordnumber FROM Words ORDER BY wordnumber LIMIT 2"));
    QVERIFY(recordRating(numbers[0].toInt(), Rating::Good, GameKind::Memory));
    const QStringList before = folder.rows(QStringLiteral("SELECT * FROM ReviewState"));
    // The log refuses every line, as a full disk would, after the state was written.
    QVERIFY(folder.exec(QStringLiteral(
        "CREATE TRIGGER full BEFORE INSERT ON ReviewLog BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
    m_clock.advance(2 * day);
    // Three writes fail, but the warning appears only once until resetResultWarning is called.
    QVERIFY(!recordRating(numbers[0].toInt(), Rating::Again, GameKind::Memory));
    QVERIFY(!recordRating(numbers[1].toInt(), Rating::Good, GameKind::Memory));
    QVERIFY(!recordOutcome(numbers[1].toInt(), RatedOutcome::VoziZavevFound));
    QCOMPARE(folder.rows(QStringLiteral("SELECT * FROM ReviewState")), before);
    // Only the line written before the trigger existed is left.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM ReviewLog")), QStringList{QStringLiteral("1")});
    QCOMPARE(prompts.messages(), QStringList{resultsNotSavedText()});
}

void TestReview::notebookThatCannotBeUpgradedStillPlays()
{
    TestProgramFolder folder(QStringLiteral("small.sql"), false);
    dropRecordTables(folder);
    // No place for the backup copy: the notebook is not changed at all.
    QFile blocker(backupFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList schema = folder.rows(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
    TestPrompts prompts;
    QVERIFY(DataOpen());
    // The upgrade is refused: the schema is left as it was and no message is shown at open.
    QVERIFY(!reviewTablesReady());
    QCOMPARE(folder.rows(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), schema);
    QVERIFY(prompts.messages().isEmpty());
    const int word = folder.rows(QStringLiteral("SELECT wordnumber FROM Words LIMIT 1")).first().toInt();
    // The first failed write shows the message. The second adds none.
    QVERIFY(!recordOutcome(word, RatedOutcome::VoziZavevFound));
    QVERIFY(!recordOutcome(word, RatedOutcome::VoziZavevHidden));
    QCOMPARE(prompts.messages(), QStringList{resultsNotSavedText()});
    QVERIFY(readMemoryState(word).isNew());
    // With no record tables, no word is due.
    QCOMPARE(countDueWords(), 0);
    // Words can still be deleted without the record tables.
    loadTopics();
    // Deleting topic 0 must work without the record tables.
    QVERIFY(deleteTopic(0));
}

void TestReview::deletingWordOrTopicDeletesRecord()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    loadTopics();
    const QString topic = QStringLiteral("Food");
    QVERIFY(loadTopicWords(topic));
    // Two words are needed: one to delete and another whose record must stay.
    QVERIFY(mainProgram().words.size() >= 2);
    for (const WordStruct& w : mainProgram().words)
        QVERIFY(recordRating(w.wordNumber, Rating::Again, GameKind::PicBlank));
    const int otherWord = folder.rows(QStringLiteral("SELECT wordnumber FROM Words WHERE topic <> '%1' LIMIT 1").arg(topic)).first().toInt();
    QVERIFY(recordRating(otherWord, Rating::Good, GameKind::PicBlank));

    const int gone = mainProgram().words[0].wordNumber;
    // deleteCurrentWord deletes the word at index currentWord.
    mainProgram().currentWord = 0;
    QVERIFY(deleteCurrentWord());
    const QString recordOf = QStringLiteral("SELECT (SELECT COUNT(*) FROM ReviewState WHERE wordnumber = %1) + "
                                            "(SELECT COUNT(*) FROM ReviewLog WHERE wordnumber = %1)");
    QCOMPARE(folder.rows(recordOf.arg(gone)).first(), QStringLiteral("0"));
    QCOMPARE(folder.rows(recordOf.arg(mainProgram().words[1].wordNumber)).first(), QStringLiteral("2"));

    loadTopics();
    // Deleting the topic removes the record rows of every Food word. Only otherWord's state and
    // log line are left.
    QVERIFY(deleteTopic(findTopicIndex(topic)));
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM ReviewState")).first(), QStringLiteral("1"));
    QCOMPARE(folder.rows(QStringLiteral("SELECT wordnumber FROM ReviewLog")).first().toInt(), otherWord);

    // A record that cannot be deleted keeps the word too: one transaction.
    QVERIFY(folder.exec(QStringLiteral(
        "CREATE TRIGGER keep BEFORE DELETE ON ReviewLog BEGIN SELECT RAISE(ABORT, 'locked'); END")));
    prompts.clear();
    loadTopics();
    const QString otherTopic = folder.rows(QStringLiteral("SELECT topic FROM Words WHERE wordnumber = %1").arg(otherWord)).first();
    const QString wordsLeft = folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")).first();
    QVERIFY(!deleteTopic(findTopicIndex(otherTopic)));
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")).first(), wordsLeft);
    // The failure shows exactly one message.
    QCOMPARE(prompts.messages().size(), 1);
}

void TestReview::dueWordsMostOverdueFirst()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const QStringList numbers = folder.rows(QStringLiteral("SELECT wordnumber FROM Words ORDER BY wordnumber LIMIT 3"));
    // Nothing rated yet, so nothing due: one message, then the current topic's words.
    loadTopics();
    // With nothing due, the due-words source falls back to the current topic. Drink holds two
    // words.
    mainProgram().currentTopic = findTopicIndex(QStringLiteral("Drink"));
    std::optional<GameWordList> words = loadGameWords(dueSource);
    QVERIFY(words);
    QCOMPARE(prompts.messages(), QStringList{nothingDueText()});
    QCOMPARE(words->size(), 2);
    QCOMPARE(words->at(0).topic, QStringLiteral("Drink"));
    prompts.clear();
    // Rated on three different days with Easy: each due some days later.
    for (const QString& n : numbers) {
        QVERIFY(recordRating(n.toInt(), Rating::Easy, GameKind::PicBlank));
        m_clock.advance(day);
    }
    // Right after rating, Easy puts every due date days away.
    QCOMPARE(countDueWords(), 0);
    m_clock.advance(60 * day);
    QCOMPARE(countDueWords(), 3);
    words = loadGameWords(dueSource);
    QVERIFY(words);
    QVERIFY(prompts.messages().isEmpty());
    QList<int> got;
    for (const WordStruct& w : *words) {
        got.append(w.wordNumber);
        QVERIFY(!w.name.isEmpty());
    }
    QCOMPARE(got, (QList<int>{numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt()}));
    // The argument caps the list at the two most overdue words.
    QCOMPARE(dueWordNumbers(2), (QVector<int>{numbers[0].toInt(), numbers[1].toInt()}));
    // Played again today: no longer due.
    QVERIFY(recordRating(numbers[0].toInt(), Rating::Good, GameKind::FillBlank));
    QCOMPARE(countDueWords(), 2);
}

void TestReview::wordPracticeForDetailTab()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const int word = folder.rows(QStringLiteral("SELECT wordnumber FROM Words LIMIT 1")).first().toInt();
    WordPractice practice = readWordPractice(word);
    // With no record, both optionals are empty.
    QVERIFY(!practice.lastPractice && !practice.nextReview);
    QVERIFY(recordRating(word, Rating::Good, GameKind::Memory));
    m_clock.advance(day);
    QVERIFY(recordRating(word, Rating::Again, GameKind::FillBlank));
    m_clock.advance(day);
    QVERIFY(recordRating(word, Rating::Hard, GameKind::FillBlank));
    practice = readWordPractice(word);
    QCOMPARE(practice.lastPractice.value(), startTime + 2 * day);
    // Good and Hard count as right and Again as wrong, which gives 2 and 1.
    QCOMPARE(practice.right, 2);
    QCOMPARE(practice.wrong, 1);
    QCOMPARE(practice.nextReview.value(), readMemoryState(word).due);
    // Hard after a lapse: back in relearning, due within minutes, so "now" a little later.
    m_clock.advance(3600);
    // The date comes from the last practice, formatted with an English locale so the month name is
    // fixed.
    const QString today = QLocale(QLocale::English).toString(QDateTime::fromSecsSinceEpoch(startTime + 2 * day).date(),
                                                              QStringLiteral("d MMM yyyy"));
    QCOMPARE(wordPracticeText(practice),
             QStringLiteral("Last practice: %1   Right: 2   Wrong: 1   Next review: now").arg(today));
    QCOMPARE(wordPracticeText(WordPractice{}), QStringLiteral("Not practised in a game yet"));
}

void TestReview::retentionSetting()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    // With no setting stored, the value is 0.9.
    QCOMPARE(desiredRetentionSetting(), 0.9);
    QVERIFY(setDesiredRetentionSetting(0.85));
    QCOMPARE(desiredRetentionSetting(), 0.85);
    // 3.0 is accepted but held to the top of the range.
    QVERIFY(setDesiredRetentionSetting(3.0));
    QCOMPARE(desiredRetentionSetting(), maxDesiredRetention);
}

QTEST_MAIN(TestReview)
#include "test_review.moc"
