#include "world/computer/ComputerFleets.h"

#include "engine/QavRandom.h"
#include "world/RuleConstants.h"
#include "world/actions/ShipyardRules.h"

namespace {

constexpr int32_t kMinMoney = 3000;
constexpr int32_t kReserveForNewFleet = 3500;
constexpr int32_t kBigShipChance = 50;
constexpr int32_t kBigShipType = 5, kSmallShipType = 3;

// Buys a ship of type 3 or 5 for a fleet that lies in its city and has a free ship slot.
void AddShip(uint8_t house, uint32_t slot) {
    const FleetRecord& current = Houses[house].fleets[slot];
    if (!current.LiesIn(current.city) || current.shipCount >= FleetRecord::kShipSlots) return;
    const int32_t type = GameRandom.Chance(kBigShipChance) ? kBigShipType : kSmallShipType;
    BuyShipWithoutPriceCheck(house, slot, type);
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
    // The reserve above covers the price the founding tests.
    if (RankAllowsNewFleet(house) && !FoundFleetFor(house, Gain::Silent).result.Booked()) return false;
    if (h.money < kMinMoney) return false;
    if (h.GetSelectedFleet() == nullptr) return false;
    AddShip(house, uint32_t(h.selectedFleet));
    return true;
}
