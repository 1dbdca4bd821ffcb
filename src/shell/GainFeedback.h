#pragma once
#include "world/GainEvents.h"

// How a gain shows: a human house's gain plays the side panel's coin or points animation, and every gain
// plays its sound, except in the week summary, which stays silent while the week's sums come in.
// Installed as the world's gain listener by the game's initialisation.
void ShowGain(const PlayerRecord& house, GainKind kind);
