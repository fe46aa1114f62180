// Each game's round rules, played with a seeded random source on the shipped
// notebook, change the records of exactly the words they tested, as the
// ratings table says.
#include "app/core/MainProgram.h"
#include "games/WordOutcome.h"
#include "games/fillblank/FillBlankRound.h"
#include "games/memory/MemoryRules.h"
#include "games/picblank/PicBlankPuzzle.h"
#include "games/vozizavev/PuzzleGenerator.h"
#include "games/vozizavev/VoziZavevRound.h"
#include "launch/GameLauncher.h"
#include "review/GameResults.h"
#include "review/ReviewRecord.h"
#include "store/AccessADO.h"
#include "store/GameWords.h"
#include "store/ReviewTables.h"
#include "store/RandomSource.h"
#include "store/ReviewClock.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QtTest>

namespace {

constexpr std::int64_t startTime = 1772445600;

// The ratings written for a word, oldest first ("Game:rating").
QStringList ratingsOf(const TestProgramFolder& folder, int wordNumber)
{
    // The id column grows with each insert, so the list follows the order the results were
    // written. One first-try FillBlank result, for example, gives {"FillBlank:3"}. The word number
    // is an int, so it needs no quoting in the SQL.
    return folder.rows(QStringLiteral("SELECT game || ':' || rating FROM ReviewLog WHERE wordnumber = %1 ORDER BY id")
                           .arg(wordNumber));
}

// A failing QVERIFY returns only from this helper. The calling test goes on running, but the
// failure is still reported.
void recordAll(const QVector<WordOutcome>& outcomes)
{
    for (const WordOutcome& outcome : outcomes)
        QVERIFY(recordGameOutcome(outcome));
}

// The notebook the program ships with, opened as a learner's would be.
void openShippedNotebook(const TestProgramFolder& folder)
{
    // If GLOSSAROO_RESOURCES is unset, the path becomes "/Db/content.sql" and the open below fails
    // the test.
    QFile content(qEnvironmentVariable("GLOSSAROO_RESOURCES") + QStringLiteral("/Db/content.sql"));
    QVERIFY(content.open(QIODevice::ReadOnly));
    // The notebook database is built at the folder's path from the script text. This is where
    // every word these tests play comes from.
    QVERIFY(TestProgramFolder::buildNotebook(folder.dbPath(), QString::fromUtf8(content.readAll())));
    QVERIFY(DataOpen());
    // Results can only be written once the record tables are ready. Every test below expects rows
    // in ReviewLog and ReviewState.
    QVERIFY(reviewTablesReady());
}

QVector<WordStruct> allWords()
{
    // An empty vector when loading fails, so callers check the size before they deal, set up or
    // index.
    const std::optional<GameWordList> words = loadGameWords(allTopicsSource);
    return words ? QVector<WordStruct>(words->begin(), words->end()) : QVector<WordStruct>();
}

} // namespace

// init installs m_clock as the review clock and cleanup removes it. Every result written in
// between is therefore stamped with time the test controls.
class TestGameRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ratingsOfReportedOutcomes_data();
    void ratingsOfReportedOutcomes();
    void fillBlankRounds();
    void memoryBoard();
    void picBlankWords();
    void voziZavevPuzzle();
    void launcherRecordsWhatGamesReport();
    void resultsDoNotMakeGamesReadTheirWordsAgain();

private:
    // init installs this clock but never sets it back. Days advanced in one test are still
    // advanced in the tests that run after it.
    FixedReviewClock m_clock{startTime};
};

void TestGameRecords::init()
{
    setReviewClock(&m_clock);
    // Cleared so that a warning already shown in an earlier test does not stop the next test from
    // getting its own.
    resetResultWarning();
}

void TestGameRecords::cleanup()
{
    // Removed so that nothing outside these slots records with the fixed clock.
    setReviewClock(nullptr);
}

void TestGameRecords::ratingsOfReportedOutcomes_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("rating"); // 0: not rated
    using K = WordOutcome::Kind;
    // The rows mark the boundaries. For PicBlank, 0 wrong gives 4, 2 wrong gives 3, 3 wrong gives
    // 2, and 1 wrong plus 1 hint rates like 2 wrong. WrongTry, RightTry and Skipped are steps
    // inside a round, so they give 0.
    const struct { const char* name; const char* game; K kind; int mistakes; int hints; int rating; } rows[] = {
        {"FillBlank first try", "FillBlank", K::Won, 0, 0, 3},
        {"FillBlank after tries", "FillBlank", K::Won, 2, 0, 2},
        {"FillBlank time out", "FillBlank", K::TimeOut, 0, 0, 1},
        {"FillBlank lost", "FillBlank", K::Lost, 1, 0, 1},
        {"FillBlank wrong try", "FillBlank", K::WrongTry, 1, 0, 0},
        {"FillBlank skipped", "FillBlank", K::Skipped, 0, 0, 0},
        {"PicBlank clean", "PicBlank", K::Won, 0, 0, 4},
        {"PicBlank two wrong", "PicBlank", K::Won, 2, 0, 3},
        {"PicBlank one wrong one hint", "PicBlank", K::Won, 1, 1, 3},
        {"PicBlank three wrong", "PicBlank", K::Won, 3, 0, 2},
        {"PicBlank lost", "PicBlank", K::Lost, 8, 0, 1},
        {"PicBlank letter", "PicBlank", K::RightTry, 0, 0, 0},
        {"Memory first turn", "Memory", K::Found, 0, 0, 3},
        {"Memory after mistakes", "Memory", K::Found, 1, 0, 2},
        {"Memory failed turn", "Memory", K::WrongTry, 1, 0, 0},
        {"VoziZavev found", "VoziZavev", K::Found, 0, 0, 3},
        {"VoziZavev hidden", "VoziZavev", K::NotFound, 0, 0, 1},
    };
    // kind goes in as an int because the column is declared int, and it is cast back in the test.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.game) << int(r.kind) << r.mistakes << r.hints << r.rating;
}

void TestGameRecords::ratingsOfReportedOutcomes()
{
    QFETCH(QString, game);
    QFETCH(int, kind);
    QFETCH(int, mistakes);
    QFETCH(int, hints);
    QFETCH(int, rating);
    WordOutcome outcome;
    outcome.game = game;
    outcome.kind = static_cast<WordOutcome::Kind>(kind);
    outcome.mistakes = mistakes;
    outcome.hints = hints;
    // This takes two stages. ratedOutcomeOf maps a game outcome to a table row or to nothing, and
    // ratingFor maps that row to a rating or to nothing. If either is missing, the result is 0.
    const std::optional<RatedOutcome> rated = ratedOutcomeOf(outcome);
    QCOMPARE(rated && ratingFor(*rated) ? int(*ratingFor(*rated)) : 0, rating);
}

void TestGameRecords::fillBlankRounds()
{
    TestProgramFolder folder(QString(), false);
    TestPrompts prompts;
    openShippedNotebook(folder);
    const QVector<WordStruct> words = allWords();
    QVERIFY(!words.isEmpty());
    FillBlankRound round(words);
    // The seed fixes which words newRound picks, so the run is repeatable. The checks below hold
    // for whichever word is picked.
    RandomSource random(11);

    // Right at the first try: Good.
    QVERIFY(round.newRound(random).wordIndex >= 0);
    const WordStruct first = round.word();
    // The second argument bounds the ticks before time runs out. The third round passes 2 so its
    // tick loop ends quickly.
    round.startGuessing(true, 10);
    QCOMPARE(round.tryGuess(first.name), FillBlankRound::Try::Correct);
    // takeOutcomes hands over the outcomes gathered since the last take. Only the rated ones write
    // a log line.
    recordAll(round.takeOutcomes());
    QCOMPARE(ratingsOf(folder, first.wordNumber), QStringList{QStringLiteral("FillBlank:3")});

    // Right after a wrong try: Hard.
    m_clock.advance(secondsPerDay);
    QVERIFY(round.newRound(random).wordIndex >= 0);
    const WordStruct second = round.word();
    round.startGuessing(true, 10);
    // The Wrong result confirms this guess matched no word. As a WrongTry it is rated 0, so it
    // writes nothing on its own.
    QCOMPARE(round.tryGuess(QStringLiteral("zzzz")), FillBlankRound::Try::Wrong);
    // The wrong try counts as a mistake, so this Won outcome has 1 mistake and rates 2.
    QCOMPARE(round.tryGuess(second.name), FillBlankRound::Try::Correct);
    recordAll(round.takeOutcomes());
    QCOMPARE(ratingsOf(folder, second.wordNumber).last(), QStringLiteral("FillBlank:2"));

    // Out of time: Again.
    m_clock.advance(secondsPerDay);
    QVERIFY(round.newRound(random).wordIndex >= 0);
    const WordStruct third = round.word();
    round.startGuessing(true, 2);
    // This spins until tick reports that time is up. countTimeOut then adds the TimeOut outcome,
    // which rates 1.
    while (!round.tick()) {
    }
    round.countTimeOut();
    recordAll(round.takeOutcomes());
    QCOMPARE(ratingsOf(folder, third.wordNumber).last(), QStringLiteral("FillBlank:1"));
    // Three rounds give exactly three lines, because the wrong try in round two added none.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM ReviewLog")).first(), QStringLiteral("3"));
}

void TestGameRecords::memoryBoard()
{
    TestProgramFolder folder(QString(), false);
    TestPrompts prompts;
    openShippedNotebook(folder);
    const QVector<WordStruct> words = allWords();
    // The seed fixes the deal, so the same tiles hold the same words on every run.
    RandomSource random(5);
    MemoryBoard board;
    QVERIFY(board.deal(words, random));
    // At least three pairs are needed, because tiles 0, 1 and 2 must hold three different words.
    QVERIFY(board.pairCount() >= 3);
    board.showAll(false);
    const int pairs = board.pairCount();
    // Tiles 0 to pairs-1 are word tiles and pairs to 2*pairs-1 are answer tiles. A word tile and
    // its answer share a tag. With 3 pairs, for example, the answer tiles are 3, 4 and 5. The
    // lambda gives -1 when no answer matches.
    const auto answerFor = [&](int wordTile) {
        for (int t = pairs; t < 2 * pairs; ++t)
            if (board.tag(t) == board.tag(wordTile))
                return t;
        return -1;
    };
    // The tag indexes the same words vector that was dealt.
    const auto wordAt = [&](int wordTile) { return words[board.tag(wordTile)]; };
    const WordStruct firstWord = wordAt(0);
    const WordStruct secondWord = wordAt(1);
    // This is the answer for word tile 2. Turning it with tile 1 makes a failed turn that shows
    // the third word without finding it.
    const int wrongAnswer = answerFor(2);
    const WordStruct thirdWord = wordAt(2);

    // Word tile 0 and its answer at once: Good.
    QCOMPARE(board.turn(0), MemoryBoard::Turn::FirstTile);
    // The pair is found on its first turn with no failure before it, which rates 3.
    QCOMPARE(board.turn(answerFor(0)), MemoryBoard::Turn::PairFound);
    // Word tile 1 against the third word's answer: a failed turn for both.
    QCOMPARE(board.turn(1), MemoryBoard::Turn::FirstTile);
    QCOMPARE(board.turn(wrongAnswer), MemoryBoard::Turn::PairFailed);
    // This closes the failed turn so that tile 1 can be turned again.
    board.endFailedTurn();
    QCOMPARE(board.turn(1), MemoryBoard::Turn::FirstTile);
    // Tile 1's word is found after one failed turn, so it has 1 mistake and rates 2.
    QCOMPARE(board.turn(answerFor(1)), MemoryBoard::Turn::PairFound);
    recordAll(board.takeOutcomes());

    QCOMPARE(ratingsOf(folder, firstWord.wordNumber), QStringList{QStringLiteral("Memory:3")});
    QCOMPARE(ratingsOf(folder, secondWord.wordNumber), QStringList{QStringLiteral("Memory:2")});
    // Shown in a failed turn but not yet found: not rated yet.
    QVERIFY(ratingsOf(folder, thirdWord.wordNumber).isEmpty());
    // Tiles never turned: those words have no record.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM ReviewState")).first(), QStringLiteral("2"));
}

void TestGameRecords::picBlankWords()
{
    TestProgramFolder folder(QString(), false);
    TestPrompts prompts;
    openShippedNotebook(folder);
    QVector<WordStruct> playable;
    // Only words that set up with no problem are kept, and two are needed: one to win and one to
    // lose.
    for (const WordStruct& w : allWords())
        if (PicBlankPuzzle::check(w) == WordProblem::None)
            playable.append(w);
    QVERIFY(playable.size() >= 2);

    // Every letter right: Easy.
    PicBlankPuzzle clean;
    QCOMPARE(clean.setUp(playable[0]), WordProblem::None);
    // hiddenWord holds spaceMarker where the word has a space, so the marker is turned back into a
    // real space before guessing. Every guess is a letter of the word, so there are no wrong
    // guesses and the rating is 4.
    for (QChar c : clean.hiddenWord())
        clean.guess(c == spaceMarker ? QChar(u' ') : c);
    QVERIFY(clean.won());
    recordAll(clean.takeOutcomes());
    QCOMPARE(ratingsOf(folder, playable[0].wordNumber), QStringList{QStringLiteral("PicBlank:4")});

    // Wrong letters until the game is lost: Again.
    PicBlankPuzzle lost;
    QCOMPARE(lost.setUp(playable[1]), WordProblem::None);
    // Only letters absent from the hidden word are guessed, so every guess is wrong. Guessing
    // stops as soon as the game is lost. A loss rates 1 whatever the number of wrong guesses.
    for (char c = 'A'; c <= 'Z' && !lost.lost(); ++c) {
        if (!lost.hiddenWord().contains(QLatin1Char(c)))
            lost.guess(QLatin1Char(c));
    }
    // If the alphabet ran out before the game was lost, the test fails here.
    QVERIFY(lost.lost());
    recordAll(lost.takeOutcomes());
    QCOMPARE(ratingsOf(folder, playable[1].wordNumber), QStringList{QStringLiteral("PicBlank:1")});
}

void TestGameRecords::voziZavevPuzzle()
{
    TestProgramFolder folder(QString(), false);
    TestPrompts prompts;
    openShippedNotebook(folder);
    const QVector<WordStruct> words = allWords();
    PuzzleSettings settings;
    settings.maxWords = 4;
    // The time function returns the same time point on every call, so the clock the generator sees
    // never moves.
    PuzzleGenerator generator(words, settings, [] { return std::chrono::steady_clock::time_point(); });
    Puzzle puzzle;
    RandomSource random(3);
    // The seed fixes the puzzle, so the same words are hidden on every run.
    generator.generate(puzzle, random);
    QCOMPARE(puzzle.outcome, Puzzle::Outcome::Built);
    QVERIFY(puzzle.words.size() >= 2);
    VoziZavevRound round;
    // Each HiddenWord's source indexes this same words vector.
    round.start(puzzle, words);

    // The first clue's word found by its line on the grid: Good.
    const HiddenWord& found = puzzle.words.first();
    // Cells are indexes into letterGrid. They are sorted ascending and read in that order to build
    // the selected letters.
    QVector<int> cells = found.cells(puzzle.rows);
    std::sort(cells.begin(), cells.end());
    QString letters;
    for (int cell : cells)
        letters += QLatin1Char(puzzle.letterGrid[cell]);
    // For this selection, checkSelection returns 1.
    QCOMPARE(round.checkSelection(cells, letters), 1);
    // New with words still hidden: each of them Again, once.
    round.giveUp();
    // giveUp is called a second time here. The per-word lists below would show a second Again line
    // if it wrote one.
    round.giveUp();
    recordAll(round.takeOutcomes());

    QCOMPARE(ratingsOf(folder, words[found.source].wordNumber), QStringList{QStringLiteral("VoziZavev:3")});
    for (int k = 1; k < puzzle.words.size(); ++k)
        QCOMPARE(ratingsOf(folder, words[puzzle.words[k].source].wordNumber), QStringList{QStringLiteral("VoziZavev:1")});
    // One state row per puzzle word: the found word and each hidden one, and no others.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM ReviewState")).first(),
             QString::number(puzzle.words.size()));
}

void TestGameRecords::launcherRecordsWhatGamesReport()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const WordStruct word = allWords().first();
    WordOutcome outcome;
    outcome.game = QStringLiteral("PicBlank");
    outcome.word = word;
    // A letter on its way is not a result; the finished word is.
    outcome.kind = WordOutcome::Kind::RightTry;
    // The signal is emitted directly, as a game would emit it. The ratings are read right after
    // with no waiting, so the launcher must write the record before the emit returns.
    Q_EMIT gameLauncher().wordOutcome(outcome);
    QVERIFY(ratingsOf(folder, word.wordNumber).isEmpty());
    outcome.kind = WordOutcome::Kind::Won;
    outcome.mistakes = 1;
    // Won with 1 mistake falls in PicBlank's 1–2 wrong row, which rates 3.
    Q_EMIT gameLauncher().wordOutcome(outcome);
    QCOMPARE(ratingsOf(folder, word.wordNumber), QStringList{QStringLiteral("PicBlank:3")});
    // No prompt means the write raised no warning.
    QVERIFY(prompts.messages().isEmpty());
}

// A game coming back to its words after results were written gets the list
// it had: a result changes no word.
void TestGameRecords::resultsDoNotMakeGamesReadTheirWordsAgain()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const std::optional<GameWordList> before = loadGameWords(allTopicsSource);
    QVERIFY(before && !before->isEmpty());
    // Writing a rating touches only the record tables, not Words.
    QVERIFY(recordRating(before->wordNumber(0), Rating::Good, GameKind::Memory));
    const std::optional<GameWordList> after = loadGameWords(allTopicsSource);
    // isSharedWith is true only if the second load returned the first list's data rather than a
    // fresh read.
    QVERIFY(after && after->isSharedWith(*before));
    // A word renamed is still seen.
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET name = 'cocoa' WHERE wordnumber = %1")
                            .arg(before->wordNumber(0))));
    QVERIFY(!loadGameWords(allTopicsSource)->isSharedWith(*before));
}

QTEST_MAIN(TestGameRecords)
#include "test_game_records.moc"
