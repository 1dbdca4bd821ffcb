#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The fleet a contract or fleet-units page works with: the selected fleet when it lies in the house's
// current city, else the first of the house's fleets that does; -1 when none does.
int32_t PageFleetSlot(const PlayerRecord& house, int32_t selected);
