#pragma once

#include "games/WordOutcome.h"
#include "games/fillblank/FillBlankRules.h"
#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QString>
#include <QVector>

class RandomSource;

// The play of one FillBlank window: the words it draws from, the round in
// play with its countdown, and the won and lost counts. Plain logic, no
// window: FillBlankGame shows what it says and runs the timers.
//
// What happens to each round's word is reported as WordOutcome values
// (takeOutcomes): a wrong guess (WrongTry), the right answer (Won, with the
// wrong guesses before it as mistakes), the time running out (TimeOut), New
// game or Quit during a timed round (Lost) or during an untimed one before
// the answer (Skipped).
class FillBlankRound
{
public:
    explicit FillBlankRound(GameWordList words = {}) : m_words(std::move(words)) {}

    const GameWordList& words() const { return m_words; }

    // The counts as stored when the window opened; the games of this window
    // are added on top.
    void setStoredScore(int won, int lost);
    int won() const { return m_storedWon + m_wonHere; }
    int lost() const { return m_storedLost + m_lostHere; }
    // The games of this window alone.
    int wonHere() const { return m_wonHere; }
    int lostHere() const { return m_lostHere; }

    // Draws the word of the next round (see drawRoundWord). With a word drawn
    // the round waits for startGuessing; with none nothing is in play.
    RoundDraw newRound(RandomSource& random);
    const WordStruct& word() const { return m_word; }
    // The example with the word blanked out.
    const QString& sentence() const { return m_sentence; }
    // Said after the right answer: the pronunciation, or the word in lower
    // case.
    QString spokenAnswer() const;

    // The guessing begins, against a clock of timeLimit seconds or untimed.
    void startGuessing(bool timed, int timeLimit);
    // A timed round whose answer has not come and whose time has not run out.
    bool clockRunning() const { return m_clockRunning; }
    // Seconds left of the timed round; -1 once its time ran out, until the
    // next round is drawn.
    int secondsLeft() const { return m_secondsLeft; }

    // One second of a timed round. True when the time ran out with this tick
    // (the clock stops; the display showed 0:00 for one second before).
    bool tick();
    // The time out counts as lost (once the learner has answered the
    // question that follows it).
    void countTimeOut();

    enum class Try {
        Correct, // counted as won
        Late,    // right, but this round's time ran out: nothing counted
        Wrong,   // counted as lost
    };
    Try tryGuess(const QString& guess);

    // New game or Quit: a timed round still running counts as lost.
    void abandon();

    // The outcomes since the last call, oldest first.
    QVector<WordOutcome> takeOutcomes();

private:
    enum class Phase { Idle, Drawn, Guessing, Over };

    void report(WordOutcome::Kind kind);

    GameWordList m_words;
    WordStruct m_word;
    QString m_sentence;
    Phase m_phase = Phase::Idle;
    bool m_clockRunning = false;
    int m_secondsLeft = 0;
    int m_wrongTries = 0;
    int m_storedWon = 0;
    int m_storedLost = 0;
    int m_wonHere = 0;
    int m_lostHere = 0;
    QVector<WordOutcome> m_outcomes;
};
