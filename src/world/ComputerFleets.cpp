#include "world/ComputerFleets.h"

#include "engine/QavRandom.h"
#include "world/ComputerCommon.h"
#include "world/FleetBuilding.h"
#include "world/RuleConstants.h"

namespace {

constexpr int32_t kMinMoney = 3000;
constexpr int32_t kReserveForNewFleet = 3500;
constexpr int32_t kNewFleetPoints = 15;
constexpr int32_t kBigShipChance = 50;
constexpr int32_t kBigShipType = 5, kSmallShipType = 3;
constexpr int32_t kNewFleetShipType = 0;

// Buys a ship of type 3 or 5 for a fleet that lies in its city and has a free ship slot. A ship of a higher
// type than the slot ever held earns the difference in points. The price is taken without comparing it
// with the money, which floors at 0.
void AddShip(uint8_t house, uint32_t slot) {
    PlayerRecord& h = Houses[house];
    const FleetRecord& current = h.fleets[slot];
    if (!current.LiesIn(current.city) || current.shipCount >= FleetRecord::kShipSlots) return;
    ShipRecord ship;
    const int32_t type = GameRandom.Chance(kBigShipChance) ? kBigShipType : kSmallShipType;
    MakeShip(ship, type);
    FleetRecord fleet = current;
    const int32_t shipSlot = AddShipToFleet(fleet, ship);
    if (shipSlot != -1) {
        int32_t& highest = FleetShipTypes[house][slot][shipSlot];
        if (highest < type) {
            ChangePoints(h, type - highest);
            highest = type;
        }
    }
    RecalcFleet(fleet);
    h.SetFleet(fleet, slot);
    ChangeMoney(h, -int64_t(ship.price));
}

// A fleet of one new ship of type 0 in the house's current city, its values reckoned as the shipyard
// reckons them before the fleet is handed over.
FleetRecord NewFleet(const PlayerRecord& h) {
    FleetRecord fleet;
    ShipRecord ship;
    MakeShip(ship, kNewFleetShipType);
    AddShipToFleet(fleet, ship);
    fleet.city = fleet.origin = h.currentCity;
    RecalcFleet(fleet);
    return fleet;
}

}  // namespace

bool AiManageFleet(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    if (h.money < kMinMoney) return false;
    if (h.GetRank() == 0) {
        if (h.GetFleet(0)) AddShip(house, 0);
        return true;
    }
    if (int64_t(h.money) - kReserveForNewFleet < RuleConstants.NewFleetPrice) return false;
    const int32_t fleets = h.CountFleets();
    if (fleets < PlayerRecord::kFleetSlots && fleets < h.GetRankGroup()) {
        if (!h.AddFleet(NewFleet(h))) return false;
        ChangeMoney(h, -int64_t(RuleConstants.NewFleetPrice));
        ChangePoints(h, kNewFleetPoints);
        FleetShipTypes[house][h.selectedFleet][0] = kNewFleetShipType;
    }
    if (h.money < kMinMoney) return false;
    if (h.GetSelectedFleet() == nullptr) return false;
    AddShip(house, uint32_t(h.selectedFleet));
    return true;
}
