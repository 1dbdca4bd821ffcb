#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One ship of a fleet, or the shipyard template of a ship type; stored as it lies (32 bytes).
struct ShipRecord {
    uint8_t used = 0;
    uint8_t align[3] = {0, 0, 0};
    int32_t type = 0;  // 0..5
    int32_t capacity = 0;
    uint32_t extraValue1 = 0;
    int32_t maxHull = 0;
    int32_t hull = 0;
    uint32_t extraValue2 = 0;
    int32_t price = 0;

    static constexpr size_t kPackedSize = 32;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const ShipRecord&) const = default;
};
static_assert(sizeof(ShipRecord) == ShipRecord::kPackedSize);
static_assert(offsetof(ShipRecord, type) == 4 && offsetof(ShipRecord, price) == 28);
