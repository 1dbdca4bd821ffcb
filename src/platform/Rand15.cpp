#include "platform/Rand15.h"

namespace platform::rand15 {
namespace {
uint32_t state = 1;
}

void Seed(uint32_t seed) { state = seed; }

// The linear congruential generator the C standard gives as its example.
int Next() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state / 65536u) % 32768u);
}

}  // namespace platform::rand15
