#include "games/picblank/PicBlankPuzzle.h"

#include "store/WordStruct.h"

#include <algorithm>

namespace {

QString withMarkers(QString text)
{
    return text.replace(QLatin1Char(' '), spaceMarker);
}

QString withSpaces(QString text)
{
    return text.replace(spaceMarker, QLatin1Char(' '));
}

} // namespace

WordProblem PicBlankPuzzle::check(const WordStruct& word)
{
    const QString hidden = withMarkers(word.name.toUpper());
    if (std::none_of(hidden.cbegin(), hidden.cend(), [](QChar c) { return isGuessable(c); }))
        return WordProblem::NoLetters;
    if (!word.example.isEmpty() && !withMarkers(word.example).contains(hidden, Qt::CaseInsensitive))
        return WordProblem::NotInExample;
    return WordProblem::None;
}

WordProblem PicBlankPuzzle::setUp(const WordStruct& word)
{
    *this = PicBlankPuzzle();
    m_word = word;
    m_hiddenWord = withMarkers(word.name.toUpper());
    // Said as the learner wrote it: in capitals an engine may spell a word
    // out letter by letter.
    m_spokenForm = word.speak.isEmpty() ? word.name : word.speak;
    m_exampleText = withMarkers(word.example);
    m_revealed = QVector<bool>(m_hiddenWord.size(), false);
    rebuildMaskedWord();
    const WordProblem problem = check(word);
    m_guessActive = problem == WordProblem::None;
    return problem;
}

GuessOutcome PicBlankPuzzle::guess(QChar key)
{
    if (!m_guessActive)
        return GuessOutcome::Ignored;
    // Only the keys A to Z count: a letter such as the dotless i or the long
    // s has a capital in A to Z, but it is not the letter of the word.
    const QChar c = key == QLatin1Char(' ') ? spaceMarker : key.unicode() < 0x80 ? key.toUpper() : key;
    if (!isGuessable(c) && c != spaceMarker)
        return GuessOutcome::Ignored;
    if (m_triedLetters[c.unicode()])
        return GuessOutcome::AlreadyTried;
    m_triedLetters[c.unicode()] = true;

    GuessOutcome outcome = GuessOutcome::Right;
    if (!m_hiddenWord.contains(c)) {
        ++m_wrongGuesses;
        outcome = GuessOutcome::Wrong;
        if (m_wrongGuesses == wordLength()) {
            m_guessActive = false;
            m_lost = true;
            outcome = GuessOutcome::Lost;
        }
    }
    rebuildMaskedWord();
    if (m_guessActive && allRevealed()) {
        m_guessActive = false;
        m_won = true;
        outcome = GuessOutcome::Won;
    }
    switch (outcome) {
    case GuessOutcome::Right:
        report(WordOutcome::Kind::RightTry);
        break;
    case GuessOutcome::Won:
        report(WordOutcome::Kind::Won);
        break;
    case GuessOutcome::Wrong:
    case GuessOutcome::Lost:
        report(outcome == GuessOutcome::Lost ? WordOutcome::Kind::Lost : WordOutcome::Kind::WrongTry);
        ++m_wrongCount;
        break;
    default:
        break;
    }
    return outcome;
}

void PicBlankPuzzle::report(WordOutcome::Kind kind)
{
    WordOutcome outcome;
    outcome.game = QStringLiteral("PicBlank");
    outcome.word = m_word;
    outcome.kind = kind;
    outcome.mistakes = m_wrongCount;
    outcome.hints = m_hints;
    m_outcomes.append(outcome);
}

std::optional<QChar> PicBlankPuzzle::hintLetter() const
{
    // Half the word's length, halves to the even neighbour: 5 letters give
    // two candidates, 7 give four, 1 gives none.
    int candidates = wordLength() / 2;
    if (wordLength() % 2 != 0 && candidates % 2 != 0)
        ++candidates;
    for (int i = 0; i < candidates; ++i) {
        if (isGuessable(m_hiddenWord[i]) && !m_revealed[i])
            return m_hiddenWord[i];
    }
    return std::nullopt;
}

QString PicBlankPuzzle::sentence() const
{
    QString text = m_exampleText.isEmpty() ? m_hiddenWord : m_exampleText;
    if (!m_hiddenWord.isEmpty())
        text.replace(m_hiddenWord, m_maskedWord, Qt::CaseInsensitive);
    return withSpaces(text).trimmed();
}

QString PicBlankPuzzle::wordWithSpaces() const
{
    return withSpaces(m_hiddenWord);
}

QString PicBlankPuzzle::exampleWithSpaces() const
{
    return withSpaces(m_exampleText);
}

QString PicBlankPuzzle::spokenText() const
{
    return m_spokenForm;
}

int PicBlankPuzzle::gaugeTarget() const
{
    return std::max(0, fullGaugeHeight + gaugeStep() * (m_wrongGuesses + 1));
}

void PicBlankPuzzle::rebuildMaskedWord()
{
    m_maskedWord.clear();
    for (qsizetype i = 0; i < m_hiddenWord.size(); ++i) {
        const QChar c = m_hiddenWord[i];
        if (!isGuessable(c)) {
            m_maskedWord += c;
        } else if (m_triedLetters[c.unicode()]) {
            m_revealed[i] = true;
            m_maskedWord += c;
            m_maskedWord += QLatin1Char(' ');
        } else {
            m_maskedWord += QStringLiteral("_ ");
        }
    }
}

bool PicBlankPuzzle::allRevealed() const
{
    for (qsizetype i = 0; i < m_hiddenWord.size(); ++i) {
        if (isGuessable(m_hiddenWord[i]) && !m_revealed[i])
            return false;
    }
    return true;
}
