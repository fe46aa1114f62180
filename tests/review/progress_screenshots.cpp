// Saves the progress window in a light and a dark theme after two months of
// play on the shipped notebook (progress_screenshots <folder>).
#include "notebook/ProgressView.h"
#include "review/ProgressData.h"
#include "review/ReviewRecord.h"
#include "store/AccessADO.h"
#include "store/ReviewClock.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyleFactory>
#include <random>

namespace {

// 2026-10-01 09:00 UTC, the first day of play.
constexpr std::int64_t firstDay = 1790845200;
// Ten weeks of calendar days; the loop below skips every day where day % 9 == 4 (days 4, 13, 22,
// 31, 40, 49, 58 and 67), so 62 days get ratings.
constexpr int daysPlayed = 70;

// Only the roles set here change; every other role keeps the default of a freshly built QPalette.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2d, 0x31), base(0x1e, 0x1f, 0x22), text(0xe8, 0xe8, 0xe8);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3c, 0x41));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x88, 0x88, 0x88));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x88, 0x88, 0x88));
    return p;
}

// Lets the shown window lay itself out and show the rows added to it.
void settle()
{
    // Several passes, because one pass can post more events, such as layout and repaint.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    prepareScreenshotRun(GLOSSAROO_TEST_FIXTURES, GLOSSAROO_TEST_RESOURCES);
    QApplication app(argc, argv);
    applyScreenshotLook();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString out = screenshotFolder(argc, argv);

    TestProgramFolder folder(QString(), false);
    TestPrompts prompts;
    QFile content(qEnvironmentVariable("GLOSSAROO_RESOURCES") + QStringLiteral("/Db/content.sql"));
    // Exits with 1 if the content script can't be read, the notebook can't be built from it, or
    // the data can't be opened.
    if (!content.open(QIODevice::ReadOnly)
        || !TestProgramFolder::buildNotebook(folder.dbPath(), QString::fromUtf8(content.readAll())) || !DataOpen())
        return 1;

    // Ten weeks of play with a few days missed, twelve words a day: the due
    // ones first, then new ones, mostly remembered.
    QVector<int> words;
    // Ordering by number makes new words enter play in ascending word number.
    for (const QString& n : folder.rows(QStringLiteral("SELECT wordnumber FROM Words ORDER BY wordnumber")))
        words.append(n.toInt());
    FixedReviewClock clock(firstDay);
    setReviewClock(&clock);
    // Fixed seed, so every run gives the same ratings and the same pictures.
    std::mt19937 random(7);
    int nextNew = 0;
    for (int day = 0; day < daysPlayed; ++day) {
        clock.set(firstDay + day * secondsPerDay);
        if (day % 9 == 4)
            continue;
        QVector<int> today = dueWordNumbers(12);
        // Due words come first; new words only fill the rest of the day's twelve, until the word
        // list runs out.
        while (today.size() < 12 && nextNew < words.size())
            today.append(words[nextNew++]);
        for (int number : today) {
            const int roll = static_cast<int>(random() % 100);
            // roll 0–14 is Again, 15–24 Hard, 25–91 Good and 92–99 Easy; a roll of 37 gives Good.
            const Rating rating = roll < 15 ? Rating::Again : roll < 25 ? Rating::Hard : roll < 92 ? Rating::Good : Rating::Easy;
            // The game kind comes from the same roll, so 37 also gives GameKind(1).
            recordRating(number, rating, GameKind(roll % 4));
            clock.advance(90);
        }
    }
    // The view reads the clock at 8 hours after the last played day's start, which is later than
    // any rating that day.
    clock.set(firstDay + (daysPlayed - 1) * secondsPerDay + 8 * 3600);

    bool ok = true;
    {
        // The scope destroys this view before the palette changes.
        ProgressView view;
        view.resize(760, 900);
        view.show();
        settle();
        ok &= saveScreenshot(&view, out, QStringLiteral("progress-light"));
    }
    QApplication::setPalette(darkPalette());
    {
        ProgressView view;
        view.resize(760, 900);
        view.show();
        settle();
        ok &= saveScreenshot(&view, out, QStringLiteral("progress-dark"));
    }
    // Unsets the clock before the local clock it points to is destroyed.
    setReviewClock(nullptr);
    return ok ? 0 : 1;
}
