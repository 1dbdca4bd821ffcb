/*
 * Runs a house's enterprises in a city for one week and works out their upkeep and founding
 * points. Each used slot goes through the same steps in order: produce, store what fits, perhaps
 * sell the whole store, then pay. Money is carried in a local value through all slots, so takings
 * from an earlier slot can pay the upkeep of a later one, and the difference is booked once at the
 * end.
 */
#include <bit>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/cities/EnterpriseRules.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseMoney.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr uint32_t kMsgEnterpriseStoreFull = 53;
constexpr uint32_t kMsgEnterpriseUpkeepUnpaid = 54;

// part x 100 / whole; a whole below 1 (a level or good without data) counts as 100 %.
int64_t Percent(int64_t part, int64_t whole) { return whole < 1 ? 100 : part * 100 / whole; }

// The percentage is applied last, so the fraction is dropped once: 10 workers at 3 each with
// attribute 1 at 4 cost 30 x 85 / 100 = 25.
int64_t Upkeep(const EnterpriseRecord& e, int32_t attribute1) {
    return int64_t(e.workers) * RuleConstants.EnterpriseUpkeepPerWorker * EnterpriseUpkeepPercent(attribute1) / 100;
}

}  // namespace

int32_t EnterpriseUpkeepPercent(int32_t attribute1) {
    if (attribute1 <= 1) return 100;
    if (attribute1 >= 10) return 55;
    // Attribute 5 gives 100 - 4 x 5 = 80. At 10 the formula would reach the fixed 55 as well, so
    // there is no jump at the upper limit.
    return 100 - (attribute1 - 1) * 5;
}

int32_t CityRecord::GetEnterpriseUpkeep(uint8_t house, int32_t kind, int32_t n) const {
    // Slots are numbered four to a kind: kind 2 with n 1 is slot 9. The result covers the workers'
    // share; the weekly run adds a share of the enterprise's value on top.
    const EnterpriseRecord* e = UsedSlot(house, kind * 4 + n);
    if (e == nullptr) return 0;
    return ClampToI32(Upkeep(*e, static_cast<int32_t>(Houses[house].attributes[1])));
}

// One week of the house's enterprises in this city: output into the stores, automatic sales to the
// market, a notice when a store overflows, and the upkeep from a running money value; upkeep that cannot
// be paid becomes debt and sends the workers away. A house without an enterprise here is left untouched.
void CityRecord::ProduceEnterprises(uint8_t house) {
    if (house >= kHouses) return;
    PlayerRecord& owner = Houses[house];
    const int32_t attribute1 = static_cast<int32_t>(owner.attributes[1]);
    int64_t money = owner.money;
    const uint32_t slots = UsedEnterpriseSlots(house);
    if (slots == 0) return;
    bool overflowed = false;
    // Visits the set bits from the lowest up: countr_zero gives the slot and rest &= rest - 1
    // clears that bit. A mask of binary 1010 visits slots 1 and 3.
    for (uint32_t rest = slots; rest != 0; rest &= rest - 1) {
        EnterpriseRecord& e = enterprises_[house][std::countr_zero(rest)];
        if (!IsGoodsIndex(e.category, e.good)) continue;
        const int lv = e.LevelIndex();
        const int64_t w1 = GoodsWeights[e.category][e.good];
        const int64_t capacity = e.storeCapacity[lv];

        // Output scales first with staffing, then with condition: an output of 40 with 15 of 20
        // workers gives 30, and a condition of 80 % leaves 24. The test for a maximum below 1
        // avoids a division by zero.
        int64_t out = e.maxWorkers[lv] < 1 ? e.output[lv] : int64_t(e.output[lv]) * e.workers / e.maxWorkers[lv];
        out = Percent(e.condition, e.maxCondition[lv]) * out / 100;

        if (e.storedWeight + out * w1 <= capacity) {
            e.storedAmount = ClampToI32(e.storedAmount + out);
            e.storedWeight = ClampToI32(e.storedWeight + out * w1);
        } else {
            const int64_t room = capacity - e.storedWeight;
            // Only whole units go in and the rest of the week's output is lost: room for 50 at
            // weight 8 takes 6 units. A good without weight fits entirely, which also avoids
            // dividing by zero.
            const int64_t fit = room <= 0 ? 0 : (w1 < 1 ? out : room / w1);
            e.storedAmount = ClampToI32(e.storedAmount + fit);
            e.storedWeight = ClampToI32(e.storedWeight + fit * w1);
            overflowed = true;
        }

        const int32_t salePrice = GetPrice(e.category, e.good);
        // A minimum price above 0 decides alone; the fill threshold counts only when no such price
        // is set.
        const bool sell = e.minSellPrice > 0
                              ? salePrice >= e.minSellPrice
                              : e.sellThresholdPercent > 0 && Percent(e.storedWeight, capacity) >= e.sellThresholdPercent;
        if (sell) {
            // salePrice was read before the goods reach the market, so the whole store is sold at
            // one price.
            const int64_t takings = int64_t(salePrice) * e.storedAmount;
            money += takings;
            AddMarketStock(e.category, e.good, e.storedAmount);
            turnover = ClampToI32(turnover + takings);
            e.storedWeight = ClampToI32(e.storedWeight - w1 * e.storedAmount);
            e.storedAmount = 0;
        }

        // The notice's text takes the city's name and a second text insert, which stays empty (-1).
        if (overflowed && capacity - e.storedWeight <= w1)
            PostHouseMessage(house, MakeMessage(kMsgEnterpriseStoreFull, -1, 0, CITY_NAME_TEXT + int32_t(index), -1));

        const int64_t upkeep = Upkeep(e, attribute1) +
                               TruncToInt(double(e.value[lv]) * double(RuleConstants.EnterpriseValueUpkeepPercent) / 100.0);
        // Money exactly equal to the upkeep also takes the unpaid branch, with a debt of 0. With
        // 30 left and an upkeep of 100 the debt is 70.
        if (money > upkeep) {
            money -= upkeep;
        } else {
            owner.AddDebt(ClampToI32(upkeep - money));
            // Must come before the workers are set to 0, because it still needs their number.
            money = int64_t(e.workers) * RuleConstants.EnterpriseWagePerWorker;
            e.workers = 0;
            // The flag is kept per house in this city, so several unpaid enterprises lead to a
            // single notice while it stays set.
            if (upkeepNotice[house] == 0) {
                PostHouseMessage(house, MakeMessage(kMsgEnterpriseUpkeepUnpaid, -1, 0, -1, 0));
                upkeepNotice[house] = 1;
            }
        }
    }
    ChangeMoney(owner, money - owner.money);
}

void ApplyEnterpriseTablePoints(uint8_t house, int32_t category, int32_t type, int32_t level) {
    if (house >= HOUSE_COUNT) return;
    // Indices outside the type tables leave the points at 0; a house under control then still goes
    // through GivePoints with 0.
    int32_t p = 0;
    if (category >= 0 && category < kEnterpriseKinds && type >= 0 && type < kEnterpriseTypesPerKind && level >= 0 &&
        level < EnterpriseRecord::kLevels)
        p = TruncToInt(double(EnterpriseTypeTables[category][type].value[level]) *
                       double(RuleConstants.EnterpriseFoundPointsFactor) / 100.0);
    if (Houses[house].control != kControlNone) GivePoints(house, p);
}
