#include "world/actions/FleetRepairRules.h"

#include <algorithm>

#include "world/RuleConstants.h"
#include "world/houses/FleetCargo.h"
#include "world/houses/HouseServices.h"

int32_t MissingHull(const FleetRecord* fleet) {
    if (fleet == nullptr || !fleet->exists || fleet->maxHull < 1) return 0;
    return ClampToI32(std::max<int64_t>(int64_t(fleet->maxHull) - fleet->hull, 0));
}

int32_t FleetRepairPrice(const FleetRecord* fleet) {
    return ClampToI32(int64_t(MissingHull(fleet)) * RuleConstants.HullRepairPricePerPoint);
}

int32_t FleetDamagePercent(const FleetRecord* fleet) {
    if (MissingHull(fleet) == 0) return 0;
    return int32_t(std::clamp<int64_t>(100 - int64_t(fleet->hull) * 100 / fleet->maxHull, 0, 100));
}

bool MayRepairFleet(uint8_t house, const FleetRecord* fleet) {
    return house < HOUSE_COUNT && MissingHull(fleet) > 0 && Houses[house].money > 0;
}

int32_t RepairFleetFor(uint8_t house, const FleetRecord* fleet) {
    if (!MayRepairFleet(house, fleet)) return 0;
    const int64_t perPoint = std::max(RuleConstants.HullRepairPricePerPoint, 1);
    const int64_t affordable = Houses[house].money / perPoint;
    const int32_t points = int32_t(std::min<int64_t>(MissingHull(fleet), affordable));
    if (points < 1 || !Houses[house].RepairFleet(uint32_t(fleet->slot), points)) return 0;
    AddMoney(house, -ClampToI32(points * perPoint));
    return points;
}
