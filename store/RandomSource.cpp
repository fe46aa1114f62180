/*
 * Holds the program-wide random source, seeded on first use from two clocks mixed by XOR, and
 * reseeds it for tests.
 */
#include "store/RandomSource.h"

#include <chrono>

RandomSource& processRandom()
{
    static RandomSource source(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}

void seedProcessRandom(std::uint64_t seed)
{
    processRandom().seed(seed);
}
