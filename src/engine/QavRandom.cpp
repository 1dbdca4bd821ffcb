#include "engine/QavRandom.h"

#include <ctime>

#include "platform/Rand15.h"

QAV_RANDOM GameRandom;

bool QAV_RANDOM::Randomize() {
    platform::rand15::Seed(static_cast<uint32_t>(std::time(nullptr)));
    return true;
}

void QAV_RANDOM::Seed(uint32_t seed) { platform::rand15::Seed(seed); }

// Outside the contract (hi < lo) the span would divide by zero; such a call yields lo.
int32_t QAV_RANDOM::RandomRange(int32_t lo, int32_t hi) {
    const int32_t span = hi - lo + 1;
    if (span <= 0) return lo;
    return platform::rand15::Next() % span + lo;
}

int32_t QAV_RANDOM::RandomAround(int32_t percentBelow, int32_t percentAbove, int32_t base) {
    const int32_t low = base * (100 - percentBelow) / 100;
    const int32_t high = (100 + percentAbove) * base / 100;
    return RandomRange(low, high);
}

bool QAV_RANDOM::Chance(int32_t percent) { return platform::rand15::Next() % 100 <= percent; }
