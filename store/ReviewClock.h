#pragma once

#include <cstdint>

// The review schedule's "now", in whole seconds since the Unix epoch (UTC).
// The program reads the system clock; tests and benchmarks install a clock
// they set, so a seeded round gives the same schedule on any machine.
class ReviewClock
{
public:
    virtual ~ReviewClock() = default;
    virtual std::int64_t now() const = 0;
};

class SystemReviewClock : public ReviewClock
{
public:
    std::int64_t now() const override;
};

// A clock that says what it was told.
class FixedReviewClock : public ReviewClock
{
public:
    explicit FixedReviewClock(std::int64_t seconds) : m_now(seconds) {}
    std::int64_t now() const override { return m_now; }
    void set(std::int64_t seconds) { m_now = seconds; }
    void advance(std::int64_t seconds) { m_now += seconds; }

private:
    std::int64_t m_now;
};

// The clock in use: the system clock unless one was installed.
const ReviewClock& reviewClock();
// Installs a clock (not owned); nullptr goes back to the system clock.
void setReviewClock(const ReviewClock* clock);
