#pragma once

#include <cstdint>
#include <random>

// A uniform random source. The program has one, seeded once at start
// (processRandom()); game logic takes a RandomSource& so tests can hand it a
// seeded one and get the same board every time.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : m_engine(seed) {}

    void seed(std::uint64_t value) { m_engine.seed(value); }

    // A whole number from low to high inclusive (low when high < low).
    int between(int low, int high)
    {
        if (high <= low)
            return low;
        std::uniform_int_distribution<int> pick(low, high);
        return pick(m_engine);
    }

    // A number r with 0 <= r < 1.
    double unit()
    {
        std::uniform_real_distribution<double> pick(0.0, 1.0);
        return pick(m_engine);
    }

    std::mt19937_64& engine() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

// The program's random source, seeded from the clock on first use.
RandomSource& processRandom();

// Reseeds the program's random source (tests).
void seedProcessRandom(std::uint64_t seed);
