#pragma once
#include <cstdint>

#include "world/records/FleetRecord.h"

// The shipyard's bookings. Each tests at the click what its button stands for and changes nothing when that
// does not hold (a missing fleet, too little money, a full fleet, the last ship); the money and the points
// go through AddMoney and AddPoints.

// The rank allows the house another fleet, and it has a free fleet slot.
bool RankAllowsNewFleet(uint8_t house);
// That, and the house has the new fleet's price.
bool MayFoundFleet(uint8_t house);
// When MayFoundFleet: the new fleet in the house's current city (FoundFleet), its price paid and its points
// earned. The new fleet's slot, else -1.
int32_t FoundFleetFor(uint8_t house);

// A ship of the type into the fleet (null: none) when it has a free ship slot and the house has the type's
// price: the ship, the points for a better type than its ship slot held, the price paid. True when bought.
bool BuyShipFor(uint8_t house, const FleetRecord* fleet, int32_t type);
// What the ship in the ship slot fetches: its price x ShipResalePercent / 100; 0 for an empty slot.
int32_t ShipResale(const FleetRecord& fleet, int32_t shipSlot);
// Sells the ship in the ship slot when it holds one and is not the fleet's last: it leaves the fleet with the
// cargo that no longer fits, the fleet is reckoned anew from its ships, and the resale is paid. True when
// sold.
bool SellShipFrom(uint8_t house, const FleetRecord* fleet, int32_t shipSlot);
