// Saves pictures of the PicBlank window in the states worth looking at after a
// change to it: picblank_screenshots <folder>. Runs offscreen on a temporary
// program folder made from the PicBlank test notebook; message boxes are
// answered at once and not shown.

#include "app/core/MainProgram.h"
#include "app/core/TimeScale.h"
#include "app/core/iniFileAccess.h"
#include "games/picblank/picBlankGame.h"
#include "pictures/CoverPatterns.h"
#include "store/GameWords.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <cstdio>

namespace {

// Sets the hotlist flag for the named word alone and clears it for every other, through the SQL
// comparison. It also stores the pattern setting before the window exists. It then waits up to
// five seconds for guessing to be possible and the gauge to stop. A timeout is only printed, and
// the QPointer turns null if the window closes itself.
QPointer<picBlankGame> start(TestProgramFolder& folder, const QString& word, int pattern)
{
    folder.exec(QStringLiteral("UPDATE Words SET hotlist = (name = '%1')").arg(word));
    mainProgram().wordSource = 0;
    writeSetting(QStringLiteral("PicBlankDefaults"), QStringLiteral("Pattern"), QString::number(pattern));
    QPointer<picBlankGame> game = new picBlankGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    game->show();
    game->activateWindow();
    if (!QTest::qWaitFor([&] { return game && game->puzzle().guessActive() && !game->gaugeMoving(); }, 5000))
        std::printf("the game did not start on %s\n", qPrintable(word));
    return game;
}

// Sends the keys one at a time to the picture box, which has the keyboard, then waits for the
// gauge to settle so the shot shows its final height.
void type(picBlankGame* game, const QString& keys)
{
    for (QChar key : keys)
        QTest::keyClicks(game->findChild<QWidget*>(QStringLiteral("picHangman")), QString(key));
    if (!QTest::qWaitFor([&] { return !game->gaugeMoving(); }, 5000))
        std::printf("the gauge did not settle\n");
}

} // namespace

int main(int argc, char** argv)
{
    prepareScreenshotRun(GLOSSAROO_TEST_FIXTURES, GLOSSAROO_TEST_RESOURCES);
    QApplication app(argc, argv);
    applyScreenshotLook();
    const QString out = screenshotFolder(argc, argv);
    // Same time scale of 0 that tst_picblank runs at, outside its two animation tests.
    setTimeScale(0);

    TestProgramFolder folder(QStringLiteral("picblank.sql"));
    TestPrompts prompts;
    SpeechRecorder speech;
    bool ok = true;

    QPointer<picBlankGame> game = start(folder, QStringLiteral("ice cream"), coverSquares);
    ok &= saveScreenshot(game, out, QStringLiteral("picblank-start"));
    delete game;

    // Indexed by the pattern value itself, so the names must follow the order coverDots to
    // coverJigsaw, whose values run from 0.
    const QStringList patterns {"dots", "squares", "circles", "jigsaw"};
    for (int pattern = coverDots; pattern <= coverJigsaw; ++pattern) {
        game = start(folder, QStringLiteral("ice cream"), pattern);
        // On "ice cream", x, y and z are wrong and c is right, which gives the three wrong guesses
        // named in the files.
        type(game, QStringLiteral("xyzc"));
        ok &= saveScreenshot(game, out, QStringLiteral("picblank-3wrong-") + patterns[pattern]);
        // Made larger by the learner: the covers grow with the picture.
        game->resize(game->size() * 3 / 2);
        ok &= saveScreenshot(game, out, QStringLiteral("picblank-3wrong-larger-") + patterns[pattern]);
        delete game;
    }

    game = start(folder, QStringLiteral("tree"), coverCircles);
    // "tree" has none of a, b, c, d and f, so the fifth wrong guess loses.
    type(game, QStringLiteral("abcdf"));
    ok &= saveScreenshot(game, out, QStringLiteral("picblank-lost"));
    delete game;

    game = start(folder, QStringLiteral("colonel"), coverDots);
    // One wrong guess, x, then c, o, l, n and e complete "colonel" for the won picture.
    type(game, QStringLiteral("xcolne"));
    ok &= saveScreenshot(game, out, QStringLiteral("picblank-won"));
    delete game;

    // The longest example the notebook keeps (255 characters), around a long
    // word: the whole sentence has to stay readable below the picture.
    const QString longExample = QStringLiteral(
        "On our long summer holiday by the sea we played hide-and-seek among the old fishing boats, "
        "built sandcastles, ate far too much ice cream, swam every morning before breakfast and told "
        "stories on the beach until the stars came out over the quiet bay.");
    // The word is added with its hotlist flag cleared; start then sets the flag for it alone.
    folder.exec(QStringLiteral("INSERT INTO Words (wordnumber, topic, name, example, hotlist) "
                               "VALUES (90, 'Play', 'hide-and-seek', '%1', 0)").arg(longExample));
    game = start(folder, QStringLiteral("hide-and-seek"), coverSquares);
    ok &= saveScreenshot(game, out, QStringLiteral("picblank-long-example"));
    game->resize(game->size().width() * 2, game->size().height() * 2);
    ok &= saveScreenshot(game, out, QStringLiteral("picblank-long-example-larger"));
    delete game;

    // Every picture is tried even after a save fails. The exit code is 1 if any save returned
    // false.
    return ok ? 0 : 1;
}
