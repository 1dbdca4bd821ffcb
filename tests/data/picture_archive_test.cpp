// The picture archive as the builder wrote it into the game folder, read back and held against the manifest.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "ArchiveReadBack.h"
#include "ArchiveWriter.h"
#include "CityTable.h"
#include "GlyphCodes.h"
#include "Manifest.h"
#include "SeaMap.h"

namespace {

const std::string kPictures = KARVEL_PICTURE_SOURCE;
const std::string kArchive = std::string(KARVEL_GAME_DIR) + "/resource/karvel.urr";

// Every picture the game loads: the eight image groups in every video-memory tier, the pictures loaded
// outside the groups, and the ones single screens load themselves. A group stops loading at its first missing
// member, so each of these must be in the archive.
const char* const kRequired[] = {
    "0-3, 5-7, 9, 8, 10-11, 23-26, 209, 221, 22, 61-70, 109-111, 37, 40-41, 44-45, 47-48, 46, 49-50, 59-60, 58,"
    " 53-54, 204-206, 199-201, 203, 112-113, 125-126, 114-119, 127-130, 152, 159-161, 188-198",
    "207, 29, 226, 146, 17-19, 154-155, 131-132",
    "237-238, 12-13, 20, 235, 30-36, 181, 37, 40-41, 47, 50-52, 59-60, 53-54, 57, 61-70, 182, 71-81, 108, 82-93,"
    " 165-173, 94-107, 112-113, 127-132, 124, 120-123, 133-138, 143-145, 147-151, 154, 159, 163-164, 162, 174,"
    " 176-180, 183, 215-218, 220, 204-206, 232-234, 236",
    "188-203, 55-56, 139",
    "227, 4, 199-203, 153, 228-231",
    "239, 38, 156-158, 47, 7, 39",
    "222, 16, 140-142, 223-225, 208",
    "16, 140-142, 208",
    "184-187, 42, 43, 27, 28, 21, 10, 14, 15, 69, 23, 26, 7",
};

std::set<int> ParseRanges(const std::string& s) {
    std::set<int> out;
    std::istringstream in(s);
    for (std::string part; std::getline(in, part, ',');) {
        size_t dash = part.find('-');
        int a = std::stoi(part.substr(0, dash)), b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
        for (int i = a; i <= b; ++i) out.insert(i);
    }
    return out;
}

class PictureArchive : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(art::LoadManifest(kPictures + "/manifest.txt", *manifest_, error)) << error;
        ASSERT_TRUE(archive_->Load(kArchive)) << archive_->error;
    }
    static const art::ManifestEntry* Find(int n) {
        for (const art::ManifestEntry& e : *manifest_)
            if (e.number == n) return &e;
        return nullptr;
    }
    static inline std::vector<art::ManifestEntry>* manifest_ = new std::vector<art::ManifestEntry>;
    static inline readback::Archive* archive_ = new readback::Archive;
};

TEST_F(PictureArchive, EveryPictureTheGameLoadsHasAManifestLine) {
    std::set<int> required;
    for (const char* group : kRequired) {
        std::set<int> g = ParseRanges(group);
        required.insert(g.begin(), g.end());
    }
    for (int n : required) EXPECT_NE(Find(n), nullptr) << "picture " << n << " has no manifest line";
}

TEST_F(PictureArchive, HeaderIsAcceptedAndEntriesAreContiguous) {
    EXPECT_NE(archive_->tag.rfind("UR_RES!", 0), 0u) << "the reader refuses this header";
    ASSERT_FALSE(manifest_->empty());
    EXPECT_EQ(archive_->entries.size(), static_cast<size_t>(manifest_->back().number + 1));
    EXPECT_LE(archive_->entries.size(), 400u);
}

TEST_F(PictureArchive, EveryEntryHasItsManifestSizeGridPositionAndKey) {
    for (const art::ManifestEntry& m : *manifest_) {
        SCOPED_TRACE("picture " + std::to_string(m.number));
        ASSERT_LT(static_cast<size_t>(m.number), archive_->entries.size());
        const readback::Entry& e = archive_->entries[static_cast<size_t>(m.number)];
        EXPECT_EQ(e.width, static_cast<uint32_t>(m.width));
        EXPECT_EQ(e.height, static_cast<uint32_t>(m.height));
        EXPECT_EQ(e.Across(), static_cast<uint32_t>(m.across));
        EXPECT_EQ(e.Down(), static_cast<uint32_t>(m.down));
        EXPECT_EQ(e.x, m.x);
        EXPECT_EQ(e.y, m.y);
        EXPECT_EQ(e.Keyed(), m.keyed);
        if (m.keyed) {
            EXPECT_EQ(e.key, art::kColourKey);
        }
        EXPECT_EQ(e.bits, 16u);
        EXPECT_EQ(e.red, 0xF800u);
        EXPECT_EQ(e.green, 0x07E0u);
        EXPECT_EQ(e.blue, 0x001Fu);
        EXPECT_EQ(e.pixels.size(), static_cast<size_t>(m.width) * m.height);
        if (!m.keyed) {
            bool hasKey = false;
            for (uint16_t p : e.pixels) hasKey = hasKey || p == art::kColourKey;
            EXPECT_FALSE(hasKey) << "an opaque picture would show magenta";
        }
    }
}

// The width the font gives a glyph: its rightmost non-key column + 1 within the cell.
int MeasuredWidth(const readback::Entry& e, int code) {
    int cw = static_cast<int>(e.frameWidth);
    for (int col = cw - 1; col >= 0; --col)
        for (uint32_t row = 0; row < e.height; ++row)
            if (e.At(static_cast<uint32_t>(code * cw + col), row) != e.key) return col + 1;
    return 0;
}

TEST_F(PictureArchive, GlyphStripsHoldEveryGlyphCodeWithRoomToBreathe) {
    struct Font { int picture; int lineHeight; };
    const Font fonts[] = {{0, 18}, {1, 18}, {2, 18}, {4, 18}, {6, 22}, {7, 27}, {8, 22}, {9, 22}, {10, 22}, {11, 25}};
    for (const Font& f : fonts) {
        SCOPED_TRACE("glyph strip " + std::to_string(f.picture));
        const readback::Entry& e = archive_->entries[static_cast<size_t>(f.picture)];
        ASSERT_TRUE(e.Keyed());
        ASSERT_GE(e.Across(), 98u);
        EXPECT_EQ(e.Down(), 1u);
        EXPECT_LE(e.height, static_cast<uint32_t>(f.lineHeight));
        for (int code = 0; code < static_cast<int>(e.Across()); ++code) {
            int w = MeasuredWidth(e, code);
            EXPECT_GT(w, 0) << "code " << code << " draws nothing";
            EXPECT_LT(w, static_cast<int>(e.frameWidth)) << "code " << code << " fills its cell";
        }
        // Digits advance by their width alone: an empty first column keeps numbers apart.
        for (int digit = 0; digit < 10; ++digit)
            for (uint32_t row = 0; row < e.height; ++row) EXPECT_EQ(e.At(digit * e.frameWidth, row), e.key) << "digit " << digit;
    }
}

TEST_F(PictureArchive, GlyphCodesOfTheFontTableAreTheDocumentedCharacters) {
    const std::pair<int, char32_t> fixed[] = {{0, U'0'}, {9, U'9'}, {10, U'A'}, {35, U'Z'}, {36, U'a'}, {61, U'z'},
        {62, U'ä'}, {63, U'ö'}, {64, U'ü'}, {65, U'Ä'}, {66, U'Ö'}, {67, U'Ü'}, {70, U'.'}, {71, U'?'}, {72, U'!'},
        {73, U','}, {75, U':'}, {76, U'('}, {77, U')'}, {83, U'-'}, {85, U'<'}, {86, U'>'}, {91, U'%'}, {92, U'&'}, {97, U'*'}};
    for (auto [code, c] : fixed) {
        EXPECT_EQ(glyphs::CharacterOf(code), c) << code;
        EXPECT_EQ(glyphs::CodeOf(c), code) << code;
    }
    EXPECT_EQ(glyphs::CodeOf(U' '), glyphs::kBlank);
    EXPECT_EQ(glyphs::CodeOf(U'\u20AC'), glyphs::kNone);
}

TEST_F(PictureArchive, ButtonsShowFourDistinctStatesAndSubScreenButtonsStayLow) {
    const std::set<std::string> buttonKinds = {"button", "ring", "iconbutton", "arrow", "category", "radio"};
    for (const art::ManifestEntry& m : *manifest_) {
        if (!buttonKinds.count(m.kind) || m.parameter == "empty") continue;
        SCOPED_TRACE("button " + std::to_string(m.number));
        const readback::Entry& e = archive_->entries[static_cast<size_t>(m.number)];
        ASSERT_EQ(e.Across(), 4u);
        std::vector<std::vector<uint16_t>> cells(4);
        for (uint32_t s = 0; s < 4; ++s)
            for (uint32_t y = 0; y < e.height; ++y)
                for (uint32_t x = 0; x < e.frameWidth; ++x) cells[s].push_back(e.At(s * e.frameWidth + x, y));
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) EXPECT_NE(cells[static_cast<size_t>(a)], cells[static_cast<size_t>(b)]) << "states " << a << " and " << b;
    }
    for (int n : {125, 126}) EXPECT_LT(archive_->entries[static_cast<size_t>(n)].height, 45u) << n;
}

TEST_F(PictureArchive, ScreenLayoutSizesHold) {
    const struct { int n; uint32_t w, h; } sizes[] = {
        {21, 1024, 768}, {29, 1024, 768}, {16 + 168, 1024, 768}, {185, 1024, 768}, {186, 1024, 768}, {187, 1024, 768},
        {174, 692, 696}, {183, 692, 696}, {221, 692, 640}, {69, 264, 731}};
    for (auto s : sizes) {
        EXPECT_EQ(archive_->entries[static_cast<size_t>(s.n)].width, s.w) << s.n;
        EXPECT_EQ(archive_->entries[static_cast<size_t>(s.n)].height, s.h) << s.n;
    }
    // one marker cell per city slot, 14 x 7 city portraits, 6 x 6 goods icons
    EXPECT_EQ(archive_->entries[42].Across(), 100u);
    EXPECT_EQ(archive_->entries[43].Across(), 100u);
    EXPECT_EQ(archive_->entries[41].Across(), 14u);
    EXPECT_EQ(archive_->entries[41].Down(), 7u);
    EXPECT_EQ(archive_->entries[50].Across(), 6u);
    EXPECT_EQ(archive_->entries[50].Down(), 6u);
}

TEST_F(PictureArchive, EveryCityHasAMarkerAndStandsOnLandAtItsMapPosition) {
    std::vector<art::MapCity> cities;
    std::string error;
    ASSERT_TRUE(art::LoadCities(kPictures + "/cities.txt", cities, error)) << error;
    ASSERT_EQ(cities.size(), 98u);
    art::SeaMap map;
    ASSERT_TRUE(map.Load(kPictures + "/seamap.txt", cities, error)) << error;
    const readback::Entry& known = archive_->entries[42];
    const readback::Entry& unknown = archive_->entries[43];
    const readback::Entry* quarters[4] = {&archive_->entries[184], &archive_->entries[185], &archive_->entries[186], &archive_->entries[187]};
    for (const art::MapCity& c : cities) {
        SCOPED_TRACE(c.name);
        uint32_t cellX = static_cast<uint32_t>(c.slot) * known.frameWidth + art::kMarkerCentre;
        EXPECT_NE(known.At(cellX, art::kMarkerCentre), known.key);
        EXPECT_NE(unknown.At(cellX, art::kMarkerCentre), unknown.key);
        int x = c.bigX + art::kMarkerCentre, y = c.bigY + art::kMarkerCentre;
        EXPECT_TRUE(map.Land(x, y));
        // the painted map shows land there: not the blue of the sea
        const readback::Entry& q = *quarters[(y >= 768 ? 2 : 0) + (x >= 1024 ? 1 : 0)];
        uint16_t p = q.At(static_cast<uint32_t>(x % 1024), static_cast<uint32_t>(y % 768));
        EXPECT_LT(p & 0x1F, ((p >> 11) & 0x1F) + 4) << "blue pixel under the town";
    }
    // the open seas stay sea
    for (auto [x, y] : std::vector<std::pair<int, int>>{{640, 1130}, {110, 480}, {800, 150}, {1880, 860}, {1575, 1290}})
        EXPECT_FALSE(map.Land(x, y)) << x << "," << y;
}

TEST(PictureArchiveWriter, RowPacketsReproduceThePixels) {
    const struct { uint32_t w, h; std::vector<uint16_t> px; } cases[] = {
        {1, 1, {7}},
        {5, 1, {1, 1, 1, 1, 1}},
        {6, 2, {1, 2, 3, 3, 3, 4, 9, 9, 8, 8, 8, 8}},
        {4, 3, {0xF81F, 0xF81F, 5, 5, 5, 5, 5, 5, 1, 2, 1, 2}},
    };
    for (const auto& c : cases) {
        art::ArchiveEntry a;
        a.width = c.w;
        a.height = c.h;
        a.pixels = c.px;
        std::vector<uint8_t> packets = art::EncodeRowPackets(c.px, c.w, c.h);
        readback::Entry e;
        e.width = c.w;
        e.height = c.h;
        ASSERT_TRUE(readback::DecodePackets(packets, 0, packets.size(), e));
        EXPECT_EQ(e.pixels, c.px);
    }
}

TEST(PictureManifest, RefusesBadLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 10 10 1 1 - 0 0 dialog \"\"\n1 10 10 1 1 - 0 0 dialog \"\"\n", "listed twice"},
        {"2 10 10 3 1 key 0 0 sheet \"\"\n", "cells"},
        {"3 10 10 1 1 maybe 0 0 sheet \"\"\n", "key"},
        {"4 10 10 1 1 - 0 0 sheet\n", "label"},
        {"400 10 10 1 1 - 0 0 sheet \"\"\n", "0..399"},
    };
    for (auto [text, why] : cases) {
        std::vector<art::ManifestEntry> entries;
        std::string error;
        EXPECT_FALSE(art::ParseManifest(text, entries, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

}  // namespace
