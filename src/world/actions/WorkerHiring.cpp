/*
 * Hires workers into an enterprise and charges the house for them. HireWorkers tests the house,
 * city, slot, count, free places and money in that order and stops at the first refusal, while
 * HireWorkersWithoutPriceCheck tests the house number alone. Both end in BookWorkers, which adds
 * the staff to the city's record and then takes the money.
 */
#include "world/actions/WorkerHiring.h"

#include <algorithm>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/houses/HouseMoney.h"
#include "world/records/CityRecord.h"

int32_t MostWorkers(const EnterpriseRecord& enterprise) {
    return enterprise.maxWorkers[std::clamp(enterprise.level, 0, EnterpriseRecord::kLevels - 1)];
}

int32_t FreeWorkerPlaces(const EnterpriseRecord& enterprise) {
    return int32_t(std::max<int64_t>(int64_t(MostWorkers(enterprise)) - enterprise.workers, 0));
}

// Not capped at 100: with 30 workers, 15 hired and a most of 60 it gives 75, with 45 hired 125.
int32_t StaffingPercent(const EnterpriseRecord& enterprise, int32_t hired) {
    const int32_t most = MostWorkers(enterprise);
    if (most < 1) return 0;
    return int32_t((int64_t(enterprise.workers) + hired) * 100 / most);
}

int32_t WorkersCost(int32_t count) { return ClampToI32(int64_t(count) * RuleConstants.WorkerPrice); }

namespace {

// Charges for the whole count, though AddEnterpriseWorkers stops at the level's maximum, so the
// count must already fit the free places.
ActionResult BookWorkers(uint8_t house, CityRecord& city, const EnterpriseRecord& enterprise, int32_t count,
                         Gain gain) {
    city.AddEnterpriseWorkers(house, &enterprise, count);
    const int64_t cost = int64_t(count) * RuleConstants.WorkerPrice;
    ChangeMoney(Houses[house], -cost, gain);
    return ActionResult::Paid(cost);
}

}  // namespace

ActionResult HireWorkers(uint8_t house, int32_t city, int32_t slot, int32_t count) {
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (city < 0 || city >= kCitySlots) return ActionResult::Refused(Refusal::NoStore);
    CityRecord& town = Cities[city];
    const EnterpriseRecord* enterprise = town.GetEnterpriseSlot(house, slot);
    if (enterprise == nullptr) return ActionResult::Refused(Refusal::NoStore);
    if (count < 1) return ActionResult::Refused(Refusal::NothingPicked);
    if (count > FreeWorkerPlaces(*enterprise)) return ActionResult::Refused(Refusal::AtLimit);
    // Money equal to the cost is enough.
    if (Houses[house].money < WorkersCost(count)) return ActionResult::Refused(Refusal::TooLittleMoney);
    return BookWorkers(house, town, *enterprise, count, Gain::Announced);
}

ActionResult HireWorkersWithoutPriceCheck(uint8_t house, CityRecord& city, const EnterpriseRecord& enterprise,
                                          int32_t count) {
    if (house >= HOUSE_COUNT) return ActionResult::Refused(Refusal::NoHouse);
    return BookWorkers(house, city, enterprise, count, Gain::Silent);
}
