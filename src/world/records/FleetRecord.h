#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/FleetUnitRecord.h"
#include "world/records/GoodsTable.h"
#include "world/records/ShipRecord.h"

class ByteReader;
class ByteWriter;

// One fleet of a house: up to six ships with one shared cargo and up to 24 units; stored as it lies
// (1360 bytes) inside the packed house record.
struct FleetRecord {
    static constexpr int kShipSlots = 6;
    static constexpr int kUnitSlots = 24;
    static constexpr int kUnitKinds = 3;
    static constexpr int kContractKinds = 3;

    uint8_t exists = 0;
    uint8_t unitsMark = 0;                 // 1 while at least one unit is aboard
    uint8_t contractMarks[kContractKinds] = {0, 0, 0};
    uint8_t status = 0;                    // 0 in port, 1 voyage ordered or under way
    uint8_t owner = 0;
    uint8_t align7 = 0;
    int32_t city = 0;                      // where it lies, or where the voyage started; -1 none
    int32_t origin = 0;
    int32_t destination = 0;               // -1 none
    int32_t slot = 0;                      // 0..3
    int32_t weeksTotal = 0;                // -1 after arrival
    int32_t weeksLeft = 0;                 // -1 after arrival
    int32_t shipCount = 0;
    int32_t hullPercent = 0;
    int32_t loadPercent = 0;
    int32_t load = 0;
    int32_t capacity = 0;
    int32_t hull = 0;
    int32_t maxHull = 0;
    ShipRecord ships[kShipSlots];
    int32_t cargo[kGoodsCategories][kGoodsPerCategory] = {};
    uint32_t reserved = 0;
    int32_t unitCounts[kUnitKinds] = {0, 0, 0};
    FleetUnitRecord units[kUnitSlots];
    int32_t sellLimits[kGoodsCategories][kGoodsPerCategory] = {};  // unit price a computer house paid
    uint8_t sellFlags[kGoodsCategories][kGoodsPerCategory] = {};   // 1 while bought cargo waits for sale

    static constexpr size_t kPackedSize = 1360;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    // Lies in the city: exists there and is in port or has a voyage ordered this turn that has not begun.
    bool LiesIn(int32_t cityIndex) const {
        return exists && city == cityIndex && (status == 0 || (status == 1 && weeksTotal == weeksLeft));
    }
    bool IsInPort() const { return status == 0; }

    bool operator==(const FleetRecord&) const = default;
};
static_assert(sizeof(FleetRecord) == FleetRecord::kPackedSize);
static_assert(offsetof(FleetRecord, city) == 8 && offsetof(FleetRecord, ships) == 60);
static_assert(offsetof(FleetRecord, cargo) == 252 && offsetof(FleetRecord, unitCounts) == 400);
static_assert(offsetof(FleetRecord, units) == 412 && offsetof(FleetRecord, sellLimits) == 1180);
static_assert(offsetof(FleetRecord, sellFlags) == 1324);
