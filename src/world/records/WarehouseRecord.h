#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/GoodsTable.h"

class ByteReader;
class ByteWriter;

// One house's warehouse in one city; stored as it lies (456 bytes) inside the packed city record.
struct WarehouseRecord {
    static constexpr int kLevels = 3;

    uint8_t exists = 0;
    uint8_t align[3] = {0, 0, 0};
    int32_t level = 0;         // 0..2; -1 before the first founding
    int32_t maxCondition = 0;
    int32_t condition = 0;
    int32_t capacity = 0;      // weight units
    int32_t load = 0;          // weight of the goods held
    int32_t stock[kGoodsCategories][kGoodsPerCategory] = {};
    double unitValue[kGoodsCategories][kGoodsPerCategory] = {};  // money per unit of the latest addition

    static constexpr size_t kPackedSize = 456;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const WarehouseRecord&) const = default;
};
static_assert(sizeof(WarehouseRecord) == WarehouseRecord::kPackedSize);
static_assert(offsetof(WarehouseRecord, stock) == 24 && offsetof(WarehouseRecord, unitValue) == 168);
