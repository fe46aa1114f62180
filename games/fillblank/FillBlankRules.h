#pragma once

#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QString>
#include <QVector>

class RandomSource;

// The rules of FillBlank, free of widgets so they can be tested alone.

// The sentence with every occurrence of answer (matched without regard to
// case) replaced by underscores, then every underscore doubled, so each
// hidden letter shows as "__". Underscores the example had are doubled too.
QString blankSentence(const QString& sentence, const QString& answer);

// The blanked sentence as it may wrap on the card: a break is allowed after
// every hidden letter's "__" inside a run of blanks (a zero-width space), so
// the blank of a long word goes on over the next line instead of running off
// the card. Nothing else changes.
QString breakableBlanks(const QString& sentence);

// The zero-width space breakableBlanks puts between hidden letters.
inline constexpr char16_t blankBreak = u'\u200B';

// Remaining time as minutes and two-digit seconds: 10 gives "0:10", 65 "1:05".
QString timeText(int secondsLeft);

// The longest beginning of guess (as typed) that matches the beginning of
// answer without regard to case; "" when the first letter is already wrong.
QString correctBeginning(const QString& guess, const QString& answer);

// True when the guess is the answer, ignoring case.
bool isCorrectGuess(const QString& guess, const QString& answer);

// A word can be played when it has a name and its example contains it.
bool isPlayable(const WordStruct& word);

// The outcome of drawing the word for one round.
struct RoundDraw
{
    // Index into the word list of the word to play; -1 when no word can be
    // played at all.
    int wordIndex = -1;
    // The words drawn before it whose example lacks them, in the order they
    // came up, each at most once.
    QVector<int> missingFromExample;
};

// Draws words at random until one can be played. A word whose example lacks
// it is reported (once) and left out of the rest of the draw, so the draw
// always ends; when no word can be played, nothing is drawn or reported.
// The list keeps none of the words it passes over (GameWordList::peek).
RoundDraw drawRoundWord(const GameWordList& words, RandomSource& random);

// "The example '...' does not contain the word '...'!" for a word.
QString missingWordText(const WordStruct& word);
