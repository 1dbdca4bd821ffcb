/*
 * Works out a fleet's missing hull, its price and its damage in percent, and books a repair that
 * may be partial. MissingHull does the null and existence tests on which the price and the
 * percentage rely.
 */
#include "world/actions/FleetRepairRules.h"

#include <algorithm>

#include "world/RuleConstants.h"
#include "world/houses/FleetCargo.h"

int32_t MissingHull(const FleetRecord* fleet) {
    if (fleet == nullptr || !fleet->exists || fleet->maxHull < 1) return 0;
    return ClampToI32(std::max<int64_t>(int64_t(fleet->maxHull) - fleet->hull, 0));
}

int32_t FleetRepairPrice(const FleetRecord* fleet) {
    return ClampToI32(int64_t(MissingHull(fleet)) * RuleConstants.HullRepairPricePerPoint);
}

// The early return also covers a null fleet and a maximum of 0, so the division is valid.
// Truncating the remaining share rounds the damage up: hull 2 of 3 gives 100 - 66 = 34.
int32_t FleetDamagePercent(const FleetRecord* fleet) {
    if (MissingHull(fleet) == 0) return 0;
    return int32_t(std::clamp<int64_t>(100 - int64_t(fleet->hull) * 100 / fleet->maxHull, 0, 100));
}

namespace {

// ActiveHouse comes first because the money test below indexes Houses with the same number.
Refusal RepairRefusal(uint8_t house, const FleetRecord* fleet) {
    if (!ActiveHouse(house)) return Refusal::NoHouse;
    if (fleet == nullptr || !fleet->exists) return Refusal::NoStore;
    if (MissingHull(fleet) < 1) return Refusal::NothingToDo;
    if (Houses[house].money < 1) return Refusal::TooLittleMoney;
    return Refusal::None;
}

}  // namespace

bool MayRepairFleet(uint8_t house, const FleetRecord* fleet) {
    return RepairRefusal(house, fleet) == Refusal::None;
}

ActionResult RepairFleetFor(uint8_t house, const FleetRecord* fleet, Gain gain) {
    if (const Refusal why = RepairRefusal(house, fleet); why != Refusal::None)
        return ActionResult::Refused(why);
    PlayerRecord& h = Houses[house];
    // At least 1 per point, which keeps the division below from dividing by zero.
    const int64_t perPoint = std::max(RuleConstants.HullRepairPricePerPoint, 1);
    // With 40 points missing, a price of 5 and money of 103, this gives min(40, 20) = 20 points
    // for 100. Some money but less than one point's price gives 0 and is refused below.
    const int32_t points = int32_t(std::min<int64_t>(MissingHull(fleet), h.money / perPoint));
    if (points < 1) return ActionResult::Refused(Refusal::TooLittleMoney);
    if (!h.RepairFleet(uint32_t(fleet->slot), points)) return ActionResult::Refused(Refusal::NoStore);
    const int32_t cost = ClampToI32(points * perPoint);
    ChangeMoney(h, -cost, gain);
    return ActionResult::Paid(cost);
}
