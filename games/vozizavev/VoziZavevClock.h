#pragma once

#include <QString>

// The VoziZavev clock: the time allowed for a puzzle, counted down a second
// at a time, and the allowance per word that adapts from game to game (more
// after a time out or a close finish, less after an easy one). Plain logic:
// VoziZavevGame runs the timer and shows and says what a tick tells.
class VoziZavevClock
{
public:
    static constexpr int startingSecondsPerWord = 5;

    // What one second did.
    struct Tick
    {
        int timeLeft = 0;
        // How near the end: 0 more than a minute left, 1 the last minute, 2
        // the last half minute, 3 the last ten seconds.
        int urgency = 0;
        QString said; // "" when nothing is said
        bool timeOut = false;
    };

    // A new grid: five seconds a word, nothing earned yet.
    void reset();
    // A new puzzle of that many words: the allowance earned by the last game
    // is applied, then the time set (a second more than the words' seconds;
    // 0 for a game that is not timed). Returns what is said about the change,
    // or "".
    QString startPuzzle(int words, bool timed);
    // All words found: a timed game is judged by the time left. Returns what
    // is said, or "".
    QString judgeWin();
    Tick tick();

    bool timed() const { return m_timed; }
    int timeLeft() const { return m_timeLeft; }
    int secondsPerWord() const { return m_secondsPerWord; }
    bool moreTimeNext() const { return m_moreTimeNext; }
    bool lessTimeNext() const { return m_lessTimeNext; }

private:
    int m_timeLeft = 0;
    int m_secondsPerWord = startingSecondsPerWord;
    bool m_moreTimeNext = false;
    bool m_lessTimeNext = false;
    // The game in play was started against the clock.
    bool m_timed = false;
};
