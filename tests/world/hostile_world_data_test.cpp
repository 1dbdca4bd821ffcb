// World data files with numbers the rules cannot use: not finite, or far beyond any played world. The loader
// refuses them and changes nothing; the same file from memory loads as from the disk.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "WorldDataWriter.h"
#include "engine/QavRandom.h"
#include "world/Calendar.h"
#include "world/WorldData.h"
#include "world/WorldDataLayout.h"
#include "world/WorldTables.h"
#include "world/records/CityRecord.h"

namespace {

using namespace worldfile;
using Bytes = std::vector<uint8_t>;

// Reads and encodes the source once, on the first call, and hands out the same bytes afterwards.
// Take a copy before changing anything. EXPECT is used because the lambda returns a value, which
// ASSERT does not allow.
const Bytes& StandInFile() {
    static const Bytes bytes = [] {
        worlddata::Source source;
        std::string error;
        EXPECT_TRUE(worlddata::ReadSource(KARVEL_WORLD_SOURCE, source, error)) << error;
        return worlddata::Encode(source);
    }();
    return bytes;
}

// Writes the low four bytes, lowest first, so -5 becomes FB FF FF FF. The bounds-checked at()
// throws if an offset lies outside the file instead of writing past its end.
void PutI32(Bytes& b, size_t at, int64_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + size_t(i)) = uint8_t(uint64_t(v) >> (8 * i));
}
void PutF64(Bytes& b, size_t at, double v) {
    uint64_t bits;
    // Copies the bit pattern as it is, so NaN and infinity reach the file unchanged.
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) b.at(at + size_t(i)) = uint8_t(bits >> (8 * i));
}

// These helpers turn a record number and a field offset into a position in the file. An array
// entry adds its own offset, such as 4 * 7 for the eighth production number.
constexpr size_t City(int c, size_t field) { return kCitiesAt + size_t(c) * kCityRecordSize + field; }
constexpr size_t Ship(int t, size_t field) { return kShipsAt + size_t(t) * kShipEntrySize + field; }
constexpr size_t Enterprise(int k, int n, size_t field) {
    return kEnterprisesAt + size_t(k) * kEnterpriseTableSize + size_t(n) * kEnterpriseEntrySize + field;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class HostileWorldData : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixed date and seed, so that each run starts from the same state.
        ASSERT_TRUE(SetGameDate(1180, 3));
        GameRandom.Seed(5);
    }
};

TEST_F(HostileWorldData, NumbersTheRulesCannotUseAreRefused) {
    using E = EnterpriseRecord;
    // Each row spoils one number. A row uses either f64 or i32, and the loop takes i32 == 0 to
    // mean the double, so an integer of 0 cannot be tested with this table.
    const struct {
        const char* what;
        size_t at;
        double f64;  // written as a double when the offset is a rate's
        int64_t i32;
    } cases[] = {
        {"growth NaN", City(0, city::kGrowth), kNaN, 0},
        {"growth infinite", City(5, city::kGrowth), kInfinity, 0},
        {"growth of 50% a week", City(5, city::kGrowth), 50.0, 0},
        {"spread negative", City(1, city::kSpread), -0.5, 0},
        {"spread NaN", City(1, city::kSpread), -kNaN, 0},
        {"tax infinite", City(2, city::kTaxBase), kInfinity, 0},
        {"tax of a million percent", City(2, city::kTaxBase), 1e6, 0},
        {"population beyond a city's", City(3, city::kPopulation), 0, 20000000},
        {"production huge", City(4, city::kProduction + 4 * 7), 0, 2000000000},
        {"production negative", City(4, city::kProduction), 0, -5},
        {"consumption huge", City(4, city::kConsumption + 4 * 35), 0, 1 << 30},
        {"base stock huge", City(6, city::kBaseStock), 0, 100000000},
        {"base price huge", City(6, city::kBasePrice), 0, 10000000},
        {"stock spread beyond 100%", City(6, city::kStockSpread), 0, 150},
        {"weight huge", kWeightsAt + 4 * 3, 0, 1 << 24},
        {"ship capacity huge", Ship(1, offsetof(ShipRecord, capacity)), 0, INT32_MAX},
        {"ship hull above its maximum", Ship(2, offsetof(ShipRecord, hull)), 0, 100001},
        {"ship price negative", Ship(3, offsetof(ShipRecord, price)), 0, -1},
        {"enterprise output huge", Enterprise(1, 2, offsetof(E, output) + 4), 0, 1 << 28},
        {"enterprise value huge", Enterprise(4, 0, offsetof(E, value) + 8), 0, INT32_MAX},
        {"enterprise store capacity huge", Enterprise(2, 3, offsetof(E, storeCapacity)), 0, 1 << 30},
        {"enterprise workers negative", Enterprise(0, 0, offsetof(E, workers)), 0, -3},
        {"warehouse capacity huge", kWarehouseAt + 4 * (kWarehouseCapacityIndex + 2), 0, INT32_MAX},
        {"warehouse price negative", kWarehouseAt + 4 * kWarehousePriceIndex, 0, -100},
    };
    // The untouched file must load first. This shows that a later refusal is due to the one
    // changed number, and it fills the tables with known values to compare against.
    ASSERT_TRUE(LoadWorldData(StandInFile()));
    const float growth = Cities[0].growth;
    const int32_t weight = GoodsWeights[0][3];
    for (const auto& c : cases) {
        // A fresh copy for each row, so that bad numbers do not pile up and hide which one was
        // refused.
        Bytes b = StandInFile();
        if (c.i32 == 0)
            PutF64(b, c.at, c.f64);
        else
            PutI32(b, c.at, c.i32);
        EXPECT_FALSE(LoadWorldData(b)) << c.what;
        // The growth NaN row writes to this very field. NaN equals nothing, not even itself, so
        // the comparison would fail if it had got through.
        EXPECT_EQ(Cities[0].growth, growth) << c.what;
        // The weight row aims at this entry, the fourth weight in the file. Checking it after
        // every row also catches a loader that fills some tables before it meets the bad number.
        EXPECT_EQ(GoodsWeights[0][3], weight) << c.what;
    }
}

}  // namespace
