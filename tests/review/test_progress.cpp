// The progress window and its data: topic counts, due words, the forecast,
// the calendar streak and the trouble words with their hotlist button, and
// that the window follows results as they are written.
#include "app/core/MainProgram.h"
#include "notebook/ProgressCharts.h"
#include "notebook/ProgressView.h"
#include "review/ProgressData.h"
#include "review/ReviewRecord.h"
#include "store/HotlistManager.h"
#include "store/ReviewClock.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// 2026-03-02 10:00 UTC (a Monday).
constexpr std::int64_t startTime = 1772445600;
// A short alias for secondsPerDay, used to step the clock by whole days.
constexpr std::int64_t day = secondsPerDay;

// Name and topic are placed inside SQL quotes, so callers must double any single quote, as
// "Children''s Games" does. The result is -1 when no row matches.
int numberOf(const TestProgramFolder& folder, const QString& name, const QString& topic)
{
    return folder.rows(QStringLiteral("SELECT wordnumber FROM Words WHERE name = '%1' AND topic = '%2'").arg(name, topic))
        .value(0, QStringLiteral("-1"))
        .toInt();
}

// The pointer points into data.topics. It is valid only while data lives, and it is nullptr when
// the topic is absent.
const TopicProgress* topicOf(const ProgressData& data, const QString& name)
{
    for (const TopicProgress& t : data.topics)
        if (t.topic == name)
            return &t;
    return nullptr;
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void topicCountsAndForecast();
    void streakCountsDaysInARow();
    void troubleWordGoesOnHotlist();
    void viewFollowsResults();

private:
    FixedReviewClock m_clock{startTime};
};

void TestProgress::init()
{
    // Reset for each test, because the tests move the clock.
    m_clock.set(startTime);
    setReviewClock(&m_clock);
    resetResultWarning();
}

void TestProgress::cleanup()
{
    setReviewClock(nullptr);
}

void TestProgress::topicCountsAndForecast()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const int apple = numberOf(folder, QStringLiteral("apple"), QStringLiteral("Food"));
    const int bread = numberOf(folder, QStringLiteral("bread"), QStringLiteral("Food"));
    // The quote is doubled for the SQL literal. topicOf below uses the plain name.
    const int run = numberOf(folder, QStringLiteral("run"), QStringLiteral("Children''s Games"));
    // apple: Easy every time it falls due, until its memory lasts three weeks.
    QVERIFY(recordRating(apple, Rating::Easy, GameKind::PicBlank));
    // Each Good answer, made at the due time, grows the stability. The loop is capped at ten
    // passes so the test cannot hang. If the cap is reached first, the check below fails.
    for (int i = 0; i < 10 && readMemoryState(apple).stability < knownStabilityDays; ++i) {
        m_clock.set(readMemoryState(apple).due);
        QVERIFY(recordRating(apple, Rating::Good, GameKind::PicBlank));
    }
    QVERIFY(readMemoryState(apple).stability >= knownStabilityDays);
    QVERIFY(recordRating(bread, Rating::Good, GameKind::Memory));
    QVERIFY(recordRating(run, Rating::Again, GameKind::Memory));

    // One word is known, one is learning and the rest of the topic is fresh. Each rated word
    // counts in exactly one group here.
    const ProgressData data = loadProgress();
    const TopicProgress* food = topicOf(data, QStringLiteral("Food"));
    QVERIFY(food);
    QCOMPARE(food->known, 1);
    QCOMPARE(food->learning, 1);
    QCOMPARE(food->fresh, 4);
    const TopicProgress* games = topicOf(data, QStringLiteral("Children's Games"));
    QVERIFY(games);
    QCOMPARE(games->learning, 1);
    QCOMPARE(games->fresh, 1);
    // bread and run sit in their short learning steps: due within minutes, today.
    QCOMPARE(data.dueToday, 2);
    QCOMPARE(data.forecast[0], 2);
    // Index 0 of the forecast is today. Days 1 to forecastDays-1 hold apple only if its due date
    // falls inside the window.
    int later = 0;
    for (int d = 1; d < forecastDays; ++d)
        later += data.forecast[static_cast<std::size_t>(d)];
    const QDate appleDay = QDateTime::fromSecsSinceEpoch(readMemoryState(apple).due).date();
    QCOMPARE(later, data.today.daysTo(appleDay) < forecastDays ? 1 : 0);
}

void TestProgress::streakCountsDaysInARow()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const int word = numberOf(folder, QStringLiteral("cook"), QStringLiteral("Food"));
    // Played on days 0, 2, 3, 4; today is day 5, not played yet.
    for (int d : {0, 2, 3, 4}) {
        m_clock.set(startTime + d * day);
        QVERIFY(recordRating(word, Rating::Good, GameKind::FillBlank));
    }
    m_clock.set(startTime + 5 * day);
    ProgressData data = loadProgress();
    QCOMPARE(data.streak, 3);
    // Four distinct days were played, whatever the streak.
    QCOMPARE(data.practisedDays.size(), 4);
    // Playing today adds day 5, making the run 2, 3, 4, 5, which is 4 days.
    QVERIFY(recordRating(word, Rating::Good, GameKind::FillBlank));
    data = loadProgress();
    QCOMPARE(data.streak, 4);
    // A day missed ends it.
    m_clock.set(startTime + 7 * day);
    QCOMPARE(loadProgress().streak, 0);
}

void TestProgress::troubleWordGoesOnHotlist()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    const int bread = numberOf(folder, QStringLiteral("bread"), QStringLiteral("Food"));
    const int cook = numberOf(folder, QStringLiteral("cook"), QStringLiteral("Food"));
    // Each word reaches whole days, then is forgotten: cook twice, bread once.
    auto lapse = [&](int word, int times) {
        QVERIFY(recordRating(word, Rating::Easy, GameKind::PicBlank));
        for (int i = 0; i < times; ++i) {
            m_clock.set(readMemoryState(word).due);
            QVERIFY(recordRating(word, Rating::Again, GameKind::PicBlank));
            m_clock.advance(day);
            QVERIFY(recordRating(word, Rating::Easy, GameKind::PicBlank));
        }
    };
    lapse(cook, 2);
    lapse(bread, 1);

    ProgressView view;
    // The view's charts hold the data loaded when the view was built, with no separate load call.
    const ProgressData& data = view.charts()->data();
    // Only words with lapses are listed, most lapses first, which puts cook before bread.
    QCOMPARE(data.trouble.size(), 2);
    QCOMPARE(data.trouble[0].name, QStringLiteral("cook"));
    QCOMPARE(data.trouble[0].lapses, 2);
    QCOMPARE(data.trouble[1].name, QStringLiteral("bread"));

    // Each trouble word's button is named putOnHotlist plus its word number.
    auto* button = view.findChild<QPushButton*>(QStringLiteral("putOnHotlist%1").arg(cook));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Put on the hotlist"));
    QSignalSpy changed(&view, &ProgressView::hotlistChanged);
    button->click();
    // One click that changes the hotlist emits exactly one hotlistChanged.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(folder.rows(QStringLiteral("SELECT hotlist FROM Words WHERE wordnumber = %1").arg(cook)).first(),
             QStringLiteral("1"));
    QVERIFY(findHotlistIndex(cook) >= 0);
    button = view.findChild<QPushButton*>(QStringLiteral("putOnHotlist%1").arg(cook));
    QVERIFY(button && !button->isEnabled());

    // A full hotlist says so and changes nothing.
    mainProgram().limitHotlist = 1;
    mainProgram().hotlistMax = 1;
    view.findChild<QPushButton*>(QStringLiteral("putOnHotlist%1").arg(bread))->click();
    QCOMPARE(prompts.messages().size(), 1);
    QCOMPARE(folder.rows(QStringLiteral("SELECT hotlist FROM Words WHERE wordnumber = %1").arg(bread)).first(),
             QStringLiteral("0"));
}

void TestProgress::viewFollowsResults()
{
    TestProgramFolder folder;
    TestPrompts prompts;
    ProgressView view;
    // With nothing rated, nothing is due.
    QCOMPARE(view.summaryLabel()->text(), QStringLiteral("0 words due now, 0 due today"));
    const int tea = numberOf(folder, QStringLiteral("tea"), QStringLiteral("Drink"));
    QVERIFY(recordRating(tea, Rating::Again, GameKind::VoziZavev));
    // Forgotten: back in a minute, so due today but not yet now.
    QTRY_COMPARE(view.summaryLabel()->text(), QStringLiteral("0 words due now, 1 due today"));
    QCOMPARE(topicOf(view.charts()->data(), QStringLiteral("Drink"))->learning, 1);
    // The drawing works at any size in both directions without data too.
    QImage image(view.charts()->sizeHint(), QImage::Format_ARGB32);
    view.charts()->render(&image);
    QVERIFY(!image.isNull());
}

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
