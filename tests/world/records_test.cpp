/*
 * Pins the byte layout in which the world's records are stored, and the rules for when a fleet
 * lies in a city. The layout is checked from two sides: patterned bytes go through Unpack and Pack
 * and must come back unchanged, and single fields are set and looked up at fixed offsets in the
 * packed bytes. The first alone would miss two fields that swapped places in both directions.
 * Buffers that are too short must be reported by reader and writer alike.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/Calendar.h"
#include "world/records/ContractRecord.h"
#include "world/records/EnterpriseRecord.h"
#include "world/records/FleetRecord.h"
#include "world/records/InvestmentRecord.h"
#include "world/records/LoanRecord.h"
#include "world/records/PackedBytes.h"
#include "world/records/WarehouseRecord.h"

namespace {

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> bytes(n);
    // Since 37 is odd, any 256 successive bytes all differ, so a shifted or swapped field shows.
    // The row begins 11, 48, 85 and wraps at 256.
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    return bytes;
}

// Unpacking arbitrary bytes and packing them again must give the same bytes back (alignment and reserved
// bytes included) and consume exactly the record's size.
template <typename Record>
void ExpectByteExactRoundTrip() {
    const std::vector<uint8_t> in = Pattern(Record::kPackedSize);
    Record r;
    ByteReader reader(in);
    r.Unpack(reader);
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.Position(), Record::kPackedSize);

    // Starts as zeros, so a byte that Pack leaves out differs from the pattern wherever the
    // pattern is not 0 itself.
    std::vector<uint8_t> out(Record::kPackedSize, 0);
    ByteWriter writer(out);
    r.Pack(writer);
    ASSERT_TRUE(writer.ok());
    EXPECT_EQ(writer.Position(), Record::kPackedSize);
    EXPECT_EQ(out, in);
}

template <typename Record>
std::vector<uint8_t> Packed(const Record& r) {
    std::vector<uint8_t> out(Record::kPackedSize, 0);
    ByteWriter writer(out);
    r.Pack(writer);
    return out;
}

// Puts four bytes together, lowest first: FE FF FF FF gives -2. The top byte is widened to
// unsigned before its shift, as 0x80 or more would not fit an int there. The caller must leave
// four bytes from the offset on.
int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
}

}  // namespace

TEST(Records, EveryRecordRoundTripsByteForByte) {
    ExpectByteExactRoundTrip<DateRecord>();
    ExpectByteExactRoundTrip<ShipRecord>();
    ExpectByteExactRoundTrip<FleetUnitRecord>();
    ExpectByteExactRoundTrip<FleetRecord>();
    ExpectByteExactRoundTrip<LoanRecord>();
    ExpectByteExactRoundTrip<InvestmentRecord>();
    ExpectByteExactRoundTrip<ContractRecord>();
    ExpectByteExactRoundTrip<WarehouseRecord>();
    ExpectByteExactRoundTrip<EnterpriseRecord>();
}

TEST(Records, FieldsLieAtTheirStoredOffsetsLittleEndian) {
    FleetRecord fleet;
    fleet.city = 0x01020304;
    fleet.ships[1].price = -2;
    fleet.cargo[5][5] = 77;
    fleet.units[23].furtherValue3 = 9;
    fleet.sellFlags[0][1] = 1;
    const std::vector<uint8_t> f = Packed(fleet);
    EXPECT_EQ(f[8], 0x04);
    EXPECT_EQ(f[11], 0x01);
    // Ships start at 60 and take 32 bytes each, with the price 28 bytes in, so the second ship's
    // price is at 120.
    EXPECT_EQ(I32At(f, 60 + 32 + 28), -2);
    // Six goods to a category make cargo[5][5] entry 5 * 6 + 5 = 35 of four bytes each, at offset
    // 392.
    EXPECT_EQ(I32At(f, 252 + 35 * 4), 77);
    EXPECT_EQ(I32At(f, 412 + 23 * 32 + 28), 9);
    EXPECT_EQ(f[1325], 1);

    WarehouseRecord store;
    store.unitValue[0][0] = 1.5;  // 0x3FF8000000000000
    store.stock[0][1] = 3;
    const std::vector<uint8_t> w = Packed(store);
    EXPECT_EQ(I32At(w, 28), 3);
    // The two highest bytes of the double come last in its eight, as the order is little-endian.
    EXPECT_EQ(w[168 + 6], 0xF8);
    EXPECT_EQ(w[168 + 7], 0x3F);

    LoanRecord loan;
    loan.rate = 1.0f;  // 0x3F800000
    const std::vector<uint8_t> l = Packed(loan);
    EXPECT_EQ(I32At(l, 32), 0x3F800000);

    EnterpriseRecord enterprise;
    enterprise.slot = -1;
    enterprise.workers = 6;
    const std::vector<uint8_t> e = Packed(enterprise);
    EXPECT_EQ(I32At(e, 96), 6);
    EXPECT_EQ(I32At(e, 108), -1);

    ContractRecord contract;
    contract.delivered = 1;
    contract.rewardPoints = 12;
    const std::vector<uint8_t> c = Packed(contract);
    EXPECT_EQ(c[17], 1);
    EXPECT_EQ(I32At(c, 80), 12);
}

TEST(Records, ShortBuffersAreNeverOverrun) {
    std::vector<uint8_t> small(ShipRecord::kPackedSize - 1, 0xAA);
    ShipRecord ship;
    ship.price = 5;
    ByteWriter writer(small);
    ship.Pack(writer);
    EXPECT_FALSE(writer.ok());

    ByteReader reader(small);
    ShipRecord back;
    back.Unpack(reader);
    EXPECT_FALSE(reader.ok());
}

TEST(Records, FleetLiesInCityAndIsInPort) {
    FleetRecord f;
    f.exists = 1;
    f.city = 7;
    EXPECT_TRUE(f.LiesIn(7));
    EXPECT_TRUE(f.IsInPort());
    f.status = 1;
    f.weeksTotal = f.weeksLeft = 3;  // ordered this turn, not yet begun
    EXPECT_TRUE(f.LiesIn(7));
    EXPECT_FALSE(f.IsInPort());
    // One of three weeks is gone, so the voyage has begun and the fleet lies in no city, although
    // its city field still says 7.
    f.weeksLeft = 2;
    EXPECT_FALSE(f.LiesIn(7));
    f.status = 0;
    EXPECT_FALSE(f.LiesIn(8));
    f.exists = 0;
    EXPECT_FALSE(f.LiesIn(7));
}
