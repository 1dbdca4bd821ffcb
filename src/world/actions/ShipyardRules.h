#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/houses/HouseMoney.h"
#include "world/records/FleetRecord.h"

// The shipyard's bookings. Each tests at the click what its button stands for and, refused, changes nothing
// (a missing fleet, too little money, a full fleet, the last ship); the money and the points go through
// HouseMoney, announced for the human house's clicks.

// The rank allows the house another fleet, and it has a free fleet slot.
bool RankAllowsNewFleet(uint8_t house);
// That, and the house has the new fleet's price.
bool MayFoundFleet(uint8_t house);

struct FoundedFleet {
    ActionResult result;
    int32_t slot = -1;  // the new fleet's slot; -1 when refused
};
// When MayFoundFleet: the new fleet in the house's current city (FoundFleet), its price paid and its points
// earned. A computer house, which tests the price against a reserve of its own first, books it silently.
FoundedFleet FoundFleetFor(uint8_t house, Gain gain = Gain::Announced);

// A ship of the type into the fleet (null: none) when it has a free ship slot and the house has the type's
// price: the ship, the points for a better type than its ship slot held, the price paid.
ActionResult BuyShipFor(uint8_t house, const FleetRecord* fleet, int32_t type);
// The computer house's purchase into its fleet in the slot: the same booking, silent, with the price taken
// without comparing it with the money (which floors at 0). Refused for a full fleet.
ActionResult BuyShipWithoutPriceCheck(uint8_t house, uint32_t fleetSlot, int32_t type);
// What the ship in the ship slot fetches: its price x ShipResalePercent / 100; 0 for an empty slot.
int32_t ShipResale(const FleetRecord& fleet, int32_t shipSlot);
// Sells the ship in the ship slot when it holds one and is not the fleet's last: it leaves the fleet with the
// cargo that no longer fits, the fleet is reckoned anew from its ships, and the resale is paid.
ActionResult SellShipFrom(uint8_t house, const FleetRecord* fleet, int32_t shipSlot);
