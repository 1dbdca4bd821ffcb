/*
 * Turns the end of a sea encounter into changes to a house's money, points, fleet and church
 * collection. The goods fields of the house's encounter record serve both directions: a victory
 * loads them as a prize, any other outcome unloads them as a loss. For a loss, ChooseGoodsToLose
 * therefore has to overwrite them before BookSeaOutcome runs. An evasion also needs
 * RollEvadeDamage first, since its damage is read from EvadeDamage and not rolled during the
 * booking.
 */
#include "world/actions/SeaOutcomeRules.h"

#include <algorithm>

#include "engine/QavRandom.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/houses/HouseMoney.h"

// One value shared by all houses: a new roll replaces it, and booking an evasion neither rolls nor
// clears it.
int32_t EvadeDamage = 0;

namespace {

// Hull damage in percent of the maximum hull.
struct DamageRange {
    int32_t min, max;
};
constexpr DamageRange kVictoryDamage{2, 12};
constexpr DamageRange kDefeatDamage{20, 75};
constexpr DamageRange kEvasionDamage{3, 25};
// A good carried in fewer units can be lost whole.
constexpr int32_t kWholeLossBelow = 6;
// The collection grows by the base for the rank, 20 % less to 20 % more.
constexpr int32_t kCollectionSpreadPercent = 20;

FleetRecord* FleetIn(PlayerRecord& house, int32_t slot) {
    // A negative slot means no fleet and has to be caught before the cast, which would turn -1
    // into a huge slot number.
    return slot < 0 ? nullptr : house.GetFleet(uint32_t(slot));
}

int32_t LossOf(int32_t carried, int32_t percent) {
    if (carried < kWholeLossBelow) return GameRandom.RandomRange(1, carried);
    // The product is taken in 64 bits so that a large cargo cannot overflow it. At 80 percent, 6
    // units give 480 / 100 = 4, so 1 to 4 are lost. A single unit would give 0, below the lower
    // bound of 1, which the branch for small cargoes avoids.
    return GameRandom.RandomRange(1, int32_t(int64_t(carried) * percent / 100));
}

// Loads as much of a prize good as the fleet's free capacity takes.
void LoadPrize(PlayerRecord& house, int32_t slot, int32_t amount, int32_t category, int32_t good) {
    if (amount <= 0 || !IsGoodsIndex(category, good)) return;
    const FleetRecord& fleet = *house.GetFleet(uint32_t(slot));
    const int32_t weight = GoodsWeights[category][good];
    // Room counts whole units: 50 of free capacity at a weight of 8 takes 6. A weightless good is
    // not limited by capacity, and a fleet loaded beyond its capacity gets no positive room, so
    // nothing is loaded.
    const int64_t room = weight > 0 ? (int64_t(fleet.capacity) - fleet.load) / weight : amount;
    if (room > 0) house.AddFleetCargo(uint32_t(slot), category, good, int32_t(std::min<int64_t>(room, amount)));
}

// Unloads a lost good, never more than the fleet carries.
void UnloadLoss(PlayerRecord& house, int32_t slot, int32_t amount, int32_t category, int32_t good) {
    if (amount <= 0 || !IsGoodsIndex(category, good)) return;
    const int32_t carried = house.GetFleet(uint32_t(slot))->cargo[category][good];
    // The amount was set before the booking, so it is cut to the cargo present now; a negative
    // stock counts as 0 to keep the clamp's range valid.
    const int32_t lost = std::clamp(amount, 0, std::max(carried, 0));
    if (lost > 0) house.RemoveFleetCargo(uint32_t(slot), category, good, lost);
}

int32_t RollDamage(const DamageRange& range) { return GameRandom.RandomRange(range.min, range.max); }

}  // namespace

void RollEvadeDamage() { EvadeDamage = RollDamage(kEvasionDamage); }

void ChooseGoodsToLose(EncounterRecord& encounter, const FleetRecord* fleet, int32_t percent) {
    int32_t* const amounts[2] = {&encounter.amountA, &encounter.amountB};
    int32_t* const categories[2] = {&encounter.categoryA, &encounter.categoryB};
    int32_t* const goods[2] = {&encounter.goodA, &encounter.goodB};
    // Cleared before the fleet is tested, so that a missing fleet leaves no goods from earlier use
    // of the record to be unloaded.
    for (int i = 0; i < 2; ++i) *amounts[i] = *categories[i] = *goods[i] = 0;
    if (fleet == nullptr || !fleet->exists) return;
    int chosen = 0;
    for (int32_t c = 0; c < kGoodsCategories && chosen < 2; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory && chosen < 2; ++g) {
            const int32_t carried = fleet->cargo[c][g];
            if (carried <= 0) continue;
            *categories[chosen] = c;
            *goods[chosen] = g;
            *amounts[chosen] = LossOf(carried, percent);
            ++chosen;
        }
}

ActionResult BookSeaOutcome(SeaOutcome outcome, uint8_t house, int32_t slot) {
    if (house >= HOUSE_COUNT) return ActionResult::Refused(Refusal::NoHouse);
    PlayerRecord& record = Houses[house];
    const int32_t moneyBefore = record.money;
    const EncounterRecord& encounter = EncounterRecords[house];
    const bool fleet = FleetIn(record, slot) != nullptr;
    if (outcome == SeaOutcome::Victory) {
        AddMoney(house, encounter.prizeMoney);
        AddPoints(house, encounter.prizePoints);
        // Rolled even without a fleet; only applying it depends on one.
        const int32_t damage = RollDamage(kVictoryDamage);
        if (fleet) {
            // The damage comes before the loading, so the room for the prize is measured on the
            // fleet as the fight left it.
            record.DamageFleet(uint32_t(slot), damage);
            LoadPrize(record, slot, encounter.amountA, encounter.categoryA, encounter.goodA);
            LoadPrize(record, slot, encounter.amountB, encounter.categoryB, encounter.goodB);
        }
    } else {
        AddMoney(house, -encounter.prizeMoney);
        const int32_t damage = outcome == SeaOutcome::Defeat ? RollDamage(kDefeatDamage) : EvadeDamage;
        if (fleet) {
            UnloadLoss(record, slot, encounter.amountA, encounter.categoryA, encounter.goodA);
            UnloadLoss(record, slot, encounter.amountB, encounter.categoryB, encounter.goodB);
            record.DamageFleet(uint32_t(slot), damage);
        }
    }
    // The fleet's largest goods follow what it won, lost or shed with the damage.
    if (fleet) record.RankFleetCargo(uint32_t(slot));
    AddToChurchCollection(house);
    // The cost is the real change in money, not the encounter's sum: 500 before and 700 after
    // gives -200, a gain.
    return ActionResult::Paid(int64_t(moneyBefore) - record.money);
}

void AddToChurchCollection(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    // With a base of 100 and 10 per rank, rank 3 gives 130, and the spread then adds 104 to 156 to
    // the sum.
    const int32_t base = RuleConstants.ChurchCollectionBase +
                         int32_t(Houses[house].GetRank()) * RuleConstants.ChurchCollectionPerRank;
    ChurchCollectionPending[house] = 1;
    ChurchCollectionSum[house] += GameRandom.RandomAround(kCollectionSpreadPercent, kCollectionSpreadPercent, base);
    ChurchCollectionCount[house] += 1;
}
