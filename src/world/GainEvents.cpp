/*
 * Holds the single gain listener, null until one is set.
 */
#include "world/GainEvents.h"

GainListener OnGain = nullptr;
