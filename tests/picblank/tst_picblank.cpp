/*
 * Qt Test suite for PicBlank, checked at three levels: PicBlankPuzzle's rules for one word are
 * tested directly, the cover-pattern functions are tested pixel by pixel on a CoverSurface, and
 * the picBlankGame window is driven through its child widgets, found by object name, on a
 * temporary program folder built from picblank.sql. TestPrompts answers and records message boxes,
 * and SpeechRecorder records what is spoken. The time scale is process-wide: initTestCase sets it
 * to 0, and the two animation tests raise it to 1 and set it back. Window tests write their
 * settings before startGame, then wait until the gauge reaches fullGaugeHeight before typing.
 */
#include "app/core/MainProgram.h"
#include "app/core/TimeScale.h"
#include "app/core/iniFileAccess.h"
#include "games/picblank/CoverPictureBox.h"
#include "games/picblank/PicBlankPicture.h"
#include "games/picblank/PicBlankPuzzle.h"
#include "games/picblank/picBlankGame.h"
#include "pictures/CoverPatterns.h"
#include "store/GameWords.h"
#include "store/RandomSource.h"
#include "store/WordStruct.h"
#include "tests/support/OutcomeText.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cmath>

namespace {

// Fills only the name, example and speak fields; every other WordStruct field keeps its default
// value.
WordStruct makeWord(const QString& name, const QString& example, const QString& speak = QString())
{
    WordStruct word;
    word.name = name;
    word.example = example;
    word.speak = speak;
    return word;
}

// Maps each GuessOutcome to the short word the data rows use. A value outside the enum yields an
// empty string, which no row expects.
QString outcomeName(GuessOutcome outcome)
{
    switch (outcome) {
    case GuessOutcome::Ignored:
        return QStringLiteral("ignored");
    case GuessOutcome::AlreadyTried:
        return QStringLiteral("tried");
    case GuessOutcome::Right:
        return QStringLiteral("right");
    case GuessOutcome::Wrong:
        return QStringLiteral("wrong");
    case GuessOutcome::Won:
        return QStringLiteral("won");
    case GuessOutcome::Lost:
        return QStringLiteral("lost");
    }
    return QString();
}

// Types each key and lists what it did, e.g. "right wrong tried".
QString typeKeys(PicBlankPuzzle& puzzle, const QString& keys)
{
    QStringList outcomes;
    for (QChar key : keys)
        outcomes << outcomeName(puzzle.guess(key));
    return outcomes.join(QLatin1Char(' '));
}

// Compares each pixel with exact QColor equality, so a blended edge pixel is not counted.
int countPixels(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

constexpr int red = 0x0000FF;  // 0x00BBGGRR
// With that byte order, 0xFF0000 is blue. This is the same value, 16711680, that
// unusableSettingsFallBack_data writes as a setting.
constexpr int blue = 0xFF0000;

} // namespace

// QTest runs the private slots in order of declaration, and each _data slot supplies the rows for
// the test of the same name.
class TestPicBlank : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The time scale is shared by the whole process, and 0 is the scale every test expects. The
    // tests that set it to 1 put 0 back before they end.
    void initTestCase() { setTimeScale(0); }

    // The rules of one word
    void sentenceShowsWordBlanked_data();
    void sentenceShowsWordBlanked();
    void guesses_data();
    void guesses();
    void wrongGuessesDrainGaugeUntilLost();
    void outcomesReported_data();
    void outcomesReported();
    void hints_data();
    void hints();
    void wordsThatCannotBePlayed_data();
    void wordsThatCannotBePlayed();

    // Cover patterns
    void batchSize_data();
    void batchSize();
    void shapesStartOnGrid_data();
    void shapesStartOnGrid();
    void drawingKeepsEarlierBatches();
    void tooSmallAreaStillSetsColours();
    void jigsawCodeIsNotDrawn();
    void badCoverInputReported_data();
    void badCoverInputReported();
    void coverToShareCountsWhatIsPainted_data();
    void coverToShareCountsWhatIsPainted();

    // The window
    void startsWithBlankedSentenceAndFullGauge();
    void pictureFromSettingOrDefault_data();
    void pictureFromSettingOrDefault();
    void wrongGuessesCoverPictureUntilLost_data();
    void wrongGuessesCoverPictureUntilLost();
    void coversHideTheSameShare();
    void resultWrittenOnPicture_data();
    void resultWrittenOnPicture();
    void keyboardWinSpeaksWordTwice_data();
    void keyboardWinSpeaksWordTwice();
    void hintButtonUntilNoMoreHints();
    void keysDuringGaugeAnimationCountAtOnce();
    void closingDuringAnimationEndsCleanly();
    void noPlayableWordClosesWithMessage_data();
    void noPlayableWordClosesWithMessage();
    void exampleWithoutWordAsksToTryAgain();
    void longExampleFitsBelowPicture();
    void windowGrowsWithItsSize_data();
    void windowGrowsWithItsSize();
    void newWordAfterLossStartsAfresh();
    void unusableSettingsFallBack_data();
    void unusableSettingsFallBack();

private:
    // Starts the window on a notebook whose hotlist holds exactly the named
    // words; waits until the gauge is full.
    picBlankGame* startGame(TestProgramFolder& folder, const QStringList& hotlist);
};

// ---------------------------------------------------------------------------
// The rules of one word

void TestPicBlank::sentenceShowsWordBlanked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("sentence");

    // The blank pattern ends with a space, so two spaces precede "every".
    QTest::newRow("word in sentence") << "run" << "I run every day." << "" << "I _ _ _  every day.";
    // Each letter slot is "_ " or the capital letter and a space, so "tree." ends in "E E ." with
    // the full stop after the last slot's space.
    QTest::newRow("tried letters shown everywhere") << "tree" << "The cat is up the tree." << "e" << "The cat is up the _ _ E E .";
    QTest::newRow("hyphens shown from the start") << "hide-and-seek" << "We played hide-and-seek in the garden." << ""
                                                    << "We played _ _ _ _ -_ _ _ -_ _ _ _  in the garden.";
    QTest::newRow("apostrophe shown from the start") << "o'clock" << "See you at five o'clock." << "c"
                                                      << "See you at five _ 'C _ _ C _ .";
    // The word's own space adds one more space between the slot groups. Both occurrences are
    // blanked, even though the first starts with a capital I.
    QTest::newRow("word twice, with a space") << "ice cream" << "Ice cream is cold and ice cream is sweet." << ""
                                              << "_ _ _  _ _ _ _ _  is cold and _ _ _  _ _ _ _ _  is sweet.";
    QTest::newRow("case of the example ignored") << "Tea" << "Would you like some TEA?" << "t" << "Would you like some T _ _ ?";
    // Without an example, the sentence is the blank pattern alone, and the rows expect no trailing
    // space in that case.
    QTest::newRow("no example") << "mouse" << "" << "" << "_ _ _ _ _";
    QTest::newRow("no example, letters tried") << "mouse" << "" << "mz" << "M _ _ _ _";
    // Accented letters are blanked and shown in plain letters; the example
    // still finds the word as the notebook spells it.
    QTest::newRow("accented word") << QString::fromUtf8("caf\xc3\xa9") << QString::fromUtf8("We met at the Caf\xc3\xa9.") << "e"
                                   << "We met at the _ _ _ E .";
    // The sharp s is blanked as two slots, and typing s reveals both of them as well as the
    // initial S.
    QTest::newRow("sharp s is two letters") << QString::fromUtf8("Stra\xc3\x9f""e") << QString::fromUtf8("Die Stra\xc3\x9f""e ist lang.")
                                            << "s" << "Die S _ _ _ S S _  ist lang.";
}

void TestPicBlank::sentenceShowsWordBlanked()
{
    QFETCH(QString, name);
    QFETCH(QString, example);
    QFETCH(QString, keys);
    QFETCH(QString, sentence);

    PicBlankPuzzle puzzle;
    // setUp must report no problem before any guess counts.
    QCOMPARE(puzzle.setUp(makeWord(name, example)), WordProblem::None);
    typeKeys(puzzle, keys);
    QCOMPARE(puzzle.sentence(), sentence);
}

void TestPicBlank::guesses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("outcomes");
    // As the rows show, wrongGuesses() is one less than the number of wrong guesses made: -1
    // before any, 0 after the first.
    QTest::addColumn<int>("wrongGuesses");

    QTest::newRow("lower case counts as capital") << "run" << "rR" << "right tried" << -1;
    QTest::newRow("digits and punctuation ignored") << "run" << "5.!-'\t" << "ignored ignored ignored ignored ignored ignored" << -1;
    // A key with an accent is its plain letter; one that stands for two
    // letters (sharp s) is no single guess.
    QTest::newRow("accented key is its plain letter") << "cafe" << QString::fromUtf8("\xc3\xa9\xc3\x9f") << "right ignored" << -1;
    QTest::newRow("accented word guessed with plain letters") << QString::fromUtf8("na\xc3\xafve") << "ie" << "right right" << -1;
    // The long s has the capital S, yet is no letter of A to Z.
    QTest::newRow("long s ignored") << "is" << QString::fromUtf8("\xc5\xbf") << "ignored" << -1;
    QTest::newRow("hyphen cannot be guessed") << "hide-and-seek" << "-" << "ignored" << -1;
    QTest::newRow("repeated wrong letter costs nothing") << "run" << "xx" << "wrong tried" << 0;
    // In "ice cream" the first space is a right guess and the second is already tried.
    QTest::newRow("space right when the word has one") << "ice cream" << "  " << "right tried" << -1;
    QTest::newRow("space wrong when it has none") << "run" << "  " << "wrong tried" << 0;
    QTest::newRow("last letter wins") << "run" << "nru" << "right right won" << -1;
    QTest::newRow("nothing counts after a win") << "run" << "runx" << "right right won ignored" << -1;
    // The space never has to be guessed: i, c, r, e, a and m reveal every letter and win.
    QTest::newRow("word with a space won without the space") << "ice cream" << "icream" << "right right right right right won" << -1;
}

void TestPicBlank::guesses()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QFETCH(QString, outcomes);
    QFETCH(int, wrongGuesses);

    PicBlankPuzzle puzzle;
    QCOMPARE(puzzle.setUp(makeWord(name, QString())), WordProblem::None);
    QCOMPARE(typeKeys(puzzle, keys), outcomes);
    QCOMPARE(puzzle.wrongGuesses(), wrongGuesses);
}

void TestPicBlank::outcomesReported_data()
{
    // "?" takes a hint: the Hint button's letter is guessed.
    QTest::addColumn<QString>("keys");
    // In each text, the number counts the wrong guesses typed before that key. In "xtyre", the t
    // reports 1, and so does the y, which is itself wrong.
    QTest::addColumn<QStringList>("outcomes");
    QTest::newRow("won without a wrong guess")
        << "tre" << QStringList{"RightTry tree 0", "RightTry tree 0", "Won tree 0"};
    QTest::newRow("won after two wrong guesses")
        << "xtyre" << QStringList{"WrongTry tree 0", "RightTry tree 1", "WrongTry tree 1", "RightTry tree 2", "Won tree 2"};
    // A repeated key reports no outcome, so three keys give only two texts.
    QTest::newRow("a letter tried again is no outcome") << "xxt" << QStringList{"WrongTry tree 0", "RightTry tree 1"};
    // "tree" has 4 letters, so the fifth wrong guess loses and reports the 4 wrong guesses before
    // it.
    QTest::newRow("lost at the fifth wrong guess of four letters")
        << "abcdf" << QStringList{"WrongTry tree 0", "WrongTry tree 1", "WrongTry tree 2", "WrongTry tree 3", "Lost tree 4"};
    QTest::newRow("won with a hint")
        << "?re" << QStringList{"RightTry tree 0 hints 1", "RightTry tree 0 hints 1", "Won tree 0 hints 1"};
}

void TestPicBlank::outcomesReported()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, outcomes);
    PicBlankPuzzle puzzle;
    QCOMPARE(puzzle.setUp(makeWord(QStringLiteral("tree"), QStringLiteral("The cat is up the tree."))), WordProblem::None);
    QVector<WordOutcome> reported;
    for (const QChar key : keys) {
        // A "?" follows the Hint button. countHint comes first so that the hint appears in the
        // outcome of the guess that follows, and then the suggested letter is guessed. For "tree"
        // that letter is T, so r and e then win.
        if (key == QLatin1Char('?')) {
            puzzle.countHint();
            puzzle.guess(*puzzle.hintLetter());
        } else {
            puzzle.guess(key);
        }
        // Outcomes are taken after every key, so each key adds its own outcomes once.
        reported += puzzle.takeOutcomes();
    }
    QCOMPARE(outcomeTexts(reported), outcomes);
    // The last record carries the game's name and the whole word, example included.
    QCOMPARE(reported.last().game, QStringLiteral("PicBlank"));
    QCOMPARE(reported.last().word.example, QStringLiteral("The cat is up the tree."));
}

void TestPicBlank::wrongGuessesDrainGaugeUntilLost()
{
    PicBlankPuzzle puzzle;
    QCOMPARE(puzzle.setUp(makeWord("tree", "The cat is up the tree.")), WordProblem::None);
    // The step is fullGaugeHeight divided by the word's characters plus one, cut to a whole
    // number. Here 328 / 5 = 65; later tests use 328 / 4 = 82 for "run" and 328 / 10 = 32 for "ice
    // cream". The 328 follows from the first target below: 263 + 65.
    QCOMPARE(puzzle.gaugeStep(), -65);
    QCOMPARE(puzzle.gaugeTarget(), fullGaugeHeight);

    // The gauge starts at 328 and drops by 65 for each wrong guess.
    const QList<int> targets {263, 198, 133, 68};
    for (int i = 0; i < targets.size(); ++i) {
        QCOMPARE(outcomeName(puzzle.guess(QChar(u'A' + i))), QStringLiteral("wrong"));
        QCOMPARE(puzzle.gaugeTarget(), targets[i]);
    }
    // None of A to D or Z is in TREE, so Z is the fifth wrong guess and loses. The target is 328 −
    // 5 × 65 = 3.
    QCOMPARE(outcomeName(puzzle.guess(u'Z')), QStringLiteral("lost"));
    QVERIFY(puzzle.lost());
    QCOMPARE(puzzle.gaugeTarget(), 3); // the remainder of 328 / 5
    // After the loss no key counts, and the word is shown filled in.
    QCOMPARE(typeKeys(puzzle, "tre"), QStringLiteral("ignored ignored ignored"));
    QCOMPARE(puzzle.sentence(), QStringLiteral("The cat is up the T R E E ."));
}

void TestPicBlank::hints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keysFirst");
    // In every row, the number of candidates is half the length, rounded with halves to even: 9
    // gives 4, 5 gives 2, 7 gives 4 and 1 gives 0. The space is a candidate but is not offered.
    QTest::addColumn<QString>("hints"); // the letters Hint plays, then "-" when none is left

    // 9 characters: positions 1 to 4 are candidates, and the 4th is the space.
    QTest::newRow("ICE CREAM") << "ice cream" << "" << "ICE-";
    QTest::newRow("5 letters give 2 candidates") << "apple" << "" << "AP-";
    QTest::newRow("7 letters give 4 candidates") << "example" << "" << "EXAM-";
    QTest::newRow("1 letter gives none") << "a" << "" << "-";
    // The candidates in "colonel" are C, O, L, O; once o is tried, only C and L are left.
    QTest::newRow("revealed letters skipped") << "colonel" << "o" << "CL-";
    QTest::newRow("after a win") << "run" << "run" << "-";
}

void TestPicBlank::hints()
{
    QFETCH(QString, name);
    QFETCH(QString, keysFirst);
    QFETCH(QString, hints);

    PicBlankPuzzle puzzle;
    QCOMPARE(puzzle.setUp(makeWord(name, QString())), WordProblem::None);
    typeKeys(puzzle, keysFirst);
    QString played;
    // The loop is bounded by the expected length, so a puzzle that kept offering hints would still
    // stop. When no hint is offered, "-" is recorded and the loop ends.
    for (int i = 0; i < hints.size(); ++i) {
        const std::optional<QChar> letter = puzzle.hintLetter();
        if (!letter) {
            played += QLatin1Char('-');
            break;
        }
        played += *letter;
        // Every hint must be a letter of the word. An already-tried outcome would also pass this
        // check.
        QVERIFY(puzzle.guess(*letter) != GuessOutcome::Wrong);
    }
    QCOMPARE(played, hints);
}

void TestPicBlank::wordsThatCannotBePlayed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("example");
    QTest::addColumn<WordProblem>("problem");

    // The word is found inside a longer word and regardless of case.
    QTest::newRow("example contains word") << "run" << "RUNNING is fun." << WordProblem::None;
    QTest::newRow("no example") << "run" << "" << WordProblem::None;
    QTest::newRow("example without word") << "walk" << "We went for a stroll." << WordProblem::NotInExample;
    // A space in the name matches exactly one space in the example.
    QTest::newRow("space not matched by two") << "ice cream" << "I like ice  cream." << WordProblem::NotInExample;
    // A name made only of digits, like an empty name, leaves nothing to guess.
    QTest::newRow("no letter to guess") << "42" << "The answer is 42." << WordProblem::NoLetters;
    QTest::newRow("empty name") << "" << "Anything." << WordProblem::NoLetters;
}

void TestPicBlank::wordsThatCannotBePlayed()
{
    QFETCH(QString, name);
    QFETCH(QString, example);
    QFETCH(WordProblem, problem);

    PicBlankPuzzle puzzle;
    QCOMPARE(puzzle.setUp(makeWord(name, example)), problem);
    QCOMPARE(puzzle.guessActive(), problem == WordProblem::None);
    // A word that fails setUp accepts no guess.
    if (problem != WordProblem::None)
        QCOMPARE(puzzle.guess(u'A'), GuessOutcome::Ignored);
}

// ---------------------------------------------------------------------------
// Cover patterns

void TestPicBlank::batchSize_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shapes");

    // The expected counts equal the area divided by a size per pattern, rounded with halves to
    // even. Squares use 6000 units each (10000 / 6000 = 1.67 gives 2), and circles use 20000 (3600
    // / 20000 = 0.18 gives 0).
    QTest::newRow("squares 100 x 100") << int(coverSquares) << 100 << 100 << 2;  // 1.67
    QTest::newRow("circles 60 x 60") << int(coverCircles) << 60 << 60 << 0;      // 0.18
    QTest::newRow("half rounds down to even") << int(coverSquares) << 150 << 100 << 2; // 2.5
    QTest::newRow("half rounds up to even") << int(coverSquares) << 90 << 100 << 2;   // 1.5
    // 4860 × 4815 is the 324 × 321 picture box at 15 units per pixel, 23400900 units in all. That
    // gives 7800 dots at 3000 units each, 3900 squares at 6000 and 1170 circles at 20000.
    QTest::newRow("dots on the picture box") << int(coverDots) << 4860 << 4815 << 7800;
    QTest::newRow("squares on the picture box") << int(coverSquares) << 4860 << 4815 << 3900;
    QTest::newRow("circles on the picture box") << int(coverCircles) << 4860 << 4815 << 1170;
}

void TestPicBlank::batchSize()
{
    QFETCH(int, pattern);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, shapes);

    RandomSource random(7);
    const auto plan = planCoverPattern(pattern, width, height, random);
    QVERIFY(plan);
    QCOMPARE(plan->size(), shapes);
}

void TestPicBlank::shapesStartOnGrid_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lastX");
    QTest::addColumn<int>("lastY");

    // The grid's last column is the nearest whole number of 20-unit steps,
    // halves to even: 70 / 20 = 3.5 gives 4 steps, 50 / 20 = 2.5 gives 2.
    QTest::newRow("squares 100 x 100") << int(coverSquares) << 100 << 100 << 100 << 100;
    QTest::newRow("dots, grid past the edge") << int(coverDots) << 70 << 6000 << 80 << 6000;
    QTest::newRow("circles, grid short of the edge") << int(coverCircles) << 50 << 40000 << 40 << 40000;
}

void TestPicBlank::shapesStartOnGrid()
{
    QFETCH(int, pattern);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lastX);
    QFETCH(int, lastY);

    QSet<int> columns;
    // Several seeds, so that small batches still visit the whole grid.
    for (int seed = 1; seed <= 40; ++seed) {
        RandomSource random(seed);
        const auto plan = planCoverPattern(pattern, width, height, random);
        QVERIFY(plan);
        for (const CoverShape& shape : *plan) {
            // Every shape starts on a 20-unit grid point no further out than lastX and lastY.
            QVERIFY(shape.x % 20 == 0 && shape.x >= 0 && shape.x <= lastX);
            QVERIFY(shape.y % 20 == 0 && shape.y >= 0 && shape.y <= lastY);
            columns.insert(shape.x);
            // Dots are circles of radius 10, squares are boxes 20 to 100 on a side, and circles
            // have a radius from 10 to 20.
            switch (pattern) {
            case coverDots:
                QCOMPARE(shape.kind, CoverShape::Circle);
                QCOMPARE(shape.radius, 10);
                break;
            case coverSquares:
                QCOMPARE(shape.kind, CoverShape::Box);
                QVERIFY(shape.width >= 20 && shape.width <= 100);
                QVERIFY(shape.height >= 20 && shape.height <= 100);
                break;
            default:
                QCOMPARE(shape.kind, CoverShape::Circle);
                QVERIFY(shape.radius >= 10 && shape.radius <= 20);
            }
        }
    }
    // Every grid column 0, 20, …, lastX must be used across the seeds. For a lastX of 100, that is
    // 6 columns.
    QCOMPARE(columns.size(), lastX / 20 + 1);
}

void TestPicBlank::drawingKeepsEarlierBatches()
{
    TestPrompts prompts;
    // One unit to the pixel, so the shapes are large enough to count.
    CoverSurface surface(QSize(200, 200), 1);
    RandomSource random(3);

    // Passing -1 for all four area arguments covers the whole surface, 200 × 200 units at one unit
    // per pixel.
    QCOMPARE(drawCoverPattern(surface, coverCircles, red, -1, -1, -1, -1, random), 2); // 40000 / 20000
    const QImage first = surface.image().copy();
    const int covered = countPixels(first, Qt::red);
    QVERIFY(covered > 0);
    // The rest stays white, so the filled circles leave no blended pixel at their edges.
    QCOMPARE(countPixels(first, Qt::white) + covered, 200 * 200);

    // The same random source continues, so the second batch is placed independently of the first.
    QCOMPARE(drawCoverPattern(surface, coverSquares, blue, -1, -1, -1, -1, random), 7); // 40000 / 6000
    QVERIFY(countPixels(surface.image(), Qt::blue) > 0);
    // Nothing of the first batch was erased: every pixel it covered is
    // still red or now under the blue batch.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (first.pixelColor(x, y) == Qt::red)
                QVERIFY(surface.image().pixelColor(x, y) != Qt::white);
    QVERIFY(prompts.messages().isEmpty());

    // On a twip surface the same calls make thousands of tiny shapes, and a
    // dots batch covers part of the picture, not all of it.
    CoverSurface twips(QSize(324, 321));
    // 7800 is the dots batch that batchSize expects for 4860 × 4815 units. A surface built without
    // unitsPerPixel therefore counts 15 units per pixel.
    QCOMPARE(drawCoverPattern(twips, coverDots, red, -1, -1, -1, -1, random), 7800);
    const int dots = countPixels(twips.image(), Qt::red);
    // The dots cover more than a twentieth of the pixels and less than half of them.
    QVERIFY2(dots > 324 * 321 / 20 && dots < 324 * 321 / 2, qPrintable(QString::number(dots)));
}

void TestPicBlank::tooSmallAreaStillSetsColours()
{
    TestPrompts prompts;
    CoverSurface surface(QSize(200, 200), 1);
    const QImage before = surface.image().copy();
    RandomSource random(5);

    // A 60 × 60 area rounds to zero circles, so nothing is drawn and 0 is returned. Even so, the
    // fill and fore colours take the new colour and the fill turns solid.
    QCOMPARE(drawCoverPattern(surface, coverCircles, blue, 0, 0, 60, 60, random), 0);
    QCOMPARE(surface.image(), before);
    QCOMPARE(surface.fillColour(), blue);
    QCOMPARE(surface.foreColour(), blue);
    QVERIFY(surface.solidFill());
    QVERIFY(prompts.messages().isEmpty());
}

void TestPicBlank::jigsawCodeIsNotDrawn()
{
    TestPrompts prompts;
    CoverSurface surface(QSize(50, 50), 1);
    const QImage before = surface.image().copy();
    RandomSource random(5);

    // This function does not draw the jigsaw. It returns -1 and raises one critical prompt naming
    // the cover pattern, leaving the image untouched; in the window, the jigsaw is laid as
    // separate pieces instead.
    QCOMPARE(drawCoverPattern(surface, coverJigsaw, red, -1, -1, -1, -1, random), -1);
    QCOMPARE(surface.image(), before);
    QCOMPARE(prompts.records.size(), 1);
    QCOMPARE(prompts.records[0].icon, PromptIcon::Critical);
    QVERIFY(prompts.records[0].text.contains(QStringLiteral("cover pattern")));
}

void TestPicBlank::badCoverInputReported_data()
{
    QTest::addColumn<QSize>("picture"); // an empty size: a surface without a picture
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("error");

    QTest::newRow("no picture") << QSize() << -1 << -1 << "picture to cover is missing";
    // Two negative sizes make a positive area: no batch may come of it.
    QTest::newRow("negative area") << QSize(200, 200) << -600 << -600 << "area to cover";
    QTest::newRow("negative width") << QSize(200, 200) << -600 << 100 << "area to cover";
}

void TestPicBlank::badCoverInputReported()
{
    QFETCH(QSize, picture);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, error);

    TestPrompts prompts;
    // A default CoverSurface has no picture, and only a valid size replaces it with one.
    CoverSurface surface;
    if (picture.isValid())
        surface = CoverSurface(picture, 1);
    const QImage before = surface.image().copy();
    RandomSource random(5);

    // Any rejected input gives -1, exactly one critical prompt and an unchanged image.
    QCOMPARE(drawCoverPattern(surface, coverSquares, red, -1, -1, width, height, random), -1);
    QCOMPARE(surface.image(), before);
    QCOMPARE(prompts.records.size(), 1);
    QCOMPARE(prompts.records[0].icon, PromptIcon::Critical);
    QVERIFY2(prompts.records[0].text.contains(error), qPrintable(prompts.records[0].text));
}

void TestPicBlank::coverToShareCountsWhatIsPainted_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("unitsPerPixel");
    QTest::newRow("Dots on twips") << int(coverDots) << 15;
    QTest::newRow("Squares on twips") << int(coverSquares) << 15;
    QTest::newRow("Circles on twips") << int(coverCircles) << 15;
    // Large circles are traced as ellipses, not filled as squares.
    QTest::newRow("Circles on pixels") << int(coverCircles) << 1;
}

void TestPicBlank::coverToShareCountsWhatIsPainted()
{
    QFETCH(int, pattern);
    QFETCH(int, unitsPerPixel);

    TestPrompts prompts;
    CoverSurface surface(QSize(324, 321), unitsPerPixel);
    RandomSource random(11);
    const int total = 324 * 321;
    // The shares are reached one after another on the same surface, each adding to what is already
    // painted.
    for (double share : {1.0 / 6, 0.5, 0.95}) {
        QVERIFY(coverToShare(surface, pattern, red, share, random) > 0);
        // The share counted is the share a learner sees covered.
        const int painted = countPixels(surface.image(), Qt::red);
        // The white pixels of the cover mask must match the red pixels of the image one for one,
        // so the measured share is the share actually painted.
        QCOMPARE(countPixels(surface.coverMask(), QColor(255, 255, 255)), painted);
        // The surface reaches at least the share asked for, and overshoots it by less than two
        // percentage points.
        QVERIFY2(surface.coveredShare() >= share, qPrintable(QString::number(surface.coveredShare())));
        QVERIFY2(double(painted) / total < share + 0.02, qPrintable(QString::number(double(painted) / total)));
    }
    // The jigsaw is rejected here too. Its prompt is the only one raised in the whole test.
    QCOMPARE(coverToShare(surface, coverJigsaw, red, 1.0, random), -1);
    QCOMPARE(prompts.records.size(), 1);
}

// ---------------------------------------------------------------------------
// The window

picBlankGame* TestPicBlank::startGame(TestProgramFolder& folder, const QStringList& hotlist)
{
    // Clears every hotlist flag, then sets it for each name. A name missing from the notebook
    // simply adds no word.
    folder.exec(QStringLiteral("UPDATE Words SET hotlist = 0"));
    for (const QString& name : hotlist)
        folder.exec(QStringLiteral("UPDATE Words SET hotlist = 1 WHERE name = '%1'").arg(name));
    // wordSource is set to 0 before loadGameWords reads it. A failed load becomes an empty list,
    // and the window answers that by closing with a message.
    mainProgram().wordSource = 0;
    auto* game = new picBlankGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    // Only shows and activates the window. The callers wait for the gauge with QTRY themselves.
    game->show();
    game->activateWindow();
    return game;
}

namespace {

// The gauge is the QLabel named progressBar, and its parent widget is the well that
// windowGrowsWithItsSize measures.
QLabel* gauge(picBlankGame* game)
{
    return game->findChild<QLabel*>(QStringLiteral("progressBar"));
}

QString sentence(picBlankGame* game)
{
    return game->findChild<QLabel*>(QStringLiteral("lblSent"))->text();
}

QImage picture(picBlankGame* game)
{
    // Reads the surface image, so jigsaw pieces, which are separate labels over the box, never
    // appear in it.
    return game->findChild<CoverPictureBox*>(QStringLiteral("picHangman"))->surface().image();
}

int piecesShown(picBlankGame* game)
{
    int shown = 0;
    // All jigsaw pieces share the object name Image1, and only the visible ones are counted.
    for (QLabel* piece : game->findChildren<QLabel*>(QStringLiteral("Image1")))
        shown += piece->isVisible();
    return shown;
}

// Types keys on the picture box, which has the keyboard.
void typeOn(picBlankGame* game, const QString& keys)
{
    QWidget* box = game->findChild<QWidget*>(QStringLiteral("picHangman"));
    for (QChar key : keys)
        QTest::keyClicks(box, QString(key));
}

bool settled(picBlankGame* game)
{
    return !game->gaugeMoving();
}

} // namespace

void TestPicBlank::startsWithBlankedSentenceAndFullGauge()
{
    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    QPointer<picBlankGame> game = startGame(folder, {"run"});

    QCOMPARE(game->windowTitle(), QStringLiteral("PicBlank"));
    QCOMPARE(game->objectName(), QStringLiteral("picBlankGame"));
    // QTRY is used because the sentence and the gauge are filled in after the window first
    // activates.
    QTRY_COMPARE(sentence(game), QStringLiteral("I _ _ _  every day."));
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    QCOMPARE(piecesShown(game), 0);
    // The picture box takes keyboard focus, which is why typeOn sends keys there.
    QCOMPARE(game->focusWidget(), game->findChild<QWidget*>(QStringLiteral("picHangman")));

    // The settings were read (and the defaults written) on first activation.
    QCOMPARE(readSetting("PicBlankDefaults", "Pattern", ""), QStringLiteral("1"));
    QCOMPARE(readSetting("PicBlankDefaults", "Colour", ""), QStringLiteral("16777215"));
    // No Pic key is written, so the default picture is drawn rather than read from a file.
    QVERIFY(!folder.settingsText().contains(QStringLiteral("Pic=")));
    QVERIFY(prompts.messages().isEmpty());
    delete game;
}

void TestPicBlank::pictureFromSettingOrDefault_data()
{
    QTest::addColumn<QString>("pic"); // "@" stands for a green picture written by the test
    QTest::addColumn<bool>("ownPicture");

    QTest::newRow("picture from the setting") << "@" << true;
    QTest::newRow("missing file") << "no-such-picture.png" << false;
    // A file name that is no image must also fall back to the default picture, without any prompt.
    QTest::newRow("not a picture") << "glossaroo.ini" << false;
}

void TestPicBlank::pictureFromSettingOrDefault()
{
    QFETCH(QString, pic);
    QFETCH(bool, ownPicture);

    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    if (pic == QLatin1String("@")) {
        // A 10 × 6 picture, shaped unlike the box, shows whether it is stretched to fill the box.
        QImage green(10, 6, QImage::Format_RGB32);
        green.fill(Qt::green);
        pic = folder.path() + QStringLiteral("/green.png");
        QVERIFY(green.save(pic));
    }
    writeSetting("PicBlankDefaults", "Pic", pic);
    QPointer<picBlankGame> game = startGame(folder, {"run"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);

    const QImage shown = picture(game);
    QCOMPARE(shown.size(), QSize(324, 321));
    if (ownPicture) {
        // Stretched over the whole box, whatever its own shape.
        QCOMPARE(countPixels(shown, Qt::green), 324 * 321);
    } else {
        // The fallback is compared pixel for pixel with the default picture drawn at the box's
        // size, converted to RGB32 as the surface holds it.
        QCOMPARE(shown, defaultPicBlankPicture(QSize(324, 321)).convertToFormat(QImage::Format_RGB32));
    }
    QVERIFY(prompts.messages().isEmpty());
    delete game;
}

void TestPicBlank::wrongGuessesCoverPictureUntilLost_data()
{
    QTest::addColumn<int>("pattern");
    QTest::newRow("Dots") << int(coverDots);
    QTest::newRow("Squares") << int(coverSquares);
    QTest::newRow("Circles") << int(coverCircles);
    QTest::newRow("Jigsaw") << int(coverJigsaw);
}

void TestPicBlank::wrongGuessesCoverPictureUntilLost()
{
    QFETCH(int, pattern);

    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    writeSetting("PicBlankDefaults", "Pattern", QString::number(pattern));
    // Red is set so that the fill after a loss can be counted in pixels.
    writeSetting("PicBlankDefaults", "Colour", QString::number(red));
    QPointer<picBlankGame> game = startGame(folder, {"tree"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    const QImage fresh = picture(game).copy();

    // A 4-letter word: 65 pixels per wrong guess, lost on the fifth.
    const QList<int> heights {263, 198, 133, 68};
    for (int i = 0; i < heights.size(); ++i) {
        // None of a to d is in "tree", so each key is a wrong guess.
        typeOn(game, QString(QChar(u'a' + i)));
        QTRY_VERIFY(settled(game));
        QCOMPARE(gauge(game)->height(), heights[i]);
        // The jigsaw lays one more piece per wrong guess and leaves the surface unchanged. The
        // drawn patterns paint the surface and show no piece.
        if (pattern == coverJigsaw) {
            QCOMPARE(piecesShown(game), i + 1);
            QCOMPARE(picture(game), fresh);
        } else {
            QCOMPARE(piecesShown(game), 0);
            QVERIFY(picture(game) != fresh);
        }
    }
    QVERIFY(prompts.messages().isEmpty());

    typeOn(game, "z");
    // z is the fifth wrong guess and loses. QTRY waits because the message comes only after the
    // gauge has drained.
    QTRY_COMPARE(prompts.messages(), QStringList {"You lose!"});
    QCOMPARE(gauge(game)->height(), 3);
    // After the loss, the surface is red all over and the jigsaw pieces are hidden.
    QCOMPARE(countPixels(picture(game), Qt::red), 324 * 321);
    QCOMPARE(piecesShown(game), 0);
    // The missed word is shown filled in.
    QCOMPARE(sentence(game), QStringLiteral("The cat is up the T R E E ."));

    // Nothing counts any more, not even a hint.
    game->findChild<QPushButton*>(QStringLiteral("cmdHint"))->click();
    // Neither the hint click above nor this key may change the sentence or raise a second message.
    typeOn(game, "t");
    QCOMPARE(sentence(game), QStringLiteral("The cat is up the T R E E ."));
    QCOMPARE(prompts.messages().size(), 1);
    delete game;
}

namespace {

// The share of the picture box that no longer shows the picture: the test
// plays on a picture of one colour that no cover uses.
double hiddenShare(picBlankGame* game, QColor pictureColour)
{
    // grab() renders the box together with its children, so jigsaw pieces count as hidden here,
    // unlike in picture().
    const QImage shown = game->findChild<QWidget*>(QStringLiteral("picHangman"))->grab().toImage();
    const int total = shown.width() * shown.height();
    return double(total - countPixels(shown, pictureColour)) / total;
}

} // namespace

void TestPicBlank::coversHideTheSameShare()
{
    // After each wrong guess every cover hides about as much of the picture
    // as the others: the jigsaw a piece (a sixth) per guess, the drawn covers
    // the same share, up to nearly all of it.
    const QList<int> patterns {coverDots, coverSquares, coverCircles, coverJigsaw};
    const QStringList names {"Dots", "Squares", "Circles", "Jigsaw"};
    // None of these letters is in "thunderstorm". Its 12 letters allow 12 wrong guesses before the
    // thirteenth loses, so all eight keys are played.
    const QString wrongKeys = QStringLiteral("abcfgijk");
    const QColor magenta(255, 0, 255);
    QVector<QVector<double>> shares(patterns.size());

    for (int p = 0; p < patterns.size(); ++p) {
        TestProgramFolder folder(QStringLiteral("picblank.sql"));
        TestPrompts prompts;
        // The picture is magenta, a colour no cover uses here, so every pixel that is not magenta
        // counts as hidden.
        QImage plain(324, 321, QImage::Format_RGB32);
        plain.fill(magenta);
        const QString pic = folder.path() + QStringLiteral("/plain.png");
        QVERIFY(plain.save(pic));
        writeSetting("PicBlankDefaults", "Pic", pic);
        writeSetting("PicBlankDefaults", "Pattern", QString::number(patterns[p]));
        writeSetting("PicBlankDefaults", "Colour", QString::number(blue));
        // A fixed seed for each pattern makes the drawn covers repeat from run to run.
        seedProcessRandom(20 + p);
        QPointer<picBlankGame> game = startGame(folder, {"thunderstorm"});
        QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
        QCOMPARE(hiddenShare(game, magenta), 0.0);
        for (QChar key : wrongKeys) {
            typeOn(game, QString(key));
            QTRY_VERIFY(settled(game));
            shares[p].append(hiddenShare(game, magenta));
        }
        QVERIFY(prompts.messages().isEmpty());
        delete game;
    }

    // The table is only printed, to help read a failure; the checks follow it.
    QString table = QStringLiteral("wrong guess:");
    for (int k = 1; k <= wrongKeys.size(); ++k)
        table += QStringLiteral(" %1").arg(k, 5);
    for (int p = 0; p < patterns.size(); ++p) {
        table += QStringLiteral("\n%1").arg(names[p], -12);
        for (double share : shares[p])
            table += QStringLiteral(" %1").arg(qRound(share * 100), 4) + QLatin1Char('%');
    }
    qInfo().noquote() << "Share of the picture hidden:\n" + table;

    for (int k = 0; k < wrongKeys.size(); ++k) {
        // Expected after k + 1 wrong guesses: a sixth per guess, capped at 1. For example, the
        // third guess gives 0.5, and the sixth and later give 1. The tolerance is 8 percentage
        // points.
        const double expected = std::min(1.0, double(k + 1) / 6);
        for (int p = 0; p < patterns.size(); ++p) {
            QVERIFY2(std::abs(shares[p][k] - expected) <= 0.08,
                     qPrintable(QStringLiteral("%1 after %2 wrong guesses hides %3%").arg(names[p]).arg(k + 1)
                                    .arg(qRound(shares[p][k] * 100))));
        }
    }
}

void TestPicBlank::resultWrittenOnPicture_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("messages");

    // A win after one wrong guess writes "Well done!" and raises no message box.
    QTest::newRow("won") << int(coverSquares) << "xtre" << "Well done!" << "The cat is up the T R E E ." << QStringList();
    // t is right, then a, b, c, d and f are five wrong guesses, and the fifth loses.
    QTest::newRow("lost with a drawn cover") << int(coverDots) << "tabcdf" << "TREE" << "The cat is up the T R E E ."
                                             << QStringList {"You lose!"};
    QTest::newRow("lost with the jigsaw") << int(coverJigsaw) << "abcdf" << "TREE" << "The cat is up the T R E E ."
                                          << QStringList {"You lose!"};
}

void TestPicBlank::resultWrittenOnPicture()
{
    QFETCH(int, pattern);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, sentence);
    QFETCH(QStringList, messages);

    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    writeSetting("PicBlankDefaults", "Pattern", QString::number(pattern));
    QPointer<picBlankGame> game = startGame(folder, {"tree"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    auto* label = game->findChild<QLabel*>(QStringLiteral("lblResult"));
    QVERIFY(label);
    // The result label stays hidden until the word ends.
    QVERIFY(!label->isVisible());

    typeOn(game, keys);
    QTRY_VERIFY(settled(game));
    QTRY_COMPARE(prompts.messages(), messages);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), result);
    // The helper is qualified because the local QString named sentence hides it.
    QCOMPARE(::sentence(game), sentence);
    // Over the picture and over every jigsaw piece.
    QVERIFY(label->parentWidget()->children().last() == label);

    // A new word takes it away again.
    game->findChild<QPushButton*>(QStringLiteral("cmdNew"))->click();
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    QVERIFY(!label->isVisible());
    delete game;
}

void TestPicBlank::keyboardWinSpeaksWordTwice_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("spoken");

    // Each row repeats one key (in either case) before the word is complete.
    QTest::newRow("name spoken") << "run" << "Rrun" << "I R U N  every day." << "run";
    // The spoken text is "kernel", not the name "colonel", so the word's speak field is what is
    // said.
    QTest::newRow("pronunciation spoken") << "colonel" << "coclne" << "The C O L O N E L  drinks tea." << "kernel";
    // The keys are i, c, a space, a repeated c, then e, r, a, m. The space is guessed like a
    // letter.
    QTest::newRow("space bar part of the game") << "ice cream" << "ic ceram" << "I C E  C R E A M  is cold and I C E  C R E A M  is sweet."
                                                << "ice cream";
    // Guessed in plain letters, said as the notebook spells it.
    QTest::newRow("accented word said as stored") << QString::fromUtf8("caf\xc3\xa9") << "Ccafe" << "We met at the C A F E ."
                                                   << QString::fromUtf8("caf\xc3\xa9");
}

void TestPicBlank::keyboardWinSpeaksWordTwice()
{
    QFETCH(QString, word);
    QFETCH(QString, keys);
    QFETCH(QString, sentence);
    QFETCH(QString, spoken);

    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    SpeechRecorder speech;
    QPointer<picBlankGame> game = startGame(folder, {word});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);

    typeOn(game, keys);
    // No wait is needed: each key takes effect as it is typed.
    QCOMPARE(::sentence(game), sentence);
    QCOMPARE(speech.spoken, QStringList({spoken, spoken}));
    // The repeated key cost nothing.
    QCOMPARE(prompts.messages(), QStringList {"You have already tried that letter"});
    QCOMPARE(gauge(game)->height(), fullGaugeHeight);
    // After a win, guessing is switched off.
    QVERIFY(!game->puzzle().guessActive());
    delete game;
}

void TestPicBlank::hintButtonUntilNoMoreHints()
{
    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    QPointer<picBlankGame> game = startGame(folder, {"ice cream"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    auto* hint = game->findChild<QPushButton*>(QStringLiteral("cmdHint"));

    // The first hint is I, and it reveals both I's, each at the start of the example's two "ice
    // cream"s.
    hint->click();
    QCOMPARE(sentence(game), QStringLiteral("I _ _  _ _ _ _ _  is cold and I _ _  _ _ _ _ _  is sweet."));
    hint->click();
    hint->click();
    QCOMPARE(sentence(game), QStringLiteral("I C E  C _ E _ _  is cold and I C E  C _ E _ _  is sweet."));
    QVERIFY(prompts.messages().isEmpty());
    hint->click();
    // The fourth click finds no hint to offer, since the space is not offered. Hints leave the
    // gauge where it was.
    QCOMPARE(prompts.messages(), QStringList {"Sorry, no more hints"});
    QCOMPARE(gauge(game)->height(), fullGaugeHeight);

    // The keyboard is still the picture box's after the clicks.
    typeOn(game, "x");
    // The gauge loses one step of 328 / 10, since "ice cream" has 9 characters.
    QTRY_VERIFY(settled(game));
    QCOMPARE(gauge(game)->height(), fullGaugeHeight - 32); // 328 / 10
    delete game;
}

void TestPicBlank::keysDuringGaugeAnimationCountAtOnce()
{
    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    // A scale of 1 makes the gauge fill in real time, so it can be caught moving. The wait for it
    // to settle allows up to 20 seconds.
    setTimeScale(1);
    QPointer<picBlankGame> game = startGame(folder, {"tree"});
    QTRY_VERIFY(game->puzzle().guessActive());

    // Still filling up: two wrong letters and a right one, typed at once.
    QVERIFY(game->gaugeMoving());
    typeOn(game, "xyt");
    // Both wrong guesses counted at once, shown as 1 because wrongGuesses() is one less than the
    // count.
    QCOMPARE(game->puzzle().wrongGuesses(), 1);
    QCOMPARE(sentence(game), QStringLiteral("The cat is up the T _ _ _ ."));
    QTRY_VERIFY_WITH_TIMEOUT(settled(game), 20000);
    // Once the gauge settles, both wrong guesses have drained it, by 2 × 65.
    QCOMPARE(gauge(game)->height(), fullGaugeHeight - 2 * 65);
    // Set back to 0 for the tests that follow.
    setTimeScale(0);
    delete game;
}

void TestPicBlank::closingDuringAnimationEndsCleanly()
{
    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    setTimeScale(1);
    QPointer<picBlankGame> game = startGame(folder, {"tree"});
    QTRY_VERIFY(game->puzzle().guessActive());
    typeOn(game, "x");
    QVERIFY(game->gaugeMoving());
    // Quit closes the window, and the window is deleted, which turns the QPointer null.
    game->findChild<QPushButton*>(QStringLiteral("cmdQuit"))->click();
    QTRY_VERIFY(game.isNull()); // deleted once closed
    QTest::qWait(100);          // a few ticks' worth: nothing fires into it
    QVERIFY(prompts.messages().isEmpty());

    // Closing while the losing guess drains the gauge: the loss is never shown.
    game = startGame(folder, {"run"});
    QTRY_VERIFY(gauge(game)->height() >= 100); // far from empty: the drain takes a while
    // "run" has none of a to d, so the fourth wrong guess loses.
    typeOn(game, "abcd");
    QVERIFY(game->puzzle().lost());
    // The window is closed while the losing guess is still draining the gauge, so "You lose!"
    // never appears.
    game->close();
    QTRY_VERIFY(game.isNull());
    QTest::qWait(100);
    QVERIFY(prompts.messages().isEmpty());
    setTimeScale(0);
}

void TestPicBlank::noPlayableWordClosesWithMessage_data()
{
    QTest::addColumn<QStringList>("hotlist");
    QTest::addColumn<QString>("message");

    QTest::newRow("no words") << QStringList() << "There are no words to make a PicBlank game from!";
    QTest::newRow("only a word without letters") << QStringList {"42"} << "There are no words to make a PicBlank game from!";
    // A word missing from its own example changes the message. No "Try again" question is asked
    // when no word at all can be played.
    QTest::newRow("no example holds its word") << QStringList {"walk", "42"}
                                               << "None of the words appears in its own example, so there is no word to make a PicBlank game from!";
}

void TestPicBlank::noPlayableWordClosesWithMessage()
{
    QFETCH(QStringList, hotlist);
    QFETCH(QString, message);

    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    QPointer<picBlankGame> game = startGame(folder, hotlist);
    // The window closes itself after the message.
    QTRY_VERIFY(game.isNull());
    QCOMPARE(prompts.messages(), QStringList {message});
}

void TestPicBlank::exampleWithoutWordAsksToTryAgain()
{
    // The game words come in notebook order: "run" (0) before "walk" (1). Find a seed
    // whose first draw is "walk", whose example does not contain it.
    std::uint64_t seed = 1;
    // Takes the first seed whose first draw between 0 and 1 is 1. Seeding the process random with
    // it makes the game's first draw pick "walk".
    for (;; ++seed) {
        RandomSource probe(seed);
        if (probe.between(0, 1) == 1)
            break;
    }
    const QString question = QStringLiteral("The example 'We went for a stroll.' does not contain the word 'WALK'!\nTry again?");

    {
        TestProgramFolder folder(QStringLiteral("picblank.sql"));
        TestPrompts prompts;
        // Yes means draw again. Only "run" can be played, so its blanked sentence appears after
        // the one question.
        prompts.messageAnswers.enqueue(PromptAnswer::Yes);
        seedProcessRandom(seed);
        QPointer<picBlankGame> game = startGame(folder, {"run", "walk"});
        QTRY_COMPARE(sentence(game), QStringLiteral("I _ _ _  every day."));
        QCOMPARE(prompts.messages(), QStringList {question});
        // The question is asked with Yes and No buttons.
        QCOMPARE(prompts.records[0].buttons, PromptButtons::YesNo);
        delete game;
    }
    {
        TestProgramFolder folder(QStringLiteral("picblank.sql"));
        TestPrompts prompts;
        // No closes the window without another message.
        prompts.messageAnswers.enqueue(PromptAnswer::No);
        seedProcessRandom(seed);
        QPointer<picBlankGame> game = startGame(folder, {"run", "walk"});
        QTRY_VERIFY(game.isNull());
        QCOMPARE(prompts.messages(), QStringList {question});
    }
}

void TestPicBlank::longExampleFitsBelowPicture()
{
    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    // As long as the notebook keeps an example (255 characters).
    const QString example = QStringLiteral(
        "On our long summer holiday by the sea we played hide-and-seek among the old fishing boats, built "
        "sandcastles, ate far too much ice cream, swam every morning before breakfast and told stories on the "
        "beach until the stars came out over the quiet bay. Super!");
    // The example must be exactly 255 characters long.
    QCOMPARE(example.size(), 255);
    QVERIFY(folder.exec(QStringLiteral("INSERT INTO Words (wordnumber, topic, name, example, hotlist) "
                                       "VALUES (90, 'Play', 'hide-and-seek', '%1', 0)").arg(example)));

    // A text fits when, wrapped at the label's width, it needs no more height than the label has.
    const auto fits = [](QLabel* label, const QString& text) {
        const QRect needed = QFontMetrics(label->font()).boundingRect(
            QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        return needed.height() <= label->height();
    };

    QPointer<picBlankGame> game = startGame(folder, {"run"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    auto* label = game->findChild<QLabel*>(QStringLiteral("lblSent"));
    // The point size used for a short example, kept for comparison below.
    const int shortSize = label->font().pointSize();
    delete game;

    game = startGame(folder, {"hide-and-seek"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    label = game->findChild<QLabel*>(QStringLiteral("lblSent"));
    QVERIFY(fits(label, label->text()));
    // Still whole once every letter shows (letters are wider than blanks).
    typeOn(game, "hideansk");
    // h, i, d, e, a, n, s and k are every distinct letter of "hide-and-seek".
    QVERIFY(game->puzzle().won());
    // The word fills characters 48 to 60 of the example. Each letter takes a space after it, and a
    // hyphen sits directly before the next letter; mid(61) starts with the example's own space,
    // leaving two spaces in a row.
    QCOMPARE(label->text(), example.left(48) + QStringLiteral("H I D E -A N D -S E E K ") + example.mid(61));
    QVERIFY(fits(label, label->text()));
    // Only the long sentence is set in smaller type.
    QVERIFY(label->font().pointSize() < shortSize);
    QVERIFY(prompts.messages().isEmpty());
    delete game;
}

void TestPicBlank::windowGrowsWithItsSize_data()
{
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::newRow("usual size") << 1.0 << 1.0;
    QTest::newRow("half as large again") << 1.5 << 1.5;
    QTest::newRow("twice as large") << 2.0 << 2.0;
    QTest::newRow("only taller") << 1.0 << 2.0;
}

// The window opens at its usual size and can be made larger: the picture,
// its covers, the gauge, the buttons and the sentence grow with the smaller
// of the two stretches, inside the window and clear of each other. The gauge
// still drains by the same steps, and the window never gets smaller than it
// opens.
void TestPicBlank::windowGrowsWithItsSize()
{
    QFETCH(double, across);
    QFETCH(double, down);
    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    // With the jigsaw set, pieces are laid, so their size can be measured.
    writeSetting("PicBlankDefaults", "Pattern", QString::number(coverJigsaw));
    QPointer<picBlankGame> game = startGame(folder, {"tree"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    const QSize usual = game->size();
    // 464 × 456 is the window's size when it opens.
    QCOMPARE(usual, QSize(464, 456));
    auto* box = game->findChild<CoverPictureBox*>(QStringLiteral("picHangman"));
    auto* label = game->findChild<QLabel*>(QStringLiteral("lblSent"));
    const int usualPoints = label->font().pointSize();
    QCOMPARE(box->size(), QSize(324, 321));
    // a is wrong for "tree", so one piece is laid at the usual size.
    typeOn(game, "a");
    QTRY_VERIFY(settled(game));
    const QLabel* piece = nullptr;
    // Keeps the last visible piece, the only one laid so far.
    for (QLabel* p : game->findChildren<QLabel*>(QStringLiteral("Image1")))
        piece = p->isVisible() ? p : piece;
    QVERIFY(piece);
    const QSize usualPiece = piece->size();

    const QSize larger(qRound(usual.width() * across), qRound(usual.height() * down));
    game->resize(larger);
    QCOMPARE(game->size(), larger);
    const double scale = std::min(across, down);
    // Within 4 pixels of the usual measure times the smaller stretch. The "only taller" row has a
    // scale of 1, so nothing may grow there.
    const auto near = [scale](int shown, int atUsual) { return std::abs(shown - atUsual * scale) <= 4; };
    QVERIFY2(near(box->width(), 324) && near(box->height(), 321),
             qPrintable(QStringLiteral("%1 x %2").arg(box->width()).arg(box->height())));
    QVERIFY(near(piece->width(), usualPiece.width()) && near(piece->height(), usualPiece.height()));
    // The gauge shows the same share of its well after the first wrong guess.
    QWidget* well = gauge(game)->parentWidget();
    // The well is 4 pixels taller than the full gauge. After one wrong guess, the gauge must still
    // fill 263 / 328 of the well's inner height.
    QVERIFY(near(well->height(), fullGaugeHeight + 4));
    QVERIFY(std::abs(double(gauge(game)->height()) / (well->height() - 4) - 263.0 / fullGaugeHeight) < 0.01);

    QVector<QRect> taken;
    const QWidget* parts[] = {box->parentWidget(), well, game->findChild<QWidget*>(QStringLiteral("cmdNew")),
                              game->findChild<QWidget*>(QStringLiteral("cmdHint")),
                              game->findChild<QWidget*>(QStringLiteral("cmdQuit")), label};
    for (const QWidget* part : parts) {
        // Each of these six widgets must lie inside the window and overlap none of those checked
        // before it.
        QVERIFY2(game->rect().contains(part->geometry()), part->metaObject()->className());
        for (const QRect& other : std::as_const(taken))
            QVERIFY2(!part->geometry().intersects(other), part->metaObject()->className());
        taken.append(part->geometry());
    }
    for (const char* name : {"cmdNew", "cmdHint", "cmdQuit"}) {
        auto* button = game->findChild<QPushButton*>(QLatin1String(name));
        // Each button's width follows 56 × scale, and its icon is at least 40 × scale − 1 wide but
        // narrower than the button.
        QVERIFY2(near(button->width(), 56) && button->iconSize().width() >= qRound(40 * scale) - 1, name);
        QVERIFY2(button->iconSize().width() < button->width(), name);
    }
    const QRect needed = QFontMetrics(label->font()).boundingRect(
        QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
    QVERIFY(needed.width() <= label->width() && needed.height() <= label->height());
    // The type grows with the window, by at least the scale less one point.
    QVERIFY(label->font().pointSize() >= qRound(usualPoints * scale) - 1);

    // A piece laid at this size covers its own place on the larger picture.
    typeOn(game, "b");
    // b is a second wrong guess, and its piece is sized for the larger picture.
    QTRY_VERIFY(settled(game));
    QCOMPARE(piecesShown(game), 2);
    for (QLabel* p : game->findChildren<QLabel*>(QStringLiteral("Image1")))
        QVERIFY(!p->isVisible() || near(p->width(), usualPiece.width()));
    // t, r and e win "tree", and the result label must lie inside the picture box.
    typeOn(game, "tre");
    QVERIFY(game->puzzle().won());
    auto* result = game->findChild<QLabel*>(QStringLiteral("lblResult"));
    QVERIFY(result->isVisible() && box->rect().contains(result->geometry()));

    // Back at its usual size, and no smaller.
    game->resize(usual / 2);
    // Asking for half the usual size gives back the usual size. The gauge shows 328 − 2 × 65 = 198
    // after the two wrong guesses, and the type returns to its usual size.
    QCOMPARE(game->size(), usual);
    QCOMPARE(box->size(), QSize(324, 321));
    QCOMPARE(gauge(game)->height(), 198);
    QCOMPARE(label->font().pointSize(), usualPoints);
    QVERIFY(prompts.messages().isEmpty());
    delete game;
}

void TestPicBlank::newWordAfterLossStartsAfresh()
{
    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    writeSetting("PicBlankDefaults", "Pattern", QString::number(coverJigsaw));
    writeSetting("PicBlankDefaults", "Colour", QString::number(red));
    QPointer<picBlankGame> game = startGame(folder, {"run"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    const QImage fresh = picture(game).copy();

    // "run" has none of a to d, so the fourth wrong guess loses.
    typeOn(game, "abcd");
    QTRY_COMPARE(prompts.messages(), QStringList {"You lose!"});
    // The loss fills the surface red, the colour set above.
    QCOMPARE(countPixels(picture(game), Qt::red), 324 * 321);

    // New: the same picture back, no piece on it, the gauge full again, and
    // every letter may be tried anew.
    game->findChild<QPushButton*>(QStringLiteral("cmdNew"))->click();
    // New restores the picture saved before any cover, clears the pieces and refills the gauge.
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    QCOMPARE(picture(game), fresh);
    QCOMPARE(piecesShown(game), 0);
    QCOMPARE(sentence(game), QStringLiteral("I _ _ _  every day."));
    // a was tried in the lost word, yet counts again. It lays one piece and drains one step of 328
    // / 4 = 82.
    typeOn(game, "a");
    QTRY_VERIFY(settled(game));
    QCOMPARE(piecesShown(game), 1);
    QCOMPARE(gauge(game)->height(), fullGaugeHeight - 82); // 328 / 4
    // The only message is the earlier "You lose!".
    QCOMPARE(prompts.messages().size(), 1);
    QCOMPARE(game->focusWidget(), game->findChild<QWidget*>(QStringLiteral("picHangman")));
    delete game;
}

void TestPicBlank::unusableSettingsFallBack_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("usedPattern");
    QTest::addColumn<int>("usedColour");

    // Pattern 2 is circles, and 16711680 is 0xFF0000, which is blue in this byte order.
    QTest::newRow("as the options dialog writes them") << "2" << "16711680" << int(coverCircles) << 0xFF0000;
    // 4 is past coverJigsaw, so the default pattern, squares, is used. The colour 255 is kept.
    QTest::newRow("pattern past the list") << "4" << "255" << int(coverSquares) << 0x0000FF;
    QTest::newRow("negative pattern") << "-1" << "255" << int(coverSquares) << 0x0000FF;
    // Text that is not a number falls back to squares and to white, 0xFFFFFF, the defaults that
    // startsWithBlankedSentenceAndFullGauge sees written.
    QTest::newRow("not numbers") << "Dots" << "red" << int(coverSquares) << 0xFFFFFF;
}

void TestPicBlank::unusableSettingsFallBack()
{
    QFETCH(QString, pattern);
    QFETCH(QString, colour);
    QFETCH(int, usedPattern);
    QFETCH(int, usedColour);

    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    writeSetting("PicBlankDefaults", "Pattern", pattern);
    writeSetting("PicBlankDefaults", "Colour", colour);
    QPointer<picBlankGame> game = startGame(folder, {"run"});
    QTRY_COMPARE(gauge(game)->height(), fullGaugeHeight);
    QCOMPARE(game->pattern(), usedPattern);
    QCOMPARE(game->colour(), usedColour);

    // A wrong guess covers with the pattern in use, without an error.
    const QImage fresh = picture(game).copy();
    // A wrong guess must draw with the pattern chosen by the fallback, changing the surface
    // without raising any prompt.
    typeOn(game, "x");
    QTRY_VERIFY(settled(game));
    QVERIFY(picture(game) != fresh);
    QVERIFY(prompts.messages().isEmpty());
    delete game;
}

// QTEST_MAIN creates the application and runs the test class. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPicBlank)
#include "tst_picblank.moc"
