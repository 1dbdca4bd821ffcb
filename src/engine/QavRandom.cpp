/*
 * Seeds the shared 15-bit generator and draws values spread around a base by percentages.
 */
#include "engine/QavRandom.h"

#include <ctime>

QAV_RANDOM GameRandom;

void QAV_RANDOM::Randomize() {
    platform::rand15::Seed(static_cast<uint32_t>(std::time(nullptr)));
}

void QAV_RANDOM::Seed(uint32_t seed) { platform::rand15::Seed(seed); }

int32_t QAV_RANDOM::RandomAround(int32_t percentBelow, int32_t percentAbove, int32_t base) {
    // Base 50 with 20 below and 10 above draws from 40 to 55, both included.
    const int32_t low = base * (100 - percentBelow) / 100;
    const int32_t high = (100 + percentAbove) * base / 100;
    return RandomRange(low, high);
}
