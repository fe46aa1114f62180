#pragma once

#include "store/WordStruct.h"

#include <QMetaType>
#include <QString>

// What happened to one word in a game. Every game's rules report these as
// values, and its window passes them on in a wordOutcome signal, so a record
// of how the learner does with each word can be kept apart from the games.
struct WordOutcome
{
    enum class Kind {
        // VoziZavev: the word found in the grid. Memory: its pair found
        // (mistakes 0: both tiles turned for the first time).
        Found,
        // VoziZavev: still hidden when the time ran out or New was pressed.
        NotFound,
        // PicBlank: a letter that is in the word.
        RightTry,
        // FillBlank: a wrong guess. PicBlank: a letter not in the word.
        // Memory: a failed turn that showed one of the word's tiles.
        WrongTry,
        // FillBlank: the right answer in time (mistakes 0: at the first
        // try). PicBlank: the word completed (mistakes: its wrong guesses).
        Won,
        // FillBlank: New game or Quit during a timed round. PicBlank: the
        // wrong guess that ends the game.
        Lost,
        // FillBlank: the time of the round ran out.
        TimeOut,
        // FillBlank: New game in an untimed round before the answer; nothing
        // is counted in the score.
        Skipped,
    };

    QString game; // "VoziZavev", "Memory", "PicBlank", "FillBlank"
    WordStruct word; // as the game got it from the word list
    Kind kind = Kind::Found;
    // Wrong tries with this word in this round before the outcome (FillBlank
    // wrong guesses, PicBlank wrong letters, Memory failed turns that showed
    // one of the pair's tiles).
    int mistakes = 0;
    // Hints taken in this round (PicBlank's Hint button).
    int hints = 0;

    friend bool operator==(const WordOutcome&, const WordOutcome&) = default;
};

Q_DECLARE_METATYPE(WordOutcome)
