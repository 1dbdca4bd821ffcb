#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One enterprise of a house in a city, or an enterprise type template; stored as it lies (136 bytes).
struct EnterpriseRecord {
    static constexpr int kLevels = 3;

    uint8_t used = 0;
    uint8_t align[3] = {0, 0, 0};
    int32_t kind = 0;       // enterprise category 0..5; -1 in a slot left empty by the city constructor
    int32_t level = 0;      // 0..2; -1 likewise
    int32_t typeRow = 0;    // 0..3, its row in the kind's type table
    int32_t good = 0;       // good produced, 0..5
    int32_t category = 0;   // category of that good, 0..5
    int32_t maxCondition[kLevels] = {0, 0, 0};
    int32_t condition = 0;
    int32_t storeCapacity[kLevels] = {0, 0, 0};  // weight units
    int32_t storedWeight = 0;
    int32_t storedAmount = 0;
    int32_t output[kLevels] = {0, 0, 0};         // units a week with all workers and full condition
    int32_t value[kLevels] = {0, 0, 0};          // price of founding (level 0) or of upgrading to a level
    int32_t maxWorkers[kLevels] = {0, 0, 0};
    int32_t workers = 0;
    int32_t sellThresholdPercent = 0;  // store filling that sells the output; 0 for none
    int32_t minSellPrice = 0;          // sale price that sells the output; 0 for none
    int32_t slot = 0;                  // kind x 4 + n in its city; -1 in a template
    uint8_t reserved112[24] = {};

    static constexpr size_t kPackedSize = 136;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    // The record's level as an index into its per-level fields. Loaded records are validated and the rules
    // keep levels 0..2; the clamp only keeps a stray value from reading outside the three entries.
    int LevelIndex() const { return level < 0 ? 0 : (level > kLevels - 1 ? kLevels - 1 : level); }

    bool operator==(const EnterpriseRecord&) const = default;
};
static_assert(sizeof(EnterpriseRecord) == EnterpriseRecord::kPackedSize);
static_assert(offsetof(EnterpriseRecord, condition) == 36 && offsetof(EnterpriseRecord, workers) == 96);
static_assert(offsetof(EnterpriseRecord, slot) == 108);
