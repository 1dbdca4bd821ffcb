#pragma once
#include <cstdint>

// A small generator so that every run of a test draws the same frames.
struct QavTestRandom {
    uint32_t state = 12345;
    uint32_t Next(uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    }
};
