#pragma once

#include "review/OutcomeRating.h"

#include <optional>

struct WordOutcome;

// The bridge from the games to the learning record: each outcome a game
// reports for a word is placed in the ratings table and, when it rates the
// word, written to the word's record at once.

// The row of the ratings table for what a game reported; nothing for a step
// inside a round (a wrong or right letter, a failed Memory turn) or a round
// left without an answer.
std::optional<RatedOutcome> ratedOutcomeOf(const WordOutcome& outcome);

// Records the outcome (see recordOutcome); true when nothing needed writing.
bool recordGameOutcome(const WordOutcome& outcome);
