#include "world/actions/WorkerHiring.h"

#include <algorithm>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"

int32_t MostWorkers(const EnterpriseRecord& enterprise) {
    return enterprise.maxWorkers[std::clamp(enterprise.level, 0, EnterpriseRecord::kLevels - 1)];
}

int32_t FreeWorkerPlaces(const EnterpriseRecord& enterprise) {
    return int32_t(std::max<int64_t>(int64_t(MostWorkers(enterprise)) - enterprise.workers, 0));
}

int32_t StaffingPercent(const EnterpriseRecord& enterprise, int32_t hired) {
    const int32_t most = MostWorkers(enterprise);
    if (most < 1) return 0;
    return int32_t((int64_t(enterprise.workers) + hired) * 100 / most);
}

int32_t WorkersCost(int32_t count) { return ClampToI32(int64_t(count) * RuleConstants.WorkerPrice); }

bool HireWorkers(uint8_t house, int32_t city, int32_t slot, int32_t count) {
    if (house >= HOUSE_COUNT || city < 0 || city >= kCitySlots) return false;
    CityRecord& town = Cities[city];
    const EnterpriseRecord* enterprise = town.GetEnterpriseSlot(house, slot);
    if (enterprise == nullptr || count < 1 || count > FreeWorkerPlaces(*enterprise)) return false;
    const int32_t cost = WorkersCost(count);
    if (Houses[house].money < cost) return false;
    town.AddEnterpriseWorkers(house, enterprise, count);
    return AddMoney(house, -cost);
}
