#pragma once
#include <cstdint>

// The council's fleet units: a house buys units of the three kinds for a fleet lying in its current city,
// at most 24 in a fleet, and sells them back for a share of the kind's price.

// The money a unit of the kind brings back: UnitResalePercent of its template price (integer division);
// 0 for an unknown kind.
int32_t FleetUnitRefund(int32_t kind);
// The house buys a unit of the kind for its fleet in the slot at the price (the caller's discounted
// price; a price below 0 costs nothing): the kind's template goes into the first free unit slot, the
// kind's count and the fleet's unit mark follow, the price is paid. False, with nothing changed, for an
// unknown kind, a house not in play, no fleet of the house lying in its current city in the slot, 24 units
// aboard already, or less money than the price.
bool BuyFleetUnit(uint8_t house, int32_t fleetSlot, int32_t kind, int32_t price);
// The house sells a unit of the kind from the fleet: the first unit slot of the kind is emptied, the
// count and the unit mark follow, the refund is paid. False, with nothing changed, when the fleet lies
// elsewhere or holds no unit of the kind.
bool SellFleetUnit(uint8_t house, int32_t fleetSlot, int32_t kind);
