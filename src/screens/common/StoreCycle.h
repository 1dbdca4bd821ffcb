#pragma once
#include <cstdint>

#include "screens/common/TradeState.h"

// The arrows of a store box step through the house's stores in the shown city in one fixed cycle: the
// warehouse (while the state says one is owned), the fleets lying there by slot, then, when enterprises are
// offered and the state says the house has some there, its enterprises by slot; after the last comes the
// first again. The left arrow runs the same cycle backwards. A missing store (a fleet slot with no fleet
// lying there) stands where the fleets stand, so the arrows skip the fleets when none lies in port.
//
// Steps the state's store (its kind with the fleet or the enterprise slot; the other slot is kept) one
// place: direction 1 forwards, -1 backwards. True when the store changed.
bool StepStore(TradeScreenState& trade, uint8_t house, int32_t direction, bool withEnterprises);
