/*
 * Assembles fleets from ship templates and keeps their summed figures in line with the ships and
 * cargo aboard. Adding or removing a ship adjusts some of the sums directly, and RecalcFleet then
 * derives them all afresh. BuyShip and FoundFleet work on a local fleet record and hand it to the
 * house only once it is complete, so a failed purchase leaves the house as it was.
 */
#include "world/houses/FleetBuilding.h"

#include <algorithm>

#include "world/WorldTables.h"
#include "world/houses/FleetCargo.h"

int32_t FleetShipTypes[HOUSE_COUNT][PlayerRecord::kFleetSlots][FleetRecord::kShipSlots];

bool MakeShip(ShipRecord& ship, int32_t type) {
    if (type < 0 || type >= kShipTypes) return false;
    // The template overwrites the whole record, so the used mark and type are set after it.
    ship = ShipTemplates[type];
    ship.used = 1;
    ship.type = type;
    return true;
}

int32_t AddShipToFleet(FleetRecord& fleet, const ShipRecord& ship) {
    for (int32_t s = 0; s < FleetRecord::kShipSlots; ++s) {
        if (fleet.ships[s].used) continue;
        fleet.ships[s] = ship;
        fleet.ships[s].used = 1;
        fleet.capacity += ship.capacity;
        fleet.maxHull += ship.maxHull;
        ++fleet.shipCount;
        fleet.exists = 1;
        return s;
    }
    return -1;
}

void RemoveShipFromFleet(FleetRecord& fleet, int32_t shipSlot) {
    if (shipSlot < 0 || shipSlot >= FleetRecord::kShipSlots) return;
    ShipRecord& ship = fleet.ships[shipSlot];
    if (!ship.used) return;
    ship.used = 0;
    // Freeing the slot clears only its used mark, so the ship's figures can still be read here.
    fleet.capacity -= ship.capacity;
    if (fleet.capacity < fleet.load) {
        // The overweight is taken before load is lowered to the capacity. Load 120 against
        // capacity 100 leaves 20 to shed; units of weight 8 bring it to 12, 4 and -4, so three go.
        // The loop also ends when no cargo is left.
        int64_t excess = int64_t(fleet.load) - fleet.capacity;
        fleet.load = fleet.capacity;
        int32_t weight = 0;
        while (excess > 0 && ShedFirstUnit(fleet, weight)) excess -= weight;
    } else {
        fleet.maxHull -= ship.maxHull;
    }
}

bool RecalcFleet(FleetRecord& fleet) {
    int32_t ships = 0;
    int64_t hull = 0;
    for (const ShipRecord& ship : fleet.ships)
        if (ship.used) {
            ++ships;
            hull += ship.hull;
        }
    fleet.shipCount = ships;
    fleet.hull = ClampToI32(hull);
    fleet.maxHull = ShipMaxHullSum(fleet);
    fleet.capacity = ShipCapacitySum(fleet);
    // The mark is only ever set here; a fleet without ships keeps the value it had.
    if (ships > 0) fleet.exists = 1;
    fleet.load = ClampToI32(CargoWeight(fleet, true));
    // Guards the division below, as the capacity test does for the load. A hull of 45 out of 60
    // gives 75 percent.
    if (fleet.maxHull < 1) return false;
    fleet.hullPercent = ClampToI32(int64_t(fleet.hull) * 100 / fleet.maxHull);
    if (fleet.capacity < 1) return false;
    fleet.loadPercent = ClampToI32(int64_t(fleet.load) * 100 / fleet.capacity);
    return true;
}

bool BuyShip(uint8_t house, uint32_t fleetSlot, int32_t type, ShipPurchase& purchase) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& owner = Houses[house];
    const FleetRecord* current = owner.GetFleet(fleetSlot);
    ShipRecord ship;
    // A null fleet ends the call before fleetSlot is used as an index into FleetShipTypes.
    if (current == nullptr || !MakeShip(ship, type)) return false;
    FleetRecord fleet = *current;
    const int32_t shipSlot = AddShipToFleet(fleet, ship);
    if (shipSlot < 0) return false;
    int32_t& highest = FleetShipTypes[house][fleetSlot][shipSlot];
    const int32_t before = std::max(highest, -1);  // a damaged entry counts as never used
    // Only progress in this ship slot earns points: type 3 after type 1 gives 2, type 3 in a slot
    // never used gives 4, and type 3 after type 4 gives 0.
    purchase = {shipSlot, ship.price, before < type ? type - before : 0};
    if (before < type) highest = type;
    RecalcFleet(fleet);
    owner.SetFleet(fleet, fleetSlot);
    return true;
}

int32_t FoundFleet(uint8_t house) {
    if (house >= HOUSE_COUNT) return -1;
    PlayerRecord& owner = Houses[house];
    FleetRecord fleet;
    ShipRecord ship;
    MakeShip(ship, kNewFleetShipType);
    // The fleet is still empty, so the ship lands in slot 0, the entry written to FleetShipTypes
    // below.
    AddShipToFleet(fleet, ship);
    fleet.city = fleet.origin = owner.currentCity;
    RecalcFleet(fleet);
    if (!owner.AddFleet(fleet)) return -1;
    // Must follow AddFleet, which selects the new fleet; before it, selectedFleet would name
    // another one.
    FleetShipTypes[house][owner.selectedFleet][0] = kNewFleetShipType;
    return owner.selectedFleet;
}
