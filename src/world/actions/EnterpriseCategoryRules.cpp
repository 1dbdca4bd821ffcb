/*
 * Decides whether a house may found, upgrade, repair or sell an enterprise in a city, and books
 * the money and points when it does. The yes-or-no questions and the actions behind them share one
 * refusal function for building and one for upgrading, so a button and its action follow the same
 * rules. An action changes the city first and moves the money afterwards, so a change the city
 * turns down costs nothing. The two actions without checks leave most tests to their caller.
 */
#include "world/actions/EnterpriseCategoryRules.h"

#include <algorithm>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/cities/EnterpriseRules.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"
#include "world/records/PlayerRecord.h"

namespace {

// A city's slots for a house run in blocks of four per category: slot 9 belongs to category 9 / 4
// = 2 and is place 9 % 4 = 1 within it.
constexpr int32_t kSlotsPerKind = 4;
constexpr int32_t kTopLevel = EnterpriseRecord::kLevels - 1;

// Category 4 offers two of its types.
constexpr int32_t kOfferedTypes[kEnterpriseKinds] = {4, 4, 4, 4, 2, 4};

bool ValidKind(int32_t kind) { return kind >= 0 && kind < kEnterpriseKinds; }
bool ValidLevel(int32_t level) { return level >= 0 && level < EnterpriseRecord::kLevels; }

// A level outside the table reads as 0 instead of indexing past the array.
int32_t LevelValue(const int32_t (&values)[EnterpriseRecord::kLevels], int32_t level) {
    return ValidLevel(level) ? values[level] : 0;
}

// A plain cast would turn -1 into 4294967295, so a negative price becomes 0 before it reaches the
// discount.
uint32_t Unsigned(int32_t value) { return value > 0 ? uint32_t(value) : 0; }

// The product is formed in 64 bits and clamped before the house's bonus is applied, so a large
// damage cannot wrap around.
int32_t RepairPrice(uint8_t house, int32_t points) {
    return ApplyAttributeBonus(house,
                               ClampToI32(int64_t(points) * RuleConstants.EnterpriseRepairPricePerPoint));
}

// Unlike EnterpriseDamage this can be negative, when the condition lies above the maximum. An
// invalid level also differs: level 3 reads the maximum of level 0 here, but that of level 2
// there.
int32_t Shortfall(const EnterpriseRecord& enterprise) {
    const int32_t level = ValidLevel(enterprise.level) ? enterprise.level : 0;
    return enterprise.maxCondition[level] - enterprise.condition;
}

}  // namespace

int32_t OfferedTypes(int32_t kind) { return kOfferedTypes[ValidKind(kind) ? kind : 0]; }

// The bound is the table's row count, not OfferedTypes, so the rows of category 4 that the tab
// leaves out can still be fetched. BuildRefusal tests the offered range on top of this.
const EnterpriseRecord* EnterpriseTemplate(int32_t kind, int32_t type) {
    if (!ValidKind(kind) || type < 0 || type >= kEnterpriseTypesPerKind) return nullptr;
    return &EnterpriseTypeTables[kind][type];
}

// A step back adds types - 1 before the remainder, which avoids a negative operand: with two
// types, 0 back gives (0 + 1) % 2 = 1. A type beyond the offered ones is clamped first, so 3 of
// two types counts as 1 and steps on to 0.
int32_t StepEnterpriseType(int32_t kind, int32_t type, int32_t direction) {
    const int32_t types = OfferedTypes(kind);
    const int32_t from = std::clamp(type, 0, types - 1);
    return (from + (direction < 0 ? types - 1 : 1)) % types;
}

// Multiplying before dividing keeps the fraction until the end: a maximum of 15 at 50 percent
// gives 750 / 100 = 7 workers.
int32_t StartWorkers(const EnterpriseRecord& type, int32_t level) {
    return ClampToI32(int64_t(LevelValue(type.maxWorkers, level)) *
                      RuleConstants.EnterpriseStartWorkersPercent / 100);
}

int32_t TypeValueUpkeep(const EnterpriseRecord& type, int32_t level) {
    return TruncToInt(double(LevelValue(type.value, level)) *
                      double(RuleConstants.EnterpriseValueUpkeepPercent) / 100.0);
}

namespace {

// The first failed test names the reason, so the order decides what the player is told. The null
// tests must also come before the money test, which reads both the owner and the template.
Refusal BuildRefusal(uint8_t house, const CityRecord& city, int32_t kind, int32_t type) {
    const PlayerRecord* owner = ActiveHouse(house);
    const EnterpriseRecord* t = EnterpriseTemplate(kind, type);
    if (owner == nullptr) return Refusal::NoHouse;
    if (t == nullptr || type >= OfferedTypes(kind)) return Refusal::NothingPicked;
    if (city.CountEnterprisesOfKind(house, kind) >= kSlotsPerKind) return Refusal::NoFreeSlot;
    // The full price is tested although BookEnterprise charges the discounted one, so a house that
    // could pay only the discounted price is refused.
    if (owner->money < t->value[0]) return Refusal::TooLittleMoney;
    if (!owner->MayBuild(kind)) return Refusal::RankTooLow;
    return Refusal::None;
}

// The founding itself: the enterprise, its discounted price, its points.
ActionResult BookEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t type, Gain gain) {
    // The template is used without a test, so both callers must have ruled out a null one.
    const EnterpriseRecord& t = *EnterpriseTemplate(kind, type);
    // Founding comes before the payment: when the city finds no slot, neither money nor points
    // have changed.
    if (!city.FoundEnterprise(house, t)) return ActionResult::Refused(Refusal::NoFreeSlot);
    const int32_t price = ClampToI32(ApplyAttributeDiscount(house, Unsigned(t.value[0])));
    ChangeMoney(Houses[house], -price, gain);
    ApplyEnterpriseTablePoints(house, kind, type, 0);
    return ActionResult::Paid(price);
}

// Prices come from the template of the enterprise's type row, not from the enterprise itself. The
// level test keeps the next level within 1 to kTopLevel, which makes the price lookup below it
// valid.
Refusal UpgradeRefusal(uint8_t house, CityRecord& city, int32_t kind, int32_t slot) {
    const PlayerRecord* owner = ActiveHouse(house);
    const EnterpriseRecord* e = OwnedEnterprise(house, city, kind, slot);
    if (owner == nullptr) return Refusal::NoHouse;
    if (e == nullptr) return Refusal::NoStore;
    const EnterpriseRecord* type = EnterpriseTemplate(kind, e->typeRow);
    if (e->level < 0 || e->level >= kTopLevel || type == nullptr) return Refusal::AtLimit;
    const int32_t next = e->level + 1;
    if (owner->money < type->value[next]) return Refusal::TooLittleMoney;
    // Access is a level, not a yes or no: going from level 1 to 2 needs an access of at least 2.
    if (owner->GetBuildAccess(kind) < next) return Refusal::RankTooLow;
    return Refusal::None;
}

}  // namespace

bool MayBuildEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t type) {
    return BuildRefusal(house, city, kind, type) == Refusal::None;
}

ActionResult BuildEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t type) {
    if (const Refusal why = BuildRefusal(house, city, kind, type); why != Refusal::None)
        return ActionResult::Refused(why);
    return BookEnterprise(house, city, kind, type, Gain::Announced);
}

// The house and template tests remain because BookEnterprise indexes Houses and reads the template
// without looking.
ActionResult BuildEnterpriseWithoutChecks(uint8_t house, CityRecord& city, int32_t kind, int32_t type) {
    if (house >= HOUSE_COUNT) return ActionResult::Refused(Refusal::NoHouse);
    if (EnterpriseTemplate(kind, type) == nullptr) return ActionResult::Refused(Refusal::NothingPicked);
    return BookEnterprise(house, city, kind, type, Gain::Silent);
}

// The record's own category and the slot's block must both match, so a slot number from another
// category gives null even when the slot is occupied.
EnterpriseRecord* OwnedEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot) {
    EnterpriseRecord* e = city.GetEnterpriseSlot(house, slot);
    return e != nullptr && e->kind == kind && slot / kSlotsPerKind == kind ? e : nullptr;
}

int32_t StepEnterpriseOfKind(uint8_t house, const CityRecord& city, int32_t kind, int32_t slot,
                             int32_t direction) {
    // The test for slot >= 0 is needed because -1 / 4 truncates to 0 and would pass as a slot of
    // category 0.
    const bool inKind = ValidKind(kind) && slot / kSlotsPerKind == kind && slot >= 0;
    int32_t s = -1;
    if (inKind)
        s = direction < 0 ? city.PrevEnterpriseOfKind(house, kind, slot)
                          : city.NextEnterpriseOfKind(house, kind, slot);
    // A negative result means there is no neighbour on that side or the start slot was unusable.
    // Both cases continue at the far end, which makes the arrows go round.
    if (s < 0)
        s = direction < 0 ? city.LastEnterpriseOfKind(house, kind) : city.FirstEnterpriseOfKind(house, kind);
    return s;
}

// The slot itself need not be occupied. With enterprises in slots 4, 6 and 7, slot 6 gives 1 and
// slot 7 gives 2.
int32_t EnterprisePosition(uint8_t house, const CityRecord& city, int32_t kind, int32_t slot) {
    int32_t position = 0;
    for (int32_t s = city.FirstEnterpriseOfKind(house, kind); s >= 0 && s < slot;
         s = city.NextEnterpriseOfKind(house, kind, s))
        ++position;
    return position;
}

ActionResult SellEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot) {
    const EnterpriseRecord* e = OwnedEnterprise(house, city, kind, slot);
    if (ActiveHouse(house) == nullptr) return ActionResult::Refused(Refusal::NoHouse);
    if (e == nullptr) return ActionResult::Refused(Refusal::NoStore);
    // The sale value is read while the enterprise still stands, and it is asked for by the place
    // within the category, not by the city slot.
    const int32_t value = city.GetEnterpriseSaleValue(house, kind, slot % kSlotsPerKind);
    city.CloseEnterprise(house, *e);
    AddMoney(house, value);
    return ActionResult::Received(value);
}

// The clamp keeps the top level at itself and turns a level below -1 into 0, so the result can
// index the level tables.
int32_t NextEnterpriseLevel(const EnterpriseRecord& enterprise) {
    return std::clamp(enterprise.level + 1, 0, kTopLevel);
}

int32_t EnterpriseUpgradePoints(int32_t price) {
    return MulTrunc(double(price), double(RuleConstants.EnterpriseUpgradePointsFactor));
}

bool MayUpgradeEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot) {
    return UpgradeRefusal(house, city, kind, slot) == Refusal::None;
}

ActionResult UpgradeEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot) {
    if (const Refusal why = UpgradeRefusal(house, city, kind, slot); why != Refusal::None)
        return ActionResult::Refused(why);
    const EnterpriseRecord& e = *OwnedEnterprise(house, city, kind, slot);
    // The next level and its price are taken before SetEnterpriseLevel, because e refers to the
    // city's live record, whose level that call raises.
    const int32_t next = e.level + 1;
    const int32_t price = EnterpriseTemplate(kind, e.typeRow)->value[next];
    if (!city.SetEnterpriseLevel(house, next, slot)) return ActionResult::Refused(Refusal::AtLimit);
    const int32_t paid = ClampToI32(ApplyAttributeDiscount(house, Unsigned(price)));
    AddMoney(house, -paid);
    // Points follow the full price, so a house with a discount earns as many as one without.
    AddPoints(house, EnterpriseUpgradePoints(price));
    return ActionResult::Paid(paid);
}

// A level out of range uses the nearest valid one, and a condition above the maximum counts as no
// damage.
int32_t EnterpriseDamage(const EnterpriseRecord& enterprise) {
    const int32_t level = std::clamp(enterprise.level, 0, kTopLevel);
    return std::max(ClampToI32(int64_t(enterprise.maxCondition[level]) - enterprise.condition), 0);
}

int32_t EnterpriseRepairCost(uint8_t house, const EnterpriseRecord& enterprise) {
    return RepairPrice(house, EnterpriseDamage(enterprise));
}

ActionResult RepairHouseEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot) {
    const PlayerRecord* owner = ActiveHouse(house);
    const EnterpriseRecord* e = OwnedEnterprise(house, city, kind, slot);
    if (owner == nullptr) return ActionResult::Refused(Refusal::NoHouse);
    if (e == nullptr) return ActionResult::Refused(Refusal::NoStore);
    // Damage and cost are fixed before the repair changes the condition they are reckoned from.
    const int32_t damage = EnterpriseDamage(*e), cost = EnterpriseRepairCost(house, *e);
    if (damage < 1) return ActionResult::Refused(Refusal::NothingToDo);
    if (owner->money < cost) return ActionResult::Refused(Refusal::TooLittleMoney);
    city.RepairEnterpriseSlot(house, slot, damage);
    AddMoney(house, -cost);
    return ActionResult::Paid(cost);
}

int32_t EnterpriseShortfallCost(uint8_t house, const EnterpriseRecord& enterprise) {
    return RepairPrice(house, Shortfall(enterprise));
}

ActionResult RepairEnterpriseWithoutChecks(uint8_t house, CityRecord& city,
                                           const EnterpriseRecord& enterprise) {
    if (house >= HOUSE_COUNT) return ActionResult::Refused(Refusal::NoHouse);
    // The cost is reckoned before the repair, since the enterprise passed in may be the very
    // record being repaired.
    const int32_t cost = EnterpriseShortfallCost(house, enterprise);
    city.RepairEnterpriseSlot(house, enterprise.slot, Shortfall(enterprise));
    ChangeMoney(Houses[house], -int64_t(cost));
    return ActionResult::Paid(cost);
}
