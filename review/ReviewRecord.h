#pragma once

#include "review/FsrsScheduler.h"
#include "review/OutcomeRating.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

// The learning record of the open notebook: each word's memory state, the
// log of its ratings, and the questions the program asks of them (which words
// are due, what a word's history is). Every result is written the moment a
// game reports it, in one transaction with its log line, so a crash loses at
// most the round in play.

// The text shown once per run when results cannot be written.
QString resultsNotSavedText();

// The memory state of a word; a word with no record, or a record that no
// rating can have produced, reads as new.
MemoryState readMemoryState(int wordNumber);

// Rates the word from what the game reports and writes the new state with its
// log line. A word that was not tested is left alone (true). When the
// notebook cannot be written the game goes on: the first failure of the run
// shows resultsNotSavedText(), the rest are silent; false then.
bool recordOutcome(int wordNumber, RatedOutcome outcome);
// The same with a rating given directly (benchmarks, tests).
bool recordRating(int wordNumber, Rating rating, GameKind game);

// Numbers of the words due at the review clock's now, most overdue first,
// at most limit of them (every one when limit < 0).
QVector<int> dueWordNumbers(int limit = -1);
int countDueWords();

// What the Detail tab shows about a word.
struct WordPractice
{
    std::optional<qint64> lastPractice; // seconds since the epoch
    int right = 0;
    int wrong = 0;
    std::optional<qint64> nextReview;
};
WordPractice readWordPractice(int wordNumber);
// The Detail tab's line about a word's practice, dates in local time:
// "Last practice: 12 Dec 2026   Right: 3   Wrong: 1   Next review: 15 Dec 2026",
// or "Not practised in a game yet".
QString wordPracticeText(const WordPractice& practice);

// Tests: forget that the warning was shown this run.
void resetResultWarning();

// Tells the windows that the record changed, so the progress view and the
// notebook follow without being asked.
class ReviewEvents : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void recordChanged();
};
ReviewEvents& reviewEvents();
