/*
 * Turns a game's report about one word into a row of the ratings table and writes it to the
 * learning record. ratedOutcomeOf picks the row from the game's stored name and the report's kind,
 * using picBlankOutcome and fillBlankOutcome for won rounds. recordGameOutcome then hands the row
 * to recordOutcome.
 */
#include "review/GameResults.h"

#include "games/WordOutcome.h"
#include "review/ReviewRecord.h"

std::optional<RatedOutcome> ratedOutcomeOf(const WordOutcome& outcome)
{
    using Kind = WordOutcome::Kind;
    const QString& game = outcome.game;
    if (game == QLatin1String("FillBlank")) {
        switch (outcome.kind) {
        // Wrong tries and hints both count here, so a word won with no mistakes but one hint is
        // FillBlankAfterTries.
        case Kind::Won: return fillBlankOutcome(true, outcome.mistakes, outcome.hints);
        case Kind::Lost:
        case Kind::TimeOut: return RatedOutcome::FillBlankLost;
        default: return std::nullopt;
        }
    }
    if (game == QLatin1String("PicBlank")) {
        // A hint gives a letter away, so it counts as a wrong guess would.
        switch (outcome.kind) {
        // Example: 1 mistake plus 1 hint sums to 2, which still rates as few wrong guesses.
        case Kind::Won: return picBlankOutcome(true, outcome.mistakes + outcome.hints);
        case Kind::Lost: return RatedOutcome::PicBlankLost;
        default: return std::nullopt;
        }
    }
    if (game == QLatin1String("Memory")) {
        if (outcome.kind != Kind::Found)
            return std::nullopt;
        // Any mistake count above zero turns a found pair from a first-turn find into one rated
        // Hard.
        return outcome.mistakes == 0 ? RatedOutcome::MemoryFirstTurn : RatedOutcome::MemoryAfterMistakes;
    }
    if (game == QLatin1String("VoziZavev")) {
        switch (outcome.kind) {
        case Kind::Found: return RatedOutcome::VoziZavevFound;
        case Kind::NotFound: return RatedOutcome::VoziZavevHidden;
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

bool recordGameOutcome(const WordOutcome& outcome)
{
    const std::optional<RatedOutcome> rated = ratedOutcomeOf(outcome);
    // Unrated reports and words without a positive number succeed with nothing written, so the
    // game sees no failure for them.
    if (!rated || outcome.word.wordNumber <= 0)
        return true;
    return recordOutcome(outcome.word.wordNumber, *rated);
}
