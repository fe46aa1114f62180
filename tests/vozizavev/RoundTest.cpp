/*
 * Qt tests for a round of the game and for its countdown clock. A hand-built three-word puzzle is
 * started in a VoziZavevRound; lines given as letters plus cell numbers are then checked, giving
 * up is mixed in, and the outcomes taken after each step are compared as text. The static
 * lineCells is checked on a 10 x 10 grid. VoziZavevClock is ticked to check the time per word, the
 * judgement of a finished game, how that judgement changes the next game's seconds per word, and
 * the countdown announcements.
 */
#include "tests/vozizavev/RoundTest.h"

#include "games/vozizavev/VoziZavevClock.h"
#include "games/vozizavev/VoziZavevRound.h"
#include "tests/support/OutcomeText.h"

#include <QTest>

namespace {

// A puzzle of three words as the builder would hand it over: CAT and DOG
// hidden, the clue list in the order tea, cat, dog (source indexes 2, 0, 1).
Puzzle threeWordPuzzle(QVector<WordStruct>& gameWords)
{
    Puzzle puzzle;
    const QStringList names{"cat", "dog", "tea"};
    for (const QString& name : names) {
        WordStruct word;
        word.name = name;
        word.topic = QStringLiteral("Animals");
        gameWords.append(word);
        // Each text holds the uppercased name twice around an empty field, then a clue; hidden
        // words refer to it by the same index as their source.
        puzzle.texts.append({name.toUpper(), QString(), name.toUpper(), QStringLiteral("clue for ") + name});
    }
    // Hiding tea, cat, dog in this order makes clue 1 tea, clue 2 cat and clue 3 dog, which is the
    // 1-based number a match returns.
    for (const int source : {2, 0, 1}) {
        HiddenWord hidden;
        hidden.source = source;
        // text equals source because texts were appended in source order.
        hidden.text = source;
        hidden.letters = 3;
        // The puzzle holds no grid letters; the checks rely on the letters handed to
        // checkSelection.
        hidden.direction = 3;
        puzzle.words.append(hidden);
    }
    return puzzle;
}

} // namespace

void RoundTest::lineCells_data()
{
    // A 10 x 10 grid: cell = (column - 1) x 10 + row.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("down a column") << 1 << 3 << QList<int>{1, 2, 3};
    // Row 1 of columns 3, 2 and 1 is cells 21, 11 and 1; the list comes back in ascending order
    // whichever way the line was drawn.
    QTest::newRow("left along a row, in number order") << 21 << 1 << QList<int>{1, 11, 21};
    // Cell 3 is column 1 row 3 and cell 21 column 3 row 1; the diagonal between them passes column
    // 2 row 2, cell 12.
    QTest::newRow("up and right on a diagonal") << 3 << 21 << QList<int>{3, 12, 21};
    // Cell 13 is column 2 row 3, one column and two rows away, so there is no line and the list is
    // empty.
    QTest::newRow("a knight's move is no line") << 1 << 13 << QList<int>{};
}

void RoundTest::lineCells()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, cells);
    // The last argument is the row count, 10.
    QCOMPARE(VoziZavevRound::lineCells(from, to, 10), cells);
}

void RoundTest::linesDrawnOverTheGrid_data()
{
    // Each line: its letters, "=" and the cells it covers; "give up" is the
    // time running out or New.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("matched"); // clue number per line (0 none)
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<int>("wordsLeft");
    QTest::newRow("one word forwards")
        << QStringList{"CAT=1,2,3"} << QList<int>{2} << QStringList{"Found cat 0"} << 2;
    // GOD read backwards is DOG, matched as clue 3.
    QTest::newRow("one word backwards") << QStringList{"GOD=4,5,6"} << QList<int>{3} << QStringList{"Found dog 0"} << 2;
    QTest::newRow("letters of no word") << QStringList{"CAX=1,2,3"} << QList<int>{0} << QStringList{} << 3;
    QTest::newRow("a found word again is no match")
        << QStringList{"CAT=1,2,3", "TAC=1,2,3"} << QList<int>{2, 0} << QStringList{"Found cat 0"} << 2;
    QTest::newRow("every word found")
        << QStringList{"TEA=7,8,9", "CAT=1,2,3", "DOG=4,5,6"} << QList<int>{1, 2, 3}
        << QStringList{"Found tea 0", "Found cat 0", "Found dog 0"} << 0;
    QTest::newRow("time out with two words hidden")
        << QStringList{"CAT=1,2,3", "give up"} << QList<int>{2, 0}
        << QStringList{"Found cat 0", "NotFound tea 0", "NotFound dog 0"} << 2;
    QTest::newRow("given up once, nothing more found or reported")
        << QStringList{"give up", "give up", "CAT=1,2,3"} << QList<int>{0, 0, 0}
        << QStringList{"NotFound tea 0", "NotFound cat 0", "NotFound dog 0"} << 3;
}

void RoundTest::linesDrawnOverTheGrid()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, matched);
    QFETCH(QStringList, outcomes);
    QFETCH(int, wordsLeft);
    QVector<WordStruct> gameWords;
    const Puzzle puzzle = threeWordPuzzle(gameWords);
    VoziZavevRound round;
    round.start(puzzle, gameWords);
    QCOMPARE(round.wordsLeft(), 3);
    // The first label carries the first hidden word's clue, tea's.
    QCOMPARE(round.lblWord()[0].text, QStringLiteral("clue for tea"));

    QVector<WordOutcome> reported;
    QSet<int> foundCells;
    for (int i = 0; i < lines.size(); ++i) {
        int k = 0;
        // Giving up produces no clue number, so k stays 0 for the comparison below.
        if (lines[i] == QLatin1String("give up")) {
            round.giveUp();
        } else {
            const QStringList parts = lines[i].split(QLatin1Char('='));
            QVector<int> cells;
            for (const QString& cell : parts[1].split(QLatin1Char(',')))
                cells.append(cell.toInt());
            k = round.checkSelection(cells, parts[0]);
            if (k != 0) {
                // Matched cells are gathered to check isFoundCell for cells 1 to 9 at the end.
                foundCells.unite(QSet<int>(cells.cbegin(), cells.cend()));
                // Once found, the clue's crossWords entry has wordNumber 0 and its label tag
                // becomes "!" plus the name.
                QCOMPARE(round.crossWords()[k - 1].wordNumber, 0);
                QCOMPARE(round.lblWord()[k - 1].tag, QLatin1Char('!') + round.crossWords()[k - 1].name);
            }
        }
        QCOMPARE(k, matched[i]);
        // Outcomes are taken after every line, so the combined list shows each outcome exactly
        // once and in order.
        reported += round.takeOutcomes();
    }
    QCOMPARE(outcomeTexts(reported), outcomes);
    for (const WordOutcome& outcome : std::as_const(reported)) {
        // Every outcome carries the game name and the topic of its source WordStruct.
        QCOMPARE(outcome.game, QStringLiteral("VoziZavev"));
        QCOMPARE(outcome.word.topic, QStringLiteral("Animals"));
    }
    QCOMPARE(round.wordsLeft(), wordsLeft);
    for (int cell = 1; cell <= 9; ++cell)
        QCOMPARE(round.isFoundCell(cell), foundCells.contains(cell));
}

void RoundTest::clockJudgesAFinishedGame_data()
{
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("seconds"); // played before the last word is found; -1 until the time runs out
    QTest::addColumn<QString>("judged");
    QTest::addColumn<int>("nextSecondsPerWord");
    QTest::addColumn<QString>("nextSaid");
    const QString more = QStringLiteral(
        "I have given you more time this game. Try looking for unusual letter groupings in the word");
    QTest::newRow("too easy, but never below five seconds a word")
        << true << 10 << 0 << "That was too easy!" << 5 << "";
    QTest::newRow("a near miss changes nothing") << true << 4 << 5 << "That was a near miss" << 5 << "";
    QTest::newRow("too close gives ten seconds more") << true << 2 << 3 << "That was too close!" << 15 << more;
    QTest::newRow("with the last second") << true << 2 << 10 << "That was too close!" << 15 << more;
    QTest::newRow("time out gives ten seconds more") << true << 2 << -1 << "You lose" << 15 << more;
    QTest::newRow("an untimed game is not judged") << false << 2 << 0 << "" << 5 << "";
}

void RoundTest::clockJudgesAFinishedGame()
{
    QFETCH(bool, timed);
    QFETCH(int, words);
    QFETCH(int, seconds);
    QFETCH(QString, judged);
    QFETCH(int, nextSecondsPerWord);
    QFETCH(QString, nextSaid);
    VoziZavevClock clock;
    clock.reset();
    // Starting the first puzzle says nothing; a timed game gets 5 seconds a word plus one, e.g. 11
    // for 2 words, an untimed one 0.
    QCOMPARE(clock.startPuzzle(words, timed), QString());
    QCOMPARE(clock.timeLeft(), timed ? 5 * words + 1 : 0);
    QString said;
    // A negative seconds value ticks until timeOut, and that tick's said holds the verdict.
    if (seconds < 0) {
        VoziZavevClock::Tick tick;
        while (!tick.timeOut)
            tick = clock.tick();
        said = tick.said;
        QCOMPARE(tick.timeLeft, 0);
    } else {
        // Each of these ticks must leave time, e.g. 10 ticks on 11 seconds for the "with the last
        // second" row.
        for (int s = 0; s < seconds; ++s)
            QVERIFY(!clock.tick().timeOut);
        said = clock.judgeWin();
    }
    QCOMPARE(said, judged);
    // The next start announces any change that the judgement made; too close and time out add ten
    // seconds, giving 15.
    QCOMPARE(clock.startPuzzle(words, timed), nextSaid);
    QCOMPARE(clock.secondsPerWord(), nextSecondsPerWord);

    // A won game after an easy one takes the ten seconds back.
    if (nextSecondsPerWord == 15 && timed) {
        // With no tick played the win counts as too easy, and the next start brings seconds per
        // word back to 5.
        QCOMPARE(clock.judgeWin(), QStringLiteral("That was too easy!"));
        QCOMPARE(clock.startPuzzle(words, timed),
                 QStringLiteral("Lets see how good you are this time, I've taken away some of your time"));
        QCOMPARE(clock.secondsPerWord(), 5);
    }
}

void RoundTest::clockCountsDown_data()
{
    QTest::addColumn<int>("timeLeft");
    QTest::addColumn<int>("urgency");
    QTest::addColumn<QString>("said");
    QTest::newRow("more than a minute") << 61 << 0 << "";
    QTest::newRow("one minute") << 60 << 1 << "1 minute remaining";
    QTest::newRow("in the last minute") << 45 << 1 << "";
    QTest::newRow("half a minute") << 30 << 2 << "30 seconds!";
    QTest::newRow("ten seconds") << 10 << 3 << "10 seconds";
    QTest::newRow("the last ones are counted") << 3 << 3 << "3!";
    QTest::newRow("time out") << 0 << 0 << "You lose";
}

void RoundTest::clockCountsDown()
{
    QFETCH(int, timeLeft);
    QFETCH(int, urgency);
    QFETCH(QString, said);
    VoziZavevClock clock;
    clock.startPuzzle(20, true); // 101 seconds
    VoziZavevClock::Tick tick;
    // The do-while ticks at least once and stops at the first tick whose timeLeft is at or below
    // the row's value.
    do
        tick = clock.tick();
    while (tick.timeLeft > timeLeft);
    // Urgency climbs 0, 1, 2, 3 past the minute, half-minute and ten-second marks and is 0 again
    // at time out.
    QCOMPARE(tick.urgency, urgency);
    QCOMPARE(tick.said, said);
    // timeOut must be set on the zero row and on no other.
    QCOMPARE(tick.timeOut, timeLeft == 0);
}
