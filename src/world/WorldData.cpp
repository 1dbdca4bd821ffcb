/*
 * Turns a fixed layout of 151600 bytes into the start state of the world: cities, goods weights,
 * and the ship, enterprise and warehouse tables. The path overload reads the bytes from disk and
 * hands them to the span overload, which checks the size, runs FileIsValid over the blocks and
 * only then calls the Load functions. Those functions test nothing themselves and write straight
 * to the global tables, so what the rules rely on has to be checked beforehand. The cities take
 * numbers from the shared GameRandom, so the sequence of calls is part of the result for a given
 * seed.
 */
#include "world/WorldData.h"

#include <cstring>
#include <memory>
#include <new>

#include "engine/QavFile.h"
#include "engine/QavLittleEndian.h"
#include "engine/QavRandom.h"
#include "world/Calendar.h"
#include "world/RuleConstants.h"
#include "world/WorldDataLayout.h"
#include "world/WorldTables.h"
#include "world/records/CityRecord.h"
#include "world/records/PackedBytes.h"

namespace {

using namespace worldfile;

double ReadF64(const uint8_t* p) {
    const uint64_t bits = uint64_t(QavReadU32(p)) | uint64_t(QavReadU32(p + 4)) << 32;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Entry n of a six-by-six table starting at p.
int32_t TableEntry(const uint8_t* p, int c, int g) { return QavReadI32(p + 4 * (c * kGoodsPerCategory + g)); }

bool FitsI32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The values the rules can use, far around those of a played world; a file with any value outside is
// refused. Rates are weekly percents.
struct Range {
    // Both bounds are inclusive and 64 bits wide, so an unsigned value such as 4294967295 is
    // compared as itself and fails the maximum instead of turning into -1.
    int64_t min;
    int64_t max;
};
constexpr Range kPopulationRange{1, 9999999};  // the most a city holds
constexpr double kMaxGrowthPercent = 10.0;      // weekly growth, either way
constexpr double kMaxSpreadPercent = 10.0;      // weekly spread around it
constexpr double kMaxTaxBase = 50.0;  // percent; the drawn tax adds -1..1, and only a positive one is taken
constexpr Range kStockSpreadRange{0, 100};
constexpr Range kBaseStockRange{1, 1000000};
constexpr Range kBasePriceRange{1, 1000000};
constexpr Range kProductionRange{0, 1000};  // percent
constexpr Range kConsumptionRange{0, 10000};
constexpr Range kWeightRange{1, 1000};
constexpr Range kShipCapacityRange{1, 100000};
constexpr Range kShipHullRange{1, 100000};
constexpr Range kShipPriceRange{0, 10000000};
constexpr Range kConditionRange{1, 100000};
constexpr Range kStoreCapacityRange{1, 1000000};
constexpr Range kStoredRange{0, 1000000};
constexpr Range kOutputRange{0, 100000};
constexpr Range kValueRange{0, 100000000};
constexpr Range kWorkersRange{1, 10000};
constexpr Range kWarehouseCapacityRange{0, 10000000};
constexpr Range kWarehousePriceRange{0, 100000000};

bool Within(int64_t v, Range r) { return v >= r.min && v <= r.max; }

// Every one of count i32 values at p within the range.
bool AllWithin(const uint8_t* p, int count, Range r) {
    for (int i = 0; i < count; ++i)
        if (!Within(QavReadI32(p + 4 * i), r)) return false;
    return true;
}

// False for NaN and the infinities as well.
bool FiniteWithin(double v, double min, double max) { return v >= min && v <= max; }

// RandomAround(percent, percent, base) reckons base x (100 - percent), (100 + percent) x base and the span
// between the two ends in 32 bits; true when all of them fit, with the lowest value it can give.
bool VariationFits(int64_t base, int32_t percent, int64_t& lowest) {
    // The products are formed in 64 bits, so that one too large for 32 can be detected instead of
    // overflowing. For base 250 and percent 30 they are 17500 and 32500, the ends 175 and 325, and
    // the span 325 - 175 + 1 = 151.
    const int64_t belowProduct = base * (100 - int64_t(percent));
    const int64_t aboveProduct = (100 + int64_t(percent)) * base;
    if (!FitsI32(base) || !FitsI32(belowProduct) || !FitsI32(aboveProduct)) return false;
    const int64_t low = belowProduct / 100, high = aboveProduct / 100;
    lowest = low;
    return high < low || FitsI32(high - low + 1);
}

// Index fields are read as unsigned, so a stored -1 becomes 4294967295 and this single test
// refuses negative values too.
bool IsIndexBelow(uint32_t v, uint32_t limit) { return v < limit; }

// A city's per-good columns and the range of each of their values.
struct GoodsColumn {
    size_t at;
    Range range;
};
constexpr GoodsColumn kCityGoodsColumns[] = {{city::kStockSpread, kStockSpreadRange},
                                             {city::kBaseStock, kBaseStockRange},
                                             {city::kBasePrice, kBasePriceRange},
                                             {city::kProduction, kProductionRange},
                                             {city::kConsumption, kConsumptionRange}};

bool CityIsValid(const uint8_t* r) {
    int64_t lowest = 0;
    const uint32_t population = QavReadU32(r + city::kPopulation);
    if (!Within(population, kPopulationRange) || !VariationFits(population, kPopulationVariation, lowest))
        return false;
    if (!FiniteWithin(ReadF64(r + city::kGrowth), -kMaxGrowthPercent, kMaxGrowthPercent) ||
        !FiniteWithin(ReadF64(r + city::kSpread), 0.0, kMaxSpreadPercent) ||
        !FiniteWithin(ReadF64(r + city::kTaxBase), 0.0, kMaxTaxBase))
        return false;
    // This pass has to come before the variation checks below: it confines the spreads to 0..100,
    // the percents for which the lower product cannot go negative.
    for (const GoodsColumn& column : kCityGoodsColumns)
        if (!AllWithin(r + column.at, kGoodsCount, column.range)) return false;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            const int32_t spread = TableEntry(r + city::kStockSpread, c, g);
            // The low end must still be 1 or more after the integer division: base stock 10 with
            // spread 95 gives 10 x 5 / 100 = 0 and is refused, while spread 90 gives 1 and passes.
            if (!VariationFits(TableEntry(r + city::kBaseStock, c, g), spread, lowest) || lowest < 1) return false;
            if (!VariationFits(TableEntry(r + city::kBasePrice, c, g), kPriceVariation, lowest)) return false;
        }
    return true;
}

// Fields are read from the raw bytes at their offsets in EnterpriseRecord, so the order and size
// of that struct's members up to workers must match the file's.
bool EnterpriseEntryIsValid(const uint8_t* e) {
    using R = EnterpriseRecord;
    if (!IsIndexBelow(QavReadU32(e + offsetof(R, kind)), kEnterpriseKinds) ||
        !IsIndexBelow(QavReadU32(e + offsetof(R, level)), R::kLevels) ||
        !IsIndexBelow(QavReadU32(e + offsetof(R, good)), kGoodsPerCategory) ||
        !IsIndexBelow(QavReadU32(e + offsetof(R, category)), kGoodsCategories))
        return false;
    return AllWithin(e + offsetof(R, maxCondition), R::kLevels, kConditionRange) &&
           Within(QavReadI32(e + offsetof(R, condition)), {0, kConditionRange.max}) &&
           AllWithin(e + offsetof(R, storeCapacity), R::kLevels, kStoreCapacityRange) &&
           AllWithin(e + offsetof(R, storedWeight), 2, kStoredRange) &&
           AllWithin(e + offsetof(R, output), R::kLevels, kOutputRange) &&
           AllWithin(e + offsetof(R, value), R::kLevels, kValueRange) &&
           AllWithin(e + offsetof(R, maxWorkers), R::kLevels, kWorkersRange) &&
           Within(QavReadI32(e + offsetof(R, workers)), {0, kWorkersRange.max});
}

bool ShipTemplateIsValid(const uint8_t* s) {
    // The entry's own maximum hull is the upper limit for its current hull: with maxHull 80, a
    // hull of 80 passes and 0 or 81 is refused.
    const int32_t maxHull = QavReadI32(s + offsetof(ShipRecord, maxHull));
    return Within(QavReadI32(s + offsetof(ShipRecord, capacity)), kShipCapacityRange) &&
           Within(maxHull, kShipHullRange) && Within(QavReadI32(s + offsetof(ShipRecord, hull)), {1, maxHull}) &&
           Within(QavReadI32(s + offsetof(ShipRecord, price)), kShipPriceRange);
}

// Everything the loader relies on, checked before anything of the world is written.
bool FileIsValid(const uint8_t* file) {
    // The caller must already have made sure of kFileSize bytes, since the offsets below are read
    // without looking at a length.
    if (QavReadU32(file + kMagicAt) != kMagic) return false;
    const int32_t count = QavReadI32(file + kCityCountAt);
    if (count < 1 || count > kCityRecords) return false;
    // Just the first count records are looked at, the same ones the loader reads, so the remaining
    // records may hold anything. Record 2 starts at 152 + 2 x 1480 = 3112.
    for (int32_t i = 0; i < count; ++i)
        if (!CityIsValid(file + kCitiesAt + size_t(i) * kCityRecordSize)) return false;
    if (!AllWithin(file + kWeightsAt, kGoodsCount, kWeightRange)) return false;
    for (int t = 0; t < kShipEntries; ++t)
        if (!ShipTemplateIsValid(file + kShipsAt + t * kShipEntrySize)) return false;
    // Table 2, entry 3 lies at 148488 + 2 x 512 + 3 x 128 = 149896.
    for (int k = 0; k < kEnterpriseTables; ++k)
        for (int n = 0; n < kEnterpriseEntries; ++n)
            if (!EnterpriseEntryIsValid(file + kEnterprisesAt + k * kEnterpriseTableSize + n * kEnterpriseEntrySize))
                return false;
    const uint8_t* warehouse = file + kWarehouseAt;
    return AllWithin(warehouse + 4 * kWarehouseConditionIndex, kWarehouseLevels, kConditionRange) &&
           AllWithin(warehouse + 4 * kWarehouseCapacityIndex, kWarehouseLevels, kWarehouseCapacityRange) &&
           AllWithin(warehouse + 4 * kWarehousePriceIndex, kWarehouseLevels, kWarehousePriceRange);
}

// The start state of one city slot; the draws from GameRandom come in this order.
void LoadCity(CityRecord& c, const uint8_t* r) {
    // The draws stand in statements of their own because C++ does not fix the order in which the
    // operands of + are evaluated; two draws in one expression could swap their numbers. The steps
    // 0..4 become -1, -0.5, 0, 0.5 and 1, so step 3 on a base of 5.0 gives 5.5.
    const int32_t taxStep = GameRandom.RandomRange(0, 4);
    c.SetRate3(static_cast<float>(ReadF64(r + city::kTaxBase) + (taxStep - 2) / 2.0));
    const int32_t loanWhole = GameRandom.RandomRange(6, 12);
    const int32_t loanTenths = GameRandom.RandomRange(0, 9);
    c.SetRate1(static_cast<float>(loanWhole + loanTenths / 10.0));
    const int32_t investmentWhole = GameRandom.RandomRange(2, 7);
    const int32_t investmentTenths = GameRandom.RandomRange(0, 9);
    c.SetRate2(static_cast<float>(investmentWhole + investmentTenths / 10.0));
    // The year comes from DateBlock, so a date set after loading would leave the vote in the wrong
    // year.
    c.SetVoteDate(DateBlock.CurrentYear, static_cast<uint32_t>(GameRandom.RandomRange(4, 50)));
    c.SetWeather(r[city::kWeather]);
    c.SetEvent(CityRecord::kEventNone);
    // A stored 20000 may become 18000 to 22000. The cast from unsigned loses nothing, as
    // validation capped the population at 9999999.
    const int32_t people = GameRandom.RandomAround(kPopulationVariation, kPopulationVariation,
                                                   static_cast<int32_t>(QavReadU32(r + city::kPopulation)));
    c.SetPopulation(people, static_cast<float>(ReadF64(r + city::kGrowth)), static_cast<float>(ReadF64(r + city::kSpread)));
    for (int cat = 0; cat < kGoodsCategories; ++cat)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            // The spread is the good's own percentage, whereas prices use a fixed one. Stock is
            // drawn before price for each good; splitting this into two loops would hand the same
            // random numbers to different goods.
            const int32_t spread = TableEntry(r + city::kStockSpread, cat, g);
            c.SetMarketStock(cat, g, GameRandom.RandomAround(spread, spread, TableEntry(r + city::kBaseStock, cat, g)));
            c.SetBasePrice(cat, g,
                           GameRandom.RandomAround(kPriceVariation, kPriceVariation, TableEntry(r + city::kBasePrice, cat, g)));
            c.SetProduction(cat, g, TableEntry(r + city::kProduction, cat, g), TableEntry(r + city::kConsumption, cat, g));
        }
}

void LoadShipTemplates(const uint8_t* file) {
    for (int t = 0; t < kShipEntries; ++t) {
        ByteReader in({file + kShipsAt + t * kShipEntrySize, kShipEntrySize});
        ShipTemplates[t].Unpack(in);
        // Replaces the type read from the file, keeping a template's type equal to its row in
        // ShipTemplates.
        ShipTemplates[t].type = t;
    }
}

// An entry's first bytes laid over a zeroed record; the bytes after the used flag, the type row and the
// fields after the workers are not taken from the file.
void LoadEnterpriseTypeTables(const uint8_t* file) {
    for (int k = 0; k < kEnterpriseTables; ++k)
        for (int n = 0; n < kEnterpriseEntries; ++n) {
            uint8_t record[EnterpriseRecord::kPackedSize] = {};
            std::memcpy(record, file + kEnterprisesAt + k * kEnterpriseTableSize + n * kEnterpriseEntrySize,
                        kEnterpriseEntryRead);
            std::memset(record + 1, 0, 3);
            ByteReader in(record);
            EnterpriseRecord& e = EnterpriseTypeTables[k][n];
            e.Unpack(in);
            // These assignments follow Unpack so that they replace whatever it put there. The slot
            // gets -1, which cannot be an array index, while 0 could be.
            e.typeRow = n;
            e.sellThresholdPercent = 0;
            e.minSellPrice = 0;
            e.slot = -1;
        }
}

void LoadWarehouseTables(const uint8_t* file) {
    for (int level = 0; level < kWarehouseLevels; ++level) {
        WarehouseConditionByLevel[level] = QavReadU32(file + kWarehouseAt + 4 * (kWarehouseConditionIndex + level));
        WarehouseCapacityByLevel[level] = QavReadU32(file + kWarehouseAt + 4 * (kWarehouseCapacityIndex + level));
        WarehousePriceByLevel[level] = QavReadU32(file + kWarehouseAt + 4 * (kWarehousePriceIndex + level));
    }
}

}  // namespace

bool LoadWorldData(const char* path) {
    QAV_FILE file;
    if (path == nullptr || !file.Open(path, 1)) return false;
    // Only the bytes of the layout are read; whatever follows them is ignored.
    if (file.GetSize() < kFileSize) return false;
    // The nothrow form yields null when memory runs out, so the next line returns false instead of
    // an exception leaving the function.
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[kFileSize]);
    if (!bytes || !file.ReadAt(0, kFileSize, bytes.get())) return false;
    file.Close();
    return LoadWorldData(std::span<const uint8_t>(bytes.get(), kFileSize));
}

bool LoadWorldData(std::span<const uint8_t> bytes) {
    // The size is tested first because FileIsValid reads up to kFileSize. No global has been
    // written up to here, so a refusal leaves the current world as it was.
    if (bytes.size() < kFileSize || !FileIsValid(bytes.data())) return false;
    const uint8_t* data = bytes.data();
    CityCount = QavReadI32(data + kCityCountAt);
    // Slots from CityCount upward are not written here. LoadCity itself makes 79 draw calls per
    // city: 6 for the rates and vote date, 1 for the population and 72 for 36 stocks and 36
    // prices.
    for (int32_t i = 0; i < CityCount; ++i) LoadCity(Cities[i], data + kCitiesAt + size_t(i) * kCityRecordSize);
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) GoodsWeights[c][g] = TableEntry(data + kWeightsAt, c, g);
    LoadShipTemplates(data);
    LoadEnterpriseTypeTables(data);
    LoadWarehouseTables(data);
    SetBuiltInFleetUnitTemplates();
    SetBuiltInRuleConstants();
    return true;
}
