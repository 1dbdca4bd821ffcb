/*
 * Checks two built text archives, and separately the glyph encoder, the source parser and the
 * archive layout, against fixed numbers. The tests on built archives share one build: the suite's
 * set-up writes both files to a temporary folder and keeps their bytes in static members, which
 * each of these tests walks again with ReadArchive. The layout test reads its own small archive
 * back through the same function, so a format change must be made in ReadArchive as well as in the
 * writer. The encoder and parser tests work on short strings and need no files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BuildTextArchives.h"
#include "DataFileBytes.h"
#include "GlyphCodes.h"
#include "GlyphText.h"
#include "TextArchiveWriter.h"
#include "TextSource.h"

namespace fs = std::filesystem;

namespace {

using Glyphs = std::vector<uint8_t>;

using datatest::ReadBytes;
using datatest::U32;

// Reads a text archive the way the game's loader walks it, checking every offset against the file.
std::optional<std::vector<Glyphs>> ReadArchive(const std::vector<uint8_t>& file) {
    // This has to come first: the signature test below builds a string from the first eight bytes
    // without checking the size itself.
    if (file.size() < textdata::kArchiveHeaderSize) return std::nullopt;
    if (std::string(file.begin(), file.begin() + 8) != "UR_RES_!" || U32(file, 8) != 2) return std::nullopt;
    const uint64_t count = U32(file, 28);
    const uint64_t dataOffset = U32(file, 32);
    // Both values are held in 64 bits, so four times a huge count cannot wrap round and pass. Once
    // this holds, the subtraction for dataEnd cannot go below dataOffset.
    if (dataOffset + 4 * count > file.size()) return std::nullopt;
    // The last 4 bytes per text belong to the trailing table, so entries must end before it. The
    // table's values are not read here; the layout test looks at those.
    const uint64_t dataEnd = file.size() - 4 * count;
    std::vector<Glyphs> texts;
    uint64_t p = dataOffset;
    for (uint64_t i = 0; i < count; ++i) {
        // The whole entry header must fit before its length and offset are read. An empty text
        // still takes up a full header.
        if (p + textdata::kEntryHeaderSize > dataEnd) return std::nullopt;
        const uint64_t length = U32(file, p + 4);
        const uint64_t textOffset = U32(file, p + 8);  // stored as the loader sets it
        p += textdata::kEntryHeaderSize;
        // The stored offset counts from the start of the data to the first glyph, behind the
        // entry's header: 20 for the first text, and 45 for the second if the first has 5 glyphs.
        if (textOffset != p - dataOffset || p + length > dataEnd) return std::nullopt;
        texts.emplace_back(file.begin() + p, file.begin() + p + length);
        p += length;
    }
    // Entries must fill the data exactly. Bytes left over between the last text and the table mean
    // a wrong count or length.
    if (p != dataEnd) return std::nullopt;
    return texts;
}

int CountCode(const Glyphs& text, uint8_t code) { return int(std::count(text.begin(), text.end(), code)); }

// A number that some screen, message or rule uses, with the inserts it draws into the text.
struct Required {
    // Index of the text in its archive, counted from 0. The two insert counts below are exact, so
    // one insert too many fails just like a missing one.
    uint32_t number;
    int strings;
    int numbers;
};

// Both ends are included: 100 to 119 adds 20 entries, all with the same insert counts.
void AddRange(std::vector<Required>& list, uint32_t first, uint32_t last, int strings, int numbers) {
    for (uint32_t n = first; n <= last; ++n) list.push_back({n, strings, numbers});
}

// Numbers that are not listed, such as 3, are simply not checked. The highest one is 579, so the
// archive must hold at least 580 texts.
std::vector<Required> RequiredGameTexts() {
    std::vector<Required> list = {
        {0, 0, 0},   {1, 0, 0},   {2, 0, 0},   {4, 0, 0},   {5, 0, 1},   {6, 0, 2},   {7, 0, 2},
        {8, 0, 0},   {9, 0, 0},   {13, 0, 0},  {14, 0, 0},  {15, 0, 0},  {16, 0, 0},  {17, 0, 0},
        {18, 0, 0},  {19, 0, 0},  {20, 0, 0},  {21, 0, 0},  {22, 0, 0},  {23, 0, 0},  {24, 0, 0},
        {25, 0, 0},  {26, 0, 0},  {27, 0, 0},  {28, 0, 0},  {29, 0, 0},  {30, 0, 0},  {31, 0, 0},
        {32, 0, 0},  {33, 0, 0},  {34, 0, 2},  {35, 0, 2},  {36, 0, 0},  {37, 0, 0},  {38, 0, 0},
        {39, 0, 1},  {40, 0, 1},  {41, 0, 0},  {42, 0, 0},  {43, 0, 0},  {44, 0, 0},  {45, 1, 0},
        {46, 0, 0},  {53, 1, 0},  {54, 0, 0},  {57, 1, 1},  {58, 1, 0},  {76, 0, 1},  {77, 0, 1},
        {78, 0, 1},  {79, 0, 1},  {80, 0, 1},  {81, 0, 2},  {82, 0, 2},  {83, 0, 2},  {84, 0, 2},
        {85, 0, 2},  {86, 0, 2},  {96, 0, 0},  {97, 0, 0},  {98, 0, 0},  {99, 0, 0},  {121, 0, 0},
        {122, 0, 0}, {123, 0, 0}, {124, 0, 0}, {125, 0, 0}, {126, 0, 0}, {127, 0, 0}, {128, 0, 0},
        {129, 0, 0}, {130, 0, 0}, {145, 0, 0}, {146, 0, 0}, {148, 1, 0}, {149, 1, 0}, {150, 0, 0},
        {151, 0, 0}, {152, 0, 0}, {156, 0, 0}, {157, 0, 0}, {158, 0, 0}, {159, 0, 0}, {160, 0, 0},
        {161, 0, 0}, {162, 0, 0}, {163, 0, 0}, {164, 0, 0}, {165, 0, 0}, {166, 0, 0}, {168, 0, 0},
        {169, 0, 0}, {170, 0, 0}, {171, 0, 0}, {172, 0, 0}, {173, 0, 0}, {174, 0, 0}, {175, 0, 0},
        {176, 0, 0}, {178, 0, 0}, {179, 0, 0}, {180, 4, 0}, {181, 0, 0}, {183, 0, 0}, {184, 0, 0},
        {185, 0, 0}, {186, 0, 1}, {187, 0, 1}, {188, 0, 0}, {189, 0, 0}, {191, 0, 0}, {192, 0, 0},
        {195, 0, 0}, {196, 0, 0}, {197, 0, 0}, {198, 0, 0}, {199, 0, 0}, {200, 0, 0}, {201, 0, 1},
        {203, 0, 0}, {204, 0, 0}, {205, 0, 0}, {209, 0, 0}, {210, 0, 0}, {211, 0, 0}, {213, 0, 0},
        {214, 1, 0}, {215, 2, 0}, {216, 0, 0}, {217, 0, 0}, {230, 0, 0}, {231, 0, 0}, {234, 0, 0},
        {235, 0, 0}, {236, 0, 0}, {237, 0, 0}, {239, 0, 0}, {245, 0, 0}, {246, 0, 0}, {247, 0, 0},
        {248, 0, 0}, {249, 0, 0}, {250, 0, 0}, {251, 0, 0}, {252, 0, 0}, {253, 0, 0}, {254, 0, 0},
        {255, 0, 0}, {256, 0, 2}, {560, 0, 0},
    };
    AddRange(list, 100, 119, 0, 0);  // units, labels and box captions
    AddRange(list, 131, 137, 0, 0);  // rank titles
    // These are 23 names. The 24th would fall on 280, where the contract offers begin, which is
    // why 560 stands in the list above on its own.
    AddRange(list, 257, 279, 0, 0);  // enterprise type names (category 5 type 3 is 560)
    AddRange(list, 280, 375, 1, 1);  // contract offers: a city and a quantity
    // 98 names, one per city slot: slot 0 is 385 and slot 97 is 482.
    AddRange(list, 385, 482, 0, 0);  // city names
    AddRange(list, 483, 521, 0, 0);  // chronicle
    AddRange(list, 524, 559, 0, 0);  // goods names
    AddRange(list, 570, 572, 0, 0);  // the units' singulars
    AddRange(list, 573, 576, 0, 1);  // the singulars of the messages with weeks
    AddRange(list, 577, 579, 0, 2);  // the singulars of the penalties
    return list;
}

std::vector<Required> RequiredTooltips() {
    std::vector<Required> list;
    // The list holds plain ints. Declaring n as uint32_t converts them here, so the braces in
    // push_back do not narrow.
    for (uint32_t n : {0, 1, 3, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32,
                       33, 34, 35, 36, 37, 38, 39, 41, 42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56,
                       57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 73, 74, 75, 76, 77, 118,
                       119, 120, 121, 122, 126, 127}) {
        list.push_back({n, 0, 0});
    }
    AddRange(list, 78, 113, 0, 1);   // goods with their unit weight
    AddRange(list, 114, 117, 1, 0);  // fleet slots with where the fleet lies
    AddRange(list, 128, 225, 0, 0);  // city names
    return list;
}

class BuiltTextArchives : public ::testing::Test {
protected:
    // Runs once for the whole suite. The process id in the folder name keeps test runs going on at
    // the same time apart. If the build fails, the assertion returns early and both byte vectors
    // stay empty, which ReadArchive refuses.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("karvel_text_" + std::to_string(::getpid()));
        std::string error;
        ASSERT_TRUE(BuildTextArchives(KARVEL_SOURCE_DATA_DIR, dir_.string(), error)) << error;
        gameBytes_ = ReadBytes(dir_ / "resource" / "karvel.str");
        tooltipBytes_ = ReadBytes(dir_ / "resource" / "tooltips.str");
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // The assertion on the number guards the index after it and ends the check at the first
    // missing text. Empty texts and wrong insert counts are only recorded, so one run lists them
    // all.
    static void ExpectAll(const std::vector<uint8_t>& bytes, const std::vector<Required>& required) {
        const auto texts = ReadArchive(bytes);
        ASSERT_TRUE(texts.has_value());
        for (const Required& r : required) {
            ASSERT_LT(r.number, texts->size()) << "text " << r.number << " is missing";
            const Glyphs& text = (*texts)[r.number];
            EXPECT_FALSE(text.empty()) << "text " << r.number << " is empty";
            EXPECT_EQ(CountCode(text, glyphs::kInsertString), r.strings) << "text " << r.number;
            EXPECT_EQ(CountCode(text, glyphs::kInsertNumber), r.numbers) << "text " << r.number;
        }
    }

    static inline fs::path dir_;
    static inline std::vector<uint8_t> gameBytes_;
    static inline std::vector<uint8_t> tooltipBytes_;
};

TEST_F(BuiltTextArchives, EveryGameTextInUseExistsWithItsInserts) { ExpectAll(gameBytes_, RequiredGameTexts()); }

TEST_F(BuiltTextArchives, EveryTooltipInUseExistsWithItsInserts) { ExpectAll(tooltipBytes_, RequiredTooltips()); }

TEST_F(BuiltTextArchives, CityNamesMatchTheBuiltInCityTable) {
    const auto texts = ReadArchive(gameBytes_);
    const auto tips = ReadArchive(tooltipBytes_);
    // Both optionals are dereferenced below, so the test must stop here if either archive could
    // not be read.
    ASSERT_TRUE(texts && tips);
    // Konstantinopel is slot 17 (text 402, the slot the debt warning names); Koenigsberg the last slot, 97.
    const Glyphs konstantinopel = {20, 50, 49, 54, 55, 36, 49, 55, 44, 49, 50, 51, 40, 47};
    EXPECT_EQ((*texts)[385 + 17], konstantinopel);
    EXPECT_EQ((*tips)[128 + 17], konstantinopel);
    // Eleven glyphs fit the spelling with "oe"; written with an umlaut the name would have ten.
    EXPECT_EQ((*texts)[385 + 97].size(), 11u);
    for (uint32_t slot = 0; slot < 98; ++slot) EXPECT_EQ((*texts)[385 + slot], (*tips)[128 + slot]) << slot;
}

// The blank is part of the unit's text, so a number and its unit can be drawn one after the other.
// The second glyph must differ, which rules out a double blank.
TEST_F(BuiltTextArchives, UnitsDrawnAfterANumberStartWithABlank) {
    const auto texts = ReadArchive(gameBytes_);
    ASSERT_TRUE(texts.has_value());
    for (uint32_t n : {100, 101, 102, 103, 104, 105, 106, 112, 113, 570, 571, 572}) {
        const Glyphs& text = (*texts)[n];
        ASSERT_GE(text.size(), 2u) << "text " << n;
        EXPECT_EQ(text[0], glyphs::kBlank) << "text " << n;
        EXPECT_NE(text[1], glyphs::kBlank) << "text " << n;
    }
}

TEST(TextArchiveLayout, HeaderEntriesAndTrailingTable) {
    const std::vector<Glyphs> texts = {{1, 2, 3, 4, 5}, {}, {70}};
    const std::vector<uint8_t> file = textdata::LayOutTextArchive(texts);
    // Header, three entries and table: 324 + 25 + 20 + 21 + 12 = 402 bytes. The empty text in the
    // middle adds only its header.
    ASSERT_EQ(file.size(), 324u + (20 + 5) + 20 + (20 + 1) + 3 * 4);
    EXPECT_EQ(U32(file, 28), 3u);
    EXPECT_EQ(U32(file, 32), 324u);
    EXPECT_EQ(U32(file, 324 + 4), 5u);
    EXPECT_EQ(U32(file, 324 + 8), 20u);       // text 0 starts after its header
    EXPECT_EQ(U32(file, 324 + 25 + 8), 45u);  // text 1 (empty) at 45, text 2's header at 45 too
    EXPECT_EQ(U32(file, 324 + 45 + 8), 65u);
    const size_t table = file.size() - 12;
    // The table points at the entry headers (0, 25, 45), while the field inside each entry points
    // at its glyphs, 20 bytes further on (20, 45, 65).
    EXPECT_EQ(U32(file, table), 0u);
    EXPECT_EQ(U32(file, table + 4), 25u);
    EXPECT_EQ(U32(file, table + 8), 45u);
    const auto back = ReadArchive(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, texts);
    // With no texts the loop in ReadArchive never runs, so the data offset itself must equal the
    // file size.
    EXPECT_TRUE(ReadArchive(textdata::LayOutTextArchive({})).has_value());
}

// Digits are 0 to 9, capitals start at 10 and small letters at 36, so z is 36 + 25 = 61. An umlaut
// takes two bytes in UTF-8 but gives one glyph. The mark {sp} gives the same 201 as a typed blank
// and can put one at the start of a text, where the source parser drops typed ones.
TEST(GlyphText, EncodesCharactersAndMarks) {
    const struct {
        const char* text;
        Glyphs glyphs;
    } cases[] = {
        {"Az 09", {10, 61, 201, 0, 9}},
        {"äöüÄÖÜ", {62, 63, 64, 65, 66, 67}},
        {".?!,:()-<>%&*", {70, 71, 72, 73, 75, 76, 77, 83, 85, 86, 91, 92, 97}},
        {"{s}{n}{br}{tab}", {203, 204, 200, 202}},
        {"{sp}Last", {201, 21, 36, 54, 55}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Glyphs glyphs;
        std::string error;
        EXPECT_TRUE(textdata::EncodeGlyphText(c.text, glyphs, error)) << c.text << ": " << error;
        EXPECT_EQ(glyphs, c.glyphs) << c.text;
    }
}

TEST(GlyphText, RefusesWhatTheFontCannotDraw) {
    // After the characters without a glyph come an unknown mark, a mark that is never closed, a
    // two-byte UTF-8 character cut after its first byte, and a byte that UTF-8 never uses.
    for (const char* text : {"Straße", "\"Zitat\"", "a/b", "{x}", "{s", "\xC3", "\xFF"}) {
        Glyphs glyphs;
        std::string error;
        EXPECT_FALSE(textdata::EncodeGlyphText(text, glyphs, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TextSource, ParsesNumberedLinesAndNamesTheBadLine) {
    textdata::TextTable table;
    std::string error;
    // One source covers a comment, an empty line, two blanks after the number, a Windows line end
    // and numbers out of order.
    ASSERT_TRUE(textdata::ParseTextSource("# comment\n\n3  Ab {n}\r\n1 X\n", "t", table, error)) << error;
    // The table reaches up to the highest number, 3, and so has four places. Numbers that were not
    // listed stay empty, and the present flags tell them apart.
    ASSERT_EQ(table.texts.size(), 4u);
    EXPECT_EQ(table.texts[3], (Glyphs{10, 37, 201, 204}));
    EXPECT_EQ(table.texts[1], (Glyphs{33}));
    EXPECT_TRUE(table.texts[0].empty());
    EXPECT_FALSE(table.present[2]);

    const struct {
        const char* source;
        const char* message;
    } bad[] = {
        {"1 A\n1 B\n", "t:2: text 1 is listed twice"},
        {"A text\n", "t:1: a line must start with a text number"},
        {"12x Y\n", "t:1: a line must start with a text number"},
        {"4096 Y\n", "t:1: text number above 4095"},
        {"1 ok\n2 Fuß\n", "t:2: the font has no glyph"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(textdata::ParseTextSource(b.source, "t", table, error)) << b.source;
        // Searching backwards from position 0 can only match at the very start, so this compares
        // the beginning of the message and lets more text follow.
        EXPECT_EQ(error.rfind(b.message, 0), 0u) << error;
    }
}

}  // namespace
