/*
 * Holds the one table that gives each rated outcome its game and its scheduler rating, and the
 * rules that pick a PicBlank or FillBlank outcome from a round's counts. ratingFor and gameOf both
 * read the outcome's row through the same scan of the table. gameName gives the game's name as
 * written to the rating log.
 */
#include "review/OutcomeRating.h"

#include <array>

namespace {

// The most wrong letters a won PicBlank round may have and still rate Good: 1 or 2 give
// FewWrongGuesses, 3 gives ManyWrongGuesses, rated Hard.
constexpr int picBlankFewWrongMax = 2;

struct OutcomeRow
{
    RatedOutcome outcome;
    GameKind game;
    // Empty means the word was not tested, and recordOutcome then writes nothing for it.
    std::optional<Rating> rating;
};

// The ratings table. A clean recall is Good; only a PicBlank word found
// without a single wrong letter (recognised at sight) is Easy, so that the
// long first interval of Easy is earned by unmistakable recall.
constexpr std::array<OutcomeRow, 12> ratingsTable{{
    {RatedOutcome::FillBlankFirstTry, GameKind::FillBlank, Rating::Good},
    {RatedOutcome::FillBlankAfterTries, GameKind::FillBlank, Rating::Hard},
    {RatedOutcome::FillBlankLost, GameKind::FillBlank, Rating::Again},
    {RatedOutcome::PicBlankNoWrongGuess, GameKind::PicBlank, Rating::Easy},
    {RatedOutcome::PicBlankFewWrongGuesses, GameKind::PicBlank, Rating::Good},
    {RatedOutcome::PicBlankManyWrongGuesses, GameKind::PicBlank, Rating::Hard},
    {RatedOutcome::PicBlankLost, GameKind::PicBlank, Rating::Again},
    {RatedOutcome::MemoryFirstTurn, GameKind::Memory, Rating::Good},
    {RatedOutcome::MemoryAfterMistakes, GameKind::Memory, Rating::Hard},
    {RatedOutcome::MemoryNeverTested, GameKind::Memory, std::nullopt},
    {RatedOutcome::VoziZavevFound, GameKind::VoziZavev, Rating::Good},
    {RatedOutcome::VoziZavevHidden, GameKind::VoziZavev, Rating::Again},
}};

// Finds the row by comparing outcomes, so the order of the rows in the table does not matter.
const OutcomeRow& rowOf(RatedOutcome outcome)
{
    for (const OutcomeRow& row : ratingsTable)
        if (row.outcome == outcome)
            return row;
    return ratingsTable.back(); // unreachable: every outcome has its row
}

} // namespace

std::optional<Rating> ratingFor(RatedOutcome outcome)
{
    return rowOf(outcome).rating;
}

GameKind gameOf(RatedOutcome outcome)
{
    return rowOf(outcome).game;
}

RatedOutcome picBlankOutcome(bool won, int wrongGuesses)
{
    if (!won)
        return RatedOutcome::PicBlankLost;
    // A zero or negative count is a clean find and rates Easy.
    if (wrongGuesses <= 0)
        return RatedOutcome::PicBlankNoWrongGuess;
    return wrongGuesses <= picBlankFewWrongMax ? RatedOutcome::PicBlankFewWrongGuesses
                                               : RatedOutcome::PicBlankManyWrongGuesses;
}

RatedOutcome fillBlankOutcome(bool right, int wrongTries, int hintsUsed)
{
    if (!right)
        return RatedOutcome::FillBlankLost;
    // A right answer counts as a first try only with no wrong tries and no hints; 2 wrong tries
    // and 0 hints gives AfterTries.
    return wrongTries <= 0 && hintsUsed <= 0 ? RatedOutcome::FillBlankFirstTry : RatedOutcome::FillBlankAfterTries;
}

const char* gameName(GameKind game)
{
    // These are the same strings ratedOutcomeOf compares against, and recordRating stores them in
    // ReviewLog's game column.
    switch (game) {
    case GameKind::VoziZavev: return "VoziZavev";
    case GameKind::Memory: return "Memory";
    case GameKind::PicBlank: return "PicBlank";
    case GameKind::FillBlank: return "FillBlank";
    }
    return "";
}
