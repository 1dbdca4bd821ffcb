/*
 * Checks the ten-entry high score table: its built-in contents, the insertion of a result, its
 * packed form and the file that keeps it. A table is packed to a 492-byte image and saved; on
 * loading, the image is parsed and, if it is refused, the built-in table takes its place. Entries
 * stay sorted by falling score, and an entry's place equals its index. The file tests share the
 * global HighScoreTable, which their fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "ShellTempDir.h"
#include "engine/QavLittleEndian.h"
#include "shell/HighScores.h"
#include "shell/SyncedFile.h"
#include "world/GameState.h"
#include "world/GlyphText.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kEntry0 = HIGH_SCORE_HEADER_SIZE;
// Field offsets within an entry.
constexpr size_t kScoreAt = 4, kRankAt = 28, kWeekAt = 32, kYearAt = 36;

// Puts the little-endian bytes together by hand, so the packed layout is checked without the
// helper that writes the damaged values. Each byte is widened before the shift, since a byte of
// 128 or more shifted by 24 would not fit a signed int. There is no bounds check: callers assert
// the image size first.
uint32_t U32At(const Bytes& bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}
size_t EntryAt(size_t i) { return kEntry0 + HIGH_SCORE_ENTRY_SIZE * i; }

std::vector<int32_t> Scores(const HighScoreList& table) {
    std::vector<int32_t> scores;
    for (const HighScoreEntry& entry : table) scores.push_back(entry.score);
    return scores;
}

HighScoreEntry Result(int32_t score) {
    HighScoreEntry entry;
    entry.score = score;
    // No built-in entry has 77 money, as they all hold 3000, so this marks the new entry after it
    // has been sorted in.
    entry.money = 77;
    TextToGlyphs("Neu", entry.name);
    return entry;
}

TEST(HighScoreTableTest, TheBuiltInTableHoldsTenInventedMerchantsBestFirst) {
    const HighScoreList table = BuiltInHighScores();
    // These scores are fixed figures. By the sum in the last test of this file, the first entry
    // would have only 200 / 2 + 6 x 5 + 3000 x 4 % = 250.
    EXPECT_EQ(Scores(table), (std::vector<int32_t>{3229, 2080, 1831, 1795, 1563, 1209, 1026, 938, 652, 460}));
    const uint32_t ranks[] = {6, 6, 5, 5, 4, 3, 3, 2, 1, 0};
    const uint32_t years[] = {1246, 1252, 1233, 1240, 1229, 1236, 1235, 1219, 1219, 1189};
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].place, i);
        EXPECT_EQ(table[i].money, 3000u);
        EXPECT_EQ(table[i].points, 200u);
        EXPECT_EQ(table[i].rank, ranks[i]);
        EXPECT_EQ(table[i].date.CurrentYear, years[i]);
        EXPECT_EQ(table[i].date.CurrentWeek, 0u);
        EXPECT_NE(table[i].name[0], QAV_GLYPH_BLANK);  // every one has a name
    }
}

TEST(HighScoreTableTest, AResultEntersBelowEqualScoresAndDropsTheLastEntry) {
    struct Case {
        const char* name;
        int32_t score;
        int32_t place;
        std::vector<int32_t> scores;
    };
    // A result must beat the tenth score to get in, and among equal scores the older entry stays
    // ahead. So 1795 meets the same score at index 3 and enters at index 4, the later entries move
    // down by one and 460 falls out. A result without a place gives -1.
    const Case cases[] = {
        {"equal to the tenth: no place", 460, -1, {3229, 2080, 1831, 1795, 1563, 1209, 1026, 938, 652, 460}},
        {"nothing scored: no place", 0, -1, {3229, 2080, 1831, 1795, 1563, 1209, 1026, 938, 652, 460}},
        {"one above the tenth: its place", 461, 9, {3229, 2080, 1831, 1795, 1563, 1209, 1026, 938, 652, 461}},
        {"equal to entry 3: below it", 1795, 4, {3229, 2080, 1831, 1795, 1795, 1563, 1209, 1026, 938, 652}},
        {"the best", 5000, 0, {5000, 3229, 2080, 1831, 1795, 1563, 1209, 1026, 938, 652}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HighScoreList table = BuiltInHighScores();
        const HighScoreList before = table;
        EXPECT_EQ(InsertHighScore(table, Result(c.score)), c.place);
        EXPECT_EQ(Scores(table), c.scores);
        // The entries that moved down must be renumbered too, not just the new one.
        for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].place, i);
        if (c.place < 0) {
            // Compares whole entries, so a refused result may not leave a trace in any field.
            EXPECT_EQ(table, before);
            continue;
        }
        // In the tie case the scores at index 3 and 4 are alike; the money tells which of the two
        // is the new one.
        EXPECT_EQ(table[size_t(c.place)].money, 77u);
    }
}

TEST(HighScoreTableTest, TheFileImageHoldsTheHeaderAndTheEntriesAtTheirOffsets) {
    HighScoreList table = BuiltInHighScores();
    table[3].place = 40;  // written as its index all the same
    table[3].date.CurrentWeek = 17;
    const auto image = PackHighScores(table);
    const Bytes bytes(image.begin(), image.end());
    // Asserted before the reads below, which would otherwise run past the end of a short image.
    ASSERT_EQ(bytes.size(), 492u);
    // The header is three words: a version, the number of entries and a mark.
    EXPECT_EQ(U32At(bytes, 0), 1u);
    EXPECT_EQ(U32At(bytes, 4), 10u);
    EXPECT_EQ(U32At(bytes, 8), 12345u);
    EXPECT_EQ(U32At(bytes, EntryAt(3)), 3u);
    EXPECT_EQ(U32At(bytes, EntryAt(3) + kScoreAt), 1795u);
    EXPECT_EQ(U32At(bytes, EntryAt(3) + 8), 3000u);  // money
    EXPECT_EQ(U32At(bytes, EntryAt(3) + 12), 200u);  // points
    EXPECT_EQ(bytes[EntryAt(3) + 16], table[3].name[0]);
    EXPECT_EQ(U32At(bytes, EntryAt(3) + kRankAt), 5u);
    EXPECT_EQ(U32At(bytes, EntryAt(3) + kWeekAt), 17u);
    EXPECT_EQ(U32At(bytes, EntryAt(3) + kYearAt), 1240u);
    EXPECT_EQ(U32At(bytes, EntryAt(9) + kScoreAt), 460u);

    HighScoreList read{};
    ASSERT_TRUE(ParseHighScores(bytes, read));
    // Parsing numbers the entries by their index, so the 40 set above does not come back.
    table[3].place = 3;
    EXPECT_EQ(read, table);
}

// A valid image, changed by `damage`.
Bytes Image(const std::function<void(Bytes&)>& damage) {
    // Each call packs a fresh table, so the damage of one case cannot reach the next. The damage
    // may change the size as well as the bytes.
    const auto image = PackHighScores(BuiltInHighScores());
    Bytes bytes(image.begin(), image.end());
    damage(bytes);
    return bytes;
}

TEST(HighScoreTableTest, AnImageIsRefusedUnlessItsSizeCountRanksWeeksAndOrderHold) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        bool accepted;
    };
    // The size must be exactly 492 bytes and the count exactly 10; rank 6 and week 52 are the
    // highest accepted. Scores may be equal but must not rise: 939 at index 8 is refused because
    // index 7 holds 938. They are compared as signed numbers. Read as unsigned, the -5 at index 9
    // would be 4294967291 and the image would be refused.
    const Case cases[] = {
        {"as written", [](Bytes&) {}, true},
        {"equal scores next to each other", [](Bytes& b) { QavWriteU32(&b[EntryAt(5) + kScoreAt], 1563); }, true},
        {"places, version and mark are not examined",
         [](Bytes& b) {
             QavWriteU32(&b[0], 7);
             QavWriteU32(&b[8], 0);
             QavWriteU32(&b[EntryAt(2)], 99);
         },
         true},
        {"week 52 and rank 6",
         [](Bytes& b) {
             QavWriteU32(&b[EntryAt(9) + kWeekAt], 52);
             QavWriteU32(&b[EntryAt(9) + kRankAt], 6);
         },
         true},
        {"491 bytes", [](Bytes& b) { b.pop_back(); }, false},
        {"493 bytes", [](Bytes& b) { b.push_back(0); }, false},
        {"empty", [](Bytes& b) { b.clear(); }, false},
        {"count 25", [](Bytes& b) { QavWriteU32(&b[4], 25); }, false},
        {"count 9", [](Bytes& b) { QavWriteU32(&b[4], 9); }, false},
        {"rank 7", [](Bytes& b) { QavWriteU32(&b[EntryAt(4) + kRankAt], 7); }, false},
        {"week 53", [](Bytes& b) { QavWriteU32(&b[EntryAt(0) + kWeekAt], 53); }, false},
        {"unsorted", [](Bytes& b) { QavWriteU32(&b[EntryAt(8) + kScoreAt], 939); }, false},
        {"a negative score below a positive one sorts",
         [](Bytes& b) { QavWriteU32(&b[EntryAt(9) + kScoreAt], uint32_t(-5)); }, true},
        {"a negative score above a positive one does not",
         [](Bytes& b) { QavWriteU32(&b[EntryAt(8) + kScoreAt], uint32_t(-5)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HighScoreList table = BuiltInHighScores();
        table[0].score = 1;  // a mark that a refusal leaves the table as it was
        const HighScoreList before = table;
        EXPECT_EQ(ParseHighScores(Image(c.change), table), c.accepted);
        if (c.accepted) {
            // Holds even for the image whose entry 2 carries place 99: the stored places are
            // replaced by the index.
            for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].place, i);
        } else {
            EXPECT_EQ(table, before);
        }
    }
}

// The file in the working folder.
class HighScoreFileTest : public ShellTempDirTest {
protected:
    void SetUp() override {
        // The base fixture must be set up first, since the files below are named relative to the
        // working folder.
        ShellTempDirTest::SetUp();
        HighScoreTable = {};
    }
    static void Write(const Bytes& bytes) {
        std::filesystem::create_directories("save");
        // Binary mode, as a translated line end would change the bytes and the size. Read opens
        // the file the same way.
        std::ofstream out(HIGH_SCORE_FILE_NAME, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static Bytes Read() {
        std::ifstream in(HIGH_SCORE_FILE_NAME, std::ios::binary);
        // A missing file gives an empty vector, which the size assertion in the test then reports.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(HighScoreFileTest, AMissingOrRefusedFileGivesTheBuiltInTable) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"missing", [] {}},
        {"491 bytes", [] { Write(Image([](Bytes& b) { b.pop_back(); })); }},
        {"count 25", [] { Write(Image([](Bytes& b) { QavWriteU32(&b[4], 25); })); }},
        {"rank 7", [] { Write(Image([](Bytes& b) { QavWriteU32(&b[EntryAt(0) + kRankAt], 7); })); }},
        {"unsorted", [] { Write(Image([](Bytes& b) { QavWriteU32(&b[EntryAt(1) + kScoreAt], 4000); })); }},
        {"a folder in its place", [] { std::filesystem::create_directories(HIGH_SCORE_FILE_NAME); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by the case before would spoil the missing case and stand in the way of the
        // folder.
        std::filesystem::remove_all("save");
        c.arrange();
        HighScoreTable = {};
        // False means that the file was not used, not that there is no table: the built-in one has
        // been filled in.
        EXPECT_FALSE(LoadHighScores());
        EXPECT_EQ(HighScoreTable, BuiltInHighScores());
    }
}

TEST_F(HighScoreFileTest, TheTableIsWrittenWholeAndReadBack) {
    HighScoreTable = BuiltInHighScores();
    // 2500 lies between 3229 and 2080 and so enters at index 1, where the file is checked below.
    InsertHighScore(HighScoreTable, Result(2500));
    const HighScoreList written = HighScoreTable;
    ASSERT_TRUE(SaveHighScores());  // the save folder is made when it is missing
    const Bytes bytes = Read();
    ASSERT_EQ(bytes.size(), 492u);
    EXPECT_EQ(U32At(bytes, 0), 1u);
    EXPECT_EQ(U32At(bytes, 4), 10u);
    EXPECT_EQ(U32At(bytes, 8), 12345u);
    EXPECT_EQ(U32At(bytes, EntryAt(1) + kScoreAt), 2500u);
    // The file is written under a temporary name first; after a successful save nothing of that
    // name may remain.
    EXPECT_FALSE(std::filesystem::exists(std::string(HIGH_SCORE_FILE_NAME) + TEMPORARY_SUFFIX));

    HighScoreTable = {};
    EXPECT_TRUE(LoadHighScores());
    EXPECT_EQ(HighScoreTable, written);
}

TEST_F(HighScoreFileTest, AFailedWriteKeepsTheOldFile) {
    HighScoreTable = BuiltInHighScores();
    ASSERT_TRUE(SaveHighScores());
    const Bytes old = Read();
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directories(std::string(HIGH_SCORE_FILE_NAME) + TEMPORARY_SUFFIX);
    InsertHighScore(HighScoreTable, Result(9000));
    EXPECT_FALSE(SaveHighScores());
    // The failed save has not touched the real file, though the table in memory already holds the
    // 9000.
    EXPECT_EQ(Read(), old);
}

TEST_F(HighScoreFileTest, AHouseEntersWithItsScoreFiguresNameRankAndTheDate) {
    PlayerRecord& house = Houses[2];
    house.Reset();
    house.SetControl(kControlHuman);
    house.ClearAllFleets();
    house.SetName("Ostermann");
    house.SetMoney(100000);
    house.SetPoints(1000);
    house.SetRank(3);
    // The globals outlive a test, so the house, the weeks and the date are all set here instead of
    // being relied on.
    WeeksPlayed = 0;
    SetGameDate(1207, 31);
    HighScoreTable = BuiltInHighScores();

    // This form takes a house index and answers true or false. The form that takes a table answers
    // with a place, where 0 is the best one.
    ASSERT_TRUE(InsertHighScore(2));
    // 1000 points / 2 + rank 3 x 5 + 100000 money x 4 %.
    const HighScoreEntry& entry = HighScoreTable[0];
    // 4515 beats 3229, so the house stands first and the former best moves to index 1.
    EXPECT_EQ(entry.score, 500 + 15 + 4000);
    EXPECT_EQ(entry.money, 100000u);
    EXPECT_EQ(entry.points, 1000u);
    EXPECT_EQ(entry.rank, 3u);
    EXPECT_TRUE(std::equal(std::begin(entry.name), std::end(entry.name), house.GetName()));
    EXPECT_EQ(entry.date, DateBlock);
    EXPECT_EQ(HighScoreTable[1].score, 3229);

    // The first index past the last house is refused.
    EXPECT_FALSE(InsertHighScore(uint8_t(HOUSE_COUNT)));
    house.Reset();
}

}  // namespace
