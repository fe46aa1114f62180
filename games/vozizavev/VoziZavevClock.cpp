/*
 * Keeps the per-word time allowance and counts down a single puzzle. startPuzzle applies whatever
 * change the last game earned and then sets the time. Each tick takes off one second and reports
 * urgency and speech. judgeWin, or a tick that reaches 0, sets the flag that the next startPuzzle
 * reads. reset goes back to the starting allowance and clears both flags.
 */
#include "games/vozizavev/VoziZavevClock.h"

#include <algorithm>

namespace {

// Seconds per word added or removed when a previous game earned a change.
constexpr int timeAdjustment = 10;
// However often the learner wins with time to spare, each word keeps at
// least this many seconds.
constexpr int leastSecondsPerWord = 5;
constexpr int oneMinute = 60;
constexpr int halfMinute = 30;
constexpr int lastSeconds = 10;
constexpr int tooEasyFrom = 31;
constexpr int tooEasyTo = 9999;
constexpr int nearMissFrom = 11;
constexpr int nearMissTo = 30;

} // namespace

void VoziZavevClock::reset()
{
    m_secondsPerWord = startingSecondsPerWord;
    m_moreTimeNext = false;
    m_lessTimeNext = false;
}

QString VoziZavevClock::startPuzzle(int words, bool timed)
{
    QString said;
    if (m_moreTimeNext) {
        m_secondsPerWord += timeAdjustment;
        said = QStringLiteral("I have given you more time this game. Try looking for unusual letter groupings in the word");
    }
    // The cut stops at leastSecondsPerWord: at 12 seconds a word it drops to 5, not 2. At 5
    // seconds nothing changes and nothing is said.
    if (m_lessTimeNext && m_secondsPerWord > leastSecondsPerWord) {
        m_secondsPerWord = std::max(leastSecondsPerWord, m_secondsPerWord - timeAdjustment);
        said = QStringLiteral("Lets see how good you are this time, I've taken away some of your time");
    }
    m_timed = timed;
    // For example, 7 words at 5 seconds give 36; the extra second means the first tick shows 35.
    m_timeLeft = timed ? m_secondsPerWord * words + 1 : 0;
    return said;
}

QString VoziZavevClock::judgeWin()
{
    m_moreTimeNext = false;
    m_lessTimeNext = false;
    // Only a game that was played against the clock is judged: ticking the
    // box during an untimed game must not count as finishing with 0 seconds.
    if (!m_timed)
        return QString();
    // Finishing with 31 seconds or more marks the next game for less time. 11 to 30 is only
    // remarked on. 0 to 10 marks the next game for more time.
    if (m_timeLeft >= tooEasyFrom && m_timeLeft <= tooEasyTo) {
        m_lessTimeNext = true;
        return QStringLiteral("That was too easy!");
    }
    if (m_timeLeft >= nearMissFrom && m_timeLeft <= nearMissTo)
        return QStringLiteral("That was a near miss");
    if (m_timeLeft >= 0 && m_timeLeft <= lastSeconds) {
        m_moreTimeNext = true;
        return QStringLiteral("That was too close!");
    }
    return QString();
}

VoziZavevClock::Tick VoziZavevClock::tick()
{
    Tick tick;
    // Urgency 1 covers 31 to 60 seconds left, 2 covers 11 to 30, and 3 covers 1 to 10, which are
    // counted aloud as "10 seconds", then "9!" and so on.
    const int t = --m_timeLeft;
    tick.timeLeft = t;
    if (t > halfMinute && t <= oneMinute) {
        tick.urgency = 1;
        if (t == oneMinute)
            tick.said = QStringLiteral("1 minute remaining");
    } else if (t > lastSeconds && t <= halfMinute) {
        tick.urgency = 2;
        if (t == halfMinute)
            tick.said = QStringLiteral("30 seconds!");
    } else if (t >= 1 && t <= lastSeconds) {
        tick.urgency = 3;
        tick.said = t == lastSeconds ? QString::number(t) + QStringLiteral(" seconds") : QString::number(t) + QLatin1Char('!');
    }
    // At 0 the tick is a time out and the next puzzle is marked for more time.
    if (t == 0) {
        tick.timeOut = true;
        tick.said = QStringLiteral("You lose");
        m_moreTimeNext = true;
        m_lessTimeNext = false;
    }
    return tick;
}
