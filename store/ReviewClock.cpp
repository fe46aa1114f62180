/*
 * Chooses the review clock: the installed one when set, otherwise a static SystemReviewClock
 * counting whole seconds since the epoch.
 */
#include "store/ReviewClock.h"

#include <chrono>

namespace {
const ReviewClock* installed = nullptr;
}

std::int64_t SystemReviewClock::now() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const ReviewClock& reviewClock()
{
    static const SystemReviewClock systemClock;
    return installed ? *installed : systemClock;
}

void setReviewClock(const ReviewClock* clock)
{
    installed = clock;
}
