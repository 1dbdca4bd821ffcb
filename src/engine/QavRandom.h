#pragma once
#include <cstdint>

// The one source of random numbers (the game holds one object, GameRandom). Values come from the
// platform's 15-bit generator, so spans wider than 32768 never reach their upper values.
class QAV_RANDOM {
public:
    // Seeds from the calendar clock in seconds.
    bool Randomize();
    // Seeds with a fixed value: tests, the world runner and the play-test driver.
    void Seed(uint32_t seed);

    int32_t RandomRange(int32_t lo, int32_t hi);
    int32_t RandomAround(int32_t percentBelow, int32_t percentAbove, int32_t base);
    // True when rand() % 100 <= p: about p + 1 times in 100.
    bool Chance(int32_t percent);
};

extern QAV_RANDOM GameRandom;
