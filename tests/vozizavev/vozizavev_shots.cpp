// Saves the screenshots of the VoziZavev window: vozizavev_shots <folder>.
// Runs on a temporary program folder made from the VoziZavev test notebook.

#include "app/core/MainProgram.h"
#include "app/core/iniFileAccess.h"
#include "games/vozizavev/GridGeometry.h"
#include "games/vozizavev/LetterGrid.h"
#include "games/vozizavev/VoziZavevGame.h"
#include "store/GameWords.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

namespace {

// Gives the pixel centre of a board cell, so a simulated mouse lands inside that letter.
QPoint centre(VoziZavevGame* game, int cell)
{
    return game->lbl->cellRect(cell).center();
}

// Presses on one cell and moves to another. With release false the button stays down, so the line
// is still being drawn when the next screenshot is taken.
void drag(VoziZavevGame* game, int from, int to, bool release)
{
    QTest::mousePress(game->lbl, Qt::LeftButton, {}, centre(game, from));
    QTest::mouseMove(game->lbl, centre(game, to));
    if (release)
        QTest::mouseRelease(game->lbl, Qt::LeftButton, {}, centre(game, to));
}

} // namespace

int main(int argc, char** argv)
{
    // Points the program at the source tree's fixtures and resources unless the caller already set
    // them. This happens before QApplication is built.
    if (!qEnvironmentVariableIsSet("GLOSSAROO_FIXTURES"))
        qputenv("GLOSSAROO_FIXTURES", GLOSSAROO_SOURCE_FIXTURES);
    if (!qEnvironmentVariableIsSet("GLOSSAROO_RESOURCES"))
        qputenv("GLOSSAROO_RESOURCES", GLOSSAROO_SOURCE_RESOURCES);
    QApplication app(argc, argv);
    applyScreenshotLook();
    const QStringList args = QCoreApplication::arguments();
    // The output folder comes from the first argument, or vozizavev-shots if there is none. mkpath
    // creates it, along with any missing parents.
    const QDir out(args.size() > 1 ? args[1] : QStringLiteral("vozizavev-shots"));
    QDir().mkpath(out.path());
    // Without a valid program folder made from vozizavev.sql there are no words to play, so the
    // run stops with exit code 1.
    TestProgramFolder folder(QStringLiteral("vozizavev.sql"));
    if (!folder.isValid())
        return 1;
    // Stands in for the program's prompts. Its fileAnswers queue later supplies the file name that
    // Print asks for.
    TestPrompts prompts;
    VoziZavevGame::setPrinterLookup([] { return QString(); });
    writeSetting(QStringLiteral("VoziZavevDefaults"), QStringLiteral("ListExample"), QStringLiteral("True"));
    QTextStream log(stdout);

    // The game is built from the notebook's words. If loading returns nothing, it is given an
    // empty list.
    auto* game = new VoziZavevGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    game->show();
    game->Form_Activate();
    QTest::qWait(100);

    // Grabs the whole window into the named file and prints the path, so the caller can collect
    // the files.
    const auto save = [&](const QString& name) {
        const QString file = out.filePath(name);
        game->grab().save(file);
        log << file << '\n';
    };

    // The first shot is taken with setCreatingView(false). It is switched back to true before the
    // drags below.
    game->setCreatingView(false);
    QTest::qWait(50);
    save(QStringLiteral("vozizavev-1-creating.png"));
    game->setCreatingView(true);

    // Cells of the k-th puzzle word, counted from 1. words[k - 1] turns the 1-based number into
    // the vector index.
    const auto cells = [&](int k) { return game->puzzle().words[k - 1].cells(game->puzzle().rows); };
    drag(game, cells(1).first(), cells(1).last(), true);
    // The second word is dragged from its last letter back to its first, so the shot also shows a
    // word found backwards.
    drag(game, cells(2).last(), cells(2).first(), true);
    const QVector<int> third = cells(3);
    // The third word is dragged only half-way and held. The press is released after the shot, so
    // no button is left down for the keyboard part.
    drag(game, third.first(), third[third.size() / 2], false);
    QTest::qWait(50);
    save(QStringLiteral("vozizavev-2-play-two-found-dragging.png"));
    QTest::mouseRelease(game->lbl, Qt::LeftButton, {}, centre(game, third[third.size() / 2]));

    // From the keyboard: the cursor framed on a cell, a line marked from the
    // fourth word's first letter to the cursor.
    game->activateWindow();
    // If activation fails, the shots are still taken. Only a note is logged, because the cursor
    // frame may then be missing.
    if (!QTest::qWaitForWindowActive(game))
        log << "the window was not activated; the cursor may show without its frame\n";
    game->lbl->setFocus(Qt::TabFocusReason);
    const QVector<int> fourth = cells(4);
    const int rows = game->lbl->rows();
    // Walks the keyboard cursor to a cell one arrow key at a time: first along the columns, then
    // along the rows. For example, from column 2 to column 5 it presses Right three times.
    const auto cursorTo = [&](int cell) {
        const int column = vozizavev::columnOfCell(cell, rows);
        const int row = vozizavev::rowOfCell(cell, rows);
        while (vozizavev::columnOfCell(game->lbl->cursorCell(), rows) != column)
            QTest::keyClick(game->lbl, vozizavev::columnOfCell(game->lbl->cursorCell(), rows) < column ? Qt::Key_Right
                                                                                                   : Qt::Key_Left);
        while (vozizavev::rowOfCell(game->lbl->cursorCell(), rows) != row)
            QTest::keyClick(game->lbl, vozizavev::rowOfCell(game->lbl->cursorCell(), rows) < row ? Qt::Key_Down
                                                                                             : Qt::Key_Up);
    };
    cursorTo(fourth.first());
    // Space at the fourth word's first letter starts a marked line. Moving to the letter before
    // its last leaves the line unfinished in the shot.
    QTest::keyClick(game->lbl, Qt::Key_Space);
    cursorTo(fourth[fourth.size() - 2]);
    QTest::qWait(50);
    save(QStringLiteral("vozizavev-2b-keyboard-marking.png"));
    // Escape drops the marked line before the shot of the cursor alone.
    QTest::keyClick(game->lbl, Qt::Key_Escape);
    cursorTo(fourth.last());
    QTest::qWait(50);
    save(QStringLiteral("vozizavev-2c-keyboard-cursor.png"));

    // The PDF path is queued as the answer to the file prompt that the Print button raises, so the
    // printout lands in the output folder.
    const QString pdf = out.filePath(QStringLiteral("vozizavev-3-printed.pdf"));
    prompts.fileAnswers.enqueue(pdf);
    game->cmdPrint->click();
    log << pdf << '\n';
    const QString page = out.filePath(QStringLiteral("vozizavev-3-printed-page.png"));
    game->pageImage().save(page);
    log << page << '\n';
    game->close();
    // The window is closed and deleted before the next game is built from the changed settings.
    delete game;

    // A 10 x 10 grid with a word too long for it: the note under the clues.
    const QString section = QStringLiteral("VoziZavevDefaults");
    // Adds the 12-letter 'refrigerator', which cannot fit a 10-letter grid, and gives 'ice cream'
    // a long example. This fills the clue list for the next shots.
    folder.exec(QStringLiteral("INSERT INTO Words (wordnumber, topic, name, meaning, example, hotlist) VALUES"
                               " (11, 'Kitchen', 'refrigerator', 'it keeps food cold', 'The milk is in the refrigerator.', 1);"
                               "UPDATE Words SET example = 'On hot afternoons the children love ice cream with "
                               "strawberries, and they always ask for more before dinner.' WHERE name = 'ice cream'"));
    // These settings are written before the new game is constructed: a 10 x 10 grid, up to 20
    // words, and a timed start.
    writeSetting(section, QStringLiteral("LettersAcross"), QStringLiteral("10"));
    writeSetting(section, QStringLiteral("LettersDown"), QStringLiteral("10"));
    writeSetting(section, QStringLiteral("MaxWords"), QStringLiteral("20"));
    writeSetting(section, QStringLiteral("StartTimed"), QStringLiteral("1"));
    game = new VoziZavevGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    game->show();
    game->Form_Activate();
    QTest::qWait(100);
    save(QStringLiteral("vozizavev-4-not-hidden-timed.png"));
    // Made larger: the clues are broken again to the wider list.
    game->resize(game->size() * 3 / 2);
    QTest::qWait(50);
    save(QStringLiteral("vozizavev-4b-not-hidden-larger.png"));
    game->close();
    delete game;

    // Every direction forbidden: New and Print wait for one.
    for (const char* key : {"Up", "UpRight", "Right", "DownRight", "Down", "DownLeft", "Left", "UpLeft"})
        writeSetting(section, QLatin1String(key), QStringLiteral("0"));
    game = new VoziZavevGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    game->show();
    game->Form_Activate();
    QTest::qWait(100);
    save(QStringLiteral("vozizavev-5-no-direction.png"));
    game->close();
    delete game;
    return 0;
}
