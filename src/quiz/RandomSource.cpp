/*
 * Draws uniform integers from a 64-bit Mersenne Twister, seeded either explicitly or from the
 * clocks.
 */
#include "quiz/RandomSource.h"

#include <chrono>

int RandomSource::next(int n) {
    if (n < 1)
        return 0;
    std::uniform_int_distribution<int> distribution(0, n - 1);
    return distribution(m_engine);
}

void RandomSource::seedFromClock() {
    // XOR of both clock readings varies the seed between runs.
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}
