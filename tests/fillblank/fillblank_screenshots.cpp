// Saves pictures of the FillBlank window in the states worth looking at after
// a change to it: fillblank_screenshots <folder>. Runs offscreen on a
// temporary program folder made from the FillBlank test notebook; message
// boxes are answered at once and not shown; the clock is played by hand.

#include "app/core/MainProgram.h"
#include "app/core/TimeScale.h"
#include "app/core/iniFileAccess.h"
#include "games/fillblank/FillBlankGame.h"
#include "store/GameWords.h"
#include "store/TopicStruct.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <cstdio>

namespace {

// Makes topic the only and current topic, builds the game from the words of word source 1 and
// shows it. It then waits up to 5 s for lblReady to appear. The window is returned even if it
// never got ready; the QPointer reads null if the window deleted itself meanwhile.
QPointer<FillBlankGame> start(const QString& topic)
{
    TopicStruct t;
    t.setName(topic);
    mainProgram().topics = {t};
    mainProgram().currentTopic = 0;
    mainProgram().wordSource = 1;
    // If loadGameWords yields nothing, the game is given an empty word list instead of failing
    // here.
    QPointer<FillBlankGame> game = new FillBlankGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    game->show();
    // The !game check comes first, so lblReady is never looked up on a window that has already
    // been deleted.
    if (!QTest::qWaitFor([&] { return !game || game->findChild<QLabel*>(QStringLiteral("lblReady"))->isVisible(); }, 5000))
        qWarning("FillBlank did not get ready within 5 s; the picture shows it as it was");
    return game;
}

// Each call stands for one firing of timer, so a state is reached without waiting on real time; a
// count of 0 does nothing.
void ticks(FillBlankGame* game, void (FillBlankGame::*timer)(), int count)
{
    for (int i = 0; i < count; ++i)
        (game->*timer)();
}

void type(FillBlankGame* game, const QString& text, bool enter)
{
    // The field is cleared first so the new text replaces what an earlier try left there. With
    // enter false, a half-typed guess can be pictured without being tried.
    auto* box = game->findChild<QLineEdit*>(QStringLiteral("txtGuess"));
    box->clear();
    QTest::keyClicks(box, text);
    if (enter)
        QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

int main(int argc, char** argv)
{
    prepareScreenshotRun(GLOSSAROO_TEST_FIXTURES, GLOSSAROO_TEST_RESOURCES);
    QApplication app(argc, argv);
    applyScreenshotLook();
    const QString out = screenshotFolder(argc, argv);
    // No timer fires by itself: every state is reached by playing the clock.
    setTimeScale(1000);

    TestProgramFolder folder(QStringLiteral("fillblank.sql"));
    folder.exec(QStringLiteral(
        "INSERT INTO Words (wordnumber, topic, name, example, hotlist) VALUES (20, 'Long', 'hide-and-seek', "
        "'On rainy afternoons the children played hide-and-seek all over the old house, and nobody ever "
        "found the little cupboard under the stairs.', 0)"));
    // Gives the score labels stored counts to show instead of zeros.
    writeSetting(QStringLiteral("FillBlankDefaults"), QStringLiteral("GamesWon"), QStringLiteral("12"));
    writeSetting(QStringLiteral("FillBlankDefaults"), QStringLiteral("GamesLost"), QStringLiteral("5"));
    TestPrompts prompts;
    SpeechRecorder speech;
    // Every save result is folded into ok: one failed picture makes the exit code 1, but the later
    // pictures are still taken.
    bool ok = true;

    QPointer<FillBlankGame> game = start(QStringLiteral("Shop"));
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-1-ready"));
    ticks(game, &FillBlankGame::Timer2_Timer, 1);
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-2-set"));
    ticks(game, &FillBlankGame::Timer2_Timer, 1);
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-3-go"));
    // The third Timer2 tick ends the stop light and shows the sentence; the three Timer1 ticks
    // then take three seconds off the countdown.
    ticks(game, &FillBlankGame::Timer2_Timer, 1);
    ticks(game, &FillBlankGame::Timer1_Timer, 3);
    type(game, QStringLiteral("ca"), false);
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-4-guessing-timed"));
    // "cat" is wrong for cart, so the picture shows the state after a failed try, with the field
    // keeping "ca".
    type(game, QStringLiteral("cat"), true);
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-5-try-again"));
    // Deleting each window before the next start keeps only one game window open at a time.
    delete game;

    // With TimedGame 0 the next window is untimed, so three Timer2 ticks bring up the long
    // sentence with no countdown running.
    writeSetting(QStringLiteral("FillBlankDefaults"), QStringLiteral("TimedGame"), QStringLiteral("0"));
    game = start(QStringLiteral("Long"));
    ticks(game, &FillBlankGame::Timer2_Timer, 3);
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-6-long-sentence-untimed"));
    // Made larger by the learner, wider than the layout's proportions.
    game->resize(game->size().width() * 2, game->size().height() * 3 / 2);
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-8-long-sentence-larger"));
    delete game;

    // The longest word the notebook takes, 50 letters.
    const QString longest = QStringLiteral("supercalifragilisticexpialidociousantidisestablish");
    // The Longest topic and its word are added only now, so the two earlier windows never drew
    // them.
    folder.exec(QStringLiteral("INSERT INTO Topics (topicName) VALUES ('Longest');"
                               "INSERT INTO Words (wordnumber, topic, name, example, hotlist) VALUES (21, 'Longest', "
                               "'%1', 'Mary Poppins sang %1 to the children.', 0)")
                    .arg(longest));
    game = start(QStringLiteral("Longest"));
    ticks(game, &FillBlankGame::Timer2_Timer, 3);
    ok &= saveScreenshot(game, out, QStringLiteral("fillblank-7-fifty-letter-word"));
    delete game;

    // Returns 1 if any picture failed to save, else 0.
    return ok ? 0 : 1;
}
