#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The spaced-review scheduler: the FSRS-6 memory model (the one Anki ships)
// written out as plain C++. A word's memory state is its stability (days until
// the chance of recall falls to 90%) and difficulty (1 to 10); each rating
// moves both and sets the next due time. Times are whole seconds since the
// Unix epoch (UTC), passed in by the caller, so a test replays any history.

enum class Rating : int { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// New: never rated. Learning / Relearning: inside the short steps (minutes)
// after the first rating or after a lapse. Review: scheduled in whole days.
enum class ReviewPhase : int { New = 0, Learning = 1, Review = 2, Relearning = 3 };

struct MemoryState
{
    ReviewPhase phase = ReviewPhase::New;
    int step = 0;              // index into the learning or relearning steps
    double stability = 0.0;    // days; meaningful once phase != New
    double difficulty = 0.0;   // 1..10; meaningful once phase != New
    std::int64_t lastReview = 0;
    std::int64_t due = 0;
    int reps = 0;
    int lapses = 0;            // ratings of Again while in Review

    bool isNew() const { return phase == ReviewPhase::New; }
    // False for values no rating can have produced (a damaged record).
    bool isSound() const;
    bool operator==(const MemoryState&) const = default;
};

inline constexpr std::int64_t secondsPerDay = 86400;
inline constexpr double defaultDesiredRetention = 0.9;
inline constexpr double minDesiredRetention = 0.70;
inline constexpr double maxDesiredRetention = 0.99;
inline constexpr int maximumIntervalDays = 36500;
inline constexpr double minStability = 0.001;
inline constexpr double minDifficulty = 1.0;
inline constexpr double maxDifficulty = 10.0;

using FsrsWeights = std::array<double, 21>;
extern const FsrsWeights defaultFsrsWeights;

class FsrsScheduler
{
public:
    explicit FsrsScheduler(double desiredRetention = defaultDesiredRetention,
                           const FsrsWeights& weights = defaultFsrsWeights);

    double desiredRetention() const { return m_retention; }

    // The state after rating at time now. A clock set back before the last
    // review counts as no time passed; the due time is never before now.
    MemoryState review(const MemoryState& state, Rating rating, std::int64_t now) const;

    // Chance of recall at time now (0 for a new word).
    double retrievability(const MemoryState& state, std::int64_t now) const;
    // Whole days until recall falls to the desired retention, 1..36,500.
    int nextIntervalDays(double stability) const;

private:
    double initialStability(Rating rating) const;
    double initialDifficulty(Rating rating, bool clamp) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    double shortTermStability(double stability, Rating rating) const;
    double recallStability(double difficulty, double stability, double recall, Rating rating) const;
    double lapseStability(double difficulty, double stability, double recall) const;
    double decay() const { return m_w[20]; }
    double factor() const;

    FsrsWeights m_w;
    double m_retention;
    // Short steps before a word moves to whole days, as the reference scheduler.
    std::vector<std::int64_t> m_learningSteps{60, 600};
    std::vector<std::int64_t> m_relearningSteps{600};
};
