#pragma once
#include <cstdint>

#include "world/records/FleetRecord.h"
#include "world/records/PlayerRecord.h"
#include "world/records/ShipRecord.h"

// Building a fleet record from ship templates, before PlayerRecord::AddFleet or on a shipyard's working
// copy.

// A new ship of a type 0..5 from its template; false for another type.
bool MakeShip(ShipRecord& ship, int32_t type);
// Puts the ship into the first free ship slot and adds its capacity and maximum hull; the slot 0..5, or -1
// when all six are taken. The hull is left for RecalcFleet.
int32_t AddShipToFleet(FleetRecord& fleet, const ShipRecord& ship);
// Frees a ship slot and sheds the cargo that no longer fits; an empty or unknown slot is left alone.
void RemoveShipFromFleet(FleetRecord& fleet, int32_t shipSlot);
// Recomputes ships, hull, capacity, load and percentages; false when the maximum hull or the capacity
// comes out below 1 (the percentages that need it stay as they were).
bool RecalcFleet(FleetRecord& fleet);

// Highest ship type each ship slot of each fleet of each house has ever held; -1 never.
extern int32_t FleetShipTypes[HOUSE_COUNT][PlayerRecord::kFleetSlots][FleetRecord::kShipSlots];

// The shipyard's purchases, shared by the shipyard screen and the computer houses. They change the house's
// fleets and FleetShipTypes only: each caller books the money and the points in its own way (the screens
// with their feedback, the computer houses without) and decides beforehand whether the house may buy.

// A new fleet is one ship of this type and earns these points.
inline constexpr int32_t kNewFleetShipType = 0;
inline constexpr int32_t kNewFleetPoints = 15;

// What a ship bought costs and earns.
struct ShipPurchase {
    int32_t shipSlot = -1;  // where it went
    int32_t price = 0;
    int32_t points = 0;  // the type above the highest its ship slot held before (a slot never used: type + 1)
};
// A ship of the type into the house's fleet in the fleet slot: it takes the first free ship slot, the slot's
// highest type is raised to it, and the fleet is reckoned anew from its ships (which restores its full
// hull). False, with nothing changed, for a missing fleet, a type outside 0..5 or six ships already.
bool BuyShip(uint8_t house, uint32_t fleetSlot, int32_t type, ShipPurchase& purchase);
// A fleet of one new ship of kNewFleetShipType, reckoned from it, in port in the house's current city: it
// takes the house's first free fleet slot and is selected, and its first ship slot's highest type becomes
// that type. The new fleet's slot, or -1 (nothing changed) when the house has no free slot.
int32_t FoundFleet(uint8_t house);
