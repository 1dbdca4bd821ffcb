/*
 * Founds an enterprise for a computer house in its port city, choosing kind and type from a table
 * by rank. After the checks on port, number of enterprises and money, it builds, looks the new
 * enterprise up again, hires workers and sets the sale limits. The later steps need the slot that
 * building fills, so the order matters.
 */
#include "world/computer/ComputerEnterprises.h"

#include "world/actions/EnterpriseCategoryRules.h"
#include "world/actions/SaleSettingsRules.h"
#include "world/actions/WorkerHiring.h"
#include "world/computer/ComputerCommon.h"
#include "world/records/CityRecord.h"

namespace {

constexpr int32_t kMostEnterprisesPerCity = 2;
constexpr int32_t kSellThresholdPercent = 30;

struct EnterpriseChoice {
    int32_t minMoney, kind, typeRow;
};
// By rank: the money a house needs and the enterprise it founds.
constexpr EnterpriseChoice kChoiceByRank[PlayerRecord::kMaxRank + 1] = {
    {5500, 0, 2}, {6800, 2, 1}, {6800, 3, 1}, {6800, 5, 2}, {12000, 2, 3}, {12000, 5, 3}, {12000, 5, 2},
};
// At rank 0, when the first slot of kind 0 is taken.
constexpr EnterpriseChoice kRankZeroSecondChoice = {5500, 1, 3};

bool FirstSlotTaken(const CityRecord& city, uint8_t house, int32_t kind) {
    return city.IsEnterpriseUsed(house, kind, 0) != 0;
}

}  // namespace

bool AiFoundEnterprise(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    const int32_t port = ComputerPortCity(h, PortFleet::First);
    if (port < 0) return false;
    CityRecord& city = Cities[port];
    if (city.CountEnterprises(house) >= kMostEnterprisesPerCity) return false;
    // Ranks above the highest use the last table row instead of reading past it.
    const uint32_t rank = h.GetRank() > PlayerRecord::kMaxRank ? PlayerRecord::kMaxRank : h.GetRank();
    EnterpriseChoice choice = kChoiceByRank[rank];
    if (h.money < choice.minMoney) return false;
    if (FirstSlotTaken(city, house, choice.kind)) {
        // Only rank 0 has a second choice; otherwise a taken slot ends the step with nothing
        // built. The second choice needs the same 5500, so the money test above covers it too.
        if (rank != 0 || FirstSlotTaken(city, house, kRankZeroSecondChoice.kind)) return true;
        choice = kRankZeroSecondChoice;
    }

    BuildEnterpriseWithoutChecks(house, city, choice.kind, choice.typeRow);
    const EnterpriseRecord* e = city.GetEnterpriseSlot(house, city.FirstEnterpriseOfKind(house, choice.kind));
    if (e == nullptr) return true;
    const int32_t slot = e->slot;
    // Hires the difference up to the limit of level 0, the level of a new enterprise.
    HireWorkersWithoutPriceCheck(house, city, *e, e->maxWorkers[0] - e->workers);
    // With no minimum price, the fill threshold decides the weekly sale in ProduceEnterprises.
    StoreSaleLimits(house, city, slot, 0, kSellThresholdPercent);
    return true;
}
