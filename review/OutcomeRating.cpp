#include "review/OutcomeRating.h"

#include <array>

namespace {

constexpr int picBlankFewWrongMax = 2;

struct OutcomeRow
{
    WordOutcome outcome;
    GameKind game;
    std::optional<Rating> rating;
};

// The ratings table. A clean recall is Good; only a PicBlank word found
// without a single wrong letter (recognised at sight) is Easy, so that the
// long first interval of Easy is earned by unmistakable recall.
constexpr std::array<OutcomeRow, 12> ratingsTable{{
    {WordOutcome::FillBlankFirstTry, GameKind::FillBlank, Rating::Good},
    {WordOutcome::FillBlankAfterTries, GameKind::FillBlank, Rating::Hard},
    {WordOutcome::FillBlankLost, GameKind::FillBlank, Rating::Again},
    {WordOutcome::PicBlankNoWrongGuess, GameKind::PicBlank, Rating::Easy},
    {WordOutcome::PicBlankFewWrongGuesses, GameKind::PicBlank, Rating::Good},
    {WordOutcome::PicBlankManyWrongGuesses, GameKind::PicBlank, Rating::Hard},
    {WordOutcome::PicBlankLost, GameKind::PicBlank, Rating::Again},
    {WordOutcome::MemoryFirstTurn, GameKind::Memory, Rating::Good},
    {WordOutcome::MemoryAfterMistakes, GameKind::Memory, Rating::Hard},
    {WordOutcome::MemoryNeverTested, GameKind::Memory, std::nullopt},
    {WordOutcome::VoziZavevFound, GameKind::VoziZavev, Rating::Good},
    {WordOutcome::VoziZavevHidden, GameKind::VoziZavev, Rating::Again},
}};

const OutcomeRow& rowOf(WordOutcome outcome)
{
    for (const OutcomeRow& row : ratingsTable)
        if (row.outcome == outcome)
            return row;
    return ratingsTable.back(); // unreachable: every outcome has its row
}

} // namespace

std::optional<Rating> ratingFor(WordOutcome outcome)
{
    return rowOf(outcome).rating;
}

GameKind gameOf(WordOutcome outcome)
{
    return rowOf(outcome).game;
}

WordOutcome picBlankOutcome(bool won, int wrongGuesses)
{
    if (!won)
        return WordOutcome::PicBlankLost;
    if (wrongGuesses <= 0)
        return WordOutcome::PicBlankNoWrongGuess;
    return wrongGuesses <= picBlankFewWrongMax ? WordOutcome::PicBlankFewWrongGuesses
                                               : WordOutcome::PicBlankManyWrongGuesses;
}

WordOutcome fillBlankOutcome(bool right, int wrongTries, int hintsUsed)
{
    if (!right)
        return WordOutcome::FillBlankLost;
    return wrongTries <= 0 && hintsUsed <= 0 ? WordOutcome::FillBlankFirstTry : WordOutcome::FillBlankAfterTries;
}

const char* gameName(GameKind game)
{
    switch (game) {
    case GameKind::VoziZavev: return "VoziZavev";
    case GameKind::Memory: return "Memory";
    case GameKind::PicBlank: return "PicBlank";
    case GameKind::FillBlank: return "FillBlank";
    }
    return "";
}
