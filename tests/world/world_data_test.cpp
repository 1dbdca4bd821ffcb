/*
 * Checks that a world file fills the city slots and rule tables, and that a broken one is refused
 * whole. The file bytes are built once from the source data; a test changes a copy, Load writes it
 * to a temporary file and runs LoadWorldData, and the results are compared with numbers read
 * straight from the bytes. Loading varies the city values at random, so tests seed GameRandom
 * beforehand and can replay the draws. The tables are global, so SetUp empties them before each
 * test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "WorldDataWriter.h"
#include "engine/QavLittleEndian.h"
#include "engine/QavRandom.h"
#include "world/Calendar.h"
#include "world/RuleConstants.h"
#include "world/WorldData.h"
#include "world/WorldTables.h"
#include "world/cities/CityTable.h"
#include "world/cities/Travel.h"
#include "world/records/CityRecord.h"

namespace fs = std::filesystem;

namespace {

// Offsets are written out here rather than taken from the layout header, so the test pins the layout.
constexpr size_t kCity0 = 152;
constexpr size_t kCitySize = 1480;
// The blocks follow each other without gaps: 152 + 100 * 1480 = 148152, then 36 weights of 4
// bytes, 6 ships of 32, 6 * 4 enterprises of 128 and ten warehouse values, ending at 151600. Room
// for a hundred cities is there whatever the city count says.
constexpr size_t kWeights = 148152;
constexpr size_t kShips = 148296;
constexpr size_t kEnterprises = 148488;
constexpr size_t kWarehouse = 151560;

// Writes the bit pattern lowest byte first whatever the machine's own byte order. The checked
// access throws when an offset lies outside the file, so a wrong offset cannot pass quietly.
void PutF64(std::vector<uint8_t>& b, size_t at, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) b.at(at + i) = uint8_t(bits >> (8 * i));
}
uint32_t GetU32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened before the shift, because a byte of 0x80 or more moved up 24 bits
    // would not fit a signed int.
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | uint32_t(b.at(at + 3)) << 24;
}
double GetF64(const std::vector<uint8_t>& b, size_t at) {
    // The upper half is widened to 64 bits first; shifting a 32-bit value by 32 is undefined.
    const uint64_t bits = GetU32(b, at) | uint64_t(GetU32(b, at + 4)) << 32;
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}
std::vector<uint8_t> Packed(const CityRecord& c) {
    std::vector<uint8_t> out(CityRecord::kPackedSize);
    c.Pack(out);
    return out;
}

const std::vector<uint8_t>& StandInFile() {
    // Built on first use and shared by the tests, so a test that changes bytes has to work on its
    // own copy.
    static const std::vector<uint8_t> bytes = [] {
        worlddata::Source source;
        std::string error;
        EXPECT_TRUE(worlddata::ReadSource(KARVEL_WORLD_SOURCE, source, error)) << error;
        return worlddata::Encode(source);
    }();
    return bytes;
}

// Everything the loader may write, packed for comparison.
std::vector<uint8_t> WorldSnapshot() {
    // Two snapshots are equal only when no slot or table listed here has changed. A new table
    // filled by the loader has to be added too, or a refused file could alter it unnoticed.
    std::vector<uint8_t> out(kCitySlots * CityRecord::kPackedSize);
    for (int c = 0; c < kCitySlots; ++c)
        Cities[c].Pack(std::span<uint8_t>(out).subspan(c * CityRecord::kPackedSize, CityRecord::kPackedSize));
    auto append = [&out](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    append(&CityCount, sizeof CityCount);
    append(GoodsWeights, sizeof GoodsWeights);
    append(ShipTemplates, sizeof ShipTemplates);
    append(EnterpriseTypeTables, sizeof EnterpriseTypeTables);
    append(WarehouseConditionByLevel, sizeof WarehouseConditionByLevel);
    append(WarehouseCapacityByLevel, sizeof WarehouseCapacityByLevel);
    append(WarehousePriceByLevel, sizeof WarehousePriceByLevel);
    append(FleetUnitTemplates, sizeof FleetUnitTemplates);
    append(&RuleConstants, sizeof RuleConstants);
    return out;
}

class WorldDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (CityRecord& c : Cities) c = CityRecord();
        CityCount = 0;
        for (auto& row : GoodsWeights) std::fill(std::begin(row), std::end(row), 0);
        for (ShipRecord& s : ShipTemplates) s = ShipRecord{};
        for (auto& kind : EnterpriseTypeTables)
            for (EnterpriseRecord& e : kind) e = EnterpriseRecord{};
        for (int l = 0; l < kWarehouseLevels; ++l)
            WarehouseConditionByLevel[l] = WarehouseCapacityByLevel[l] = WarehousePriceByLevel[l] = 0;
        for (FleetUnitRecord& u : FleetUnitTemplates) u = FleetUnitRecord{};
        RuleConstants = RuleConstantTable{};
        ASSERT_TRUE(SetGameDate(1180, 3));
        // The process number keeps test programs running at the same time from writing to one
        // another's file.
        path_ = (fs::temp_directory_path() / ("karvel_world_" + std::to_string(::getpid()) + ".gkf")).string();
    }
    void TearDown() override { fs::remove(path_); }

    bool Load(const std::vector<uint8_t>& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the loader opens it.
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return LoadWorldData(path_.c_str());
    }

    std::string path_;
};

TEST_F(WorldDataTest, StandInWorldLoadsIntoSlotsAndTables) {
    const CityRecord untouched;
    GameRandom.Seed(5);
    ASSERT_TRUE(Load(StandInFile()));
    EXPECT_EQ(CityCount, 98);
    for (int c = 0; c < 98; ++c) {
        const CityRecord& city = Cities[c];
        ASSERT_EQ(city.exists, 1) << c;
        EXPECT_EQ(city.GetEvent(), CityRecord::kEventNone);
        // Held in 64 bits because a large population times 110 would overflow 32.
        const int64_t base = GetU32(StandInFile(), kCity0 + c * kCitySize);
        EXPECT_GE(city.population, base * 90 / 100);
        EXPECT_LE(city.population, base * 110 / 100);
        // Rates are a whole part plus tenths: 6 to 12 and 0 to 9 give 6.0 to 12.9 for loans, 2 to
        // 7 give 2.0 to 7.9 for investments.
        EXPECT_GE(city.loanRate, 6.0f);
        EXPECT_LT(city.loanRate, 13.0f);
        EXPECT_GE(city.investmentRate, 2.0f);
        EXPECT_LT(city.investmentRate, 8.0f);
        DateRecord vote;
        city.GetVoteDate(vote);
        EXPECT_EQ(vote.CurrentYear, 1180u);
        EXPECT_GE(vote.CurrentWeek, 4u);
        EXPECT_LE(vote.CurrentWeek, 50u);
        for (int g = 0; g < 36; ++g) {
            EXPECT_GE(city.stock[g / 6][g % 6], 1);
            // The varied stock also becomes the base stock, so a city starts in balance; price and
            // reference price match in the same way.
            EXPECT_EQ(city.baseStock[g / 6][g % 6], city.stock[g / 6][g % 6]);
            EXPECT_EQ(city.referencePrice[g / 6][g % 6], city.price[g / 6][g % 6]);
        }
    }
    // The file has 98 cities, so the last two slots must still equal a fresh record.
    for (int c = 98; c < 100; ++c) EXPECT_TRUE(Packed(Cities[c]) == Packed(untouched)) << c;
    // Goods lie row by row, six to a category, so good (2, 0) is number 12.
    EXPECT_EQ(GoodsWeights[2][0], int32_t(GetU32(StandInFile(), kWeights + 12 * 4)));
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(ShipTemplates[t].type, t);
        EXPECT_EQ(ShipTemplates[t].capacity, int32_t(GetU32(StandInFile(), kShips + 32 * t + 8)));
    }
    for (int k = 0; k < 6; ++k)
        for (int n = 0; n < 4; ++n) {
            const EnterpriseRecord& e = EnterpriseTypeTables[k][n];
            // Kind and row follow from the place in the table, and slot -1 marks a template that
            // stands in no city.
            EXPECT_EQ(e.kind, k);
            EXPECT_EQ(e.typeRow, n);
            EXPECT_EQ(e.slot, -1);
            EXPECT_GE(e.maxWorkers[2], 1);
        }
    // Three conditions come first, then three capacities from byte 12 and three prices from byte
    // 24.
    EXPECT_EQ(WarehouseCapacityByLevel[0], GetU32(StandInFile(), kWarehouse + 12));
    EXPECT_EQ(WarehousePriceByLevel[2], GetU32(StandInFile(), kWarehouse + 32));
    EXPECT_EQ(FleetUnitTemplates[2].price, 850);
    EXPECT_EQ(RuleConstants.ComputerSkill, 75);
    EXPECT_EQ(RuleConstants.TownTradeTries, 30);
}

// The variations are drawn city by city in a fixed order; replaying the generator gives each value.
TEST_F(WorldDataTest, VariationsAreDrawnInTheirOrder) {
    std::vector<uint8_t> b = StandInFile();
    QavWriteU32(&b.at(16), 2);
    const size_t r = kCity0;
    // A rate of 4.0 leaves room for the whole tax variation, so each of the five steps gives a
    // rate the setter takes.
    PutF64(b, r + 24, 4.0);
    GameRandom.Seed(77);
    ASSERT_TRUE(Load(b));

    // Seeding again replays the loader's draws. Each call below must stand in the loader's order,
    // since one draw too many or too few shifts all the values after it.
    GameRandom.Seed(77);
    const int32_t tax = GameRandom.RandomRange(0, 4);
    const int32_t loanWhole = GameRandom.RandomRange(6, 12), loanTenths = GameRandom.RandomRange(0, 9);
    const int32_t invWhole = GameRandom.RandomRange(2, 7), invTenths = GameRandom.RandomRange(0, 9);
    const int32_t voteWeek = GameRandom.RandomRange(4, 50);
    const int32_t people = GameRandom.RandomAround(10, 10, int32_t(GetU32(b, r)));
    const CityRecord& c = Cities[0];
    // The step of 0 to 4 becomes -1.0 to +1.0 in halves, so the rate lies between 3.0 and 5.0.
    EXPECT_EQ(c.taxRate, float(4.0 + (tax - 2) / 2.0));
    EXPECT_EQ(c.loanRate, float(loanWhole + loanTenths / 10.0));
    EXPECT_EQ(c.investmentRate, float(invWhole + invTenths / 10.0));
    EXPECT_EQ(c.voteDate.CurrentWeek, uint32_t(voteWeek));
    EXPECT_EQ(c.population, people);
    for (int g = 0; g < 36; ++g) {
        // Stock varies by a percentage of its own for each good, prices by a fixed 30. The draws
        // alternate, stock then price, good by good.
        const int32_t spread = int32_t(GetU32(b, r + 180 + 4 * g));
        EXPECT_EQ(c.stock[g / 6][g % 6], GameRandom.RandomAround(spread, spread, int32_t(GetU32(b, r + 36 + 4 * g))));
        EXPECT_EQ(c.price[g / 6][g % 6], GameRandom.RandomAround(30, 30, int32_t(GetU32(b, r + 756 + 4 * g))));
    }
    // City 1's tax matches the very next draw, so city 0 has taken exactly the draws replayed
    // above.
    EXPECT_EQ(Cities[1].taxRate, float(GetF64(b, kCity0 + kCitySize + 24) + (GameRandom.RandomRange(0, 4) - 2) / 2.0))
        << "the next city's draws follow";
}

// Values the setters ignore, and fields whose file value is replaced.
TEST_F(WorldDataTest, SettersDecideWhichFileValuesTakeEffect) {
    std::vector<uint8_t> b = StandInFile();
    const size_t r = kCity0;
    // The lowest step gives 0.5 - 1.0 = -0.5, which is refused, while the highest gives 0.5 + 1.0
    // = 1.5, which is taken.
    PutF64(b, r + 24, 0.5);
    b[r + 32] = 2;  // the unused event byte
    b[r + 33] = 3;  // no weather
    QavWriteU32(&b.at(r + 324 + 4 * 7), 0);   // production of good 7
    QavWriteU32(&b.at(r + 1044 + 4 * 8), 0);  // consumption of good 8
    QavWriteU32(&b.at(kShips + 4), 4);        // the first template's type word
    const size_t e0 = kEnterprises + 128;  // table 0, entry 1
    QavWriteU32(&b.at(e0 + 12), 3);
    // Fills the last 28 bytes of the entry; the fields there must come out as 0 or -1, not as the
    // file has them.
    std::memset(&b[e0 + 100], 0xFF, 28);
    b[e0 + 1] = 0xAB;
    QavWriteU32(&b.at(kWarehouse + 36), 0);  // the tenth warehouse value
    b.resize(b.size() + 500, 0xEE);  // bytes after the layout are ignored

    // Seeds whose first draw is the lowest and the highest tax step.
    auto seedWithFirstTaxStep = [](int32_t step) {
        // The loop has no upper end and relies on some seed giving the step. The tax of city 0 is
        // the first draw of a load, so the seed found here settles it.
        for (uint32_t s = 1;; ++s) {
            GameRandom.Seed(s);
            if (GameRandom.RandomRange(0, 4) == step) return s;
        }
    };
    const uint32_t low = seedWithFirstTaxStep(0), high = seedWithFirstTaxStep(4);

    // Values the file's unusable ones must leave in place. They also show that loading sets fields
    // on the existing record and does not clear it first.
    Cities[0].taxRate = 3.25f;
    Cities[0].production[1][1] = 7;
    Cities[0].consumption[1][2] = 6;
    GameRandom.Seed(low);
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(Cities[0].taxRate, 3.25f) << "0.5 - 1.0 is not a rate";
    EXPECT_EQ(Cities[0].weather, 0);
    EXPECT_EQ(Cities[0].event, CityRecord::kEventNone);
    EXPECT_EQ(Cities[0].production[1][1], 7);
    EXPECT_EQ(Cities[0].consumption[1][2], 6);
    EXPECT_EQ(ShipTemplates[0].type, 0);
    const EnterpriseRecord& e = EnterpriseTypeTables[0][1];
    EXPECT_EQ(e.typeRow, 1);
    EXPECT_EQ(e.align[0], 0);
    EXPECT_EQ(e.sellThresholdPercent, 0);
    EXPECT_EQ(e.minSellPrice, 0);
    EXPECT_EQ(e.slot, -1);
    for (uint8_t v : e.reserved112) EXPECT_EQ(v, 0);

    GameRandom.Seed(high);
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(Cities[0].taxRate, 1.5f);
}

// Each case spoils one thing in a good copy. The file has to be checked completely before the
// first write and the first random draw, or the snapshot or the generator would differ afterwards.
TEST_F(WorldDataTest, BrokenFilesAreRefusedAndChangeNothing) {
    const struct {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> breakIt;
    } cases[] = {
        {"one byte short", [](auto& b) { b.resize(151599); }},
        {"empty", [](auto& b) { b.clear(); }},
        {"wrong magic", [](auto& b) { QavWriteU32(&b.at(12), 1112); }},
        {"city count 0", [](auto& b) { QavWriteU32(&b.at(16), 0); }},
        {"city count 101", [](auto& b) { QavWriteU32(&b.at(16), 101); }},
        {"city count -1", [](auto& b) { QavWriteU32(&b.at(16), 0xFFFFFFFF); }},
        {"zero weight", [](auto& b) { QavWriteU32(&b.at(kWeights + 4 * 35), 0); }},
        {"zero ship capacity", [](auto& b) { QavWriteU32(&b.at(kShips + 32 * 5 + 8), 0); }},
        {"zero ship hull", [](auto& b) { QavWriteU32(&b.at(kShips + 32 * 2 + 16), 0); }},
        {"zero maximum condition", [](auto& b) { QavWriteU32(&b.at(kEnterprises + 5 * 512 + 3 * 128 + 32), 0); }},
        {"zero store capacity", [](auto& b) { QavWriteU32(&b.at(kEnterprises + 2 * 512 + 40), 0); }},
        {"zero maximum workers", [](auto& b) { QavWriteU32(&b.at(kEnterprises + 3 * 512 + 128 + 88), 0); }},
        {"enterprise good 6", [](auto& b) { QavWriteU32(&b.at(kEnterprises + 16), 6); }},
        {"zero warehouse condition", [](auto& b) { QavWriteU32(&b.at(kWarehouse + 8), 0); }},
        {"base stock varied to 0", [](auto& b) {
             // A stock of 1 with a spread of 10 % can come out as 1 * 90 / 100 = 0. The file is
             // refused for this possibility, before any draw, and the last city in use shows that
             // all of them are checked.
             QavWriteU32(&b.at(kCity0 + 97 * kCitySize + 36 + 4 * 20), 1);
             QavWriteU32(&b.at(kCity0 + 97 * kCitySize + 180 + 4 * 20), 10);
         }},
        {"population beyond 32 bits", [](auto& b) { QavWriteU32(&b.at(kCity0 + 3 * kCitySize), 0xF0000000u); }},
        {"price variation beyond 32 bits", [](auto& b) { QavWriteU32(&b.at(kCity0 + 756), 0x7FFFFFFF); }},
    };
    GameRandom.Seed(3);
    ASSERT_TRUE(Load(StandInFile()));
    // A value the file would not give, so a refused load that still wrote city 4 would show in the
    // snapshot.
    Cities[4].SetPopulationOnly(123);
    const std::vector<uint8_t> before = WorldSnapshot();
    for (const auto& c : cases) {
        std::vector<uint8_t> b = StandInFile();
        c.breakIt(b);
        GameRandom.Seed(9);
        EXPECT_FALSE(Load(b)) << c.what;
        EXPECT_TRUE(WorldSnapshot() == before) << c.what;
        // Had the loader drawn, this would be a later number of the sequence and would most likely
        // differ from the first one after seeding.
        const int32_t next = GameRandom.RandomRange(0, 32767);
        GameRandom.Seed(9);
        EXPECT_EQ(next, GameRandom.RandomRange(0, 32767)) << c.what << ": no draw was taken";
    }
    EXPECT_FALSE(LoadWorldData("/nonexistent/karvel.gkf"));
    EXPECT_TRUE(WorldSnapshot() == before);
}

TEST_F(WorldDataTest, CityCountsAtTheLimits) {
    std::vector<uint8_t> b = StandInFile();
    // Slots 98 and 99 get copies of city 0's economy.
    std::memcpy(&b[kCity0 + 98 * kCitySize], &b[kCity0], kCitySize);
    // A count of 100 makes the loader read the last two records too, so they need contents that
    // pass its checks.
    std::memcpy(&b[kCity0 + 99 * kCitySize], &b[kCity0], kCitySize);
    QavWriteU32(&b.at(16), 100);
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(CityCount, 100);
    EXPECT_EQ(Cities[99].exists, 1);

    // Empties the hundred slots just filled; otherwise city 1 would still be in use from the first
    // load.
    SetUp();
    QavWriteU32(&b.at(16), 1);
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(CityCount, 1);
    EXPECT_EQ(Cities[1].exists, 0);
    EXPECT_EQ(GoodsWeights[0][0], int32_t(GetU32(b, kWeights))) << "the tables lie after all hundred records";
}

// The built world is worth trading in: from every city a good bought there sells with a margin in a
// city at most two weeks away, tax paid and the sale factor taken.
TEST_F(WorldDataTest, EveryCityHasAProfitableNeighbour) {
    // The travel times read below come from the table built here, so it has to stand before the
    // search.
    ASSERT_TRUE(InitCities());
    ASSERT_TRUE(BuildTravelTable());
    GameRandom.Seed(11);
    ASSERT_TRUE(Load(StandInFile()));
    for (int c = 0; c < CityCount; ++c) {
        double best = 0;
        for (int d = 0; d < CityCount; ++d) {
            if (d == c || TravelTable[c][d] > 2) continue;
            for (int g = 0; g < 36; ++g) {
                // The buyer pays the base price plus the tax of the buying city: 100 at 5 % costs
                // 105.
                const double cost = Cities[c].GetBasePrice(g / 6, g % 6) * (100.0 + Cities[c].taxRate) / 100.0;
                best = std::max(best, Cities[d].GetPrice(g / 6, g % 6) / cost);
            }
        }
        // The best good must bring at least a fifth more than it cost, so 105 has to sell for 126
        // or more.
        EXPECT_GE(best, 1.2) << "city " << c;
    }
}

}  // namespace
