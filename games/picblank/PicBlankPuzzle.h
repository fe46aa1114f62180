#pragma once

#include "games/WordOutcome.h"
#include "store/WordStruct.h"

#include <QChar>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

// A space inside the hidden word and its sentence is held as this character,
// so the space bar is a guess like any letter.
inline constexpr QChar spaceMarker = QChar(u'\x0C');

// The gauge beside the picture is this tall when full, in pixels.
inline constexpr int fullGaugeHeight = 328;

// What one typed key did to the game.
enum class GuessOutcome {
    Ignored,      // not A to Z or the space bar, or the game is over
    AlreadyTried, // the key was tried before; nothing changes
    Right,        // the character is in the word
    Wrong,        // it is not: one more wrong guess
    Won,          // it revealed the last blank
    Lost,         // the wrong guess that ends the game
};

// Why a word cannot be played.
enum class WordProblem {
    None,
    NoLetters,    // nothing in its name can be guessed
    NotInExample, // its example does not contain it
};

// The rules of one PicBlank word: the word blanked out of its example
// sentence, the letters tried, the wrong guesses and the gauge they leave.
// Plain logic, no window: picBlankGame shows what it says.
//
// Each guess that counts is reported (takeOutcomes) as a WordOutcome:
// RightTry, WrongTry, and at the end Won or Lost, with the wrong guesses
// before it as mistakes and the hints taken.
class PicBlankPuzzle
{
public:
    // Starts a game on word. Anything but WordProblem::None leaves the puzzle
    // without a game (no guess is accepted).
    WordProblem setUp(const WordStruct& word);

    // Whether word can be played at all, without setting anything up.
    static WordProblem check(const WordStruct& word);

    // One key: A to Z in either case, or the space bar. Every other key is
    // ignored, and so is every key once the game is won or lost.
    GuessOutcome guess(QChar key);

    // The letter the Hint button plays: the first not yet revealed letter A to
    // Z among the first half of the word's positions. Nothing when there is
    // none left there.
    std::optional<QChar> hintLetter() const;
    // The Hint button was used (its letter is then guessed).
    void countHint() { ++m_hints; }

    // The sentence as shown: the example with every occurrence of the word
    // (in any case) replaced by the masked word.
    QString sentence() const;

    // The name in capitals and plain letters A to Z (café gives CAFE, Straße
    // STRASSE), spaces held as spaceMarker.
    const QString& hiddenWord() const { return m_hiddenWord; }
    // One "_ " per untried letter, "L " per tried letter (every letter once the
    // word is lost), anything else as it is.
    const QString& maskedWord() const { return m_maskedWord; }
    // The name in capitals with its spaces, in plain letters (as guessed).
    QString wordWithSpaces() const;
    // The name in capitals as the notebook spells it (CAFÉ).
    QString storedWord() const;
    // The example as the notebook holds it.
    QString exampleWithSpaces() const;
    // What is said when the word is complete: the pronunciation, or the word,
    // as the notebook holds it.
    QString spokenText() const;

    int wordLength() const { return static_cast<int>(m_hiddenWord.size()); }
    // The gauge's drop per wrong guess (negative).
    int gaugeStep() const { return -(fullGaugeHeight / (wordLength() + 1)); }
    // -1 before the first wrong guess, so the game is lost on wrong guess
    // number wordLength() + 1.
    int wrongGuesses() const { return m_wrongGuesses; }
    // The gauge's height after the wrong guesses so far.
    int gaugeTarget() const;

    // The outcomes since the last call, oldest first.
    QVector<WordOutcome> takeOutcomes() { return std::exchange(m_outcomes, {}); }

    bool guessActive() const { return m_guessActive; }
    bool won() const { return m_won; }
    bool lost() const { return m_lost; }

private:
    static bool isGuessable(QChar c) { return c >= u'A' && c <= u'Z'; }
    void rebuildMaskedWord();
    bool allRevealed() const;

    void report(WordOutcome::Kind kind);

    WordStruct m_word;
    QString m_hiddenWord;
    QString m_storedWord;
    QString m_spokenForm;
    QString m_exampleText;
    QVector<bool> m_revealed; // one per position of m_hiddenWord
    QString m_maskedWord;
    std::array<bool, 256> m_triedLetters{};
    int m_wrongGuesses = -1;
    bool m_guessActive = false;
    bool m_won = false;
    bool m_lost = false;
    int m_wrongCount = 0; // wrong guesses so far (m_wrongGuesses starts at -1)
    int m_hints = 0;
    QVector<WordOutcome> m_outcomes;
};
