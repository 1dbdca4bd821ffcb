#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "world/records/EnterpriseRecord.h"
#include "world/records/PackedBytes.h"
#include "world/records/WarehouseRecord.h"

namespace {

// The records that take their bytes whole: a buffer one byte short is refused and left untouched, one of
// the exact size is filled to its end.
template <typename Record>
void ExpectTakenWhole() {
    Record record;
    record.level = 2;
    std::vector<uint8_t> shortBuffer(Record::kPackedSize - 1, 0xAA);
    ByteWriter refused(shortBuffer);
    record.Pack(refused);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(std::all_of(shortBuffer.begin(), shortBuffer.end(), [](uint8_t b) { return b == 0xAA; }));

    std::vector<uint8_t> exact(Record::kPackedSize, 0xAA);
    ByteWriter filled(exact);
    record.Pack(filled);
    EXPECT_TRUE(filled.ok());
    EXPECT_EQ(filled.Position(), Record::kPackedSize);
    EXPECT_EQ(exact[offsetof(Record, level)], 2) << "the record is stored as it lies";
}

TEST(PackedRecords, ARecordTakenWholeNeverOverrunsAShortBuffer) {
    ExpectTakenWhole<EnterpriseRecord>();
    ExpectTakenWhole<WarehouseRecord>();
}

}  // namespace
