#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One fleet unit bought from the council, or the template of a unit kind; stored as it lies (32 bytes).
struct FleetUnitRecord {
    int32_t kind = 0;  // 0..2
    uint8_t used = 0;
    uint8_t align[3] = {0, 0, 0};
    int32_t price = 0;
    int32_t strength = 0;     // added to the fleet's hull for its fighting strength
    int32_t furtherValue1 = 0;
    int32_t fightValue = 0;   // added to the fleet fight base in a sea fight
    int32_t furtherValue2 = 0;
    int32_t furtherValue3 = 0;

    static constexpr size_t kPackedSize = 32;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const FleetUnitRecord&) const = default;
};
static_assert(sizeof(FleetUnitRecord) == FleetUnitRecord::kPackedSize);
static_assert(offsetof(FleetUnitRecord, used) == 4 && offsetof(FleetUnitRecord, furtherValue3) == 28);
