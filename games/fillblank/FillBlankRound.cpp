#include "games/fillblank/FillBlankRound.h"

namespace {
const QString gameName = QStringLiteral("FillBlank");
}

void FillBlankRound::setStoredScore(int won, int lost)
{
    m_storedWon = won;
    m_storedLost = lost;
    m_wonHere = 0;
    m_lostHere = 0;
}

RoundDraw FillBlankRound::newRound(RandomSource& random)
{
    m_clockRunning = false;
    m_wrongTries = 0;
    // A time out is the mark of the round that ran out only: the next round
    // counts a right answer again, timed or not.
    m_secondsLeft = 0;
    const RoundDraw draw = drawRoundWord(m_words, random);
    if (draw.wordIndex < 0) {
        m_phase = Phase::Idle;
        m_word = WordStruct();
        m_sentence.clear();
        return draw;
    }
    m_phase = Phase::Drawn;
    m_word = m_words.at(draw.wordIndex);
    // Blanks and guesses are matched against the name as stored, without
    // regard to case, never against its capitals: those can be longer than
    // the word ("straße" gives "STRASSE") and would not be found in the
    // example.
    m_sentence = blankSentence(m_word.example, m_word.name);
    return draw;
}

QString FillBlankRound::spokenAnswer() const
{
    return m_word.speak.isEmpty() ? m_word.name.toLower() : m_word.speak;
}

void FillBlankRound::startGuessing(bool timed, int timeLimit)
{
    m_phase = Phase::Guessing;
    m_clockRunning = timed;
    m_secondsLeft = timed ? timeLimit : 0;
}

bool FillBlankRound::tick()
{
    if (!m_clockRunning)
        return false;
    if (m_secondsLeft-- != 0)
        return false;
    m_clockRunning = false;
    m_phase = Phase::Over;
    report(WordOutcome::Kind::TimeOut);
    return true;
}

void FillBlankRound::countTimeOut()
{
    ++m_lostHere;
}

FillBlankRound::Try FillBlankRound::tryGuess(const QString& guess)
{
    if (!isCorrectGuess(guess, m_word.name)) {
        ++m_lostHere;
        report(WordOutcome::Kind::WrongTry);
        ++m_wrongTries;
        return Try::Wrong;
    }
    const bool late = m_secondsLeft == -1;
    m_clockRunning = false;
    if (m_phase == Phase::Guessing)
        report(WordOutcome::Kind::Won);
    m_phase = Phase::Over;
    if (late)
        return Try::Late;
    ++m_wonHere;
    return Try::Correct;
}

void FillBlankRound::abandon()
{
    if (m_phase == Phase::Guessing) {
        if (m_clockRunning)
            ++m_lostHere;
        report(m_clockRunning ? WordOutcome::Kind::Lost : WordOutcome::Kind::Skipped);
    }
    m_clockRunning = false;
    m_phase = Phase::Over;
}

QVector<WordOutcome> FillBlankRound::takeOutcomes()
{
    return std::exchange(m_outcomes, {});
}

void FillBlankRound::report(WordOutcome::Kind kind)
{
    WordOutcome outcome;
    outcome.game = gameName;
    outcome.word = m_word;
    outcome.kind = kind;
    outcome.mistakes = m_wrongTries;
    m_outcomes.append(outcome);
}
