#pragma once
#include <cstdint>

// How a computer house grows its fleets: one ship a turn for a fleet that lies in its city and, from
// rank 1, new fleets up to the number its rank allows. Returns a success flag that no caller reads.
bool AiManageFleet(uint8_t house);
