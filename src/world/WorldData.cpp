#include "world/WorldData.h"

#include <cstring>
#include <memory>
#include <new>

#include "engine/QavFile.h"
#include "engine/QavLittleEndian.h"
#include "engine/QavRandom.h"
#include "world/Calendar.h"
#include "world/CityRecord.h"
#include "world/PackedBytes.h"
#include "world/RuleConstants.h"
#include "world/WorldDataLayout.h"
#include "world/WorldTables.h"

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

// RandomAround(percent, percent, base) reckons base x (100 - percent), (100 + percent) x base and the span
// between the two ends in 32 bits; true when all of them fit, with the lowest value it can give.
bool VariationFits(int64_t base, int32_t percent, int64_t& lowest) {
    const int64_t belowProduct = base * (100 - int64_t(percent));
    const int64_t aboveProduct = (100 + int64_t(percent)) * base;
    if (!FitsI32(base) || !FitsI32(belowProduct) || !FitsI32(aboveProduct)) return false;
    const int64_t low = belowProduct / 100, high = aboveProduct / 100;
    lowest = low;
    return high < low || FitsI32(high - low + 1);
}

bool AtLeastOne(const uint8_t* p, int count) {
    for (int i = 0; i < count; ++i)
        if (QavReadI32(p + 4 * i) < 1) return false;
    return true;
}

bool IsIndexBelow(uint32_t v, uint32_t limit) { return v < limit; }

bool CityIsValid(const uint8_t* r) {
    int64_t lowest = 0;
    if (!VariationFits(QavReadU32(r + city::kPopulation), kPopulationVariation, lowest)) return false;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            const int32_t spread = TableEntry(r + city::kStockSpread, c, g);
            if (!VariationFits(TableEntry(r + city::kBaseStock, c, g), spread, lowest) || lowest < 1) return false;
            if (!VariationFits(TableEntry(r + city::kBasePrice, c, g), kPriceVariation, lowest)) return false;
        }
    return true;
}

bool EnterpriseEntryIsValid(const uint8_t* e) {
    using R = EnterpriseRecord;
    if (!IsIndexBelow(QavReadU32(e + offsetof(R, kind)), kEnterpriseKinds) ||
        !IsIndexBelow(QavReadU32(e + offsetof(R, level)), R::kLevels) ||
        !IsIndexBelow(QavReadU32(e + offsetof(R, good)), kGoodsPerCategory) ||
        !IsIndexBelow(QavReadU32(e + offsetof(R, category)), kGoodsCategories))
        return false;
    return AtLeastOne(e + offsetof(R, maxCondition), R::kLevels) &&
           AtLeastOne(e + offsetof(R, storeCapacity), R::kLevels) && AtLeastOne(e + offsetof(R, maxWorkers), R::kLevels);
}

// Everything the loader relies on, checked before anything of the world is written.
bool FileIsValid(const uint8_t* file) {
    if (QavReadU32(file + kMagicAt) != kMagic) return false;
    const int32_t count = QavReadI32(file + kCityCountAt);
    if (count < 1 || count > kCityRecords) return false;
    for (int32_t i = 0; i < count; ++i)
        if (!CityIsValid(file + kCitiesAt + size_t(i) * kCityRecordSize)) return false;
    if (!AtLeastOne(file + kWeightsAt, kGoodsCount)) return false;
    for (int t = 0; t < kShipEntries; ++t) {
        const uint8_t* s = file + kShipsAt + t * kShipEntrySize;
        if (QavReadI32(s + offsetof(ShipRecord, capacity)) < 1 || QavReadI32(s + offsetof(ShipRecord, maxHull)) < 1 ||
            QavReadI32(s + offsetof(ShipRecord, hull)) < 1)
            return false;
    }
    for (int k = 0; k < kEnterpriseTables; ++k)
        for (int n = 0; n < kEnterpriseEntries; ++n)
            if (!EnterpriseEntryIsValid(file + kEnterprisesAt + k * kEnterpriseTableSize + n * kEnterpriseEntrySize))
                return false;
    return AtLeastOne(file + kWarehouseAt + 4 * kWarehouseConditionIndex, kWarehouseLevels);
}

// The start state of one city slot; the draws from GameRandom come in this order.
void LoadCity(CityRecord& c, const uint8_t* r) {
    const int32_t taxStep = GameRandom.RandomRange(0, 4);
    c.SetRate3(static_cast<float>(ReadF64(r + city::kTaxBase) + (taxStep - 2) / 2.0));
    const int32_t loanWhole = GameRandom.RandomRange(6, 12);
    const int32_t loanTenths = GameRandom.RandomRange(0, 9);
    c.SetRate1(static_cast<float>(loanWhole + loanTenths / 10.0));
    const int32_t investmentWhole = GameRandom.RandomRange(2, 7);
    const int32_t investmentTenths = GameRandom.RandomRange(0, 9);
    c.SetRate2(static_cast<float>(investmentWhole + investmentTenths / 10.0));
    c.SetVoteDate(DateBlock.CurrentYear, static_cast<uint32_t>(GameRandom.RandomRange(4, 50)));
    c.SetWeather(r[city::kWeather]);
    c.SetEvent(CityRecord::kEventNone);
    const int32_t people = GameRandom.RandomAround(kPopulationVariation, kPopulationVariation,
                                                   static_cast<int32_t>(QavReadU32(r + city::kPopulation)));
    c.SetPopulation(people, static_cast<float>(ReadF64(r + city::kGrowth)), static_cast<float>(ReadF64(r + city::kSpread)));
    for (int cat = 0; cat < kGoodsCategories; ++cat)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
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
    if (!file.Open(path, 1)) return false;
    // Only the bytes of the layout are read; whatever follows them is ignored.
    if (file.GetSize() < kFileSize) {
        file.Close();
        return false;
    }
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[kFileSize]);
    const bool read = bytes && file.ReadAt(0, kFileSize, bytes.get());
    file.Close();
    if (!read || !FileIsValid(bytes.get())) return false;

    const uint8_t* data = bytes.get();
    CityCount = QavReadI32(data + kCityCountAt);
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
