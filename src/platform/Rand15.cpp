/*
 * Holds the generator's state, 1 until Seed replaces it.
 */
#include "platform/Rand15.h"

namespace platform::rand15 {

uint64_t generatorState = 1;

void Seed(uint32_t seed) { generatorState = seed; }

}  // namespace platform::rand15
