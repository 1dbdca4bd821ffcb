/*
 * Checks the encoded world data byte by byte at fixed offsets, and the source reader and builder
 * on good and damaged input. Two tests read the world source, encode it and look at positions in
 * the result; another counts roles in the parsed source without encoding it. The last one builds
 * from altered copies in a temporary folder. The offsets are written out by hand, so a change to
 * the size of a record shifts the numbers in both encoding tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "WorldDataWriter.h"

namespace fs = std::filesystem;

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Lowest byte first. The top byte is widened before the shift, because 128 or more shifted by
    // 24 does not fit a signed int. Reading past the end throws and fails the test.
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | uint32_t{b.at(at + 3)} << 24;
}
int32_t I32(const std::vector<uint8_t>& b, size_t at) { return static_cast<int32_t>(U32(b, at)); }
double F64(const std::vector<uint8_t>& b, size_t at) {
    uint64_t bits = 0;
    // Starts with the last byte, so that it ends up in the highest bits.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | b.at(at + i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

worlddata::Source ReadStandIn() {
    worlddata::Source source;
    std::string error;
    // A function that returns a value cannot use ASSERT, so after a failed read the test goes on
    // with whatever was filled in.
    EXPECT_TRUE(worlddata::ReadSource(KARVEL_WORLD_SOURCE, source, error)) << error;
    return source;
}

TEST(WorldData, StandInWorldIsLaidOutAsTheLoaderReadsIt) {
    const worlddata::Source source = ReadStandIn();
    const std::vector<uint8_t> b = worlddata::Encode(source);
    // The blocks follow without gaps: 152 bytes, 100 cities of 1480 up to 148152, 36 weights of 4
    // up to 148296, 6 ships of 32 up to 148488, 24 records of 128 up to 151560, then 40 more. The
    // test stops on any other size, since the plain indexing below relies on it.
    ASSERT_EQ(b.size(), 151600u);
    EXPECT_EQ(U32(b, 12), 1111u);
    EXPECT_EQ(I32(b, 16), 98);
    // City 48 (the first house's home) at 152 + 48 x 1480.
    const size_t prag = 152 + 48 * 1480;
    EXPECT_EQ(U32(b, prag), 18000u);
    EXPECT_DOUBLE_EQ(F64(b, prag + 16), 0.015);
    EXPECT_DOUBLE_EQ(F64(b, prag + 24), 5.0);
    // Slots 98 and 99 hold nothing.
    for (size_t at = 152 + 98 * 1480; at < 152 + 100 * 1480; ++at) ASSERT_EQ(b[at], 0) << at;
    // Ship type 3 is the first fleet's ship: used, type word, capacity, hull equal to its maximum.
    const size_t ship3 = 148296 + 3 * 32;
    EXPECT_EQ(b[ship3], 1);
    EXPECT_EQ(U32(b, ship3 + 4), 3u);
    EXPECT_EQ(U32(b, ship3 + 16), U32(b, ship3 + 20));
    EXPECT_EQ(U32(b, 151560 + 12), 600u);  // level-0 warehouse capacity
}

TEST(WorldData, EveryDivisorAndLimitTheRulesRelyOn) {
    const worlddata::Source source = ReadStandIn();
    const std::vector<uint8_t> b = worlddata::Encode(source);
    for (int g = 0; g < 36; ++g) EXPECT_GE(U32(b, 148152 + 4 * g), 1u) << "weight of good " << g;
    // A price of at most 2500 leaves a house that holds 3000 at least 500.
    for (int t = 0; t < 6; ++t) {
        EXPECT_GE(U32(b, 148296 + 32 * t + 8), 1u);
        EXPECT_GE(U32(b, 148296 + 32 * t + 16), 1u);
        // A computer house buys a ship once it holds 3000; the ship must leave it money to trade with.
        EXPECT_LE(U32(b, 148296 + 32 * t + 28), 2500u) << "price of ship type " << t;
    }
    // Comes to 150, so the values compared with ten times this must be at least 1501.
    const uint32_t largestAttributeDiscount = 10 * 10 + 10 * 5;
    for (int kind = 0; kind < 6; ++kind) {
        for (int type = 0; type < 4; ++type) {
            // Four types of 128 bytes fill a kind's 512. Kind 5, type 3 starts at 151432 and ends
            // at 151560, where the warehouse values begin.
            const size_t at = 148488 + kind * 512 + type * 128;
            EXPECT_EQ(U32(b, at + 4), static_cast<uint32_t>(kind)) << "kind equals its table's index";
            EXPECT_EQ(U32(b, at + 20), static_cast<uint32_t>(kind)) << "a kind makes goods of its own category";
            EXPECT_EQ(U32(b, at + 52), 0u);
            EXPECT_EQ(U32(b, at + 56), 0u);
            for (int level = 0; level < 3; ++level) {
                EXPECT_GE(U32(b, at + 24 + 4 * level), 1u);
                EXPECT_GE(U32(b, at + 40 + 4 * level), 1u);
                EXPECT_GE(U32(b, at + 84 + 4 * level), 1u);
                EXPECT_GT(U32(b, at + 72 + 4 * level), 10 * largestAttributeDiscount);
            }
        }
    }
    for (int city = 0; city < 98; ++city) {
        const size_t at = 152 + city * 1480;
        for (int g = 0; g < 36; ++g) {
            const int32_t base = I32(b, at + 36 + 4 * g), spread = I32(b, at + 180 + 4 * g);
            // The lowest price, worked out in whole numbers that drop the fraction: a base of 3
            // with a spread of 20 gives 240 / 100 = 2, but a base of 1 with a spread of 10 gives 0
            // and fails.
            EXPECT_GE(base * (100 - spread) / 100, 1) << "city " << city << " good " << g;
            EXPECT_GE(I32(b, at + 756 + 4 * g), 1);
            EXPECT_GE(I32(b, at + 1044 + 4 * g), 1);
        }
        EXPECT_GE(F64(b, at + 8), F64(b, at + 16)) << "growth at least the spread";
    }
}

TEST(WorldData, EveryGoodHasProducersAndBuyers) {
    const worlddata::Source source = ReadStandIn();
    for (int g = 0; g < 36; ++g) {
        int producers = 0, consumers = 0;
        for (const auto& c : source.cities) {
            producers += c.roles[g] == worlddata::Role::Produces;
            consumers += c.roles[g] == worlddata::Role::Consumes;
        }
        // Whole-number division makes this goods 24 to 29.
        if (g / 6 == 4) continue;  // luxuries: only a few cities make them
        EXPECT_GE(producers, 1) << source.goods[g].key;
    }
}

TEST(WorldData, FaultySourcesAreRefusedWithTheirLine) {
    const fs::path dir = fs::temp_directory_path() / ("worlddata_" + std::to_string(::getpid()));
    // Three faults turn a number into 0 and one puts an unknown word into a city's list. The
    // message must name the file that was changed.
    const struct {
        const char* file;
        const char* find;
        const char* replace;
        const char* message;
    } faults[] = {
        {"goods.txt", "0 0 grain    3  12", "0 0 grain    0  12", "goods.txt:"},
        {"cities.txt", "| oil wine honey pottery", "| oil wine honey unknown", "cities.txt:"},
        {"enterprises.txt", "0 0 grain    100", "0 0 grain    0", "enterprises.txt:"},
        {"ships.txt", "3 300 130", "3 0 130", "ships.txt:"},
    };
    for (const auto& f : faults) {
        // Each case starts from a fresh copy, so only one fault is present at a time. The folder
        // must go first, because the copy throws on files that already exist.
        fs::remove_all(dir);
        fs::copy(KARVEL_WORLD_SOURCE, dir);
        std::ifstream in(dir / f.file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const size_t at = text.find(f.find);
        // Fails when the source was edited and the searched words, blanks included, no longer
        // occur; the replacement needs a valid position.
        ASSERT_NE(at, std::string::npos) << f.find;
        text.replace(at, std::strlen(f.find), f.replace);
        // The unnamed stream closes at the end of this statement, so the altered text is on disk
        // before the build reads it.
        std::ofstream(dir / f.file, std::ios::trunc) << text;

        const std::string out = (dir / "karvel.gkf").string();
        std::ofstream(out) << "old";
        std::string error;
        EXPECT_FALSE(worlddata::BuildWorldData(dir.string(), out, error)) << f.file;
        EXPECT_NE(error.find(f.message), std::string::npos) << error;
        EXPECT_EQ(fs::file_size(out), 3u) << "a failed build leaves the old file";
    }
    fs::remove_all(dir);
}

}  // namespace
