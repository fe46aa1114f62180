/*
 * Drives the word-search game window through QTest as a learner would, by mouse drags, arrow keys
 * and button clicks, and checks the grid, clue list, clock, speech and printed page that result.
 * Each test runs between init and cleanup. init builds a fresh Session of program folder,
 * recording prompts and speech recorder, and sets the main program's topics and word source;
 * cleanup closes and deletes the window and the session. The helpers in the anonymous namespace
 * turn a clue number into its cells through the puzzle, then into pointer or key events on the
 * grid, so tests name words by clue number rather than by pixels. Settings are written to the
 * VoziZavevDefaults section before openGame, so the window's first puzzle is made with them.
 */
#include "tests/vozizavev/GameTest.h"

#include "app/core/MainProgram.h"
#include "app/core/Contrast.h"
#include "app/core/TimeScale.h"
#include "app/core/iniFileAccess.h"
#include "games/vozizavev/ClueText.h"
#include "games/vozizavev/LetterGrid.h"
#include "games/vozizavev/PuzzlePage.h"
#include "games/vozizavev/PuzzlePrinter.h"
#include "games/vozizavev/VoziZavevLayout.h"
#include "games/vozizavev/VoziZavevGame.h"
#include "games/vozizavev/WrappedList.h"
#include "store/GameWords.h"
#include "store/TopicStruct.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace vozizavev;

namespace {

// Every option a test changes is written under this section, both by setOnly and by the tests
// directly.
const QString section = QStringLiteral("VoziZavevDefaults");
// The background a found word's cells keep; tests compare against it to tell found cells from the
// Base colour of a line still being drawn and from the missing background of untouched cells.
const QColor foundColour(220, 220, 80);

// Also notes whether the busy pointer was showing while a message waited.
struct PointerPrompts : TestPrompts
{
    // One entry per message shown, in order: true when an override cursor was set at that moment.
    // noWordsSaysSoAndKeepsTheGridBlank expects every entry false, so a message never waits behind
    // a busy pointer.
    QList<bool> busy;

    PromptAnswer message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons) override
    {
        // Recorded before delegating, so the entry reflects the pointer as the message opens, not
        // after it is answered.
        busy.append(QApplication::overrideCursor() != nullptr);
        return TestPrompts::message(parent, title, text, icon, buttons);
    }

    // Runs while the save prompt is open.
    std::function<void()> whileSaving;

    // Runs the hook first and only then lets the base class answer, so whatever the hook observes
    // happens while the game is blocked inside its save-file request; the print test uses this to
    // check that the clock stands still.
    QString saveFile(QWidget* parent, const QString& title, const QString& path, const QString& filter) override
    {
        if (whileSaving)
            whileSaving();
        return TestPrompts::saveFile(parent, title, path, filter);
    }
};

// Everything one test owns; init makes it and cleanup frees it, so no folder, prompt queue or
// recording carries into the next test.
struct Session
{
    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<PointerPrompts> prompts;
    std::unique_ptr<SpeechRecorder> speech;
    // A QPointer because the window deletes itself on close (opensWithItsSettings checks
    // WA_DeleteOnClose): it reads null once the window is gone, which lets tests wait on
    // !session->game after Quit or Escape.
    QPointer<VoziZavevGame> game;
};

// Global so the helpers and lambdas below reach the current session without it being passed
// around; null between tests.
Session* session = nullptr;

// Writes all eight direction keys, "1" for the one named and "0" for the rest; an empty or unknown
// name therefore forbids every direction, which noDirectionSaysSo and newAndPrintWaitForADirection
// rely on.
void setOnly(const QString& direction)
{
    for (const char* key : {"Up", "UpRight", "Right", "DownRight", "Down", "DownLeft", "Left", "UpLeft"})
        writeSetting(section, QLatin1String(key), QLatin1String(key) == direction ? QStringLiteral("1") : QStringLiteral("0"));
}

// Opens the window as the launcher does and waits for its first game.
VoziZavevGame* openGame()
{
    // value_or turns a failed load into an empty word list rather than no window, so it is the
    // game itself that must report having no words.
    auto* game = new VoziZavevGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    session->game = game;
    game->show();
    game->activateWindow();
    // Where the window never becomes active, Form_Activate is called directly, so the first puzzle
    // is still made as activation would make it.
    if (!QTest::qWaitForWindowActive(game))
        game->Form_Activate();
    // The tests check the puzzle they get; this only says why it is missing.
    if (!QTest::qWaitFor([game] { return !game->isCreating() || !session->prompts->messages().isEmpty(); }, 5000))
        qWarning("the puzzle was still being made after 5 s");
    return game;
}

QPoint centre(VoziZavevGame* game, int cell)
{
    // The pixel centre of a cell in the grid's own coordinates, the point every mouse event below
    // aims at.
    return game->lbl->cellRect(cell).center();
}

// A drag with the left button from one cell to another, passing every cell
// on the way as a hand would.
void drag(VoziZavevGame* game, int from, int to)
{
    // Press, moves and release all go to the grid widget, with positions in its coordinates.
    LetterGrid* grid = game->lbl;
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(game, from));
    const QPoint a = centre(game, from);
    const QPoint b = centre(game, to);
    // Eight evenly spaced moves: step i lands at a + (b − a)·i/8, so from (10,10) to (90,10) the
    // first move is at (20,10) and the eighth exactly on b.
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(grid, a + (b - a) * i / steps);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, b);
}

QVector<int> cellsOf(VoziZavevGame* game, int k)
{
    // Clues are numbered from 1 while words is indexed from 0, hence k − 1; cells() is given the
    // row count to turn the word's place into cell numbers.
    return game->puzzle().words[k - 1].cells(game->puzzle().rows);
}

void findWord(VoziZavevGame* game, int k, bool backwards = false)
{
    // backwards starts the drag on the last letter and ends it on the first.
    const QVector<int> cells = cellsOf(game, k);
    if (backwards)
        drag(game, cells.last(), cells.first());
    else
        drag(game, cells.first(), cells.last());
}

// Finds every word of the puzzle in clue order.
void findAll(VoziZavevGame* game)
{
    // The count is read once before the loop; finding the last word puts a new puzzle in play, and
    // the loop ends right then instead of going on into it.
    const int count = static_cast<int>(game->puzzle().words.size());
    for (int k = 1; k <= count; ++k)
        findWord(game, k);
}

// Walks the grid's cursor to a cell with the arrow keys, across then down.
void cursorTo(VoziZavevGame* game, int cell)
{
    LetterGrid* grid = game->lbl;
    const int rows = grid->rows();
    // The target's column and row come from the same helpers used on the cursor below, both at the
    // grid's current height.
    const int column = columnOfCell(cell, rows);
    const int row = rowOfCell(cell, rows);
    if (grid->cursorCell() == 0)
        QTest::keyClick(grid, Qt::Key_Home); // the first key puts the cursor on cell 1
    // Columns first, then rows; the cursor is re-read after every key, so each loop stops exactly
    // on the target, e.g. from column 1 to column 4 takes three Right presses.
    while (columnOfCell(grid->cursorCell(), rows) != column)
        QTest::keyClick(grid, columnOfCell(grid->cursorCell(), rows) < column ? Qt::Key_Right : Qt::Key_Left);
    while (rowOfCell(grid->cursorCell(), rows) != row)
        QTest::keyClick(grid, rowOfCell(grid->cursorCell(), rows) < row ? Qt::Key_Down : Qt::Key_Up);
}

// Marks a word from the keyboard: its first and its last letter.
void markByKeyboard(VoziZavevGame* game, int from, int to, Qt::Key markKey = Qt::Key_Space)
{
    // Move, mark, move, mark: the first key starts a line at from and the second ends it at to, as
    // a press and a release would with the mouse.
    cursorTo(game, from);
    QTest::keyClick(game->lbl, markKey);
    cursorTo(game, to);
    QTest::keyClick(game->lbl, markKey);
}

int highlightedCells(VoziZavevGame* game)
{
    int count = 0;
    // A line being drawn paints its cells in the palette's Base colour; found cells carry
    // foundColour and untouched cells none, so only the line in progress is counted.
    const QColor white = game->palette().color(QPalette::Base);
    // Cells are numbered from 1 to cellCount inclusive.
    for (int cell = 1; cell <= game->lbl->cellCount(); ++cell)
        count += game->lbl->cell(cell).background == white ? 1 : 0;
    return count;
}

// The clue list's entries as texts, in list order.
QStringList entries(QListWidget* list)
{
    QStringList result;
    QString current;
    for (int row = 0; row < list->count(); ++row) {
        // A row whose data is 0 is a separator closing an entry, as addWrappedText leaves after
        // each one; the text gathered so far becomes one entry, and an empty gather, from a
        // leading separator or two in a row, adds nothing.
        if (wrappedItemData(list, row) == 0) {
            if (!current.isEmpty())
                result.append(current.trimmed());
            current.clear();
        } else {
            // Each wrapped line is trimmed and joined with one space, so a clue split over several
            // lines comes back as one string.
            current += list->item(row)->text().trimmed() + QLatin1Char(' ');
        }
    }
    // Only text closed by a separator is returned; every entry built by addWrappedText ends with
    // one.
    return result;
}

} // namespace

void GameTest::init()
{
    session = new Session;
    // A program folder made with the vozizavev.sql data, whose Words table the tests alter through
    // exec; isValid stops the test at once if it could not be made.
    session->folder = std::make_unique<TestProgramFolder>(QStringLiteral("vozizavev.sql"));
    QVERIFY(session->folder->isValid());
    session->prompts = std::make_unique<PointerPrompts>();
    session->speech = std::make_unique<SpeechRecorder>();
    MainProgram& mp = mainProgram();
    TopicStruct kitchen;
    kitchen.setName(QStringLiteral("Kitchen"));
    TopicStruct garden;
    garden.setName(QStringLiteral("Garden"));
    // Garden first and Kitchen second, so currentTopic 1 picks Kitchen, the name
    // printHeaderNamesTheSource expects for the current topic.
    mp.topics = {garden, kitchen};
    mp.currentTopic = 1;
    // Source 0 is the hotlist, as the rows of printHeaderNamesTheSource_data show.
    mp.wordSource = 0;
    // No printer is found unless a test replaces this lookup, so printing goes to a file through
    // the save prompt.
    VoziZavevGame::setPrinterLookup([] { return QString(); });
    // No test opens a real print dialog.
    PuzzlePrinter::setPrintDialog([](QPrinter&, QWidget*) {
        // Returning false cancels, and the warning in the test log shows any path that opened the
        // dialog.
        qWarning("a print dialog was opened");
        return false;
    });
}

void GameTest::cleanup()
{
    if (session->game)
        session->game->close();
    // Closing sets off the window's own deletion, and qWait(0) lets that deferred deletion run;
    // the QPointer is then null and deleting it does nothing, while a window still alive is freed
    // here.
    QTest::qWait(0);
    delete session->game;
    // Deleting the session frees the folder, prompts and recorder it owns.
    delete session;
    session = nullptr;
}

void GameTest::opensWithItsSettings()
{
    VoziZavevGame* game = openGame();
    QCOMPARE(game->windowTitle(), QStringLiteral("Glossaroo VoziZavev Game"));
    QCOMPARE(game->objectName(), QStringLiteral("VoziZavevGame"));
    QVERIFY(game->testAttribute(Qt::WA_DeleteOnClose));
    // The hotlist has eight words; a first run hides seven in 15 x 15.
    QCOMPARE(game->gameWords().size(), 8);
    QCOMPARE(game->puzzle().words.size(), 7);
    QCOMPARE(game->wordsLeft(), 7);
    QCOMPARE(game->lbl->cellCount(), 225);
    // settingsText is the settings file as written; each default must appear in it, so a first run
    // leaves every option in the file.
    const QString ini = session->folder->settingsText();
    for (const char* line : {"MaxWords=7", "LettersAcross=15", "LettersDown=15", "ListMeaning=False",
                             "ListExample=False", "StartTimed=0", "UpLeft=1", "UseHostList=0"})
        QVERIFY2(ini.contains(QLatin1String(line)), line);
    QVERIFY(game->lstWords->isVisible());
    QVERIFY(!game->gameDebug->isVisible());
    QCOMPARE(game->lblTime->text(), QStringLiteral("Unlimited Time"));
    QCOMPARE(entries(game->lstWords).size(), 7);
    // A clue's number is padded with spaces to a fixed width before its text.
    QVERIFY(entries(game->lstWords).first().startsWith(QStringLiteral("1)         ")));

    game->cmdQuit->click();
    // Quit closes the window, which deletes itself, so the QPointer turns null; QTRY waits for
    // that deferred deletion.
    QTRY_VERIFY(!session->game);
}

void GameTest::noWordsSaysSoAndKeepsTheGridBlank_data()
{
    QTest::addColumn<bool>("emptyHotlist");
    QTest::newRow("MaxWords 0") << false;
    QTest::newRow("empty hotlist") << true;
}

void GameTest::noWordsSaysSoAndKeepsTheGridBlank()
{
    // Two ways of having no words: no hotlist words at all, or a setting that asks for none.
    QFETCH(bool, emptyHotlist);
    if (emptyHotlist)
        QVERIFY(session->folder->exec(QStringLiteral("UPDATE Words SET hotlist = 0")));
    else
        writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("0"));
    VoziZavevGame* game = openGame();
    // This message is the only one shown on opening.
    QCOMPARE(session->prompts->messages(), QStringList{"Didn't find any words to make a game from!"});
    // Every cell holds a space, with no letters left from any fill.
    for (int cell = 1; cell <= game->lbl->cellCount(); ++cell)
        QCOMPARE(game->lbl->cell(cell).letter, QLatin1Char(' '));
    QCOMPARE(game->lstWords->count(), 0);
    // Against the clock an empty puzzle must not time out and start again.
    game->chkClock->setChecked(true);
    game->cmdNew->click();
    // With nothing to find, the timer stays off even though the clock box is ticked, and New shows
    // the same message again, making two.
    QVERIFY(!game->Timer1->isActive());
    QCOMPARE(session->prompts->messages().size(), 2);
    // The message waits for the learner with the normal pointer.
    QCOMPARE(session->prompts->busy, (QList<bool>{false, false}));
    // No busy pointer is left set after the failed attempts.
    QVERIFY(!QApplication::overrideCursor());
}

void GameTest::noDirectionSaysSo()
{
    // An empty name turns all eight directions off.
    setOnly(QString());
    VoziZavevGame* game = openGame();
    QCOMPARE(session->prompts->messages().size(), 1);
    QVERIFY(session->prompts->messages().first().startsWith(QStringLiteral("No direction is allowed")));
    // No puzzle is made, yet Quit stays on screen to leave by.
    QCOMPARE(game->wordsLeft(), 0);
    QVERIFY(game->cmdQuit->isVisible());
}

void GameTest::wordFoundByDraggingEitherWay_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("backwards");
    // Sixteen rows: each of the eight directions, dragged from either end.
    for (const char* d : {"Right", "Left", "Up", "Down", "UpLeft", "DownLeft", "UpRight", "DownRight"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, dragged from its first letter").arg(d))) << QString(d) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, dragged from its last letter").arg(d))) << QString(d) << true;
    }
}

void GameTest::wordFoundByDraggingEitherWay()
{
    QFETCH(QString, direction);
    QFETCH(bool, backwards);
    // Only this direction is allowed, so every hidden word runs that way.
    setOnly(direction);
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("3"));
    // One tea only: two words with one title are a case of their own.
    QVERIFY(session->folder->exec(QStringLiteral("UPDATE Words SET hotlist = 0 WHERE wordnumber = 4")));
    VoziZavevGame* game = openGame();
    QCOMPARE(game->wordsLeft(), 3);
    // Clue 2 sits at index 1; its name is kept because the clue's tag takes it after the find.
    const QString name = game->crossWords()[1].name;
    const QVector<int> cells = cellsOf(game, 2);

    findWord(game, 2, backwards);

    QCOMPARE(game->wordsLeft(), 2);
    // A found word's wordNumber in crossWords becomes 0.
    QCOMPARE(game->crossWords()[1].wordNumber, 0);
    // The clue's tag becomes "!" followed by the word's name.
    QCOMPARE(game->lblWord()[1].tag, QLatin1Char('!') + name);
    for (int cell : cells) {
        // "Y" in a cell's tag marks it as part of a found word, drawn bold on the found colour.
        QCOMPARE(game->lbl->cell(cell).tag, QStringLiteral("Y"));
        QVERIFY(game->lbl->cell(cell).bold);
        QCOMPARE(game->lbl->cell(cell).background, std::optional<QColor>(foundColour));
    }
    // The white line of the drag is cleared once the word is found.
    QCOMPARE(highlightedCells(game), 0);
    // The found entry moves to the end of the list.
    QVERIFY(entries(game->lstWords).last().startsWith(QStringLiteral("2)")));
    QCOMPARE(entries(game->lstWords).size(), 3);
    // Each entry is followed by one separator row, so the list holds three separators plus the
    // text lines the lambda counts, e.g. five text lines give eight rows.
    QCOMPARE(game->lstWords->count(), 3 + [&] {
        int lines = 0;
        for (int row = 0; row < game->lstWords->count(); ++row)
            lines += wrappedItemData(game->lstWords, row) != 0 ? 1 : 0;
        return lines;
    }());
    // The found word is spoken once, and a single find shows no message.
    QCOMPARE(session->speech->spoken.size(), 1);
    QVERIFY(session->prompts->messages().isEmpty());
}

void GameTest::releaseOnTheStartCellFindsNothing()
{
    VoziZavevGame* game = openGame();
    const int start = cellsOf(game, 1).first();
    QTest::mousePress(game->lbl, Qt::LeftButton, {}, centre(game, start));
    // Pressing alone lights the start cell.
    QCOMPARE(highlightedCells(game), 1);
    QTest::mouseRelease(game->lbl, Qt::LeftButton, {}, centre(game, start));
    QCOMPARE(game->wordsLeft(), 7);
    // Releasing on the same cell leaves no tag and no background: a one-cell line finds nothing.
    QCOMPARE(game->lbl->cell(start).tag, QString());
    QCOMPARE(game->lbl->cell(start).background, std::nullopt);
    QVERIFY(session->speech->spoken.isEmpty());

    // Out along the word and back to the start: nothing is chosen either.
    const QVector<int> cells = cellsOf(game, 1);
    QTest::mousePress(game->lbl, Qt::LeftButton, {}, centre(game, cells.first()));
    QTest::mouseMove(game->lbl, centre(game, cells.last()));
    // Mid-drag the whole word is lit, one cell per letter.
    QCOMPARE(highlightedCells(game), cells.size());
    QTest::mouseMove(game->lbl, centre(game, cells.first()));
    QTest::mouseRelease(game->lbl, Qt::LeftButton, {}, centre(game, cells.first()));
    QCOMPARE(game->wordsLeft(), 7);
    // Back on the start the line shrinks to one cell, and releasing there clears even that.
    QCOMPARE(highlightedCells(game), 0);
}

void GameTest::onlyStraightLinesAreDrawn()
{
    writeSetting(section, QStringLiteral("LettersAcross"), QStringLiteral("10"));
    writeSetting(section, QStringLiteral("LettersDown"), QStringLiteral("10"));
    VoziZavevGame* game = openGame();
    // Shorthand for a cell by column and row in this grid of 10 rows.
    const auto at = [](int column, int row) { return cellNumber(column, row, 10); };
    const QColor white = game->palette().color(QPalette::Base);
    QTest::mousePress(game->lbl, Qt::LeftButton, {}, centre(game, at(2, 2)));
    // A knight's move is no line: only the start cell stays lit.
    QTest::mouseMove(game->lbl, centre(game, at(3, 4)));
    QCOMPARE(highlightedCells(game), 1);
    QCOMPARE(game->lbl->cell(at(2, 2)).background, std::optional<QColor>(white));
    // A diagonal lights every cell from the start to the pointer.
    QTest::mouseMove(game->lbl, centre(game, at(5, 5)));
    // (2,2) to (5,5) is three steps along the diagonal, so four cells are lit.
    QCOMPARE(highlightedCells(game), 4);
    for (int i = 2; i <= 5; ++i)
        QCOMPARE(game->lbl->cell(at(i, i)).background, std::optional<QColor>(white));
    // Turning to the row leaves none of the diagonal lit.
    QTest::mouseMove(game->lbl, centre(game, at(7, 2)));
    // (2,2) to (7,2) runs along row 2, columns 2 to 7: six cells.
    QCOMPARE(highlightedCells(game), 6);
    // (4,4), lit on the earlier diagonal, has gone back to no background.
    QCOMPARE(game->lbl->cell(at(4, 4)).background, std::nullopt);
    QTest::mouseMove(game->lbl, centre(game, at(6, 3)));
    // (6,3) is four across and one down from the start, on no line, so only the start cell is lit
    // again.
    QCOMPARE(highlightedCells(game), 1);
    QTest::mouseRelease(game->lbl, Qt::LeftButton, {}, centre(game, at(6, 3)));
    QCOMPARE(highlightedCells(game), 0);
    // Releasing off a line finds nothing and clears the start cell as well.
    QCOMPARE(game->wordsLeft(), 7);
}

void GameTest::releaseOutsideTheGridTakesTheLineBack()
{
    VoziZavevGame* game = openGame();
    const QVector<int> cells = cellsOf(game, 1);
    QTest::mousePress(game->lbl, Qt::LeftButton, {}, centre(game, cells.first()));
    QTest::mouseMove(game->lbl, centre(game, cells.last()));
    // The release point is 40 pixels past the right edge and 30 above the top, outside the grid.
    QTest::mouseRelease(game->lbl, Qt::LeftButton, {}, QPoint(game->lbl->width() + 40, -30));
    QCOMPARE(game->wordsLeft(), 7);
    // The line is taken back instead of being matched against the word it covered.
    QCOMPARE(highlightedCells(game), 0);
    // The next drag starts afresh.
    findWord(game, 1);
    QCOMPARE(game->wordsLeft(), 6);
}

void GameTest::foundWordDoesNotCountTwice()
{
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("3"));
    // As in the dragging test, word 4 leaves the hotlist so that only one tea remains among the
    // three words.
    QVERIFY(session->folder->exec(QStringLiteral("UPDATE Words SET hotlist = 0 WHERE wordnumber = 4")));
    VoziZavevGame* game = openGame();
    findWord(game, 1);
    QCOMPARE(game->wordsLeft(), 2);
    // Dragging the same cells the other way matches a word already found: the count stays and
    // nothing more is spoken.
    findWord(game, 1, true);
    QCOMPARE(game->wordsLeft(), 2);
    QCOMPARE(session->speech->spoken.size(), 1);
    for (int cell : cellsOf(game, 1)) {
        QCOMPARE(game->lbl->cell(cell).tag, QStringLiteral("Y"));
        QCOMPARE(game->lbl->cell(cell).background, std::optional<QColor>(foundColour));
    }
}

void GameTest::sharedTitleCountsTheUnfoundWord()
{
    // Eight words, so both teas, which share the title TEA, are in the puzzle.
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("8"));
    VoziZavevGame* game = openGame();
    QVector<int> teas;
    for (int k = 1; k <= game->crossWords().size(); ++k) {
        if (game->crossWords()[k - 1].title == QLatin1String("TEA"))
            teas.append(k);
    }
    QCOMPARE(teas.size(), 2);
    // The second tea's cells are dragged first.
    findWord(game, teas[1]);
    QCOMPARE(game->wordsLeft(), 7);
    // The same three cells again: the other tea, still hidden, is counted.
    findWord(game, teas[1], true);
    QCOMPARE(game->wordsLeft(), 6);
    // Both tea clues end up tagged as found, though the same three cells were dragged twice.
    QVERIFY(game->lblWord()[teas[0] - 1].tag.startsWith(QLatin1Char('!')));
    QVERIFY(game->lblWord()[teas[1] - 1].tag.startsWith(QLatin1Char('!')));
    // Said as written in the notebook: "tee" for the one that has it.
    QCOMPARE(session->speech->spoken.size(), 2);
    QVERIFY(session->speech->spoken.contains(QStringLiteral("tee")));
    QVERIFY(session->speech->spoken.contains(QStringLiteral("tea")));
}

void GameTest::exampleClueGetsTheWordFilledIn()
{
    // Example clues are listed, and eight words make sure ICE CREAM is among them.
    writeSetting(section, QStringLiteral("ListExample"), QStringLiteral("True"));
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("8"));
    VoziZavevGame* game = openGame();
    int iceCream = 0;
    for (int k = 1; k <= game->crossWords().size(); ++k) {
        if (game->crossWords()[k - 1].name == QLatin1String("ICE CREAM"))
            iceCream = k;
    }
    QVERIFY(iceCream > 0);
    // The debug log gains one setup line per example: eight for eight words.
    QCOMPARE(game->gameDebug->toPlainText().count(QStringLiteral("Setting up example...")), 8);
    const QString before = entries(game->lstWords)[iceCream - 1];
    // The blanks keep the word's shape: one blank per letter and a wider gap where the space was.
    QVERIFY2(before.contains(QStringLiteral("_ _ _   _ _ _ _ _")), qPrintable(before));
    // The title drops the space, so the grid holds eight letters for the nine-character name.
    QCOMPARE(game->crossWords()[iceCream - 1].title, QStringLiteral("ICECREAM"));
    QCOMPARE(cellsOf(game, iceCream).size(), 8);

    findWord(game, iceCream);

    // The found entry has moved to the end of the list.
    const QString after = entries(game->lstWords).last();
    QVERIFY2(after.startsWith(QString::number(iceCream) + QLatin1Char(')')), qPrintable(after));
    // The blanks are replaced by the name as written, with its space.
    QVERIFY2(after.contains(QStringLiteral("Children love   ICE CREAM in summer.")), qPrintable(after));
    QVERIFY(!after.contains(QLatin1Char('_')));
    // What is spoken is "ice cream", not the grid's ICECREAM.
    QCOMPARE(session->speech->spoken, QStringList{"ice cream"});
}

void GameTest::lastWordWinsAndStartsANewGame()
{
    writeSetting(section, QStringLiteral("ListMeaning"), QStringLiteral("True"));
    VoziZavevGame* game = openGame();
    // Meaning clues keep their "_" runs when their word is found.
    int cook = 0;
    for (int k = 1; k <= game->crossWords().size(); ++k) {
        if (game->crossWords()[k - 1].name == QLatin1String("COOK"))
            cook = k;
    }
    // COOK may not be among the seven words picked, so this part runs only when it is.
    if (cook) {
        findWord(game, cook);
        QVERIFY(entries(game->lstWords).last().endsWith(QStringLiteral("To ____: ____ing is fun")));
    }
    // The first puzzle's letters, kept to show the next puzzle differs.
    const auto firstPuzzle = game->puzzle().letterGrid;
    findAll(game);
    QCOMPARE(session->prompts->messages(), QStringList{"You found all the words!"});
    // One spoken line per word found.
    QCOMPARE(session->speech->spoken.size(), 7);
    // A fresh puzzle is in play, without any verdict for an untimed game.
    QCOMPARE(game->wordsLeft(), 7);
    QVERIFY(game->puzzle().letterGrid != firstPuzzle);
    // Neither of the flags for changing the next game's time is set.
    QVERIFY(!game->moreTimeNext() && !game->lessTimeNext());
    // Every cell's tag is empty in the new puzzle.
    for (int cell = 1; cell <= game->lbl->cellCount(); ++cell)
        QCOMPARE(game->lbl->cell(cell).tag, QString());
}

void GameTest::clockCountsDownWithItsSpokenLines()
{
    VoziZavevGame* game = openGame();
    game->chkClock->setChecked(true);
    game->cmdNew->click();
    QCOMPARE(game->wordsLeft(), 7);
    // 36 seconds for seven words fits the five-second least per word noted in
    // verdictByTimeLeft_data, with one second more: 7 × 5 + 1.
    QCOMPARE(game->timeLeft(), 36);
    QCOMPARE(game->lblTime->text(), QStringLiteral("0:36"));
    QVERIFY(game->Timer1->isActive());
    QStringList& spoken = session->speech->spoken;

    // Five ticks take 36 to 31: still above 30, so nothing is said and the label shows the darkest
    // red.
    for (int tick = 1; tick <= 5; ++tick)
        game->Timer1_Timer();
    QVERIFY(spoken.isEmpty());
    QCOMPARE(game->lblTime->palette().color(QPalette::WindowText), QColor(100, 0, 0));
    // The sixth tick reaches 30; it is said once and the red brightens.
    game->Timer1_Timer();
    QCOMPARE(spoken, QStringList{"30 seconds!"});
    QCOMPARE(game->lblTime->text(), QStringLiteral("0:30"));
    QCOMPARE(game->lblTime->palette().color(QPalette::WindowText), QColor(175, 0, 0));

    // On the way down to 8, "10 seconds" is said without "!", then 9 and 8 each with one.
    while (game->timeLeft() > 8)
        game->Timer1_Timer();
    QCOMPARE(spoken, (QStringList{"30 seconds!", "10 seconds", "9!", "8!"}));
    QCOMPARE(game->lblTime->text(), QStringLiteral("0:08"));
    QCOMPARE(game->lblTime->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Ticks on until the time-out message appears.
    while (session->prompts->messages().isEmpty())
        game->Timer1_Timer();
    QCOMPARE(session->prompts->messages(), QStringList{"Time out!"});
    // From "1!" the last lines are the loss and a hint that more time is given.
    QCOMPARE(spoken.mid(spoken.indexOf(QStringLiteral("1!"))),
             (QStringList{"1!", "You lose",
                          "I have given you more time this game. Try looking for unusual letter groupings in the word"}));
    // The next game gives 15 seconds a word.
    QCOMPARE(game->timeLeft(), 106);
    // 106 seconds reads as 1:46, and the label returns to the window's own text colour.
    QCOMPARE(game->lblTime->text(), QStringLiteral("1:46"));
    QCOMPARE(game->lblTime->palette().color(QPalette::WindowText), game->palette().color(QPalette::WindowText));
    QVERIFY(game->Timer1->isActive());
}

void GameTest::timeReadsOnLightAndDarkWindows_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("keepsTheReds");
    // Two light and two dark windows: on the light ones the three fixed reds are expected, on the
    // dark ones another red may be shown.
    QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << true;
    QTest::newRow("white") << QColor(Qt::white) << QColor(0x23, 0x26, 0x29) << true;
    QTest::newRow("dark grey") << QColor(0x31, 0x36, 0x3b) << QColor(0xef, 0xf0, 0xf1) << false;
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white) << false;
}

// "Unlimited Time", the clock and its reds, and the note on words left out,
// read on the window whatever its colours.
void GameTest::timeReadsOnLightAndDarkWindows()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(bool, keepsTheReds);
    VoziZavevGame* game = openGame();
    QPalette colours = game->palette();
    colours.setColor(QPalette::Window, window);
    colours.setColor(QPalette::WindowText, text);
    game->setPalette(colours);
    game->cmdNew->click();
    QCOMPARE(game->lblTime->text(), QStringLiteral("Unlimited Time"));
    QCOMPARE(game->lblTime->palette().color(QPalette::WindowText), text);

    game->chkClock->setChecked(true);
    game->cmdNew->click();
    const QColor reds[] = {QColor(100, 0, 0), QColor(175, 0, 0), QColor(255, 0, 0)};
    for (int urgency = 0; urgency < 3; ++urgency) {
        // Stops at 31, 11 and 1, one point in each red band seen in
        // clockCountsDownWithItsSpokenLines: before 30, from 30, and near the end.
        const int until = urgency == 0 ? 31 : urgency == 1 ? 11 : 1;
        while (game->timeLeft() > until)
            game->Timer1_Timer();
        const QColor shown = game->lblTime->palette().color(QPalette::WindowText);
        // Whatever the red, it must reach the large-text contrast ratio against the window colour.
        QVERIFY2(contrastRatio(shown, window) >= largeTextContrast, qPrintable(shown.name()));
        // On dark windows the colour need only stay clearly red, its red channel more than twice
        // its green and twice its blue: (255,80,80) passes, (200,120,120) does not.
        if (keepsTheReds)
            QCOMPARE(shown, reds[urgency]);
        else
            QVERIFY2(shown.red() > 2 * shown.green() && shown.red() > 2 * shown.blue(), qPrintable(shown.name()));
    }

    // The note on words left out is set directly, then must reach the normal-text contrast ratio.
    VoziZavevLayout::setNotHiddenNote(*game, QStringLiteral("not hidden: REFRIGERATOR, too long for this grid"));
    QVERIFY(contrastRatio(game->lblNotHidden->palette().color(QPalette::WindowText), window) >= normalTextContrast);
}

void GameTest::verdictByTimeLeft_data()
{
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("nextStart");
    // Five seconds a word is the least a game gives.
    QTest::newRow("31 s left") << 31 << "That was too easy!" << 36;
    QTest::newRow("30 s left") << 30 << "That was a near miss" << 36;
    QTest::newRow("11 s left") << 11 << "That was a near miss" << 36;
    // From 10 seconds left down, the next game gets 106 seconds instead of 36.
    QTest::newRow("10 s left") << 10 << "That was too close!" << 106;
}

void GameTest::verdictByTimeLeft()
{
    QFETCH(int, secondsLeft);
    QFETCH(QString, verdict);
    QFETCH(int, nextStart);
    VoziZavevGame* game = openGame();
    game->chkClock->setChecked(true);
    game->cmdNew->click();
    // Runs the clock down to the row's seconds before any word is found.
    while (game->timeLeft() > secondsLeft)
        game->Timer1_Timer();
    // Only what is said from here on is searched for the verdict.
    session->speech->spoken.clear();
    findAll(game);
    QCOMPARE(session->prompts->messages(), QStringList{"You found all the words!"});
    QVERIFY2(session->speech->spoken.contains(verdict), qPrintable(session->speech->spoken.join(" | ")));
    // The next game's allowance follows from the verdict.
    QCOMPARE(game->timeLeft(), nextStart);
}

void GameTest::everyNewAfterATimeOutAddsTime()
{
    VoziZavevGame* game = openGame();
    game->chkClock->setChecked(true);
    game->cmdNew->click();
    while (session->prompts->messages().isEmpty())
        game->Timer1_Timer();
    // The time-out raises the next game to 106 seconds.
    QCOMPARE(game->timeLeft(), 106);
    game->cmdNew->click();
    // Each New after that adds 70 more: 106, 176, 246.
    QCOMPARE(game->timeLeft(), 176);
    game->cmdNew->click();
    QCOMPARE(game->timeLeft(), 246);
    // 246 fits seven words at 35 seconds each plus one: 7 × 35 + 1.
    QCOMPARE(game->secondsPerWord(), 35);
    // Untimed, the allowance still grows but no clock runs.
    game->chkClock->setChecked(false);
    game->cmdNew->click();
    QVERIFY(!game->Timer1->isActive());
    QCOMPARE(game->lblTime->text(), QStringLiteral("Unlimited Time"));
}

void GameTest::clueListSelectsWholeEntries()
{
    QListWidget list;
    // With MultiSelection each click toggles the clicked row, and the handler below then widens
    // the choice to whole entries.
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    // 120 pixels wide, so the long clue needs at least three lines.
    list.resize(120, 300);
    QObject::connect(&list, &QListWidget::itemClicked, &list, [&list] { selectWrappedEntry(&list); });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QString longText = QStringLiteral("a long clue that cannot stand on one line of this narrow list");
    addWrappedText(longText, 1, &list);
    addWrappedText(QStringLiteral("short"), 2, &list);
    // The short entry takes one line and each entry one separator, so the first count − 3 rows are
    // the long clue: nine rows mean six lines.
    const int firstEntryLines = list.count() - 3;
    QVERIFY(firstEntryLines >= 3);
    QString joined;
    for (int row = 0; row < firstEntryLines; ++row) {
        QCOMPARE(wrappedItemData(&list, row), 1);
        // Every line of the entry starts with a space and fits inside the viewport.
        QVERIFY(list.item(row)->text().startsWith(QLatin1Char(' ')));
        QVERIFY(list.fontMetrics().horizontalAdvance(list.item(row)->text()) <= list.viewport()->width());
        joined += list.item(row)->text();
    }
    // Joined and simplified, the lines give back the clue word for word.
    QCOMPARE(joined.simplified(), longText);
    QCOMPARE(wrappedItemData(&list, firstEntryLines), 0);
    // The separator row is empty, with data 0.
    QCOMPARE(list.item(firstEntryLines)->text(), QString());

    const auto click = [&list](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    };
    const auto selectedRows = [&list] {
        QList<int> rows;
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->isSelected())
                rows.append(row);
        }
        return rows;
    };
    // Clicking the second line selects every line of the long entry.
    click(1);
    QList<int> wholeFirst;
    for (int row = 0; row < firstEntryLines; ++row)
        wholeFirst.append(row);
    QCOMPARE(selectedRows(), wholeFirst);
    click(1); // a second click on a selected line keeps the entry
    QCOMPARE(selectedRows(), wholeFirst);
    click(firstEntryLines); // a separator
    QCOMPARE(selectedRows(), wholeFirst);
    // Choosing the short entry drops the long one, so one entry at a time is selected.
    click(firstEntryLines + 1);
    QCOMPARE(selectedRows(), QList<int>{firstEntryLines + 1});
}

void GameTest::printHeaderNamesTheSource_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("from");
    QTest::newRow("hotlist") << 0 << "the Hotlist";
    QTest::newRow("current topic") << 1 << "topic: Kitchen";
    QTest::newRow("all topics") << 2 << "all topics";
}

void GameTest::printHeaderNamesTheSource()
{
    QFETCH(int, source);
    QFETCH(QString, from);
    // openGame loads its words from this source.
    mainProgram().wordSource = source;
    VoziZavevGame* game = openGame();
    // The header is the title, today's date in the system's short format, and where the words came
    // from.
    QCOMPARE(game->printHeader(), QStringLiteral("Glossaroo VoziZavev Game - ")
                                      + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)
                                      + QStringLiteral("  from ") + from);
}

// What poppler's tools read from a printed PDF.
static QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // An empty string when the tool does not finish within 30 seconds or exits non-zero, so the
    // later checks fail instead of the test hanging.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void GameTest::printingPausesTheClockAndPrintsThePuzzleOnScreen_data()
{
    QTest::addColumn<bool>("printer");
    QTest::newRow("no printer: a PDF file") << false;
    QTest::newRow("a printer: the print dialog") << true;
}

// The page is drawn as text and lines (the words can be found in it, no
// picture of the window), the clock stands still while the dialog is open,
// and the puzzle on screen is the one printed.
void GameTest::printingPausesTheClockAndPrintsThePuzzleOnScreen()
{
    QFETCH(bool, printer);
    // Stops at once when pdftotext is missing, naming what to install.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext and pdfimages (poppler-utils, scripts/install-deps) read the printed page");
    writeSetting(section, QStringLiteral("ListMeaning"), QStringLiteral("True"));
    // A clock second lasts 10 ms here.
    constexpr double fastClock = 0.01;
    // Each clock second lasts 10 ms; the guard sets the scale back to 1 even when a check fails
    // and returns early.
    setTimeScale(fastClock);
    const auto restoreScale = qScopeGuard([] { setTimeScale(1); });
    VoziZavevGame* game = openGame();
    game->chkClock->setChecked(true);
    game->cmdNew->click();
    QVERIFY(game->Timer1->isActive());
    // One word is found first, so the page holds a found clue with its word filled in.
    findWord(game, 2);
    const auto letters = game->puzzle().letterGrid;
    const QString header = game->printHeader();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("puzzle.pdf"));
    // Both stay −1 unless meanwhile runs, so a hook that never ran fails the timeBefore > 0 check.
    int timeBefore = -1;
    int timeAfter = -1;
    bool clockStopped = false;
    // Long enough for a dozen ticks of the fast clock, were it running.
    const auto meanwhile = [&] {
        timeBefore = game->timeLeft();
        // 150 ms is fifteen seconds of the fast clock.
        QTest::qWait(150);
        timeAfter = game->timeLeft();
        clockStopped = !game->Timer1->isActive();
    };
    int dialogs = 0;
    if (printer) {
        VoziZavevGame::setPrinterLookup([] { return QStringLiteral("Desk printer"); });
        // With a printer, the dialog hook checks its parent is the game, sends the printer's
        // output to the PDF file and accepts.
        PuzzlePrinter::setPrintDialog([&](QPrinter& p, QWidget* parent) {
            ++dialogs;
            // QCOMPARE returns from the function it is in, so it sits in a lambda returning void
            // while the hook itself must return bool.
            [&] { QCOMPARE(parent, game); }();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            meanwhile();
            return true;
        });
    } else {
        // Without a printer the save prompt answers with the PDF path and runs meanwhile before
        // answering.
        session->prompts->fileAnswers.enqueue(pdf);
        session->prompts->whileSaving = meanwhile;
    }
    game->cmdPrint->click();
    // Just one of the two routes is taken: the dialog with a printer, the save prompt without one.
    QCOMPARE(dialogs, printer ? 1 : 0);
    QCOMPARE(session->prompts->records.size(), printer ? 0 : 1);
    QVERIFY(timeBefore > 0);
    // The same time before and after the wait: no tick landed while the dialog was open.
    QCOMPARE(timeAfter, timeBefore);
    QVERIFY(clockStopped);
    // Back in the game the clock runs on, on the same puzzle.
    QVERIFY(game->Timer1->isActive());
    QCOMPARE(game->puzzle().letterGrid, letters);
    QCOMPARE(game->wordsLeft(), 6);
    QVERIFY(game->cmdNew->isVisible() && game->cmdPrint->isVisible() && game->lblTime->isVisible());

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Counts page objects, whose type name may be followed by a newline or a space, and wants
    // exactly one page.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
    // Letters and lines take a few kilobytes; a picture of the page, a megabyte.
    QVERIFY2(bytes.size() < 100 * 1024, qPrintable(QString::number(bytes.size())));
    const QStringList images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2); // the column names and the rule under them: no image

    // simplified collapses the line breaks and runs of spaces in the extracted text, so header and
    // clues can be found as one-line strings.
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    QVERIFY2(text.contains(header.simplified()), qPrintable(text));
    for (const auto& clue : game->lblWord()) {
        QString expected = clue.text.simplified();
        // A found clue prints with its word in place of the blanks, as on screen.
        if (clue.tag.startsWith(QLatin1Char('!')))
            expected.replace(blankPattern(clue.tag.mid(1)), clue.tag.mid(1));
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    }
    // Every row of the grid reads across the page as on screen.
    QStringList lines = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\n'));
    // Spaces are dropped from each laid-out line, so a grid row reads as its letters run together.
    for (QString& line : lines)
        line.remove(QLatin1Char(' '));
    const int rows = game->puzzle().rows;
    for (int row = 1; row <= rows; ++row) {
        QString across;
        // Each row is built from the letters on screen, column by column, with the grid's cell
        // numbering.
        for (int column = 1; column <= game->puzzle().columns; ++column)
            across += QLatin1Char(letters[cellNumber(column, row, rows)]);
        QVERIFY2(lines.contains(across), qPrintable(across));
    }

    // Cancelling prints nothing, and the clock goes on.
    QVERIFY(file.remove());
    if (printer)
        PuzzlePrinter::setPrintDialog([](QPrinter&, QWidget*) { return false; });
    game->cmdPrint->click();
    // Cancelling writes no new file.
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(game->Timer1->isActive());
}

// The printed page: header on top, the grid as wide as the page, the clues
// under it, all inside the page; a long list of long clues is made smaller
// before the grid gives up width.
void GameTest::printedPageFitsThePaper_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("clueCount");
    QTest::addColumn<int>("clueWords");
    QTest::addColumn<bool>("fullWidth");
    // Columns: grid size, number of clues, words per clue, and whether the grid should still span
    // the full width.
    QTest::newRow("10 x 10, short clues") << 10 << 5 << 2 << true;
    QTest::newRow("20 x 20, twenty clues of a line") << 20 << 20 << 8 << true;
    // Twenty clues of 25 words each are too much for a full-width grid even once their type is
    // made smaller.
    QTest::newRow("20 x 20, twenty long examples") << 20 << 20 << 25 << false;
}

void GameTest::printedPageFitsThePaper()
{
    QFETCH(int, size);
    QFETCH(int, clueCount);
    QFETCH(int, clueWords);
    QFETCH(bool, fullWidth);
    PuzzlePage page;
    page.header = QStringLiteral("Glossaroo VoziZavev Game - 1/2/26  from the Hotlist");
    page.columns = size;
    page.rows = size;
    // size × size + 1 entries, so each of cells 1 to size × size has one.
    page.letters.fill(QLatin1Char('W'), size * size + 1);
    page.found.fill(false, size * size + 1);
    for (int k = 1; k <= clueCount; ++k)
        page.clues.append({k, QStringLiteral("wonderful ").repeated(clueWords).trimmed(), k % 3 == 0});
    QImage image(794, 1123, QImage::Format_RGB32); // A4 at 96 dots per inch
    // 3780 dots per metre is 96 per inch, matching the size in the comment above.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A 57-pixel margin on every side, about 15 mm at 96 dots per inch.
    const QRectF area = QRectF(image.rect()).adjusted(57, 57, -57, -57);
    const PuzzlePage::Placement placed = page.draw(painter, area);
    QVERIFY(area.contains(placed.header) && area.contains(placed.grid));
    QVERIFY(placed.header.bottom() < placed.grid.top());
    QVERIFY(placed.grid.bottom() < placed.clues.top());
    // Half a pixel of slack allows for rounding in the clue layout.
    QVERIFY2(placed.clues.bottom() <= area.bottom() + 0.5, qPrintable(QString::number(placed.clues.bottom())));
    // The grid spans the area's width within a pixel exactly when the row expects it.
    QCOMPARE(qAbs(placed.grid.width() - area.width()) < 1, fullWidth);
    // The grid stays square.
    QCOMPARE(qAbs(placed.grid.width() - placed.grid.height()) < 1, true);
    if (!fullWidth)
        QVERIFY(placed.grid.width() > area.width() / 2);
    // The clue type never goes below 7 points.
    QVERIFY(placed.cluePoints >= 7);
}

void GameTest::keyboardFocusStaysOnTheButtonPressed()
{
    VoziZavevGame* game = openGame();
    // The focus checks need a really active window, unlike openGame, which carries on without one.
    QVERIFY(QTest::qWaitForWindowActive(game));
    game->cmdNew->setFocus();
    QTest::keyClick(game->cmdNew, Qt::Key_Space);
    // Space presses the focused New, and the focus stays on it after the puzzle is remade.
    QCOMPARE(game->focusWidget(), game->cmdNew);
    // The space bar again makes another puzzle; it does not reach Quit.
    QTest::keyClick(game->focusWidget(), Qt::Key_Space);
    QVERIFY(game->isVisible());
    QCOMPARE(game->focusWidget(), game->cmdNew);

    // Printing hides the buttons for a moment: the clue list neither takes
    // the focus nor marks a line, on the page or after it.
    QTemporaryDir dir;
    // The save prompt answers with a path in a temporary folder, so printing completes without a
    // dialog.
    session->prompts->fileAnswers.enqueue(dir.filePath(QStringLiteral("puzzle.pdf")));
    game->cmdPrint->setFocus();
    QTest::keyClick(game->cmdPrint, Qt::Key_Space);
    // One save-file request was recorded.
    QCOMPARE(session->prompts->records.size(), 1);
    QCOMPARE(game->focusWidget(), game->cmdPrint);
    // −1 means no current row: the list took no line while the buttons were hidden.
    QCOMPARE(game->lstWords->currentRow(), -1);
    QVERIFY(game->lstWords->selectedItems().isEmpty());
}

void GameTest::newKeepsTheWordsOfItsActivation()
{
    VoziZavevGame* game = openGame();
    // Words deleted in the notebook meanwhile: New still plays the words
    // read when the window was opened or last came back from the notebook.
    QVERIFY(session->folder->exec(QStringLiteral("DELETE FROM Words")));
    // With the Words table empty, New still makes seven words from the words already read and
    // shows no message.
    game->cmdNew->click();
    QVERIFY(session->prompts->messages().isEmpty());
    QCOMPARE(game->wordsLeft(), 7);
    int tea = 0;
    for (int k = 1; k <= game->crossWords().size() && !tea; ++k) {
        if (game->crossWords()[k - 1].title == QLatin1String("TEA"))
            tea = k;
    }
    QVERIFY(tea > 0);
    findWord(game, tea);
    QCOMPARE(game->wordsLeft(), 6);
    QCOMPARE(session->speech->spoken.size(), 1);
    // Either spelling may be spoken, depending on which tea was picked.
    QVERIFY(session->speech->spoken.first() == QLatin1String("tea")
            || session->speech->spoken.first() == QLatin1String("tee"));
}

void GameTest::numbersTypedInTheOptionsWindow_data()
{
    QTest::addColumn<QString>("maxWords");
    QTest::addColumn<QString>("across");
    QTest::addColumn<int>("expectedWords");
    QTest::addColumn<int>("expectedColumns");
    // The options window writes the boxes as typed.
    QTest::newRow("plain") << "5" << "12" << 5 << 12;
    QTest::newRow("blanks around") << " 6 " << " 11" << 6 << 11;
    // Numbers too large for an int are clamped to 20 in both boxes.
    QTest::newRow("too large for a number") << "99999999999" << "99999999999" << 20 << 20;
    // 3.4 and 12.6 round to 3 and 13.
    QTest::newRow("fraction") << "3.4" << "12.6" << 3 << 13;
    // Text that is no number falls back to the defaults, 7 and 15.
    QTest::newRow("not a number") << "many" << "wide" << 7 << 15;
    // A negative count gives 0 words, and 9 across is raised to 10.
    QTest::newRow("out of range") << "-4" << "9" << 0 << 10;
}

void GameTest::numbersTypedInTheOptionsWindow()
{
    QFETCH(QString, maxWords);
    QFETCH(QString, across);
    QFETCH(int, expectedWords);
    QFETCH(int, expectedColumns);
    writeSetting(section, QStringLiteral("MaxWords"), maxWords);
    writeSetting(section, QStringLiteral("LettersAcross"), across);
    VoziZavevGame* game = openGame();
    QCOMPARE(game->settings().maxWords, expectedWords);
    QCOMPARE(game->settings().columns, expectedColumns);
    QCOMPARE(game->lbl->columns(), expectedColumns);
    // The notebook's hotlist has eight words.
    QCOMPARE(game->wordsLeft(), std::min(expectedWords, 8));
}

void GameTest::firstGameStartsWithoutTheFocus()
{
    // Where the desktop keeps the focus on the notebook, the game window is
    // shown but not activated.
    auto* game = new VoziZavevGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    session->game = game;
    // WA_DontShowOnScreen shows the window without drawing it on screen, so it is not activated
    // and the first puzzle must be made without activation.
    game->setAttribute(Qt::WA_DontShowOnScreen);
    game->show();
    // QTRY processes events until the puzzle is made, up to its default timeout.
    QTRY_VERIFY(!game->isCreating());
    QVERIFY(!game->isActiveWindow());
    QCOMPARE(game->wordsLeft(), 7);
    QCOMPARE(game->lbl->cellCount(), 225);
}

void GameTest::comingBackKeepsTheGameUnlessSomethingChanged()
{
    VoziZavevGame* game = openGame();
    // Activation is what this test is about, so platforms that never activate windows are skipped.
    if (!game->isActiveWindow())
        QSKIP("this platform does not activate windows");
    findWord(game, 1);
    QCOMPARE(game->wordsLeft(), 6);

    // A plain top-level widget is the other window the focus moves to and back from.
    QWidget notebook;
    const auto visitNotebook = [&] {
        notebook.show();
        notebook.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&notebook));
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game));
        // A short wait lets whatever the reactivation sets off run before the count is read.
        QTest::qWait(20);
    };
    // Nothing changed in the notebook: the puzzle in play stays, found word and all.
    visitNotebook();
    QCOMPARE(game->wordsLeft(), 6);

    // The options changed meanwhile: a new puzzle with them.
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("5"));
    visitNotebook();
    // The changed MaxWords gives a new five-word puzzle on return.
    QTRY_VERIFY(!game->isCreating());
    QCOMPARE(game->wordsLeft(), 5);
}

// The blanks of a word never break over two lines, however narrow the list;
// found, the word is filled in where its blanks were.
void GameTest::foundWordFilledInAtEveryWidth()
{
    writeSetting(section, QStringLiteral("ListExample"), QStringLiteral("True"));
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("8"));
    VoziZavevGame* game = openGame();
    const auto iceCreamEntry = [game] {
        for (int k = 1; k <= game->crossWords().size(); ++k) {
            if (game->crossWords()[k - 1].name == QLatin1String("ICE CREAM"))
                return k;
        }
        return 0;
    };
    // The blanks for ICE CREAM, without their outer spaces, must appear whole on a single list
    // line.
    const QString pattern = blankPattern(QStringLiteral("ICE CREAM")).trimmed();
    // Narrows the list from 340 to 120 pixels in steps of 10, 23 widths in all, making a new
    // puzzle at each.
    for (int width = 340; width >= 120; width -= 10) {
        game->lstWords->setFixedWidth(width);
        game->cmdNew->click();
        // Looked up again each time, since each new puzzle may give ICE CREAM another clue number.
        const int k = iceCreamEntry();
        QVERIFY(k > 0);
        bool onOneLine = false;
        // A line counts only when it belongs to the ICE CREAM entry and holds all its blanks.
        for (int row = 0; row < game->lstWords->count(); ++row)
            onOneLine = onOneLine || (wrappedItemData(game->lstWords, row) == k
                                      && game->lstWords->item(row)->text().contains(pattern));
        QVERIFY2(onOneLine, qPrintable(QStringLiteral("width %1").arg(width)));
    }
    const int k = iceCreamEntry();
    findWord(game, k);
    const QString after = entries(game->lstWords).last();
    QVERIFY2(after.startsWith(QString::number(k) + QLatin1Char(')')), qPrintable(after));
    // simplified turns the wider gap before the word into one space, so the check does not depend
    // on how the line broke.
    QVERIFY2(after.simplified().contains(QStringLiteral("Children love ICE CREAM in summer.")), qPrintable(after));
    QVERIFY2(!after.contains(QLatin1Char('_')), qPrintable(after));
}

// Every clue wraps at the list's width with its continuation lines under its
// text (not under its number), and keeps its word's blanks on one line
// unless they are wider than a line.
void GameTest::clueLinesWrapAtTheListWidth_data()
{
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("blanksOnOneLine");
    // %1 takes the word's blanks, with a double space before them.
    const QString sentence = QStringLiteral("On hot days in the middle of summer the children love  %1 after lunch and "
                                            "again before they go to bed at night.");
    QTest::newRow("example clue, wide list") << sentence.arg(blankPattern("ICE CREAM")) << "ICE CREAM" << 340 << true;
    QTest::newRow("example clue, narrow list") << sentence.arg(blankPattern("ICE CREAM")) << "ICE CREAM" << 160 << true;
    // The meaning clue's "____" runs are not the word's blank pattern, so no run is checked as one
    // piece.
    QTest::newRow("meaning clue") << "To ____: ____ing is fun for everybody who likes food and has a kitchen"
                                  << "COOK" << 200 << false;
    // Thirty W's make blanks wider than a 180-pixel line, so they may be split.
    QTest::newRow("blanks wider than a line")
        << "Say  " + blankPattern(QString(30, QLatin1Char('W'))) + " slowly." << QString(30, QLatin1Char('W')) << 180
        << false;
}

void GameTest::clueLinesWrapAtTheListWidth()
{
    QFETCH(QString, clue);
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, blanksOnOneLine);
    QListWidget list;
    list.resize(width, 300);
    // The number is padded like the list's own entries.
    const QString number = QStringLiteral("12)         ");
    WrapStyle style;
    // Continuation lines hang one character past the padded number, under the clue text.
    style.hangingIndent = static_cast<int>(number.size()) + 1;
    // The word's blank pattern is the run the wrapper keeps on one line where it fits.
    style.keepTogether = blankPattern(name);
    addWrappedText(number + clue, 12, &list, style);
    const QFontMetrics metrics(list.font());
    QStringList lines;
    // Every row but the last, which is the separator.
    for (int row = 0; row + 1 < list.count(); ++row)
        lines.append(list.item(row)->text());
    QCOMPARE(wrappedItemData(&list, list.count() - 1), 0);
    QVERIFY(lines.size() >= 2);
    // Usable width: the list width less both frame edges and a scroll bar.
    const int room = width - 2 * list.frameWidth() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Where the text starts on the first line: a leading space plus the padded number.
    const int textStart = metrics.horizontalAdvance(QLatin1Char(' ') + number);
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(metrics.horizontalAdvance(lines[i]) <= room, qPrintable(lines[i]));
        if (i == 0)
            continue;
        const QString indent = lines[i].left(lines[i].size() - lines[i].trimmed().size());
        // Blanks that fit a line only without the indent start under the
        // number instead of being split.
        const bool blanksFirst = lines[i].trimmed().startsWith(blankPattern(name).trimmed());
        // Each continuation line starts within one space of the text's start, unless that start
        // lies past half the room or the line opens with the blanks.
        QVERIFY2(std::abs(metrics.horizontalAdvance(indent) - textStart) <= space || textStart > room / 2
                     || blanksFirst,
                 qPrintable(QStringLiteral("line %1 starts at %2, the text at %3")
                                .arg(i)
                                .arg(metrics.horizontalAdvance(indent))
                                .arg(textStart)));
    }
    if (blanksOnOneLine) {
        const QString blanks = blankPattern(name).trimmed();
        bool whole = false;
        for (const QString& line : std::as_const(lines))
            whole = whole || line.contains(blanks);
        QVERIFY(whole);
    }
    // Nothing of the clue is lost or repeated.
    QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(number + clue).remove(QLatin1Char(' ')));
}

// A new puzzle's clue list starts at its first clue, wherever the last one
// was scrolled to.
void GameTest::newPuzzleShowsTheFirstClues()
{
    writeSetting(section, QStringLiteral("ListMeaning"), QStringLiteral("True"));
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("8"));
    VoziZavevGame* game = openGame();
    // 80 pixels tall, so the clues overflow and the list can scroll.
    game->lstWords->setFixedHeight(80);
    QScrollBar* bar = game->lstWords->verticalScrollBar();
    game->lstWords->scrollToBottom();
    QTRY_VERIFY(bar->value() > 0);
    game->cmdNew->click();
    // Lets any queued scrolling run before the bar is read.
    QTest::qWait(50);
    QCOMPARE(bar->value(), 0);
    // The first row's top is not above the viewport.
    QVERIFY(game->lstWords->visualItemRect(game->lstWords->item(0)).top() >= 0);
}

// The time runs out while the learner is dragging, and the message takes
// the mouse before the button comes up: the next puzzle's first drag works.
void GameTest::dragCutOffByTimeOut()
{
    VoziZavevGame* game = openGame();
    game->chkClock->setChecked(true);
    game->cmdNew->click();
    const QVector<int> cells = cellsOf(game, 1);
    QTest::mousePress(game->lbl, Qt::LeftButton, {}, centre(game, cells.first()));
    QTest::mouseMove(game->lbl, centre(game, cells.last()));
    // The drag is still held when time runs out.
    QVERIFY(highlightedCells(game) > 1);
    while (session->prompts->messages().isEmpty())
        game->Timer1_Timer();
    QCOMPARE(session->prompts->messages(), QStringList{"Time out!"});
    // The time-out clears the half-drawn line.
    QCOMPARE(highlightedCells(game), 0);

    // The cut-off drag's button never comes up, yet the next full drag still finds word 1 of the
    // new puzzle.
    findWord(game, 1);
    QCOMPARE(game->wordsLeft(), 6);
    QCOMPARE(highlightedCells(game), 0);
    for (int cell : cellsOf(game, 1))
        QCOMPARE(game->lbl->cell(cell).tag, QStringLiteral("Y"));
}

// Words the puzzle could not hide are named under the clue list, with why.
void GameTest::wordsNotHiddenAreNamed_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named"); // "" when every word is hidden
    // Twelve letters cannot fit a 10 by 10 grid in any direction.
    QTest::newRow("too long for the grid") << "INSERT INTO Words (wordnumber, topic, name, hotlist) VALUES"
                                              " (11, 'Kitchen', 'refrigerator', 1)"
                                           << "REFRIGERATOR, too long for this grid";
    // Word 10 is put on the hotlist, and its name has no letter from A to Z.
    QTest::newRow("no letter from A to Z") << "UPDATE Words SET hotlist = 1 WHERE wordnumber = 10"
                                           << "123, it has no letters from A to Z";
    // An empty change runs no SQL.
    QTest::newRow("every word hidden") << "" << "";
}

void GameTest::wordsNotHiddenAreNamed()
{
    QFETCH(QString, change);
    QFETCH(QString, named);
    if (!change.isEmpty())
        QVERIFY(session->folder->exec(change));
    // 20 words, so the limit does not cut the hotlist before the word in question.
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("20"));
    writeSetting(section, QStringLiteral("LettersAcross"), QStringLiteral("10"));
    writeSetting(section, QStringLiteral("LettersDown"), QStringLiteral("10"));
    VoziZavevGame* game = openGame();
    QLabel* note = game->lblNotHidden;
    if (named.isEmpty()) {
        QVERIFY(game->puzzle().leftOut.isEmpty());
        QVERIFY(!note->isVisible());
        return;
    }
    QCOMPARE(note->text(), QStringLiteral("not hidden: ") + named);
    QVERIFY(note->isVisible());
    // The note sits below the clue list and inside the window.
    QVERIFY(game->lstWords->geometry().bottom() < note->geometry().top());
    QVERIFY(note->geometry().bottom() < game->height());
    // The note speaks to the player, not to the page.
    const PuzzlePage page = game->printedPage();
    QVERIFY(!page.header.contains(QStringLiteral("not hidden")));
    for (const PuzzlePage::Clue& clue : page.clues)
        QVERIFY(!clue.text.contains(QStringLiteral("not hidden")));
    // The page lists every hidden word and no more.
    QCOMPARE(page.clues.size(), game->puzzle().words.size());
}

// The window opens at its usual size and can be made larger: the grid's
// cells and the clue side grow with it, everything stays inside, and the game
// plays on.
void GameTest::largerWindowLaysOutALargerGrid()
{
    VoziZavevGame* game = openGame();
    // The size the layout opens at.
    const QSize opened(VoziZavevLayout::windowWidth, VoziZavevLayout::windowHeight);
    QCOMPARE(game->size(), opened);
    QCOMPARE(game->lbl->cellSide(), LetterGrid::cellPixels);
    const int listHeight = game->lstWords->height();

    // Half as large again in both directions.
    game->resize(opened * 3 / 2);
    QCOMPARE(game->size(), opened * 3 / 2);
    // Cells grow with the window, allowing one pixel less for rounding.
    QVERIFY(game->lbl->cellSide() >= LetterGrid::cellPixels * 3 / 2 - 1);
    // The grid is exactly 15 cells square at the new cell side.
    QCOMPARE(game->lbl->size(), QSize(15, 15) * game->lbl->cellSide());
    for (QWidget* w : {static_cast<QWidget*>(game->lbl), static_cast<QWidget*>(game->lstWords),
                       static_cast<QWidget*>(game->chkClock), static_cast<QWidget*>(game->lblTime),
                       static_cast<QWidget*>(game->Label1)})
        QVERIFY2(game->rect().contains(w->geometry()), w->metaObject()->className());
    // The grid stays to the left of the clue list.
    QVERIFY(game->lbl->geometry().right() < game->lstWords->geometry().left());
    QVERIFY(game->lstWords->height() > listHeight);
    findWord(game, 1);
    QCOMPARE(game->wordsLeft(), 6);

    // Never smaller than it opens.
    game->resize(opened / 2);
    // A smaller size is refused: the window keeps its opening size as its least.
    QCOMPARE(game->size(), opened);
    QCOMPARE(game->lbl->cellSide(), LetterGrid::cellPixels);
}

// The clue lines are broken again whenever the window changes width: no line
// runs past the list, nothing of a clue is lost, and the list keeps its order
// (a found word last), its selected entry and its tooltips.
void GameTest::cluesRewrapWithTheWindow()
{
    // Examples long enough to take two or three lines in the list.
    QVERIFY(session->folder->exec(QStringLiteral(
        "UPDATE Words SET example = example || ' We said it again after lunch, and once more at night.'")));
    writeSetting(section, QStringLiteral("ListExample"), QStringLiteral("True"));
    VoziZavevGame* game = openGame();
    QListWidget* list = game->lstWords;
    const QSize opened = game->size();
    // Word 1 is found first, so its entry is last and the order can be checked after each resize.
    findWord(game, 1);
    // Every row of entry 2 is selected, and no other row.
    constexpr int chosen = 2;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(wrappedItemData(list, row) == chosen);

    // Each entry's number and its text without the blanks the wrap moves.
    const auto entries = [list] {
        QVector<QPair<int, QString>> result;
        for (int row = 0; row < list->count(); ++row) {
            const int k = wrappedItemData(list, row);
            if (k == 0)
                continue;
            // Consecutive rows with the same number form one entry, joined without spaces, so a
            // different wrap gives the same text.
            if (result.isEmpty() || result.last().first != k)
                result.append({k, QString()});
            result.last().second += list->item(row)->text().remove(QLatin1Char(' '));
        }
        return result;
    };
    const auto lines = [list] {
        QStringList result;
        for (int row = 0; row < list->count(); ++row)
            result.append(list->item(row)->text());
        return result;
    };
    const QVector<QPair<int, QString>> before = entries();
    const QStringList openedLines = lines();
    // The found entry, number 1, is last.
    QCOMPARE(before.last().first, 1);

    // Widens to 1.5 and 2 times, then returns to the opening size.
    for (const double stretch : {1.5, 2.0, 1.0}) {
        game->resize(opened * stretch);
        const QString at = QStringLiteral("at %1x").arg(stretch);
        const int room = list->width() - 2 * list->frameWidth()
                         - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const int k = wrappedItemData(list, row);
            QVERIFY2(metrics.horizontalAdvance(item->text()) <= room, qPrintable(at + QLatin1Char(' ') + item->text()));
            // The selection survives the rewrap, row by row.
            QCOMPARE(item->isSelected(), k == chosen);
            // Separator rows have no tooltip; text rows carry their clue's.
            QCOMPARE(item->toolTip(), k == 0 ? QString() : game->lblWord()[k - 1].toolTip);
        }
        QCOMPARE(entries(), before);
        // A wider list needs fewer lines.
        if (stretch > 1)
            QVERIFY2(list->count() < openedLines.size(), qPrintable(at));
    }
    // Back at the size it opened with, the lines are those it opened with.
    QCOMPARE(lines(), openedLines);
}

// With every direction forbidden there is nothing to make or print until the
// options allow a direction again.
void GameTest::newAndPrintWaitForADirection()
{
    setOnly(QString());
    VoziZavevGame* game = openGame();
    QCOMPARE(session->prompts->messages().size(), 1);
    QVERIFY(!game->cmdNew->isEnabled());
    QVERIFY(!game->cmdPrint->isEnabled());
    QVERIFY(game->cmdQuit->isEnabled());
    // New's tooltip says what to do.
    QVERIFY(game->cmdNew->toolTip().contains(QStringLiteral("Allow a direction")));
    QTest::mouseClick(game->cmdNew, Qt::LeftButton);
    // Clicking the disabled New shows no further message.
    QCOMPARE(session->prompts->messages().size(), 1);

    writeSetting(section, QStringLiteral("Down"), QStringLiteral("1"));
    // refreshIfChanged reads the settings again and, with Down now allowed, makes a puzzle.
    game->refreshIfChanged();
    QTRY_VERIFY(!game->isCreating());
    QVERIFY(game->cmdNew->isEnabled());
    QVERIFY(game->cmdPrint->isEnabled());
    QCOMPARE(game->cmdNew->toolTip(), QStringLiteral("Make a new puzzle"));
    QCOMPARE(game->wordsLeft(), 7);
    QCOMPARE(session->prompts->messages().size(), 1);
}

// The "Timed game" option sets whether a window starts against the clock.
void GameTest::timedGameOptionSetsTheClock_data()
{
    QTest::addColumn<QString>("startTimed");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Timed game on") << "1" << true << "0:36";
    QTest::newRow("Timed game off") << "0" << false << "Unlimited Time";
}

void GameTest::timedGameOptionSetsTheClock()
{
    QFETCH(QString, startTimed);
    QFETCH(bool, timed);
    QFETCH(QString, shown);
    writeSetting(section, QStringLiteral("StartTimed"), startTimed);
    VoziZavevGame* game = openGame();
    QCOMPARE(game->chkClock->isChecked(), timed);
    QCOMPARE(game->Timer1->isActive(), timed);
    QCOMPARE(game->lblTime->text(), shown);
    // The box still decides the next New.
    game->chkClock->setChecked(!timed);
    game->cmdNew->click();
    QCOMPARE(game->Timer1->isActive(), !timed);
}

// New, Print and Quit and the clock box show the game's pictures.
void GameTest::buttonsShowTheirPictures()
{
    VoziZavevGame* game = openGame();
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(game->cmdNew),
                                    static_cast<QAbstractButton*>(game->cmdPrint),
                                    static_cast<QAbstractButton*>(game->cmdQuit),
                                    static_cast<QAbstractButton*>(game->chkClock)}) {
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        // The icon must render at the button's icon size, not merely exist.
        QVERIFY(!button->icon().pixmap(button->iconSize()).isNull());
        // At least 20 pixels wide.
        QVERIFY(button->iconSize().width() >= 20);
    }
}

void GameTest::wordFoundByKeyboard_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<Qt::Key>("markKey");
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    int row = 0;
    for (const char* d : {"Right", "Left", "Up", "Down", "UpLeft", "DownLeft", "UpRight", "DownRight"}) {
        for (const bool backwards : {false, true}) {
            // The three mark keys take turns across the sixteen rows: Space, Return, Enter, Space
            // and so on.
            const Qt::Key key = keys[row++ % 3];
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, marked with %3")
                                         .arg(QLatin1String(d), backwards ? QStringLiteral("last letter first")
                                                                          : QStringLiteral("first letter first"),
                                              QKeySequence(key).toString())))
                << QString(d) << backwards << key;
        }
    }
}

void GameTest::wordFoundByKeyboard()
{
    QFETCH(QString, direction);
    QFETCH(bool, backwards);
    QFETCH(Qt::Key, markKey);
    setOnly(direction);
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("3"));
    QVERIFY(session->folder->exec(QStringLiteral("UPDATE Words SET hotlist = 0 WHERE wordnumber = 4")));
    VoziZavevGame* game = openGame();
    // Keys go to the focused widget, so the window must be active.
    QVERIFY(QTest::qWaitForWindowActive(game));
    QList<WordOutcome> outcomes;
    // Collects each wordOutcome signal the find emits.
    connect(game, &VoziZavevGame::wordOutcome, game, [&](const WordOutcome& outcome) { outcomes.append(outcome); });
    LetterGrid* grid = game->lbl;
    grid->setFocus(Qt::TabFocusReason);
    QVERIFY(grid->hasFocus());
    const QVector<int> cells = cellsOf(game, 2);
    const int from = backwards ? cells.last() : cells.first();
    const int to = backwards ? cells.first() : cells.last();

    cursorTo(game, from);
    QTest::keyClick(grid, markKey);
    // The first mark lights one cell.
    QCOMPARE(highlightedCells(game), 1);
    cursorTo(game, to);
    // The line stands as a drag would draw it.
    QCOMPARE(highlightedCells(game), static_cast<int>(cells.size()));
    QTest::keyClick(grid, markKey);

    QCOMPARE(game->wordsLeft(), 2);
    QCOMPARE(game->crossWords()[1].wordNumber, 0);
    for (int cell : cells) {
        QCOMPARE(grid->cell(cell).tag, QStringLiteral("Y"));
        QVERIFY(grid->cell(cell).bold);
    }
    QCOMPARE(highlightedCells(game), 0);
    // One Found outcome, naming the game and carrying the found word.
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes[0].kind, WordOutcome::Kind::Found);
    QCOMPARE(outcomes[0].game, QStringLiteral("VoziZavev"));
    QCOMPARE(outcomes[0].word.name.toUpper(), game->crossWords()[1].name);
    QCOMPARE(session->speech->spoken.size(), 1);
    // The cursor stays where the word ended, framed in the focus colour.
    QCOMPARE(grid->cursorCell(), to);
    const QImage shot = grid->grab().toImage();
    const QRect square = grid->cellRect(to);
    // The pixel one in from the cell's left edge, at half its height, has the Highlight colour of
    // the frame.
    QCOMPARE(shot.pixelColor(square.topLeft() + QPoint(1, square.height() / 2)),
             grid->palette().color(QPalette::Highlight));
}

void GameTest::keyboardLineTakenBackOrOffTheLine()
{
    VoziZavevGame* game = openGame();
    QVERIFY(QTest::qWaitForWindowActive(game));
    LetterGrid* grid = game->lbl;
    grid->setFocus(Qt::TabFocusReason);
    const QVector<int> cells = cellsOf(game, 1);

    // Escape while marking takes the line back and keeps the window open.
    cursorTo(game, cells.first());
    QTest::keyClick(grid, Qt::Key_Space);
    cursorTo(game, cells.last());
    QCOMPARE(highlightedCells(game), static_cast<int>(cells.size()));
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(game->isVisible());
    QCOMPARE(highlightedCells(game), 0);
    QCOMPARE(game->wordsLeft(), 7);

    // Marking the same cell twice finds nothing and leaves nothing drawn.
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(highlightedCells(game), 0);
    QCOMPARE(game->wordsLeft(), 7);

    // A mark that ends off every straight line finds nothing either.
    const int rows = grid->rows();
    // (1,1) to (2,3) is one across and two down: on no line, so the line is dropped.
    const int start = cellNumber(1, 1, rows);
    const int knight = cellNumber(2, 3, rows);
    markByKeyboard(game, start, knight);
    QCOMPARE(highlightedCells(game), 0);
    QCOMPARE(game->wordsLeft(), 7);

    // The mouse takes over from a line begun by keyboard.
    cursorTo(game, cells.first());
    // A keyboard mark is begun, then a mouse drag finds the word and ends the keyboard marking.
    QTest::keyClick(grid, Qt::Key_Space);
    findWord(game, 1);
    QCOMPARE(game->wordsLeft(), 6);
    QCOMPARE(highlightedCells(game), 0);
    QVERIFY(!grid->markingByKeyboard());

    // With no line marked, Escape closes the game.
    QTest::keyClick(grid, Qt::Key_Escape);
    QTRY_VERIFY(!session->game);
}

void GameTest::wholeGameWonByKeyboard()
{
    VoziZavevGame* game = openGame();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QList<WordOutcome> outcomes;
    connect(game, &VoziZavevGame::wordOutcome, game, [&](const WordOutcome& outcome) { outcomes.append(outcome); });
    // Tab from the window reaches the grid first.
    game->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(game, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), game->lbl);
    const int count = static_cast<int>(game->puzzle().words.size());
    for (int k = 1; k <= count; ++k) {
        const QVector<int> cells = cellsOf(game, k);
        // Odd clues are marked with Space, even ones with Return.
        markByKeyboard(game, cells.first(), cells.last(), k % 2 ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(session->prompts->messages(), QStringList{"You found all the words!"});
    // One outcome per word, each of kind Found.
    QCOMPARE(outcomes.size(), count);
    for (const WordOutcome& outcome : std::as_const(outcomes))
        QCOMPARE(outcome.kind, WordOutcome::Kind::Found);
    QCOMPARE(game->wordsLeft(), 7); // the next puzzle is in play
}

void GameTest::gridCellsSayTheirLetterAndPlace()
{
    VoziZavevGame* game = openGame();
    QVERIFY(QTest::qWaitForWindowActive(game));
    LetterGrid* grid = game->lbl;
    // The grid presents itself to assistive tools as a table.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(!table->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), grid->rows());
    QCOMPARE(cells->columnCount(), grid->columns());
    QCOMPARE(table->childCount(), grid->cellCount());
    // The first cell, an inner one at column 3 of row 2, and the last.
    for (const auto& [column, row] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{grid->columns(), grid->rows()}}) {
        // The table interface counts rows and columns from 0, while the grid counts from 1.
        QAccessibleInterface* cell = cells->cellAt(row - 1, column - 1);
        QVERIFY(cell);
        const int number = cellNumber(column, row, grid->rows());
        QCOMPARE(cell->text(QAccessible::Name), QString(grid->cell(number).letter));
        QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("row %1, column %2").arg(row).arg(column));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row - 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), column - 1);
        // Children run row by row: column 3 of row 2 in a 15-wide grid is index 1 × 15 + 2 = 17.
        QCOMPARE(table->indexOfChild(cell), (row - 1) * grid->columns() + column - 1);
        QCOMPARE(cell, table->child(table->indexOfChild(cell)));
    }

    // The cursor's cell is the focused one.
    grid->setFocus(Qt::TabFocusReason);
    // Home, Right and Down take the cursor from cell 1 to column 2 of row 2.
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->cursorCell(), cellNumber(2, 2, grid->rows()));
    QAccessibleInterface* now = table->focusChild();
    QVERIFY(now);
    QCOMPARE(now->text(QAccessible::Description), QStringLiteral("row 2, column 2"));
    QVERIFY(now->state().focused);

    // A found word's letters say so.
    findWord(game, 1);
    const int first = cellsOf(game, 1).first();
    // A found cell's description ends with ", found".
    QVERIFY(cells->cellAt(rowOfCell(first, grid->rows()) - 1, columnOfCell(first, grid->rows()) - 1)
                ->text(QAccessible::Description)
                .endsWith(QStringLiteral(", found")));
}
