#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/EnterpriseRecord.h"
#include "world/records/GoodsTable.h"
#include "world/records/ShipRecord.h"

// The layout of the world data file ("./resource/karvel.gkf"): little-endian blocks at fixed offsets, no
// variable parts. The game's loader and the data builder's world writer both take it from here. Six-by-six
// tables are 36 32-bit integers, category-major.
namespace worldfile {

inline constexpr size_t kHeaderSize = 152;
inline constexpr size_t kMagicAt = 12;      // u32
inline constexpr size_t kCityCountAt = 16;  // i32
inline constexpr uint32_t kMagic = 1111;

inline constexpr int kCityRecords = 100;
inline constexpr size_t kCityRecordSize = 1480;
inline constexpr size_t kCitiesAt = kHeaderSize;
inline constexpr size_t kWeightsAt = kCitiesAt + kCityRecords * kCityRecordSize;  // 36 u32
inline constexpr size_t kShipsAt = kWeightsAt + kGoodsCount * 4;                  // 6 ship records
inline constexpr int kShipEntries = 6;
inline constexpr size_t kShipEntrySize = ShipRecord::kPackedSize;
inline constexpr size_t kEnterprisesAt = kShipsAt + kShipEntries * kShipEntrySize;  // 6 tables of 4 entries
inline constexpr int kEnterpriseTables = 6;
inline constexpr int kEnterpriseEntries = 4;
inline constexpr size_t kEnterpriseEntrySize = 128;
// An entry holds the first bytes of an enterprise record, up to and including its workers.
inline constexpr size_t kEnterpriseEntryRead = 100;
inline constexpr size_t kEnterpriseTableSize = kEnterpriseEntries * kEnterpriseEntrySize;
inline constexpr size_t kWarehouseAt = kEnterprisesAt + kEnterpriseTables * kEnterpriseTableSize;  // 10 u32
inline constexpr int kWarehouseValues = 10;
// Warehouse values: maximum condition, capacity and price, three levels each; the tenth is not read.
inline constexpr int kWarehouseConditionIndex = 0;
inline constexpr int kWarehouseCapacityIndex = 3;
inline constexpr int kWarehousePriceIndex = 6;
// End of what is read; a longer file is accepted and the rest ignored.
inline constexpr size_t kFileSize = kWarehouseAt + kWarehouseValues * 4;

static_assert(kWeightsAt == 148152 && kShipsAt == 148296 && kEnterprisesAt == 148488);
static_assert(kWarehouseAt == 151560 && kFileSize == 151600);
static_assert(kEnterpriseEntryRead == offsetof(EnterpriseRecord, workers) + 4);

// Fields of one city record, by offset within it.
namespace city {
inline constexpr size_t kPopulation = 0;    // u32
inline constexpr size_t kGrowth = 8;        // f64, weekly percent
inline constexpr size_t kSpread = 16;       // f64, weekly percent
inline constexpr size_t kTaxBase = 24;      // f64
inline constexpr size_t kWeather = 33;      // u8, 0..2
inline constexpr size_t kBaseStock = 36;    // 36 i32
inline constexpr size_t kStockSpread = 180; // 36 i32, percent
inline constexpr size_t kProduction = 324;  // 36 i32, percent
inline constexpr size_t kBasePrice = 756;   // 36 i32
inline constexpr size_t kConsumption = 1044;  // 36 i32
static_assert(kConsumption + kGoodsCount * 4 <= kCityRecordSize);
}  // namespace city

// The random variations the loader applies, in percent down and up.
inline constexpr int32_t kPopulationVariation = 10;
inline constexpr int32_t kPriceVariation = 30;

}  // namespace worldfile
