/*
 * Implements the memory formulas over 21 weights and the rules that turn a rating into a new
 * state. review repairs a damaged state, measures recall from the old state, updates stability and
 * difficulty, then either walks the short learning or relearning steps or schedules whole days.
 * Every stability passes through clampStability and every final difficulty through
 * clampDifficulty, which keeps the ranges isSound checks.
 */
#include "review/FsrsScheduler.h"

#include <algorithm>
#include <cmath>

// Used by position: 0 to 3 are the starting stability per rating, 4 and 5 the starting difficulty,
// 6 and 7 the difficulty change, 8 to 10 recall growth, 11 to 14 lapses, 15 and 16 the Hard and
// Easy factors, 17 to 19 same-day reviews, 20 the decay.
const FsrsWeights defaultFsrsWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

namespace {

int ratingValue(Rating rating)
{
    return static_cast<int>(rating);
}

double clampStability(double s)
{
    return std::max(s, minStability);
}

double clampDifficulty(double d)
{
    return std::clamp(d, minDifficulty, maxDifficulty);
}

} // namespace

// New skips the number checks because its numeric fields are unused; isfinite rejects NaN and
// infinity, which would otherwise pass the range comparisons.
bool MemoryState::isSound() const
{
    const int p = static_cast<int>(phase);
    if (p < static_cast<int>(ReviewPhase::New) || p > static_cast<int>(ReviewPhase::Relearning))
        return false;
    if (phase == ReviewPhase::New)
        return true;
    return std::isfinite(stability) && stability >= minStability && std::isfinite(difficulty)
        && difficulty >= minDifficulty && difficulty <= maxDifficulty && step >= 0 && reps >= 0 && lapses >= 0
        && due >= lastReview;
}

// Out-of-range retention is clamped, not refused: 0.5 becomes 0.70 and 1.0 becomes 0.99, so the
// power in nextIntervalDays stays finite.
FsrsScheduler::FsrsScheduler(double desiredRetention, const FsrsWeights& weights)
    : m_w(weights)
    , m_retention(std::clamp(desiredRetention, minDesiredRetention, maxDesiredRetention))
{
}

// Chosen so that recall is exactly 0.9 when the days elapsed equal the stability: 1 + factor
// equals 0.9 raised to -1/decay, and raising that to -decay gives 0.9.
double FsrsScheduler::factor() const
{
    return std::pow(0.9, -1.0 / decay()) - 1.0;
}

double FsrsScheduler::retrievability(const MemoryState& state, std::int64_t now) const
{
    if (state.isNew())
        return 0.0;
    // The model counts whole days that have passed; a clock set back counts none.
    const std::int64_t elapsedDays = std::max<std::int64_t>(0, (now - state.lastReview) / secondsPerDay);
    return std::pow(1.0 + factor() * static_cast<double>(elapsedDays) / state.stability, -decay());
}

int FsrsScheduler::nextIntervalDays(double stability) const
{
    // At retention 0.9 the bracket equals factor and the interval equals the stability, so
    // stability 3.4 gives 3 days; lower retention gives longer intervals.
    const double interval = stability / factor() * (std::pow(m_retention, -1.0 / decay()) - 1.0);
    // Halves round to even, as the reference scheduler's round() does.
    const double rounded = std::nearbyint(interval);
    // A small stability such as 0.3 rounds to 0 and is raised to 1 day.
    return static_cast<int>(std::clamp(rounded, 1.0, static_cast<double>(maximumIntervalDays)));
}

double FsrsScheduler::initialStability(Rating rating) const
{
    // Ratings 1 to 4 pick weights 0 to 3.
    return clampStability(m_w[static_cast<std::size_t>(ratingValue(rating) - 1)]);
}

double FsrsScheduler::initialDifficulty(Rating rating, bool clamp) const
{
    // Again gives exactly w4, since exp(0) is 1; each better rating subtracts a larger
    // exponential.
    const double d = m_w[4] - std::exp(m_w[5] * (ratingValue(rating) - 1)) + 1.0;
    return clamp ? clampDifficulty(d) : d;
}

double FsrsScheduler::nextDifficulty(double difficulty, Rating rating) const
{
    const double delta = -m_w[6] * (ratingValue(rating) - 3);
    // Good leaves difficulty unchanged before reversion; the (10 - d) / 9 factor shrinks increases
    // as difficulty nears 10 and is zero at 10.
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    // Pulls difficulty towards Easy's unclamped starting value by the share w7, then clamps to
    // 1..10.
    const double reverted = m_w[7] * initialDifficulty(Rating::Easy, false) + (1.0 - m_w[7]) * damped;
    return clampDifficulty(reverted);
}

double FsrsScheduler::shortTermStability(double stability, Rating rating) const
{
    double increase = std::exp(m_w[17] * (ratingValue(rating) - 3 + m_w[18])) * std::pow(stability, -m_w[19]);
    // Good or Easy on the same day never lowers stability.
    if (rating == Rating::Good || rating == Rating::Easy)
        increase = std::max(increase, 1.0);
    return clampStability(stability * increase);
}

double FsrsScheduler::recallStability(double difficulty, double stability, double recall, Rating rating) const
{
    // Growth rises as recall falls, so a word recalled after a long gap gains most; Hard and Easy
    // scale only the growth term.
    const double hardPenalty = rating == Rating::Hard ? m_w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? m_w[16] : 1.0;
    return clampStability(stability
                          * (1.0
                             + std::exp(m_w[8]) * (11.0 - difficulty) * std::pow(stability, -m_w[9])
                                 * (std::exp((1.0 - recall) * m_w[10]) - 1.0) * hardPenalty * easyBonus));
}

double FsrsScheduler::lapseStability(double difficulty, double stability, double recall) const
{
    const double longTerm = m_w[11] * std::pow(difficulty, -m_w[12]) * (std::pow(stability + 1.0, m_w[13]) - 1.0)
        * std::exp((1.0 - recall) * m_w[14]);
    // Taking the minimum means a lapse never leaves stability above this same-day limit.
    const double shortTerm = stability / std::exp(m_w[17] * m_w[18]);
    return clampStability(std::min(longTerm, shortTerm));
}

MemoryState FsrsScheduler::review(const MemoryState& in, Rating rating, std::int64_t now) const
{
    // A damaged record starts over as a new word rather than spreading bad numbers.
    MemoryState s = in.isSound() ? in : MemoryState{};
    // Under 24 hours, not a calendar day; a clock set back gives a negative gap and also counts as
    // the same day.
    const bool sameDay = !s.isNew() && (now - s.lastReview) < secondsPerDay;
    // Taken from the state before updateMemory overwrites stability.
    const double recall = retrievability(s, now);

    // Stability is computed before difficulty because the lapse and recall formulas read the old
    // difficulty.
    auto updateMemory = [&] {
        if (s.isNew()) {
            s.stability = initialStability(rating);
            s.difficulty = initialDifficulty(rating, true);
            s.phase = ReviewPhase::Learning;
            s.step = 0;
        } else {
            s.stability = sameDay ? shortTermStability(s.stability, rating)
                                  : (rating == Rating::Again ? lapseStability(s.difficulty, s.stability, recall)
                                                             : recallStability(s.difficulty, s.stability, recall, rating));
            s.difficulty = nextDifficulty(s.difficulty, rating);
        }
    };

    std::int64_t interval = 0;
    auto toReview = [&] {
        s.phase = ReviewPhase::Review;
        s.step = 0;
        interval = static_cast<std::int64_t>(nextIntervalDays(s.stability)) * secondsPerDay;
    };
    // Learning and relearning walk the same kind of short steps.
    auto walkSteps = [&](const std::vector<std::int64_t>& steps) {
        const std::size_t count = steps.size();
        const auto step = static_cast<std::size_t>(s.step);
        // With no steps, or a step index past a shortened list, any rating but Again graduates to
        // Review; Again restarts at the first step.
        if (count == 0 || (step >= count && rating != Rating::Again)) {
            toReview();
            return;
        }
        switch (rating) {
        case Rating::Again:
            s.step = 0;
            interval = steps[0];
            break;
        case Rating::Hard:
            if (step == 0)
                interval = count == 1 ? steps[0] * 3 / 2 : (steps[0] + steps[1]) / 2;
            else
                interval = steps[std::min(step, count - 1)];
            break;
        case Rating::Good:
            // From step 1 of {60, 600}, Good graduates; from step 0 it moves to step 1 with 600
            // seconds.
            if (step + 1 >= count) {
                toReview();
            } else {
                ++s.step;
                interval = steps[step + 1];
            }
            break;
        case Rating::Easy:
            toReview();
            break;
        }
    };

    switch (s.phase) {
    // New words fall through: updateMemory sets their phase to Learning and step 0 before
    // walkSteps runs.
    case ReviewPhase::New:
    case ReviewPhase::Learning:
        updateMemory();
        walkSteps(m_learningSteps);
        break;
    case ReviewPhase::Review:
        updateMemory();
        if (rating == Rating::Again) {
            ++s.lapses;
            if (m_relearningSteps.empty()) {
                // Without relearning steps a lapse stays in Review, scheduled in whole days from
                // the lapse stability.
                interval = static_cast<std::int64_t>(nextIntervalDays(s.stability)) * secondsPerDay;
            } else {
                s.phase = ReviewPhase::Relearning;
                s.step = 0;
                interval = m_relearningSteps[0];
            }
        } else {
            interval = static_cast<std::int64_t>(nextIntervalDays(s.stability)) * secondsPerDay;
        }
        break;
    case ReviewPhase::Relearning:
        updateMemory();
        walkSteps(m_relearningSteps);
        break;
    }

    ++s.reps;
    s.lastReview = now;
    // Keeps due at or after lastReview, which the next isSound check requires.
    s.due = now + std::max<std::int64_t>(0, interval);
    return s;
}
