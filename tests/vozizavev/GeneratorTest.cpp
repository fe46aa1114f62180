/*
 * Qt test cases that drive PuzzleGenerator with seeded RandomSource objects and then check each
 * result by reading the letter grid back on their own, rather than trusting the positions the
 * generator records. Small helpers build word lists that carry only a name, settings limited to
 * one direction, and a clock that advances by a fixed step per reading, so time budgets depend on
 * the calls made and not on the machine. Each test creates a generator, calls generate one or more
 * times into a reused Puzzle, and compares words, left-out names, outcome, attempt counts or
 * whole-puzzle descriptions. LetterGrid pixel lookup and clueText are checked directly, without a
 * generator.
 */
#include "tests/vozizavev/GeneratorTest.h"

#include "games/vozizavev/ClueText.h"
#include "games/vozizavev/LetterGrid.h"
#include "games/vozizavev/PuzzleGenerator.h"
#include "games/vozizavev/PuzzleWords.h"
#include "store/RandomSource.h"
#include "store/WordStruct.h"

#include <QSet>
#include <QTest>
#include <QThread>
#include <chrono>

using namespace vozizavev;

namespace {

// Builds one WordStruct per name with every other field left at its default, so the generator sees
// only the names; duplicate names stay as separate entries.
QVector<WordStruct> wordsNamed(const QStringList& names)
{
    QVector<WordStruct> words;
    for (const QString& name : names) {
        WordStruct w;
        w.name = name;
        words.append(w);
    }
    return words;
}

// Starts from default settings, switches every direction off and then only the given index on, so
// direction must be a valid index into allowed; maxWords 20 lets every list used here through.
PuzzleSettings onlyDirection(int direction, int columns, int rows)
{
    PuzzleSettings s;
    s.allowed.fill(false);
    s.allowed[direction] = true;
    s.columns = columns;
    s.rows = rows;
    s.maxWords = 20;
    return s;
}

// Twenty long words in a 10 x 10 grid: random placement cannot place them
// all, so the time budgets decide how long it tries.
const QStringList crowdedWords{"adventure", "butterfly", "chocolate", "dangerous", "education", "furniture",
                               "hamburger", "important", "landscape", "newspaper", "backpack", "calendar",
                               "dinosaur", "elephant", "football", "hospital", "language", "mountain",
                               "notebook", "painting"};

// Keeps the default allowed directions and sets only the size and the word cap, so none of the
// twenty crowdedWords is cut by the cap.
PuzzleSettings crowdedSettings()
{
    PuzzleSettings settings;
    settings.columns = settings.rows = 10;
    settings.maxWords = 20;
    return settings;
}

// A clock that moves on by step each time it is read, whatever the machine
// does meanwhile.
PuzzleGenerator::Clock steppingClock(std::chrono::milliseconds step)
{
    // The time point lives in a shared_ptr, so every copy of the returned clock advances one
    // shared reading, starting from the default time point. With a 1 ms step the readings go 1, 2,
    // 3 ms and so on; a zero step makes every reading equal.
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    return [now, step] { return *now += step; };
}

// Everything a learner could see of a puzzle, and how it was built.
QString describe(const Puzzle& puzzle)
{
    // letterGrid is numbered from 1 with cell 0 skipped, so the columns * rows letters start one
    // past data(); two puzzles give equal text only if grid, word places, left-out list, attempt
    // count and systematic flag all match.
    QString text = QString::fromLatin1(puzzle.letterGrid.data() + 1, puzzle.columns * puzzle.rows);
    for (const HiddenWord& w : puzzle.words)
        text += QStringLiteral("|%1 %2,%3 %4").arg(w.source).arg(w.anchorColumn).arg(w.anchorRow).arg(w.direction);
    text += QStringLiteral("|left out %1|attempts %2|systematic %3")
                .arg(puzzle.leftOut.join(QLatin1Char(',')))
                .arg(puzzle.attempts)
                .arg(puzzle.systematic);
    return text;
}

// The letters of a hidden word as the grid holds them.
QString lettersInGrid(const Puzzle& puzzle, const HiddenWord& word)
{
    QString letters;
    // Walks the word's own letter count through column(i) and row(i), so a wrong record and an
    // overwritten letter both show up as a mismatch against the title.
    for (int i = 0; i < word.letters; ++i)
        letters += QLatin1Char(puzzle.letter(word.column(i), word.row(i)));
    return letters;
}

// First-letter cells (column, row) of every place where title runs in the
// direction, found by reading the grid itself.
QList<QPair<int, int>> findInGrid(const Puzzle& puzzle, const QString& title, int direction)
{
    QList<QPair<int, int>> found;
    // Tries every start cell, column by column, and follows the step until a letter differs or the
    // walk leaves the 1-based grid; a title that appears twice yields two entries.
    const Step step = directionSteps[direction];
    for (int column = 1; column <= puzzle.columns; ++column) {
        for (int row = 1; row <= puzzle.rows; ++row) {
            int i = 0;
            for (; i < title.size(); ++i) {
                const int c = column + i * step.x;
                const int r = row + i * step.y;
                if (c < 1 || c > puzzle.columns || r < 1 || r > puzzle.rows
                    || puzzle.letter(c, r) != title[i].toLatin1())
                    break;
            }
            // i reaches title.size() only when no break happened, that is when every letter
            // matched inside the grid.
            if (i == title.size())
                found.append({column, row});
        }
    }
    return found;
}

} // namespace

// One row for each of the eight named directions, stored as int so QFETCH can read it back.
void GeneratorTest::anchorIsNeverPartOfTheWord_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("Up") << int(Up);
    QTest::newRow("UpRight") << int(UpRight);
    QTest::newRow("Right") << int(Right);
    QTest::newRow("DownRight") << int(DownRight);
    QTest::newRow("Down") << int(Down);
    QTest::newRow("DownLeft") << int(DownLeft);
    QTest::newRow("Left") << int(Left);
    QTest::newRow("UpLeft") << int(UpLeft);
}

void GeneratorTest::anchorIsNeverPartOfTheWord()
{
    QFETCH(int, direction);
    // A word going Right never starts in column 1, one going Up never in the
    // last row, and so on: the cell before the first letter is always in the
    // grid. Over many puzzles the word also does start right next to that edge.
    const QString title = QStringLiteral("QZXJV");
    // A single word with one allowed direction; 10 columns and 12 rows make the horizontal and
    // vertical limits differ.
    PuzzleGenerator generator(wordsNamed({title}), onlyDirection(direction, 10, 12));
    RandomSource random(7);
    Puzzle puzzle;
    const Step step = directionSteps[direction];
    bool besideTheEdge = false;
    for (int run = 0; run < 300; ++run) {
        generator.generate(puzzle, random);
        const auto places = findInGrid(puzzle, title, direction);
        // Exactly one copy must be readable in the grid; the generator's own record of the word is
        // not consulted.
        QCOMPARE(places.size(), 1);
        // The anchor is the cell one step before the first letter, e.g. a Right word whose first
        // letter is in column 2 has its anchor in column 1.
        const int anchorColumn = places[0].first - step.x;
        const int anchorRow = places[0].second - step.y;
        QVERIFY2(anchorColumn >= 1 && anchorColumn <= 10 && anchorRow >= 1 && anchorRow <= 12,
                 qPrintable(QStringLiteral("word starts at %1,%2").arg(places[0].first).arg(places[0].second)));
        // Set once any run puts the anchor on the edge the word runs away from; for a diagonal
        // either the column or the row condition is enough. At least one of the 300 runs with seed
        // 7 must do this.
        besideTheEdge |= (step.x == 1 && anchorColumn == 1) || (step.x == -1 && anchorColumn == 10)
            || (step.y == 1 && anchorRow == 1) || (step.y == -1 && anchorRow == 12);
    }
    QVERIFY(besideTheEdge);
}

// Zero in the column fields marks a vertical direction, for which the test compares rows instead.
void GeneratorTest::longWordFitsOnlyFromTheEdge_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("lastRow");
    // 14 letters in 15 columns (rows): only the edge cell can be the anchor.
    QTest::newRow("Right fills columns 2 to 15") << int(Right) << 2 << 0 << 15 << 0;
    QTest::newRow("Left fills columns 14 to 1") << int(Left) << 14 << 0 << 1 << 0;
    QTest::newRow("Down fills rows 2 to 15") << int(Down) << 0 << 2 << 0 << 15;
    QTest::newRow("Up fills rows 14 to 1") << int(Up) << 0 << 14 << 0 << 1;
}

void GeneratorTest::longWordFitsOnlyFromTheEdge()
{
    QFETCH(int, direction);
    QFETCH(int, firstColumn);
    QFETCH(int, firstRow);
    QFETCH(int, lastColumn);
    QFETCH(int, lastRow);
    // With 14 letters in 15 cells and the anchor needing a cell of its own, Right has a single
    // placement: anchor in column 1, letters in columns 2 to 15.
    PuzzleGenerator generator(wordsNamed({QStringLiteral("ABCDEFGHIJKLMN")}), onlyDirection(direction, 15, 15));
    RandomSource random(11);
    Puzzle puzzle;
    for (int run = 0; run < 20; ++run) {
        generator.generate(puzzle, random);
        QCOMPARE(puzzle.words.size(), 1);
        const HiddenWord& word = puzzle.words[0];
        QCOMPARE(lettersInGrid(puzzle, word), QStringLiteral("ABCDEFGHIJKLMN"));
        // firstColumn is 0 on the Up and Down rows, so only the row numbers are compared there.
        if (firstColumn) {
            QCOMPARE(word.column(0), firstColumn);
            // Index 13 is the last of the 14 letters.
            QCOMPARE(word.column(13), lastColumn);
        } else {
            QCOMPARE(word.row(0), firstRow);
            QCOMPARE(word.row(13), lastRow);
        }
    }
}

void GeneratorTest::crossingsOnlyOnEqualLetters_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("names");
    const QStringList everyday = {"banana", "carrot", "doctor", "family", "garden", "island", "jacket",
                                  "kitten", "letter", "apple", "bread", "chair", "dance", "earth",
                                  "fruit", "grape", "house", "juice", "lemon", "melon"};
    QTest::newRow("20 words in 10 x 10") << 10 << 10 << everyday;
    QTest::newRow("20 words in 20 x 20") << 20 << 20 << everyday;
    // Words built only from A and B force many overlaps, each of which has to fall on an equal
    // letter for every word to stay readable.
    QTest::newRow("same letters everywhere") << 10 << 10
                                             << QStringList{"AAAAAAA", "AABAAA", "ABABAB", "BBBBBB", "AAAABBBB",
                                                            "BABABA", "AAAAAAAAA", "BBBAAA"};
}

void GeneratorTest::crossingsOnlyOnEqualLetters()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QStringList, names);
    PuzzleSettings settings;
    settings.columns = columns;
    settings.rows = rows;
    settings.maxWords = 20;
    PuzzleGenerator generator(wordsNamed(names), settings);
    RandomSource random(3);
    Puzzle puzzle;
    for (int run = 0; run < 30; ++run) {
        generator.generate(puzzle, random);
        // Every requested name is accounted for, either placed or listed as left out.
        QCOMPARE(puzzle.words.size() + puzzle.leftOut.size(), names.size());
        // A later word written over an earlier one on a different letter
        // would leave the earlier word unreadable.
        for (const HiddenWord& word : std::as_const(puzzle.words))
            QCOMPARE(lettersInGrid(puzzle, word), puzzle.text(word).title);
        // Cells run from 1 to columns * rows, and each must hold a capital A to Z, so no cell is
        // left unfilled after the words are placed.
        for (int cell = 1; cell <= columns * rows; ++cell)
            QVERIFY(puzzle.letterGrid[cell] >= 'A' && puzzle.letterGrid[cell] <= 'Z');
    }
}

void GeneratorTest::wordInsideAnotherOnOneLine()
{
    // Ten 9-letter words can only run from column 2 to 10 of a 10 x 10 grid
    // that allows Right alone; copies may share a row. CDE fits between them
    // on a row of its own or inside one of them on its own letters, and both
    // must happen.
    QStringList names(10, QStringLiteral("ABCDEFGHI"));
    // The ten copies of ABCDEFGHI count as ten separate words.
    names.append(QStringLiteral("CDE"));
    PuzzleGenerator generator(wordsNamed(names), onlyDirection(Right, 10, 10));
    RandomSource random(5);
    Puzzle puzzle;
    int inside = 0;
    for (int run = 0; run < 40; ++run) {
        generator.generate(puzzle, random);
        QCOMPARE(puzzle.leftOut, QStringList());
        QCOMPARE(puzzle.words.size(), 11);
        const HiddenWord* cde = nullptr;
        QSet<int> longWordCells;
        for (const HiddenWord& word : std::as_const(puzzle.words)) {
            QCOMPARE(lettersInGrid(puzzle, word), puzzle.text(word).title);
            // Only CDE has three letters; the cells of all other words are collected to test
            // whether CDE lies wholly on them.
            if (word.letters == 3)
                cde = &word;
            else
                for (int cell : word.cells(10))
                    longWordCells.insert(cell);
        }
        QVERIFY(cde);
        // cells takes the row count, 10 here.
        const QVector<int> cdeCells = cde->cells(10);
        // If CDE lies wholly on long-word cells it must sit on their own letters: ABCDEFGHI starts
        // in column 2, so C is in column 4, D in 5 and E in 6.
        if (std::all_of(cdeCells.begin(), cdeCells.end(), [&](int c) { return longWordCells.contains(c); })) {
            QCOMPARE(cde->column(0), 4);
            ++inside;
        }
    }
    // At least one of the 40 runs with seed 5 must hide CDE inside a long word.
    QVERIFY(inside > 0);
}

void GeneratorTest::titlesKeepOnlyLettersAToZ_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("blank") << "ice cream" << "ICECREAM";
    QTest::newRow("hyphens") << "hide-and-seek" << "HIDEANDSEEK";
    QTest::newRow("apostrophe") << "don't" << "DONT";
    QTest::newRow("digits") << "4x4 car" << "XCAR";
    // Letters with marks are hidden as their plain letter, the way a learner
    // spells the clue across the grid; the clue keeps the accents.
    QTest::newRow("accented letter") << "café" << "CAFE";
    QTest::newRow("diaeresis") << "naïve" << "NAIVE";
    QTest::newRow("capital with accent") << "ÉCLAIR" << "ECLAIR";
    QTest::newRow("sharp s spelt SS") << "Straße" << "STRASSE";
    QTest::newRow("ligature") << "æble" << "AEBLE";
    QTest::newRow("slashed o") << "smør" << "SMOR";
    QTest::newRow("other script dropped") << "чай tea" << "TEA";
    QTest::newRow("no letter at all") << "123" << "";
}

void GeneratorTest::titlesKeepOnlyLettersAToZ()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    // Default settings, so the name is the only thing varied.
    PuzzleGenerator generator(wordsNamed({name}), PuzzleSettings());
    RandomSource random(1);
    Puzzle puzzle;
    generator.generate(puzzle, random);
    // Even a name with no letter A to Z gives a Built outcome.
    QCOMPARE(puzzle.outcome, Puzzle::Outcome::Built);
    if (title.isEmpty()) {
        // Nothing to find: the word is named as left out instead of hiding
        // an unfindable word that would keep the game from ever being won.
        QCOMPARE(puzzle.words.size(), 0);
        QCOMPARE(puzzle.leftOut, QStringList{name.toUpper()});
        return;
    }
    QCOMPARE(puzzle.words.size(), 1);
    QCOMPARE(puzzle.words[0].letters, title.size());
    // cells(rows) must give one cell per title letter, so dropped characters take up no cells.
    QCOMPARE(puzzle.words[0].cells(puzzle.rows).size(), title.size());
    QCOMPARE(lettersInGrid(puzzle, puzzle.words[0]), title);
    // The stored name keeps its accents and other characters and is only uppercased.
    QCOMPARE(puzzle.text(puzzle.words[0]).name, name.toUpper());
}

void GeneratorTest::cellNumbering_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("20 x 10") << 20 << 10;
    QTest::newRow("10 x 20") << 10 << 20;
    QTest::newRow("20 x 20") << 20 << 20;
}

void GeneratorTest::cellNumbering()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    // Grid geometry alone is checked here; no puzzle is needed.
    LetterGrid grid;
    grid.setGridSize(columns, rows);
    // cellPixels is the side of one square cell in pixels.
    const int side = LetterGrid::cellPixels;
    // Numbered column by column: the cell below cell 1 is 2, the one to its
    // right is rows + 1, the bottom-right one is the last.
    QCOMPARE(grid.cellAt(QPoint(1, 1)), 1);
    QCOMPARE(grid.cellAt(QPoint(1, side + 1)), 2);
    QCOMPARE(grid.cellAt(QPoint(side + 1, 1)), rows + 1);
    // A point one pixel inside the bottom-right corner lands in the last cell, e.g. 200 for 20 x
    // 10.
    QCOMPARE(grid.cellAt(QPoint(columns * side - 1, rows * side - 1)), columns * rows);
    // x = columns * side is the first pixel past the right edge, which must give 0, no cell.
    QCOMPARE(grid.cellAt(QPoint(columns * side, 1)), 0);
    // The last cell's rectangle starts at (columns - 1) * side, (rows - 1) * side and is one cell
    // wide and high.
    QCOMPARE(grid.cellRect(columns * rows), QRect((columns - 1) * side, (rows - 1) * side, side, side));
    // Only the two 200-cell sizes also check the free function cellNumber, which must give 200 for
    // these arguments.
    if (columns * rows == 200)
        QCOMPARE(cellNumber(columns, rows, rows), 200);
}

void GeneratorTest::clueTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clue");
    const int meaning = int(ClueKind::Meaning);
    const int example = int(ClueKind::Example);
    // Meaning clues replace every occurrence of the name, case ignored and also inside longer
    // words, with one underscore per letter, so "cooking" becomes "____ing".
    QTest::newRow("meaning blanks every occurrence") << meaning << "COOK" << "To cook: cooking is fun"
                                                     << "To ____: ____ing is fun";
    QTest::newRow("empty meaning gives the word") << meaning << "COOK" << "" << "COOK";
    QTest::newRow("meaning with the word only") << meaning << "TEA" << "tea" << "___";
    QTest::newRow("name with an underscore") << meaning << "A_" << "a_ b a_" << "__ b __";
    // Example clues blank only the first occurrence, as spaced underscores padded with extra
    // spaces, and leave later occurrences as they are; the blank inside ICE CREAM becomes an extra
    // gap between the groups.
    QTest::newRow("example blanks the first occurrence") << example << "TEA" << "Tea is tea."
                                                         << "  _ _ _  is tea.";
    QTest::newRow("example with a blank in the name")
        << example << "ICE CREAM" << "Children love ice cream in summer."
        << "Children love   _ _ _   _ _ _ _ _  in summer.";
    QTest::newRow("example loses its line breaks") << example << "RUN" << "I\r\nrun." << "I  _ _ _ .";
    // An example without the word, like an empty meaning, falls back to the name itself.
    QTest::newRow("example without the word") << example << "COOK" << "Dinner is ready." << "COOK";
    QTest::newRow("words") << int(ClueKind::Word) << "BREAD" << "whatever" << "BREAD";
}

void GeneratorTest::clueTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, clue);
    // The same string is passed as both of the last two arguments.
    QCOMPARE(clueText(ClueKind(kind), name, text, text), clue);
}

void GeneratorTest::wordsThatCannotFitAreLeftOutAndNamed_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("onlyRight");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("leftOut"); // exactly these, or any when "*"
    // Fifteen letters need sixteen cells in a row once the anchor is counted, so in 15 columns
    // this word never fits, while the 14-letter word of longWordFitsOnlyFromTheEdge does.
    QTest::newRow("15 letters in 15 columns, Right only")
        << 15 << 15 << true << QStringList{"ABCDEFGHIJKLMNO", "cat", "dog"} << QStringList{"ABCDEFGHIJKLMNO"};
    QTest::newRow("12 letters in 10 columns, Right only")
        << 10 << 10 << true << QStringList{"refrigerator", "bird", "cake", "door", "fish", "lamp"}
        << QStringList{"REFRIGERATOR"};
    QTest::newRow("20 letters in 20 x 20, all directions")
        << 20 << 20 << false << QStringList{"ABCDEFGHIJKLMNOPQRST", "cat"} << QStringList{"ABCDEFGHIJKLMNOPQRST"};
    QTest::newRow("20 words crowded into 10 x 10")
        << 10 << 10 << false
        << QStringList{"adventure", "butterfly", "chocolate", "dangerous", "education", "furniture", "hamburger",
                       "important", "landscape", "newspaper", "backpack", "calendar", "dinosaur", "elephant",
                       "football", "hospital", "language", "mountain", "notebook", "painting"}
        << QStringList{"*"};
}

void GeneratorTest::wordsThatCannotFitAreLeftOutAndNamed()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, onlyRight);
    QFETCH(QStringList, names);
    QFETCH(QStringList, leftOut);
    // onlyDirection already sets size and cap; the three assignments below matter for the rows
    // that start from default settings.
    PuzzleSettings settings = onlyRight ? onlyDirection(Right, columns, rows) : PuzzleSettings();
    settings.columns = columns;
    settings.rows = rows;
    settings.maxWords = 20;
    PuzzleGenerator generator(wordsNamed(names), settings);
    RandomSource random(9);
    Puzzle puzzle;
    QStringList log;
    // The third argument collects every log line the generator writes.
    generator.generate(puzzle, random, [&](const QString& line) { log.append(line); });
    QCOMPARE(puzzle.outcome, Puzzle::Outcome::Built);
    QCOMPARE(puzzle.words.size() + puzzle.leftOut.size(), names.size());
    // "*" accepts any non-empty left-out list, since the crowded grid's failures depend on random
    // placement.
    if (leftOut != QStringList{"*"})
        QCOMPARE(puzzle.leftOut, leftOut);
    else
        QVERIFY(!puzzle.leftOut.isEmpty());
    // Every left-out name, in its uppercased form, must have a log line that begins "Left out
    // NAME:".
    for (const QString& name : std::as_const(puzzle.leftOut)) {
        const bool named = std::any_of(log.begin(), log.end(), [&](const QString& line) {
            return line.startsWith(QStringLiteral("Left out ") + name + QLatin1Char(':'));
        });
        QVERIFY2(named, qPrintable(name));
    }
    for (const HiddenWord& word : std::as_const(puzzle.words))
        QCOMPARE(lettersInGrid(puzzle, word), puzzle.text(word).title);
}

void GeneratorTest::noDirectionBuildsNothing()
{
    PuzzleSettings settings;
    // With every direction off the generator must report NoDirections and place no word.
    settings.allowed.fill(false);
    PuzzleGenerator generator(wordsNamed({"cat", "dog"}), settings);
    RandomSource random(1);
    Puzzle puzzle;
    generator.generate(puzzle, random);
    QCOMPARE(puzzle.outcome, Puzzle::Outcome::NoDirections);
    QVERIFY(puzzle.words.isEmpty());
}

void GeneratorTest::wordCountIsCapped_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("maxWords");
    QTest::addColumn<int>("count");
    QTest::newRow("MaxWords 0") << 8 << 0 << 0;
    QTest::newRow("fewer words than MaxWords") << 3 << 7 << 3;
    QTest::newRow("MaxWords below the list") << 8 << 7 << 7;
    // The cap is applied when the generator is made: more than 20 becomes 20, and zero or negative
    // gives no words.
    QTest::newRow("MaxWords above 20") << 30 << 25 << 20;
    QTest::newRow("negative MaxWords") << 5 << -3 << 0;
}

void GeneratorTest::wordCountIsCapped()
{
    QFETCH(int, available);
    QFETCH(int, maxWords);
    QFETCH(int, count);
    QStringList names;
    for (int i = 0; i < available; ++i)
        names.append(QStringLiteral("word") + QChar(u'a' + i % 26) + QChar(u'a' + i / 26));
    PuzzleSettings settings;
    settings.columns = settings.rows = 20;
    settings.maxWords = maxWords;
    PuzzleGenerator generator(wordsNamed(names), settings);
    // The capped count is already known after construction, before any generate call.
    QCOMPARE(generator.wordCount(), count);
    RandomSource random(2);
    Puzzle puzzle;
    generator.generate(puzzle, random);
    // A generator left with no words reports NoWords rather than an empty Built puzzle.
    QCOMPARE(puzzle.outcome, count == 0 ? Puzzle::Outcome::NoWords : Puzzle::Outcome::Built);
    QCOMPARE(puzzle.words.size(), count);
}

void GeneratorTest::oneSeedGivesOnePuzzleOnAnyMachine()
{
    // The second machine is much slower: every check between attempts takes
    // a millisecond. With the machine's own clock it would try fewer times
    // and build another grid; with the clock handed in it builds the same.
    QString first;
    for (const bool slowMachine : {false, true}) {
        // Each pass gets its own fresh stepping clock, so both passes see the same readings, 1 ms,
        // 2 ms and onwards.
        PuzzleGenerator generator(wordsNamed(crowdedWords), crowdedSettings(),
                                  steppingClock(std::chrono::milliseconds(1)));
        RandomSource random(4);
        Puzzle puzzle;
        // The fourth argument returns false so generation goes on; on the slow pass it first
        // sleeps 1 ms of real time, which the handed-in clock never sees.
        generator.generate(puzzle, random, {}, [slowMachine] {
            if (slowMachine)
                QThread::msleep(1);
            return false;
        });
        QCOMPARE(puzzle.outcome, Puzzle::Outcome::Built);
        // At least three attempts, so the budget checks between attempts are reached more than
        // once and a difference in readings would show.
        QVERIFY(puzzle.attempts > 2);
        if (!slowMachine)
            first = describe(puzzle);
        else
            QCOMPARE(describe(puzzle), first);
    }
}

void GeneratorTest::timeBudgetsReadTheGivenClock_data()
{
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("attempts");
    // The random placement budget (60 ms) starts after the first attempt.
    QTest::newRow("a clock that stands still: every attempt") << 0 << 200;
    QTest::newRow("100 ms a reading: the budget is gone at the second") << 100 << 2;
    QTest::newRow("20 ms a reading: three readings fit the budget") << 20 << 5;
}

void GeneratorTest::timeBudgetsReadTheGivenClock()
{
    QFETCH(int, stepMs);
    QFETCH(int, attempts);
    PuzzleGenerator generator(wordsNamed(crowdedWords), crowdedSettings(),
                              steppingClock(std::chrono::milliseconds(stepMs)));
    RandomSource random(4);
    Puzzle puzzle;
    generator.generate(puzzle, random);
    QCOMPARE(puzzle.outcome, Puzzle::Outcome::Built);
    // Larger steps use up the budget in fewer readings: 200 attempts at 0 ms, 5 at 20 ms, 2 at 100
    // ms.
    QCOMPARE(puzzle.attempts, attempts);
    // Every row, including the standing clock after 200 attempts, must end with systematic
    // placement set.
    QVERIFY(puzzle.systematic);
}

void GeneratorTest::sharedWordListGivesTheSamePuzzles_data()
{
    QTest::addColumn<int>("wordCount");
    // The row names give 40 words as the shuffled case and 3000 as the drawn case; both must give
    // the same puzzles.
    QTest::newRow("a short list, shuffled") << 40;
    QTest::newRow("a long list, drawn") << 3000;
}

// The game makes a generator per puzzle on a word list prepared once, and
// may change the grid between puzzles; the puzzles are the ones a single
// generator per grid would make, word texts and all.
void GeneratorTest::sharedWordListGivesTheSamePuzzles()
{
    QFETCH(int, wordCount);
    QStringList names;
    // Names are crowded words cut to 4 to 9 letters plus one letter, e.g. i = 1 gives "butte" +
    // "b" = "butteb"; in the long list the same names repeat.
    for (int i = 0; i < wordCount; ++i)
        names.append(crowdedWords[i % crowdedWords.size()].left(4 + i % 6) + QString(QChar(u'a' + i % 26)));
    QVector<WordStruct> words = wordsNamed(names);
    for (WordStruct& w : words)
        w.meaning = QStringLiteral("the meaning of ") + w.name;
    PuzzleSettings small;
    small.columns = small.rows = 12;
    small.maxWords = 10;
    small.clues = ClueKind::Meaning;
    // large starts as a copy of small, so only size and word cap differ.
    PuzzleSettings large = small;
    large.columns = large.rows = 20;
    large.maxWords = 20;

    // A clock that stands still: the time budgets, which a slow machine
    // would run out of at different places, never decide a puzzle here.
    const auto still = steppingClock(std::chrono::milliseconds(0));
    PuzzleGenerator smallOnce(words, small, still);
    PuzzleGenerator largeOnce(words, large, still);
    // One PuzzleWords is prepared once with the same clue kind and shared by every per-puzzle
    // generator below.
    const auto shared = std::make_shared<PuzzleWords>(words, ClueKind::Meaning);
    // Two sources with one seed: one feeds the long-lived generators, the other the fresh ones,
    // and they stay in step only if both paths draw the same numbers.
    RandomSource once(99);
    RandomSource perPuzzle(99);
    for (int n = 0; n < 30; ++n) {
        // Every third puzzle (n = 2, 5, 8 and so on) uses the large grid, so the shared list must
        // carry over a grid change between puzzles.
        const PuzzleSettings& settings = n % 3 == 2 ? large : small;
        Puzzle expected;
        (n % 3 == 2 ? largeOnce : smallOnce).generate(expected, once);
        Puzzle actual;
        // A temporary generator for this one puzzle, over the shared list, gone after the call.
        PuzzleGenerator(shared, settings, still).generate(actual, perPuzzle);
        QCOMPARE(actual.letterGrid, expected.letterGrid);
        QCOMPARE(actual.words.size(), expected.words.size());
        QCOMPARE(actual.leftOut, expected.leftOut);
        for (int k = 0; k < actual.words.size(); ++k) {
            const HiddenWord& word = actual.words[k];
            QCOMPARE(word.source, expected.words[k].source);
            QCOMPARE(actual.text(word).clue, expected.text(expected.words[k]).clue);
            QCOMPARE(lettersInGrid(actual, word), actual.text(word).title);
            // The name must be the source word uppercased, so source indexes point into the
            // original word vector.
            QCOMPARE(actual.text(word).name, words[word.source].name.toUpper());
        }
    }
}
