// Saves pictures of the Memory window in the states worth looking at after a
// change to it: memory_screenshots <folder>. Runs offscreen on a temporary
// program folder made from the Memory test notebook (nine animals); message
// boxes are answered at once and not shown; the clock is played by hand.

#include "app/core/MainProgram.h"
#include "app/core/TimeScale.h"
#include "app/core/iniFileAccess.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryRules.h"
#include "store/GameWords.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SpeechRecorder.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QPointer<MemoryGame> start(MatchType type)
{
    writeSetting(QStringLiteral("MemoryDefaults"), QStringLiteral("MatchType"), QString::number(int(type)));
    QPointer<MemoryGame> game = new MemoryGame(loadGameWords(mainProgram().wordSource).value_or(QVector<WordStruct>()));
    game->show();
    if (!QTest::qWaitFor([&] { return !game || game->findChild<QLabel*>(QStringLiteral("lblReady"))->isVisible(); }, 5000))
        qWarning("Memory did not get ready within 5 s; the picture shows it as it was");
    return game;
}

QWidget* face(MemoryGame* game, int tile)
{
    return game->findChild<QWidget*>(QStringLiteral("lblCard_%1").arg(tile));
}

QString text(MemoryGame* game, int tile)
{
    return game->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(tile))->text();
}

// Runs a wipe to its end at once (the clock is otherwise stopped).
void settle(MemoryGame* game)
{
    QTimer* wipe = game->findChild<QTimer*>(QStringLiteral("wipeTimer"));
    if (wipe->isActive())
        wipe->setInterval(0);
    if (!QTest::qWaitFor([&] { return !wipe->isActive(); }, 5000))
        qWarning("a tile wipe did not end within 5 s");
}

// Turns a tile and lets its wipe finish; a failed pair stays on show.
void click(MemoryGame* game, int tile)
{
    QTest::mouseClick(face(game, tile), Qt::LeftButton, {}, face(game, tile)->rect().center());
    settle(game);
}

// A small drawn picture for bear, as the Detail tab would have stored it.
void storeBearPicture(const TestProgramFolder& folder)
{
    QImage image(165, 110, QImage::Format_RGB888);
    image.fill(QColor(140, 200, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(120, 80, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(45, 30, 75, 70));
    p.drawEllipse(QRect(42, 18, 24, 24));
    p.drawEllipse(QRect(99, 18, 24, 24));
    p.setBrush(QColor(30, 20, 10));
    p.drawEllipse(QRect(66, 55, 8, 8));
    p.drawEllipse(QRect(91, 55, 8, 8));
    p.end();
    image.save(folder.imagePath() + QStringLiteral("/bear2.bmp"), "BMP");
}

} // namespace

int main(int argc, char** argv)
{
    prepareScreenshotRun(GLOSSAROO_TEST_FIXTURES, GLOSSAROO_TEST_RESOURCES);
    QApplication app(argc, argv);
    applyScreenshotLook();
    const QString out = screenshotFolder(argc, argv);
    setTimeScale(1000);

    TestProgramFolder folder(QStringLiteral("memory.sql"));
    storeBearPicture(folder);
    TestPrompts prompts;
    SpeechRecorder speech;
    bool ok = true;

    QPointer<MemoryGame> game = start(MatchType::Words);
    ok &= saveScreenshot(game, out, QStringLiteral("memory-1-preview-ready"));
    game->Timer3_Timer();
    game->Timer3_Timer();
    ok &= saveScreenshot(game, out, QStringLiteral("memory-2-preview-go"));
    // Remember the preview, as a learner does.
    const int pairs = 6;
    QStringList words;
    QStringList answers;
    for (int i = 0; i < pairs; ++i) {
        words.append(text(game, i));
        answers.append(text(game, pairs + i));
    }
    game->Timer3_Timer();
    ok &= saveScreenshot(game, out, QStringLiteral("memory-3-face-down"));
    click(game, 0);
    ok &= saveScreenshot(game, out, QStringLiteral("memory-4-one-tile-up"));
    const int wrong = pairs + (answers.indexOf(words.at(0)) + 1) % pairs;
    click(game, wrong);
    ok &= saveScreenshot(game, out, QStringLiteral("memory-5-failed-pair"));
    game->Timer1_Timer();
    settle(game);
    click(game, 1);
    click(game, pairs + static_cast<int>(answers.indexOf(words.at(1))));
    QTest::mouseMove(face(game, 2));
    ok &= saveScreenshot(game, out, QStringLiteral("memory-6-found-pair"));
    delete game;

    game = start(MatchType::Meanings);
    ok &= saveScreenshot(game, out, QStringLiteral("memory-7-meanings-preview"));
    // Made larger by the learner, wider than the board's proportions.
    game->resize(game->size().width() * 7 / 4, game->size().height() * 3 / 2);
    ok &= saveScreenshot(game, out, QStringLiteral("memory-9-meanings-larger"));
    delete game;

    game = start(MatchType::Pictures);
    ok &= saveScreenshot(game, out, QStringLiteral("memory-8-pictures-preview"));
    game->resize(game->size() * 3 / 2);
    ok &= saveScreenshot(game, out, QStringLiteral("memory-10-pictures-larger"));
    delete game;

    return ok ? 0 : 1;
}
