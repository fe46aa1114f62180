#include "games/picblank/PicBlankPuzzle.h"

#include "store/LetterFold.h"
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
    const QString hidden = withMarkers(foldToPlainLetters(word.name));
    if (std::none_of(hidden.cbegin(), hidden.cend(), [](QChar c) { return isGuessable(c); }))
        return WordProblem::NoLetters;
    // The example holds the word as the notebook spells it (café, not CAFE).
    if (!word.example.isEmpty() && !withMarkers(word.example).contains(withMarkers(word.name), Qt::CaseInsensitive))
        return WordProblem::NotInExample;
    return WordProblem::None;
}

WordProblem PicBlankPuzzle::setUp(const WordStruct& word)
{
    *this = PicBlankPuzzle();
    m_word = word;
    // Letters with accents are guessed with their plain letter (é with E), so
    // the word is blanked and shown in plain letters; the notebook's spelling
    // is what is looked for in the example. Said as the learner wrote it: in
    // capitals an engine may spell a word out letter by letter.
    m_hiddenWord = withMarkers(foldToPlainLetters(word.name));
    m_storedWord = withMarkers(word.name);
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
    // A key with an accent (é on a French keyboard) counts as its plain letter.
    const QString plain = foldToPlainLetters(QString(key));
    const QChar c = key == QLatin1Char(' ') ? spaceMarker : plain.size() == 1 ? plain.at(0) : key;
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
            // A lost word is shown filled in, so the learner learns it.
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
    if (!m_storedWord.isEmpty())
        text.replace(m_exampleText.isEmpty() ? m_hiddenWord : m_storedWord, m_maskedWord, Qt::CaseInsensitive);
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

QString PicBlankPuzzle::storedWord() const
{
    return withSpaces(m_storedWord).toUpper();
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
        } else if (m_lost || m_triedLetters[c.unicode()]) {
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
