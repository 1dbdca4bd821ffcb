#pragma once
#include <cstdint>

// The C library's rand/srand role: a seedable generator of 15-bit values 0..32767. The host's rand gives
// 31-bit values, which would shift every random range of the game, so the game uses this one. Next is
// inline: the weekly rules draw tens of thousands of values, and a call per draw costs more than the draw.
namespace platform::rand15 {

constexpr int kMax = 32767;

// Only the low 32 bits take part. The state is held in a 64-bit object because the rules' stores to 32-bit
// fields cannot alias one, so the compiler may keep the state in a register across a loop of draws.
extern uint64_t generatorState;

void Seed(uint32_t seed);

// The linear congruential generator the C standard gives as its example.
inline int Next() {
    const uint32_t s = static_cast<uint32_t>(generatorState) * 1103515245u + 12345u;
    generatorState = s;
    return static_cast<int>((s / 65536u) % 32768u);
}

}  // namespace platform::rand15
