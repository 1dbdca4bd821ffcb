/*
 * Keeps the warehouse a house can hold in a city: its level, condition, capacity, stocks and load.
 * The tables give a level's full capacity and condition; damage and repair then scale the capacity
 * by the condition as a percentage of its maximum. The load is a running sum of amount times goods
 * weight, so code that changes a stock must change the load with it. The ranking of the largest
 * stocks is a snapshot: booking goods in or out leaves it as it was until it is reckoned again.
 */
#include "engine/FactorMath.h"
#include "world/WorldTables.h"
#include "world/records/CityRecord.h"

namespace {

// Guards the table lookups below: a level outside the tables yields 0 instead of reading past
// their ends.
bool ValidLevel(int32_t level) { return level >= 0 && level < kWarehouseLevels; }

int64_t LevelCapacity(int32_t level) { return ValidLevel(level) ? WarehouseCapacityByLevel[level] : 0; }
int32_t LevelCondition(int32_t level) {
    return ValidLevel(level) ? ClampToI32(WarehouseConditionByLevel[level]) : 0;
}

// Condition as a percentage of the maximum; a maximum below 1 counts as full condition.
int64_t ConditionPercent(const WarehouseRecord& store) {
    return store.maxCondition < 1 ? 100 : int64_t(store.condition) * 100 / store.maxCondition;
}

}  // namespace

// With a table capacity of 500 and a condition of 45 out of 60, the percentage is 75 and the
// capacity 375. Both divisions drop the fraction.
void CityRecord::ReckonWarehouseCapacity(WarehouseRecord& store) const {
    store.capacity = ClampToI32(LevelCapacity(store.level) * ConditionPercent(store) / 100);
}

uint8_t CityRecord::HasWarehouse(uint8_t house) const { return house < kHouses ? warehouses[house].exists : 0; }

// Sets the slot up afresh (also over an existing warehouse); unit values are kept. The caller pays the
// returned level-0 price.
uint32_t CityRecord::FoundWarehouse(uint8_t house) {
    if (house >= kHouses) return 0;
    WarehouseRecord& store = warehouses[house];
    store.exists = 1;
    store.level = 0;
    store.capacity = ClampToI32(WarehouseCapacityByLevel[0]);
    // A new warehouse starts in full condition, so the table capacity set above needs no scaling.
    store.condition = store.maxCondition = LevelCondition(0);
    store.load = 0;
    for (auto& row : store.stock)
        for (int32_t& s : row) s = 0;
    for (int rank = 0; rank < kTopGoods; ++rank) topCategory[rank][house] = topGood[rank][house] = -1;
    return WarehousePriceByLevel[0];
}

bool CityRecord::UpgradeWarehouse(uint8_t house, int32_t newLevel) {
    if (!HasWarehouse(house)) return false;
    WarehouseRecord& store = warehouses[house];
    // The level must rise and end at 1 or 2, which also keeps the index newLevel - 1 below inside
    // the table.
    if (newLevel <= store.level || newLevel > 2 || newLevel < 1) return false;
    store.capacity = ClampToI32(WarehouseCapacityByLevel[newLevel]);
    store.maxCondition = LevelCondition(newLevel);
    // A step of one level adds the same points to the condition as to the maximum, so earlier
    // damage remains: 45 of 60 becomes 65 of 80 when the next level's maximum is 80.
    store.condition += LevelCondition(newLevel) - LevelCondition(newLevel - 1);
    store.level = newLevel;
    return true;
}

// The pointer leads into the city's own record, so a caller that writes through it must keep load
// and stocks in step itself.
WarehouseRecord* CityRecord::GetWarehouse(uint8_t house) { return HasWarehouse(house) ? &warehouses[house] : nullptr; }

// The readers from here to GetWarehouseLoad2 check the house number but not whether a warehouse
// exists. A bad house number gives -1 here because 0 is a real level.
int32_t CityRecord::GetWarehouseLevel(uint8_t house) const { return house < kHouses ? warehouses[house].level : -1; }
int32_t CityRecord::GetWarehouseCapacity(uint8_t house) const { return house < kHouses ? warehouses[house].capacity : 0; }
// The result is negative when the load exceeds the capacity, which can happen because
// AddWarehouseGoods books goods in without looking at the space.
int32_t CityRecord::GetWarehouseFree(uint8_t house) const {
    return house < kHouses ? ClampToI32(int64_t(warehouses[house].capacity) - warehouses[house].load) : 0;
}
int32_t CityRecord::GetWarehouseCondition(uint8_t house) const {
    return house < kHouses ? warehouses[house].condition : 0;
}
int32_t CityRecord::GetWarehouseMaxCondition(uint8_t house) const {
    return house < kHouses ? warehouses[house].maxCondition : 0;
}
// Returns the running load as booked, while GetWarehouseLoad sums it afresh from the stocks.
int32_t CityRecord::GetWarehouseLoad2(uint8_t house) const { return house < kHouses ? warehouses[house].load : 0; }

// Damage lowers the condition (never below 1) and with it the capacity; goods that no longer fit are lost
// one unit at a time, first goods first.
bool CityRecord::DamageWarehouse(uint8_t house, int32_t points) {
    if (!HasWarehouse(house)) return false;
    WarehouseRecord& store = warehouses[house];
    store.condition = store.condition > points ? store.condition - points : 1;
    ReckonWarehouseCapacity(store);
    // The percentage can round down to 0; the capacity is still held at 1 or more after damage.
    if (store.capacity <= 0) store.capacity = 1;
    int c = 0, g = 0;
    // c and g keep their place between rounds, so goods already emptied are not searched again.
    // The inner loop tests c first because g and c may just have moved past the last category.
    while (store.load > store.capacity) {
        while (c < kGoodsCategories && store.stock[c][g] <= 0) {
            if (++g == kGoodsPerCategory) g = 0, ++c;
        }
        // The stocks are used up although the booked load is still too high. Without this exit the
        // next line would index past the table.
        if (c == kGoodsCategories) break;
        store.stock[c][g] -= 1;
        store.load -= GoodsWeights[c][g];
    }
    if (store.load < 0) store.load = 0;
    return true;
}

bool CityRecord::RepairWarehouse(uint8_t house, int32_t points) {
    if (!HasWarehouse(house)) return false;
    WarehouseRecord& store = warehouses[house];
    // Added in 64 bits so that a large repair cannot wrap before it is capped at the maximum.
    // Capacity grows back with the condition, but goods lost to earlier damage do not return.
    const int64_t repaired = int64_t(store.condition) + points;
    store.condition = repaired < store.maxCondition ? ClampToI32(repaired) : store.maxCondition;
    ReckonWarehouseCapacity(store);
    return true;
}

// Books goods in at the unit value paid / amount; neither existence nor free space is checked here.
bool CityRecord::AddWarehouseGoods(uint8_t house, int32_t category, int32_t good, int32_t amount, int32_t paid) {
    if (house >= kHouses || !IsGoodsIndex(category, good)) return false;
    if (amount < 1) return true;
    WarehouseRecord& store = warehouses[house];
    store.stock[category][good] = ClampToI32(int64_t(store.stock[category][good]) + amount);
    store.load = ClampToI32(int64_t(store.load) + int64_t(amount) * GoodsWeights[category][good]);
    // The division is in whole numbers, so 100 paid for 30 units gives 3.0. The new value replaces
    // the old one for the whole stock of this good.
    store.unitValue[category][good] = static_cast<double>(paid / amount);
    return true;
}

// Takes out at most what is held, so the load always matches the stocks.
bool CityRecord::RemoveWarehouseGoods(uint8_t house, int32_t category, int32_t good, int32_t amount, int32_t) {
    if (house >= kHouses || !IsGoodsIndex(category, good)) return false;
    if (amount < 1) return true;
    WarehouseRecord& store = warehouses[house];
    // A stock below zero counts as nothing held. The method returns true even when less than the
    // wanted amount was there, so a caller that needs the exact amount must read the stock first.
    const int32_t held = store.stock[category][good] > 0 ? store.stock[category][good] : 0;
    const int32_t taken = amount < held ? amount : held;
    store.stock[category][good] -= taken;
    store.load = ClampToI32(int64_t(store.load) - int64_t(taken) * GoodsWeights[category][good]);
    return true;
}

int32_t CityRecord::GetWarehouseStock(uint8_t house, int32_t category, int32_t good) const {
    if (!HasWarehouse(house) || !IsGoodsIndex(category, good)) return 0;
    return warehouses[house].stock[category][good];
}

// The fraction is dropped once, after summing, not good by good.
int32_t CityRecord::GetWarehouseValue(uint8_t house) const {
    if (house >= kHouses) return 0;
    const WarehouseRecord& store = warehouses[house];
    double sum = 0.0;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g)
            if (store.stock[c][g] > 0) sum += store.stock[c][g] * store.unitValue[c][g];
    return TruncToInt(sum);
}

int32_t CityRecord::GetWarehouseLoad(uint8_t house) const {
    if (house >= kHouses) return 0;
    int64_t sum = 0;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) sum += int64_t(warehouses[house].stock[c][g]) * GoodsWeights[c][g];
    return ClampToI32(sum);
}

// The four largest stocks, category-major, the first of equal stocks winning.
bool CityRecord::RankWarehouseGoods(uint8_t house) {
    if (house >= kHouses) return false;
    for (int rank = 0; rank < kTopGoods; ++rank) topCategory[rank][house] = topGood[rank][house] = -1;
    int32_t copy[kGoodsCategories][kGoodsPerCategory];
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) copy[c][g] = warehouses[house].stock[c][g];
    // Each round takes the largest stock left in the copy and zeroes it there, so the next round
    // finds the runner-up. Starting from 0 with a strict comparison keeps empty stocks out: stocks
    // of 5, 9, 0 and 9 rank as the second, the fourth, then the first.
    for (int rank = 0; rank < kTopGoods; ++rank) {
        int bestC = -1, bestG = -1;
        int32_t best = 0;
        for (int c = 0; c < kGoodsCategories; ++c)
            for (int g = 0; g < kGoodsPerCategory; ++g)
                if (copy[c][g] > best) best = copy[c][g], bestC = c, bestG = g;
        // Ranks not reached keep the -1 set above, which GetTopWarehouseGoods treats as no entry.
        if (bestC < 0) break;
        topCategory[rank][house] = bestC;
        topGood[rank][house] = bestG;
        copy[bestC][bestG] = 0;
    }
    return topCategory[0][house] != -1;
}

int32_t CityRecord::GetTopWarehouseGoods(uint8_t house, int32_t n, int32_t& category, int32_t& good) const {
    if (house >= kHouses || n < 0 || n >= kTopGoods) return 0;
    const int32_t c = topCategory[n][house], g = topGood[n][house];
    if (!IsGoodsIndex(c, g)) return 0;
    category = c;
    good = g;
    // The place comes from the last ranking but the amount is the present stock, so it can be 0 if
    // the goods have gone since.
    return GetWarehouseStock(house, c, g);
}
