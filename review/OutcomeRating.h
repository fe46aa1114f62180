#pragma once

#include "review/FsrsScheduler.h"

#include <optional>

// What a game round says about one word, and the one table that turns it into
// a rating for the scheduler. The same table is printed in the help
// ("The ratings table"); keep the two alike.

enum class GameKind : int { VoziZavev = 0, Memory = 1, PicBlank = 2, FillBlank = 3 };

enum class RatedOutcome : int {
    FillBlankFirstTry,        // the right word at the first try, no hint
    FillBlankAfterTries,      // right after wrong tries or with hints
    FillBlankLost,            // given up, lost or out of time
    PicBlankNoWrongGuess,     // won without a wrong letter
    PicBlankFewWrongGuesses,  // won with 1 or 2 wrong letters
    PicBlankManyWrongGuesses, // won with 3 or more wrong letters
    PicBlankLost,
    MemoryFirstTurn,          // the pair found the first time both its tiles were turned
    MemoryAfterMistakes,      // found after one of its tiles had been turned before
    MemoryNeverTested,        // a tile never turned: seen at most, not tested
    VoziZavevFound,
    VoziZavevHidden,          // still hidden at time out or when New was pressed
};

// The rating for an outcome; nothing for a word that was not tested.
std::optional<Rating> ratingFor(RatedOutcome outcome);
GameKind gameOf(RatedOutcome outcome);

// The outcome of a PicBlank round from its result and the wrong guesses made.
RatedOutcome picBlankOutcome(bool won, int wrongGuesses);
// The outcome of a FillBlank word from its result, the wrong tries and hints.
RatedOutcome fillBlankOutcome(bool right, int wrongTries, int hintsUsed);

// The game's name as stored in the log and shown in the progress view.
const char* gameName(GameKind game);
