#pragma once
#include <cstdint>

// The C library's rand/srand role: a seedable generator of 15-bit values 0..32767. The host's rand gives
// 31-bit values, which would shift every random range of the game, so the game uses this one.
namespace platform::rand15 {

constexpr int kMax = 32767;

void Seed(uint32_t seed);
int Next();

}  // namespace platform::rand15
