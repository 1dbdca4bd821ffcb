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

// The linear congruential generator the C standard gives as its example: state x goes to x * a + c.
constexpr uint32_t kMultiplier = 1103515245u;
constexpr uint32_t kIncrement = 12345u;
// Two steps at once: x * a^2 + (a * c + c), in the same arithmetic modulo 2^32.
constexpr uint32_t kMultiplier2 = kMultiplier * kMultiplier;
constexpr uint32_t kIncrement2 = kMultiplier * kIncrement + kIncrement;

constexpr int ValueOf(uint32_t state) { return static_cast<int>((state / 65536u) % 32768u); }

inline int Next() {
    const uint32_t s = static_cast<uint32_t>(generatorState) * kMultiplier + kIncrement;
    generatorState = s;
    return ValueOf(s);
}

// The next two values, as two calls of Next give them. Both states come from the one before them, side by
// side, so a loop of pairs waits for one step of the generator a pair instead of two.
struct TwoValues {
    int first;
    int second;
};
inline TwoValues NextTwo() {
    const uint32_t s = static_cast<uint32_t>(generatorState);
    const uint32_t first = s * kMultiplier + kIncrement;
    const uint32_t second = s * kMultiplier2 + kIncrement2;
    generatorState = second;
    return {ValueOf(first), ValueOf(second)};
}

}  // namespace platform::rand15
