/*
 * Founds, upgrades and repairs a house's warehouse in a city and answers what these cost and
 * whether they are allowed. Founding and upgrading each have one refusal test, used by both the
 * query and the booking. A repair instead works out how much of the damage the money covers and
 * mends that part. Prices come from the level tables, with levels counted from 0.
 */
#include "world/actions/WarehouseRules.h"

#include <algorithm>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/houses/HouseServices.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr int32_t kTopLevel = kWarehouseLevels - 1;

bool ValidLevel(int32_t level) { return level >= 0 && level < kWarehouseLevels; }

}  // namespace

int32_t WarehouseLevelPrice(int32_t level) {
    // A level outside the table gives 0 instead of reading past its end, so a 0 here does not mean
    // a free warehouse.
    return ValidLevel(level) ? ClampToI32(WarehousePriceByLevel[level]) : 0;
}

int32_t WarehouseLevelCapacity(int32_t level) {
    return ValidLevel(level) ? ClampToI32(WarehouseCapacityByLevel[level]) : 0;
}

namespace {

Refusal FoundingRefusal(uint8_t house, const CityRecord& city) {
    const PlayerRecord* owner = ActiveHouse(house);
    if (owner == nullptr) return Refusal::NoHouse;
    if (city.HasWarehouse(house)) return Refusal::AlreadyThere;
    // Founding always starts at level 0, and a house with exactly the price may found.
    if (owner->money < WarehouseLevelPrice(0)) return Refusal::TooLittleMoney;
    return Refusal::None;
}

ActionResult BookFounding(uint8_t house, CityRecord& city, Gain gain) {
    const int32_t price = ClampToI32(city.FoundWarehouse(house));
    PlayerRecord& h = Houses[house];
    ChangeMoney(h, -price, gain);
    // The level is read after the founding and counted from 1 here, so a new warehouse at level 0
    // earns the founding points once.
    ChangePoints(h, (city.GetWarehouseLevel(house) + 1) * RuleConstants.WarehouseFoundPoints, gain);
    return ActionResult::Paid(price);
}

Refusal UpgradeRefusal(uint8_t house, const CityRecord& city) {
    const PlayerRecord* owner = ActiveHouse(house);
    if (owner == nullptr) return Refusal::NoHouse;
    if (!city.HasWarehouse(house)) return Refusal::NoStore;
    const int32_t level = city.GetWarehouseLevel(house);
    // The top level is refused before the price of the next level is looked up, which would be 0
    // beyond the table and seem affordable.
    if (!ValidLevel(level) || level >= kTopLevel) return Refusal::AtLimit;
    // The rank tier caps the level reached: going from level 1 to 2 needs a tier of at least 2.
    if (level >= owner->GetRankTier()) return Refusal::RankTooLow;
    // The money has to exceed the price, unlike at founding: a house with 1000 is refused an
    // upgrade for 1000.
    if (WarehouseLevelPrice(level + 1) >= owner->money) return Refusal::TooLittleMoney;
    return Refusal::None;
}

}  // namespace

bool MayFoundWarehouse(uint8_t house, const CityRecord& city) {
    return FoundingRefusal(house, city) == Refusal::None;
}

ActionResult FoundHouseWarehouse(uint8_t house, CityRecord& city) {
    if (const Refusal why = FoundingRefusal(house, city); why != Refusal::None)
        return ActionResult::Refused(why);
    return BookFounding(house, city, Gain::Announced);
}

ActionResult FoundWarehouseWithoutChecks(uint8_t house, CityRecord& city) {
    // Only the house number is tested, because it indexes the house table; an existing warehouse
    // and the money are left to the caller.
    if (house >= HOUSE_COUNT) return ActionResult::Refused(Refusal::NoHouse);
    return BookFounding(house, city, Gain::Silent);
}

bool MayUpgradeWarehouse(uint8_t house, const CityRecord& city) {
    return UpgradeRefusal(house, city) == Refusal::None;
}

int32_t WarehouseUpgradePoints(int32_t price) {
    return MulTrunc(double(price), double(RuleConstants.WarehouseUpgradePointsFactor));
}

ActionResult UpgradeHouseWarehouse(uint8_t house, CityRecord& city) {
    if (const Refusal why = UpgradeRefusal(house, city); why != Refusal::None)
        return ActionResult::Refused(why);
    const int32_t level = city.GetWarehouseLevel(house) + 1;
    // The city is changed first, so that an upgrade it rejects costs no money and earns no points.
    if (!city.UpgradeWarehouse(house, level)) return ActionResult::Refused(Refusal::AtLimit);
    const int32_t price = WarehouseLevelPrice(level);
    AddMoney(house, -price);
    AddPoints(house, WarehouseUpgradePoints(price));
    return ActionResult::Paid(price);
}

int32_t WarehouseDamage(uint8_t house, const CityRecord& city) {
    if (!city.HasWarehouse(house) || city.GetWarehouseMaxCondition(house) < 1) return 0;
    return std::max(
        ClampToI32(int64_t(city.GetWarehouseMaxCondition(house)) - city.GetWarehouseCondition(house)), 0);
}

int32_t WarehouseWearPercent(uint8_t house, const CityRecord& city) {
    const int32_t max = city.GetWarehouseMaxCondition(house);
    if (!city.HasWarehouse(house) || max < 1) return 0;
    // The division drops the fraction of the condition, so wear rounds up: condition 200 of 300 is
    // 66 percent, giving a wear of 34.
    return ClampToI32(100 - int64_t(city.GetWarehouseCondition(house)) * 100 / max);
}

int32_t WarehouseRepairCost(uint8_t house, int32_t points) {
    // The bonus is applied to the whole sum, not to each point, so rounding happens once per
    // repair.
    return ApplyAttributeBonus(house,
                               ClampToI32(int64_t(points) * RuleConstants.WarehouseRepairPricePerPoint));
}

ActionResult RepairHouseWarehouse(uint8_t house, CityRecord& city, Gain gain) {
    const PlayerRecord* owner = ActiveHouse(house);
    if (owner == nullptr) return ActionResult::Refused(Refusal::NoHouse);
    if (!city.HasWarehouse(house)) return ActionResult::Refused(Refusal::NoStore);
    const int32_t damage = WarehouseDamage(house, city);
    if (damage < 1) return ActionResult::Refused(Refusal::NothingToDo);
    // The cost grows with the points: the most points the money pays, by halving.
    int64_t paid = 0, unpaid = int64_t(damage) + 1;
    // Throughout, paid is a number of points the money covers, or 0, and unpaid is one it does
    // not, or damage + 1. With 10 damage, 650 money and a cost of 100 per point, the tries are 5,
    // 8, 6 and 7, and the search ends with paid at 6. If everything is affordable, paid reaches
    // the full damage.
    while (unpaid - paid > 1) {
        // Halving the gap instead of the sum keeps middle strictly between the two bounds, so each
        // pass narrows the search and the loop ends.
        const int64_t middle = paid + (unpaid - paid) / 2;
        (WarehouseRepairCost(house, int32_t(middle)) <= owner->money ? paid : unpaid) = middle;
    }
    // A repair the money cannot pay in full is never one for nothing: small repairs cost 0 after the
    // rounding, and repeated free ones would mend the whole warehouse without money.
    const bool partial = paid < damage;
    // A full repair whose cost rounds to 0 still goes through; only a partial one at that cost is
    // refused.
    if (paid < 1 || (partial && WarehouseRepairCost(house, int32_t(paid)) < 1))
        return ActionResult::Refused(Refusal::TooLittleMoney);
    city.RepairWarehouse(house, int32_t(paid));
    const int32_t cost = WarehouseRepairCost(house, int32_t(paid));
    ChangeMoney(Houses[house], -cost, gain);
    return ActionResult::Paid(cost);
}
