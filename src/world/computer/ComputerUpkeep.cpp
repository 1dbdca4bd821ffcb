/*
 * Spends a computer house's money on keeping its property in working order. Three passes run one
 * after another over the same balance, so costly work in an early pass can leave a later one with
 * nothing. Each pass skips what needs no work, compares the price with the money above its
 * reserve, and leaves the work itself to the shared action rules.
 */
#include "world/computer/ComputerUpkeep.h"

#include <bit>

#include "world/RuleConstants.h"
#include "world/actions/EnterpriseCategoryRules.h"
#include "world/actions/FleetRepairRules.h"
#include "world/actions/WarehouseRules.h"
#include "world/actions/WorkerHiring.h"
#include "world/records/CityRecord.h"

namespace {

// Money each kind of repair leaves untouched.
constexpr int32_t kHullReserve = 280;
constexpr int32_t kEnterpriseReserve = 400;
// The reserves rise from pass to pass: with 430 in hand, a job costing 20 is done on a hull or an
// enterprise but not on a warehouse.
constexpr int32_t kWarehouseReserve = 450;

// A level outside the table counts as 0, which keeps the index into maxWorkers in range.
int32_t Level(const EnterpriseRecord& e) {
    return e.level < 0 || e.level >= EnterpriseRecord::kLevels ? 0 : e.level;
}

void RepairFleets(uint8_t house, PlayerRecord& h) {
    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
        const FleetRecord* fleet = h.GetFleet(slot);
        if (fleet == nullptr || !fleet->LiesIn(fleet->city) || fleet->hull >= fleet->maxHull) continue;
        // A hull too dear to repair is passed over, and a cheaper one in a later slot may still be
        // done.
        if (int64_t(h.money) - kHullReserve > FleetRepairPrice(fleet))
            RepairFleetFor(house, fleet, Gain::Silent);
    }
}

void RepairEnterprise(uint8_t house, PlayerRecord& h, CityRecord& city, const EnterpriseRecord& e) {
    if (int64_t(h.money) - kEnterpriseReserve >= EnterpriseShortfallCost(house, e))
        RepairEnterpriseWithoutChecks(house, city, e);
    // Hiring is all or nothing and is tested apart from the repair, so it can happen even when the
    // repair was too dear. Five missing workers at a price of 20 need more than 500 in hand.
    const int32_t missingWorkers = e.maxWorkers[Level(e)] - e.workers;
    if (missingWorkers <= 0) return;
    if (int64_t(h.money) - kEnterpriseReserve > int64_t(missingWorkers) * RuleConstants.WorkerPrice)
        HireWorkersWithoutPriceCheck(house, city, e, missingWorkers);
}

void RepairEnterprises(uint8_t house, PlayerRecord& h) {
    for (CityRecord& city : Cities) {
        if (!city.exists || !city.IsKnown(house)) continue;
        // Each set bit is a used slot, and slots & (slots - 1) clears the lowest: binary 1010
        // visits slot 1, then slot 3.
        for (uint32_t slots = city.UsedEnterpriseSlots(house); slots != 0; slots &= slots - 1)
            RepairEnterprise(house, h, city, city.EnterpriseAt(house, std::countr_zero(slots)));
    }
}

void RepairWarehouses(uint8_t house, PlayerRecord& h) {
    for (CityRecord& city : Cities) {
        if (!city.exists || !city.IsKnown(house) || !city.HasWarehouse(house)) continue;
        const int32_t missing = city.GetWarehouseMaxCondition(house) - city.GetWarehouseCondition(house);
        if (missing <= 0) continue;
        if (int64_t(h.money) - kWarehouseReserve > WarehouseRepairCost(house, missing))
            RepairHouseWarehouse(house, city, Gain::Silent);
    }
}

}  // namespace

bool AiMaintain(uint8_t house) {
    if (house >= HOUSE_COUNT) return true;
    PlayerRecord& h = Houses[house];
    RepairFleets(house, h);
    RepairEnterprises(house, h);
    RepairWarehouses(house, h);
    return true;
}
