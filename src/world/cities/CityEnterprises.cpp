/*
 * Keeps each house's enterprises in a city, from founding and closing to staff, condition, stored
 * output, worth and the walk between used slots. The slots are grouped by kind, four in a row.
 * Most methods go through UsedSlot, which turns a house and slot into a record or nullptr, so that
 * a bad index and an empty slot fail alike. A bit per slot in enterpriseSlotMarks_ repeats the
 * records' used flags, and code that changes a flag must change the bit with it.
 */
#include "world/records/CityRecord.h"

#include <bit>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"

namespace {

// Number n of a kind lies in slot kind * 4 + n, so kind 2 holds slots 8..11.
constexpr int32_t kSlotsPerKind = 4;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < CityRecord::kEnterpriseSlots; }
bool ValidKind(int32_t kind) { return kind >= 0 && kind < kEnterpriseKinds; }

// Condition as a percentage of the level's maximum; a maximum below 1 counts as full condition.
int64_t ConditionPercent(const EnterpriseRecord& e) {
    const int32_t max = e.maxCondition[e.LevelIndex()];
    return max < 1 ? 100 : int64_t(e.condition) * 100 / max;
}

}  // namespace

// The house and slot are tested before they index the table. The pointer leads into the table
// itself, so callers change the stored record through it.
EnterpriseRecord* CityRecord::UsedSlot(uint8_t house, int32_t slot) {
    if (house >= kHouses || !ValidSlot(slot) || !enterprises_[house][slot].used) return nullptr;
    return &enterprises_[house][slot];
}

// Casting const away is harmless here because the other overload only looks the record up and
// writes nothing.
const EnterpriseRecord* CityRecord::UsedSlot(uint8_t house, int32_t slot) const {
    return const_cast<CityRecord*>(this)->UsedSlot(house, slot);
}

// Copies the template into the first free slot of its kind and starts it at full condition, an empty
// store and 30 % of the level's workers. A template whose kind, level, type row or good is out of range
// is refused like a full kind.
bool CityRecord::FoundEnterprise(uint8_t house, const EnterpriseRecord& source) {
    // The level must be tested here because it indexes maxCondition and maxWorkers directly
    // further down.
    if (house >= kHouses || !ValidKind(source.kind) || source.level < 0 || source.level > 2 ||
        source.typeRow < 0 || source.typeRow >= kEnterpriseTypesPerKind || !IsGoodsIndex(source.category, source.good))
        return false;
    for (int32_t slot = source.kind * kSlotsPerKind; slot < (source.kind + 1) * kSlotsPerKind; ++slot) {
        EnterpriseRecord& e = enterprises_[house][slot];
        if (e.used) continue;
        // The copy brings the template's own used flag, slot and store with it, so the fields
        // below must be set after it.
        e = source;
        e.used = 1;
        e.slot = slot;
        e.condition = e.maxCondition[e.level];
        e.storedWeight = 0;
        e.storedAmount = 0;
        // Truncated: at 30 %, a maximum of 25 workers starts with 7.
        e.workers = ClampToI32(int64_t(e.maxWorkers[e.level]) * RuleConstants.EnterpriseStartWorkersPercent / 100);
        enterpriseSlotMarks_[house] |= 1u << slot;
        return true;
    }
    return false;
}

// Goes by the slot and kind in the record passed and does nothing unless the slot belongs to that
// kind.
void CityRecord::CloseEnterprise(uint8_t house, const EnterpriseRecord& enterprise) {
    // Copied first because the record passed may be the table's own, which the reset below
    // overwrites before the mark is cleared.
    const int32_t slot = enterprise.slot;
    if (house < kHouses && enterprise.used && ValidKind(enterprise.kind) && slot >= enterprise.kind * kSlotsPerKind &&
        slot < (enterprise.kind + 1) * kSlotsPerKind) {
        enterprises_[house][slot] = EnterpriseRecord{};
        enterpriseSlotMarks_[house] &= ~(1u << slot);
    }
}

bool CityRecord::SetEnterpriseLevel(uint8_t house, int32_t newLevel, int32_t slot) {
    EnterpriseRecord* e = UsedSlot(house, slot);
    if (e == nullptr || newLevel < 1 || newLevel > 2) return false;
    e->level = newLevel;
    // Raises the condition by what the maximum gains, so the missing points stay the same: 80 of
    // 100 becomes 130 of 150. The gain is reckoned from the level just below, so this holds for a
    // rise of one level.
    e->condition += e->maxCondition[newLevel] - e->maxCondition[newLevel - 1];
    return true;
}

// The record passed only tells the slot; the workers are added to the house's record in the table.
// Workers above the level's maximum are dropped, and the result is still true.
bool CityRecord::AddEnterpriseWorkers(uint8_t house, const EnterpriseRecord* enterprise, int32_t count) {
    if (enterprise == nullptr || !enterprise->used) return false;
    EnterpriseRecord* e = UsedSlot(house, enterprise->slot);
    if (e == nullptr) return false;
    const int64_t workers = int64_t(e->workers) + count;
    const int32_t max = e->maxWorkers[e->LevelIndex()];
    e->workers = workers > max ? max : ClampToI32(workers);
    return true;
}

bool CityRecord::RemoveEnterpriseWorkers(uint8_t house, const EnterpriseRecord* enterprise, int32_t count) {
    if (enterprise == nullptr || !enterprise->used) return false;
    EnterpriseRecord* e = UsedSlot(house, enterprise->slot);
    if (e == nullptr) return false;
    const int64_t workers = int64_t(e->workers) - count;
    // Removing more workers than there are leaves 0 and still counts as done.
    e->workers = workers < 0 ? 0 : ClampToI32(workers);
    return true;
}

bool CityRecord::RepairEnterpriseSlot(uint8_t house, int32_t slot, int32_t points) {
    EnterpriseRecord* e = UsedSlot(house, slot);
    if (e == nullptr) return false;
    // Added in 64 bits so that a large number of points reaches the cap instead of overflowing: 90
    // + 20 with a maximum of 100 gives 100.
    const int64_t repaired = int64_t(e->condition) + points;
    const int32_t max = e->maxCondition[e->LevelIndex()];
    e->condition = repaired > max ? max : ClampToI32(repaired);
    return true;
}

// Only the resulting slot is tested, so n must be 0..3 to stay within the kind.
bool CityRecord::RepairEnterprise(uint8_t house, int32_t kind, int32_t n, int32_t points) {
    return RepairEnterpriseSlot(house, kind * kSlotsPerKind + n, points);
}

bool CityRecord::DamageEnterpriseSlot(uint8_t house, int32_t slot, int32_t points) {
    EnterpriseRecord* e = UsedSlot(house, slot);
    if (e == nullptr) return false;
    // Damage that would use up the condition leaves the enterprise standing at a hundredth of its
    // maximum, but its store is lost. A maximum of 250 leaves 2, and one below 100 leaves 0.
    if (points >= e->condition) {
        e->condition = e->maxCondition[e->LevelIndex()] / 100;
        e->storedAmount = 0;
        e->storedWeight = 0;
    } else {
        e->condition -= points;
    }
    return true;
}

bool CityRecord::DamageEnterprise(uint8_t house, int32_t kind, int32_t n, int32_t points) {
    return DamageEnterpriseSlot(house, kind * kSlotsPerKind + n, points);
}

bool CityRecord::TakeEnterpriseOutput(uint8_t house, int32_t slot, int32_t amount) {
    EnterpriseRecord* e = UsedSlot(house, slot);
    if (e == nullptr) return false;
    // Asking for more than is stored empties the store and still returns true, so the result
    // doesn't tell a caller that the amount fell short.
    if (e->storedAmount >= amount && IsGoodsIndex(e->category, e->good)) {
        e->storedAmount -= amount;
        // The weight must fall with the amount, as ValidateEnterprises tests the store by weight:
        // 10 units of weight 3 take off 30.
        e->storedWeight = ClampToI32(int64_t(e->storedWeight) - int64_t(amount) * GoodsWeights[e->category][e->good]);
    } else {
        e->storedAmount = 0;
        e->storedWeight = 0;
    }
    return true;
}

bool CityRecord::SetEnterpriseSellLimits(uint8_t house, int32_t minSellPrice, int32_t thresholdPercent, int32_t slot) {
    EnterpriseRecord* e = UsedSlot(house, slot);
    if (e == nullptr) return false;
    e->minSellPrice = minSellPrice;
    e->sellThresholdPercent = thresholdPercent;
    return true;
}

EnterpriseRecord* CityRecord::GetEnterprise(uint8_t house, int32_t kind, int32_t n) {
    // The kind and n are tested apart because the slot alone would let n = 4 reach the next kind's
    // first slot.
    if (!ValidKind(kind) || n < 0 || n >= kSlotsPerKind) return nullptr;
    return UsedSlot(house, kind * kSlotsPerKind + n);
}

EnterpriseRecord* CityRecord::GetEnterpriseSlot(uint8_t house, int32_t slot) { return UsedSlot(house, slot); }

uint8_t CityRecord::IsEnterpriseUsed(uint8_t house, int32_t kind, int32_t n) const {
    const int32_t slot = kind * kSlotsPerKind + n;
    return house < kHouses && ValidSlot(slot) ? enterprises_[house][slot].used : 0;
}

int32_t CityRecord::CountEnterprisesOfKind(uint8_t house, int32_t kind) const {
    if (house >= kHouses || !ValidKind(kind)) return 0;
    int32_t count = 0;
    for (int32_t n = 0; n < kSlotsPerKind; ++n)
        count += enterprises_[house][kind * kSlotsPerKind + n].used ? 1 : 0;
    return count;
}

// Rebuilds the marks from the used flags alone, whatever they held before.
void CityRecord::MarkEnterpriseSlots() {
    for (int house = 0; house < kHouses; ++house) {
        enterpriseSlotMarks_[house] = 0;
        for (int32_t slot = 0; slot < kEnterpriseSlots; ++slot)
            if (enterprises_[house][slot].used) enterpriseSlotMarks_[house] |= 1u << slot;
    }
}

// An unused slot gives its record as it stands. Only a bad house or slot gives the blank one,
// which is static so that the reference outlives the call.
const EnterpriseRecord& CityRecord::EnterpriseAt(uint8_t house, int32_t slot) const {
    static const EnterpriseRecord kNone{};
    return house < kHouses && ValidSlot(slot) ? enterprises_[house][slot] : kNone;
}

// The record's own slot field is stored unchanged. It must match the slot given, since closing and
// staffing find the enterprise by that field.
bool CityRecord::PutEnterprise(uint8_t house, int32_t slot, const EnterpriseRecord& record) {
    if (house >= kHouses || !ValidSlot(slot)) return false;
    enterprises_[house][slot] = record;
    uint32_t& marks = enterpriseSlotMarks_[house];
    // The mark follows the new record's flag, so putting an unused record also clears the slot's
    // mark.
    marks = record.used ? marks | 1u << slot : marks & ~(1u << slot);
    return true;
}

int32_t CityRecord::CountEnterprises(uint8_t house) const { return std::popcount(UsedEnterpriseSlots(house)); }

int32_t CityRecord::GetEnterpriseWages(uint8_t house, int32_t kind, int32_t n) const {
    const EnterpriseRecord* e = UsedSlot(house, kind * kSlotsPerKind + n);
    return e ? ClampToI32(int64_t(e->workers) * RuleConstants.EnterpriseWagePerWorker) : 0;
}

int32_t CityRecord::GetEnterpriseStockValue(uint8_t house, int32_t kind, int32_t n) const {
    const EnterpriseRecord* e = UsedSlot(house, kind * kSlotsPerKind + n);
    return e ? ClampToI32(int64_t(GetPrice(e->category, e->good)) * e->storedAmount) : 0;
}

// What closing pays: 75 % of the level's value, scaled by the condition.
int32_t CityRecord::GetEnterpriseSaleValue(uint8_t house, int32_t kind, int32_t n) const {
    const EnterpriseRecord* e = UsedSlot(house, kind * kSlotsPerKind + n);
    if (e == nullptr) return 0;
    // A value of 1000 gives 750 at 75 %, and a condition of 50 % then leaves 375. Each division
    // truncates.
    const int64_t share = int64_t(e->value[e->LevelIndex()]) * RuleConstants.EnterpriseSalePercent / 100;
    return ClampToI32(share * ConditionPercent(*e) / 100);
}

int32_t CityRecord::GetEnterpriseValue(uint8_t house, int32_t kind, int32_t n) const {
    const EnterpriseRecord* e = UsedSlot(house, kind * kSlotsPerKind + n);
    if (e == nullptr) return 0;
    // Adds the sale value, the stored goods and one wage for every worker the level can hold, not
    // just for those employed.
    return ClampToI32(int64_t(GetEnterpriseSaleValue(house, kind, n)) + GetEnterpriseStockValue(house, kind, n) +
                      int64_t(e->maxWorkers[e->LevelIndex()]) * RuleConstants.EnterpriseWagePerWorker);
}

// The share of the house's enterprises in its net worth: 20 % of each level's value and 80 % of the
// stored output at the sale price.
int32_t CityRecord::GetEnterprisesWorth(uint8_t house) const {
    if (house >= kHouses) return 0;
    int64_t sum = 0;
    for (const EnterpriseRecord& e : enterprises_[house]) {
        if (!e.used) continue;
        // The condition plays no part here: a value of 1000 with 50 units stored at a price of 10
        // adds 200 + 400. The sum stays in 64 bits and is limited only at the end.
        sum += int64_t(e.value[e.LevelIndex()]) * 20 / 100;
        sum += int64_t(GetPrice(e.category, e.good)) * e.storedAmount * 80 / 100;
    }
    return ClampToI32(sum);
}

// After a load: a level above 2 becomes 2, and a store holding more than its capacity is emptied.
bool CityRecord::ValidateEnterprises(uint8_t house) {
    // A house out of range has nothing to empty and so counts as kept.
    if (house >= kHouses) return true;
    bool allKept = true;
    for (EnterpriseRecord& e : enterprises_[house]) {
        if (!e.used) continue;
        // Lowered before the capacity is read, so that the store is measured against the corrected
        // level. This change alone doesn't make the result false.
        if (e.level > 2) e.level = 2;
        if (e.storedWeight > e.storeCapacity[e.LevelIndex()]) {
            e.storedWeight = 0;
            e.storedAmount = 0;
            allKept = false;
        }
    }
    return allKept;
}

// --- Slot navigation: each result is a used slot 0..23, or -1 --------------------------------------

int32_t CityRecord::FirstEnterprise(uint8_t house) const { return NextEnterprise(house, -1); }

// Starts one past the last slot because PrevEnterprise leaves out the slot it is given.
int32_t CityRecord::LastEnterprise(uint8_t house) const { return PrevEnterprise(house, kEnterpriseSlots); }

// Shifts away the bits up to the given slot and counts the zeros below the next one. With slots 2
// and 5 used, slot 2 gives from = 3, the shifted bits 100 and so 3 + 2 = 5.
int32_t CityRecord::NextEnterprise(uint8_t house, int32_t slot) const {
    const int32_t from = slot < -1 ? 0 : slot + 1;
    if (from >= kEnterpriseSlots) return -1;
    const uint32_t later = UsedEnterpriseSlots(house) >> from;
    return later == 0 ? -1 : from + std::countr_zero(later);
}

// Keeps only the bits below the given slot and takes the highest. With slots 2 and 5 used, slot 5
// masks with 11111, which leaves bit 2.
int32_t CityRecord::PrevEnterprise(uint8_t house, int32_t slot) const {
    if (slot < 1) return -1;
    // The limit also keeps the shift below the 32 bits of the mask.
    const int32_t below = slot > kEnterpriseSlots ? kEnterpriseSlots : slot;
    const uint32_t earlier = UsedEnterpriseSlots(house) & ((1u << below) - 1);
    return earlier == 0 ? -1 : 31 - std::countl_zero(earlier);
}

int32_t CityRecord::FirstEnterpriseOfKind(uint8_t house, int32_t kind) const {
    if (house >= kHouses || !ValidKind(kind)) return -1;
    for (int32_t s = kind * kSlotsPerKind; s < (kind + 1) * kSlotsPerKind; ++s)
        if (enterprises_[house][s].used) return s;
    return -1;
}

// Searches downwards, so the first used slot met is the last of its kind: kind 2 is read from 11
// to 8.
int32_t CityRecord::LastEnterpriseOfKind(uint8_t house, int32_t kind) const {
    if (house >= kHouses || !ValidKind(kind)) return -1;
    for (int32_t s = (kind + 1) * kSlotsPerKind - 1; s >= kind * kSlotsPerKind; --s)
        if (enterprises_[house][s].used) return s;
    return -1;
}

int32_t CityRecord::NextEnterpriseOfKind(uint8_t house, int32_t kind, int32_t slot) const {
    if (house >= kHouses || !ValidKind(kind)) return -1;
    const int32_t last = (kind + 1) * kSlotsPerKind - 1;
    if (slot > last) return -1;
    for (int32_t s = slot < 0 ? 0 : slot + 1; s <= last; ++s)
        if (enterprises_[house][s].used) return s;
    return -1;
}

int32_t CityRecord::PrevEnterpriseOfKind(uint8_t house, int32_t kind, int32_t slot) const {
    if (house >= kHouses || !ValidKind(kind)) return -1;
    const int32_t first = kind * kSlotsPerKind;
    // The slot is the city's slot number, not n within the kind, and one outside the kind finds
    // nothing.
    if (slot < first || slot > first + kSlotsPerKind - 1) return -1;
    for (int32_t s = slot - 1; s >= first; --s)
        if (enterprises_[house][s].used) return s;
    return -1;
}
