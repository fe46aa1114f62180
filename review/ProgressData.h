#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

// What the progress view shows, read from the learning record in a few
// grouped queries: how far each topic's words have come, what falls due over
// the next 30 days, the days practised, and the words forgotten most often.

// A word counts as known once its memory lasts three weeks.
inline constexpr double knownStabilityDays = 21.0;
inline constexpr int forecastDays = 30;
inline constexpr int troubleWordCount = 10;
// How far back the calendar and the streak look.
inline constexpr int calendarDays = 26 * 7;

struct TopicProgress
{
    QString topic;
    int fresh = 0;    // never rated
    int learning = 0; // rated, not yet known
    int known = 0;
    int total() const { return fresh + learning + known; }
};

struct TroubleWord
{
    int wordNumber = 0;
    QString name;
    QString topic;
    int lapses = 0;
    bool onHotlist = false;
};

struct ProgressData
{
    QVector<TopicProgress> topics;
    int dueNow = 0;
    int dueToday = 0; // due before midnight, overdue ones included
    // Words falling due on each of the next days; day 0 is today with
    // everything overdue.
    std::array<int, forecastDays> forecast{};
    QDate today;
    QVector<QDate> practisedDays; // ascending, within calendarDays of today
    int streak = 0;               // days in a row up to today (or yesterday)
    QVector<TroubleWord> trouble;
};

// Reads everything at the review clock's now, days in local time.
ProgressData loadProgress();

// Puts a word on the hotlist from the progress view; false with a message
// when the hotlist is full, or when the database refused.
bool putWordOnHotlist(int wordNumber);
