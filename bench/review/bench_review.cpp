// Learning record figures on a generated notebook of 30,000 words with a year
// of history (365 days, 50 ratings a day): the query for the words due for a
// game, recording one rating with the store's full sync, and reading and
// drawing the progress view. Each is a median of repeated runs.
#include "app/core/MainProgram.h"
#include "notebook/ProgressCharts.h"
#include "notebook/ProgressView.h"
#include "review/FsrsScheduler.h"
#include "review/ProgressData.h"
#include "store/ReviewClock.h"
#include "review/ReviewRecord.h"
#include "store/AccessADO.h"
#include "store/GameWords.h"
#include "store/ReviewTables.h"
#include "tests/support/LargeNotebook.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <sqlite3.h>
#include <vector>

namespace {

// Twenty-one runs, so the median is the eleventh sorted time, index 10.
constexpr int runs = 21;
constexpr int historyDays = 365;
constexpr int ratingsPerDay = 50;
// 2026-01-01 12:00 UTC: the first day of the generated history.
constexpr std::int64_t historyStart = 1767268800;

double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
}

// A roll from 0 to 99 gives Again 12 times in 100 (0–11), Hard 8 (12–19), Good 75 (20–94) and Easy
// 5 (95–99).
Rating drawRating(std::mt19937& random)
{
    const int roll = static_cast<int>(random() % 100);
    if (roll < 12)
        return Rating::Again;
    if (roll < 20)
        return Rating::Hard;
    if (roll < 95)
        return Rating::Good;
    return Rating::Easy;
}

// A year of play: each day the due words first (most overdue first), then
// new ones, 50 ratings in all, written straight into the record tables.
bool writeHistory(const QString& path)
{
    // Writes through its own sqlite3 connection, so main closes the program's connection before
    // calling this.
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    // All 365 × 50 = 18,250 log rows and the state rows go in one transaction. The result returned
    // is whether the final COMMIT succeeded.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* log = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO ReviewLog (wordnumber, game, rating, reviewedAt, phase, step, stability, "
                       "difficulty, due) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &log, nullptr);
    const FsrsScheduler scheduler;
    // A fixed seed, so every run of the bench builds the same history.
    std::mt19937 random(20261213);
    // Holds the latest state per word number. Because the map is ordered, ReviewState rows are
    // written in word-number order.
    std::map<int, MemoryState> states;
    const char* games[] = {"VoziZavev", "Memory", "PicBlank", "FillBlank"};
    // New words are taken in number order from 1, so a word is only rated once every lower number
    // has been.
    int nextNew = 1;
    for (int day = 0; day < historyDays; ++day) {
        const std::int64_t dayStart = historyStart + day * secondsPerDay;
        // Words due by the start of the day, paired with their due time. Sorting by due time, then
        // by number, puts the most overdue first.
        std::vector<std::pair<std::int64_t, int>> due;
        for (const auto& [number, state] : states)
            if (state.due <= dayStart)
                due.emplace_back(state.due, number);
        std::sort(due.begin(), due.end());
        for (int i = 0; i < ratingsPerDay; ++i) {
            // The first slots go to due words and the rest to new ones. With 30 due, slots 0–29
            // are reviews and 30–49 take the next 20 new words. With more than 50 due, the extra
            // ones wait for a later day.
            const int number = i < static_cast<int>(due.size()) ? due[static_cast<std::size_t>(i)].second : nextNew++;
            // Ratings are a minute apart, so slot 49 falls at dayStart + 2,940 seconds.
            const std::int64_t at = dayStart + i * 60;
            const Rating rating = drawRating(random);
            // For a new word, states[number] first adds a default MemoryState, which the scheduler
            // then reviews.
            const MemoryState after = scheduler.review(states[number], rating, at);
            states[number] = after;
            sqlite3_bind_int(log, 1, number);
            // The game rotates with the slot: slot 5 gives 5 % 4 = 1, Memory.
            sqlite3_bind_text(log, 2, games[i % 4], -1, SQLITE_STATIC);
            sqlite3_bind_int(log, 3, static_cast<int>(rating));
            sqlite3_bind_int64(log, 4, at);
            sqlite3_bind_int(log, 5, static_cast<int>(after.phase));
            sqlite3_bind_int(log, 6, after.step);
            sqlite3_bind_double(log, 7, after.stability);
            sqlite3_bind_double(log, 8, after.difficulty);
            sqlite3_bind_int64(log, 9, after.due);
            sqlite3_step(log);
            sqlite3_reset(log);
        }
    }
    sqlite3_finalize(log);
    // After the log, each rated word gets one ReviewState row holding its final state.
    sqlite3_stmt* state = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO ReviewState (wordnumber, phase, step, stability, difficulty, lastReview, due, "
                       "reps, lapses) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &state, nullptr);
    for (const auto& [number, s] : states) {
        sqlite3_bind_int(state, 1, number);
        sqlite3_bind_int(state, 2, static_cast<int>(s.phase));
        sqlite3_bind_int(state, 3, s.step);
        sqlite3_bind_double(state, 4, s.stability);
        sqlite3_bind_double(state, 5, s.difficulty);
        sqlite3_bind_int64(state, 6, s.lastReview);
        sqlite3_bind_int64(state, 7, s.due);
        sqlite3_bind_int(state, 8, s.reps);
        sqlite3_bind_int(state, 9, s.lapses);
        sqlite3_step(state);
        sqlite3_reset(state);
    }
    sqlite3_finalize(state);
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    std::printf("history.words_rated: %zu\n", states.size());
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // Offscreen is used only when no platform is set, so a chosen platform is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPrompts quiet; // a database message would otherwise wait for a click
    const auto folder = LargeNotebook::makeProgramFolder();
    if (!folder)
        return 1;
    const QString db = LargeNotebook::notebookIn(folder->path());
    // The first opening adds the record tables; the history goes in after.
    if (!DataOpen() || !reviewTablesReady())
        return 1;
    // The program's connection is closed while writeHistory writes through its own, then opened
    // again.
    closeDatabase();
    if (!writeHistory(db) || !DataOpen())
        return 1;

    // The clock stands one hour into the day after the last history day: historyStart + 365 ×
    // secondsPerDay + 3,600.
    FixedReviewClock clock(historyStart + historyDays * secondsPerDay + 3600);
    setReviewClock(&clock);
    std::printf("history.due_now: %d\n", countDueWords());

    // The full due-word load for a game, then just the first 20 due word numbers, are timed
    // separately.
    print("dueWords.median_ms", medianMs([] { loadGameWords(dueSource); }));
    print("dueWordsFirst20.median_ms", medianMs([] { dueWordNumbers(20); }));

    // Each rating on a word not yet rated, so every run writes a new state.
    int word = LargeNotebook::wordCount;
    // Twenty-one runs rate the top 21 word numbers, counting down from wordCount. At most 18,250
    // words, numbered from 1, were rated in the history, so none of these has a state yet.
    print("recordRating.median_ms", medianMs([&] { recordRating(word--, Rating::Good, GameKind::Memory); }));

    // Reading the progress data alone, without drawing.
    print("progressData.median_ms", medianMs([] { loadProgress(); }));
    // The charts take their preferred size, and the image matches it, so a render fills the image
    // exactly.
    ProgressCharts charts;
    charts.setData(loadProgress());
    charts.resize(charts.sizeHint());
    QImage image(charts.size(), QImage::Format_ARGB32_Premultiplied);
    // Draws the same data each run onto the reused image. The painter ends when the lambda
    // returns, so each run is a complete paint.
    print("progressDraw.median_ms", medianMs([&] {
        QPainter painter(&image);
        charts.render(&painter);
    }));
    // A refresh is the reload and the draw together, the sum of the two figures above as one path.
    print("progressViewRefresh.median_ms", medianMs([&] {
        charts.setData(loadProgress());
        QPainter painter(&image);
        charts.render(&painter);
    }));
    // The store stops using the clock before main returns, while the local clock still exists.
    setReviewClock(nullptr);
    closeDatabase();
    return 0;
}
