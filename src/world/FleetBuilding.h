#pragma once
#include <cstdint>

#include "world/FleetRecord.h"
#include "world/PlayerRecord.h"
#include "world/ShipRecord.h"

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
