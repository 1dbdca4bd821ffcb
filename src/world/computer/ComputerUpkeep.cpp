#include "world/computer/ComputerUpkeep.h"

#include <bit>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/computer/ComputerCommon.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"

namespace {

// Money each kind of repair leaves untouched.
constexpr int32_t kHullReserve = 280;
constexpr int32_t kEnterpriseReserve = 400;
constexpr int32_t kWarehouseReserve = 450;

int32_t Level(const EnterpriseRecord& e) {
    return e.level < 0 || e.level >= EnterpriseRecord::kLevels ? 0 : e.level;
}

void RepairFleets(PlayerRecord& h) {
    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
        const FleetRecord* fleet = h.GetFleet(slot);
        if (fleet == nullptr || !fleet->LiesIn(fleet->city) || fleet->hull >= fleet->maxHull) continue;
        const int32_t missing = fleet->maxHull - fleet->hull;
        const int64_t cost = int64_t(missing) * RuleConstants.HullRepairPricePerPoint;
        if (int64_t(h.money) - kHullReserve > cost) {
            h.RepairFleet(slot, missing);
            ChangeMoney(h, -cost);
        }
    }
}

void RepairEnterprise(uint8_t house, PlayerRecord& h, CityRecord& city, const EnterpriseRecord& e) {
    const int32_t level = Level(e);
    const int32_t missing = e.maxCondition[level] - e.condition;
    const int32_t repairCost = ApplyAttributeBonus(
        house, ClampToI32(int64_t(missing) * RuleConstants.EnterpriseRepairPricePerPoint));
    if (int64_t(h.money) - kEnterpriseReserve >= repairCost) {
        city.RepairEnterpriseSlot(house, e.slot, missing);
        ChangeMoney(h, -int64_t(repairCost));
    }
    const int32_t missingWorkers = e.maxWorkers[level] - e.workers;
    if (missingWorkers <= 0) return;
    const int64_t wages = int64_t(missingWorkers) * RuleConstants.WorkerPrice;
    if (int64_t(h.money) - kEnterpriseReserve > wages) {
        city.AddEnterpriseWorkers(house, &e, missingWorkers);
        ChangeMoney(h, -wages);
    }
}

void RepairEnterprises(uint8_t house, PlayerRecord& h) {
    for (CityRecord& city : Cities) {
        if (!city.exists || !city.IsKnown(house)) continue;
        for (uint32_t slots = city.UsedEnterpriseSlots(house); slots != 0; slots &= slots - 1)
            RepairEnterprise(house, h, city, city.EnterpriseAt(house, std::countr_zero(slots)));
    }
}

void RepairWarehouses(uint8_t house, PlayerRecord& h) {
    for (CityRecord& city : Cities) {
        if (!city.exists || !city.IsKnown(house) || !city.HasWarehouse(house)) continue;
        const int32_t missing = city.GetWarehouseMaxCondition(house) - city.GetWarehouseCondition(house);
        if (missing <= 0) continue;
        const int32_t cost = ApplyAttributeBonus(
            house, ClampToI32(int64_t(missing) * RuleConstants.WarehouseRepairPricePerPoint));
        if (int64_t(h.money) - kWarehouseReserve > cost) {
            city.RepairWarehouse(house, missing);
            ChangeMoney(h, -int64_t(cost));
        }
    }
}

}  // namespace

bool AiMaintain(uint8_t house) {
    if (house >= HOUSE_COUNT) return true;
    PlayerRecord& h = Houses[house];
    RepairFleets(h);
    RepairEnterprises(house, h);
    RepairWarehouses(house, h);
    return true;
}
