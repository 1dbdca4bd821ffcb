/*
 * Checks that archives written to a temporary file come back through the loaders as global text
 * and tooltip tables, and that damaged ones are refused. BuildTextArchive makes the bytes, the
 * fixture's Load writes and loads them, and the tests then read the globals. These outlive a
 * single test, so what was loaded is freed at its end. The tests without the fixture check
 * enterprise text numbers, also against built game data where it exists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "text_archive_writer.h"
#include "world/TextArchive.h"

namespace fs = std::filesystem;

namespace {

class TextArchiveTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time from overwriting each other's
    // archive.
    void SetUp() override {
        path_ =
            (fs::temp_directory_path() / ("karvel_texts_" + std::to_string(::getpid()) + ".str")).string();
    }
    void TearDown() override {
        FreeStringTable();
        FreeTooltipTable();
        fs::remove(path_);
    }
    bool Load(const std::vector<uint8_t>& bytes) {
        return WriteTextArchive(path_, bytes) && LoadStringTable(path_.c_str());
    }
    // The number must be below TextCount, as nothing here checks it.
    static std::vector<uint8_t> GameText(uint32_t number) {
        const StringRecord& record = TextTable[number];
        return {TextData + record.Offset(), TextData + record.Offset() + record.Length()};
    }

    std::string path_;
};

TEST_F(TextArchiveTest, TextsAreReadBackByNumber) {
    const std::vector<std::vector<uint8_t>> texts = {{10, 36, 47, 47, 50}, {}, {1, 201, 2}};
    const std::vector<uint8_t> bytes = BuildTextArchive(texts);
    ASSERT_TRUE(Load(bytes));
    ASSERT_EQ(TextCount, 3u);
    // The data block is 3 x 20 header bytes plus 5 + 0 + 3 glyph codes, 68 in all: the 404-byte
    // file less its header and offset table.
    EXPECT_EQ(TextDataSize, bytes.size() - 324 - 3 * 4);
    // Each text follows its 20-byte entry header: offsets 20, 45 and 65.
    EXPECT_EQ(TextTable[0].Offset(), 20u);
    EXPECT_EQ(TextTable[1].Offset(), 45u);
    EXPECT_EQ(TextTable[2].Offset(), 65u);
    for (uint32_t n = 0; n < 3; ++n) {
        EXPECT_EQ(GameText(n), texts[n]) << n;
        EXPECT_EQ(TextTable[n].bytes[0], n) << "the unread header bytes are carried over";
        EXPECT_EQ(TextTable[n].bytes[12], 0x11 * (n + 1)) << n;
    }

    // The tooltips have their own globals.
    ASSERT_TRUE(WriteTextArchive(path_, BuildTextArchive({{7, 8}})));
    ASSERT_TRUE(LoadTooltipTable(path_.c_str()));
    EXPECT_EQ(TooltipCount, 1u);
    EXPECT_EQ(TooltipData[TooltipTable[0].Offset()], 7);
    EXPECT_EQ(TextCount, 3u);

    // An archive without entries is valid: its data block runs to the end of the file.
    std::vector<uint8_t> empty = BuildTextArchive({});
    empty.insert(empty.end(), {1, 2, 3});
    ASSERT_TRUE(Load(empty));
    EXPECT_EQ(TextCount, 0u);
    // A loaded archive without entries still has a table pointer; a refused one leaves it null.
    EXPECT_NE(TextTable, nullptr);
    EXPECT_EQ(TextDataSize, 3u);
}

TEST_F(TextArchiveTest, BrokenArchivesAreRefusedAndLeaveNothingLoaded) {
    const std::vector<uint8_t> good = BuildTextArchive({{1, 2, 3, 4, 5}, {6, 7}});
    // Works on a copy of the good archive, so each patched case has just one wrong field.
    auto patched = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        PutTextU32(bytes, at, value);
        return bytes;
    };
    std::vector<uint8_t> magic = good;
    magic[7] = '?';
    const uint32_t secondLength = 324 + 20 + 5 + 4;  // the length field of entry 1
    // Two values are picked for 32-bit arithmetic: 0x40000000 entries x 4 bytes wraps to 0, and
    // 0xFFFFFFF0 + 20 wraps to 4, so a plain sum would look small enough. Length 3 for entry 1 is
    // one byte too many: 25 + 20 + 3 = 48 in a data block of 47.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"magic", magic},
        {"version 1", patched(8, 1)},
        {"version 3", patched(8, 3)},
        {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 200)},
        {"data offset inside the header", patched(32, 100)},
        {"data offset past the end", patched(32, 100000)},
        {"huge count", patched(28, 0x40000000)},
        {"count beyond the entries", patched(28, 3)},
        {"length past the data", patched(secondLength, 3)},
        {"huge length", patched(324 + 4, 0xFFFFFFF0u)},
    };
    for (const auto& c : cases) {
        // Loading the good archive first proves that the refused load clears the globals, not that
        // they were empty anyway.
        ASSERT_TRUE(Load(good));
        EXPECT_FALSE(Load(c.bytes)) << c.what;
        EXPECT_EQ(TextTable, nullptr) << c.what;
        EXPECT_EQ(TextData, nullptr) << c.what;
        EXPECT_EQ(TextCount, 0u) << c.what;
        EXPECT_EQ(TextDataSize, 0u) << c.what;
    }
    EXPECT_FALSE(LoadStringTable((path_ + ".missing").c_str()));
    EXPECT_FALSE(LoadTooltipTable(nullptr));
}

// The first two numbers fit 257 + 4 x category + type (257 + 20 + 2 = 279). Category 5, type 3
// would give 280 by that count but has 560.
TEST(EnterpriseNames, CategoryFiveTypeThreeLeavesTheFirstCouncilOffer) {
    EXPECT_EQ(EnterpriseNameText(0, 0), 257);
    EXPECT_EQ(EnterpriseNameText(5, 2), 279);
    EXPECT_EQ(EnterpriseNameText(5, 3), 560);
}

// The game's own archives, when the data build made them: every enterprise name is there.
TEST(GameTextArchive, HoldsEveryEnterpriseName) {
    const char* path = "game/resource/karvel.str";
    if (!fs::exists(path)) GTEST_SKIP() << "no data build";
    ASSERT_TRUE(LoadStringTable(path));
    for (int32_t category = 0; category < 6; ++category)
        for (int32_t type = 0; type < 4; ++type) {
            const int32_t number = EnterpriseNameText(category, type);
            // The cast turns a negative number into a huge one, so this one check covers both ends
            // before the table is indexed.
            ASSERT_LT(uint32_t(number), TextCount);
            EXPECT_GT(TextTable[number].Length(), 0u) << number;
        }
    EXPECT_TRUE(LoadTooltipTable("game/resource/tooltips.str"));
    FreeStringTable();
    FreeTooltipTable();
}

}  // namespace
