// The picture archive as the builder wrote it into the game folder, loaded by the engine's archive reader and
// font and held against the manifest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../engine/support/QavDisplayFixture.h"
#include "ArchiveWriter.h"
#include "Canvas.h"
#include "DataFiles.h"
#include "GlyphCodes.h"
#include "Manifest.h"
#include "SeaMap.h"
#include "TextRenderer.h"
#include "engine/QavFont.h"
#include "engine/QavImage.h"
#include "engine/QavResource.h"
#include "world/cities/CityTable.h"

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

uint32_t Pixel(const cQavImage& image, int x, int y) {
    uint32_t v = 0;
    EXPECT_EQ(image.GetPixel(x, y, v), QAV_OK) << x << "," << y;
    return v;
}

class PictureArchive : public QavDisplayTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(art::LoadManifest(kPictures + "/manifest.txt", *manifest_, error)) << error;
    }
    void SetUp() override {
        QavDisplayTest::SetUp();
        ASSERT_EQ(archive_.Open(kArchive.c_str()), QAV_OK);
    }
    void TearDown() override {
        QavDisplayTest::TearDown();
        archive_.Close();
    }
    cQavImage& Load(int n) {
        cQavImage& image = NewImage();
        EXPECT_EQ(archive_.LoadImage(display_, image, n), QAV_OK) << "picture " << n;
        return image;
    }
    static const art::ManifestEntry* Find(int n) {
        for (const art::ManifestEntry& e : *manifest_)
            if (e.number == n) return &e;
        return nullptr;
    }
    static inline std::vector<art::ManifestEntry>* manifest_ = new std::vector<art::ManifestEntry>;
    QAV_RESOURCE archive_;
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
    std::ifstream in(kArchive, std::ios::binary);
    char tag[8] = {};
    in.read(tag, sizeof(tag));
    EXPECT_NE(std::string(tag, 7), QAV_RESOURCE::kRefusedMagic);
    uint32_t count = 0;
    ASSERT_EQ(archive_.GetCount(count), QAV_OK);
    ASSERT_FALSE(manifest_->empty());
    EXPECT_EQ(count, static_cast<uint32_t>(manifest_->back().number + 1));
    EXPECT_LE(count, MAX_QAV_IMAGES);
}

TEST_F(PictureArchive, EveryEntryLoadsWithItsManifestSizeGridPositionAndKey) {
    for (const art::ManifestEntry& m : *manifest_) {
        SCOPED_TRACE("picture " + std::to_string(m.number));
        QavEntryInfo info;
        ASSERT_EQ(archive_.ReadEntryInfo(info, m.number), QAV_OK);
        EXPECT_EQ(info.width, static_cast<uint32_t>(m.width));
        EXPECT_EQ(info.height, static_cast<uint32_t>(m.height));
        EXPECT_EQ(info.frameColumns, m.across > 1 ? static_cast<uint32_t>(m.across) : 0u);
        EXPECT_EQ(info.frameRows, m.down > 1 ? static_cast<uint32_t>(m.down) : 0u);
        EXPECT_EQ(static_cast<int32_t>(info.x), m.x);
        EXPECT_EQ(static_cast<int32_t>(info.y), m.y);
        EXPECT_EQ((info.flags & QAV_IMG_SRCKEY) != 0, m.keyed);
        EXPECT_EQ(info.format.bitsPerPixel, 16u);
        EXPECT_EQ(info.format.redMask, 0xF800u);
        EXPECT_EQ(info.format.greenMask, 0x07E0u);
        EXPECT_EQ(info.format.blueMask, 0x001Fu);

        cQavImage& image = Load(m.number);
        EXPECT_EQ(image.width, m.width);
        EXPECT_EQ(image.height, m.height);
        EXPECT_EQ(image.frameWidth, m.CellWidth());
        EXPECT_EQ(image.frameHeight, m.CellHeight());
        EXPECT_EQ(image.destRect.left, m.x);
        EXPECT_EQ(image.destRect.top, m.y);
        EXPECT_EQ((image.flags & QAV_IMG_SRCKEY) != 0, m.keyed);
        if (m.keyed) {
            EXPECT_EQ(image.sourceKey, art::kColourKey);
        }
        image.Release();
    }
}

TEST_F(PictureArchive, GlyphStripsMakeFontsThatMeasureEveryGlyph) {
    struct Font { int picture; int lineHeight; };
    const Font fonts[] = {{0, 18}, {1, 18}, {2, 18}, {4, 18}, {6, 22}, {7, 27}, {8, 22}, {9, 22}, {10, 22}, {11, 25}};
    for (const Font& f : fonts) {
        SCOPED_TRACE("glyph strip " + std::to_string(f.picture));
        cQavImage& strip = Load(f.picture);
        ASSERT_GE(strip.width / strip.frameWidth, glyphs::kGlyphCount);
        EXPECT_EQ(strip.frameHeight, strip.height);
        EXPECT_LE(strip.height, f.lineHeight);
        QAV_FONT font;
        ASSERT_TRUE(font.Load(display_, strip));
        for (int code = 0; code < glyphs::kGlyphCount; ++code) {
            uint32_t w = font.GlyphWidth(static_cast<uint8_t>(code));
            EXPECT_GT(w, 0u) << "code " << code << " draws nothing";
            EXPECT_LT(w, static_cast<uint32_t>(strip.frameWidth)) << "code " << code << " fills its cell";
        }
        // Digits advance by their width alone: an empty first column keeps the digits of a number apart.
        for (int digit = 0; digit < 10; ++digit)
            for (int row = 0; row < strip.height; ++row)
                EXPECT_EQ(Pixel(strip, digit * strip.frameWidth, row), strip.sourceKey) << "digit " << digit;
    }
}

// The longest texts of a few tight places, measured as the fonts draw them (each glyph its width and one
// column more, a blank the font's blank width), against the room the screens leave for them.
TEST_F(PictureArchive, TheLongestTextsFitTheRoomTheScreensLeave) {
    const struct {
        int picture, blankWidth;
        const char* text;
        int room;
    } cases[] = {
        {6, 6, "WWWWWWWWWWWW", 166 - 4},          // a 12-glyph house name in the new game's name field
        {6, 6, "bis 1230 Wo.52", 454 - 338 - 4},  // statistics: the later week, then the scroll-back button
        {7, 10, "Grosskaufmann", 370 - 234 - 4},  // statistics: the longest rank title, then the legend's icon
        {6, 6, "Nächster Rang:", 618 - 482},      // promotion: the next rank, inside the page's frame
        // trade screen: the widest value picked (stock times price stays under a million) between the knob at
        // the track's end (its right edge at view x 344) and the store box (410; the column ends 4 before it)
        {1, 0, "999999", 406 - 344},
        {2, 0, "9999", 164 - 123},  // trade screen: the largest stock (a full warehouse) before the slider's cap
        {6, 6, " Gulden", 151 - 100 - 1},  // fleet units: a card's money unit, then the buy button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QAV_FONT font;
        ASSERT_TRUE(font.Load(display_, Load(c.picture)));
        int width = 0;
        for (char32_t ch : art::DecodeUtf8(c.text)) {
            const uint8_t code = glyphs::CodeOf(ch);
            width += code == glyphs::kBlank ? c.blankWidth : static_cast<int>(font.GlyphWidth(code)) + 1;
        }
        EXPECT_LE(width, c.room);
    }
}

// The side panel draws its ring places 1 to 8 in turn, and on the ring's diagonals a place stands 49 pixels
// from the one before it: places 1 and 2, 3 and 4, 5 and 6, 7 and 8. Whatever ring pictures stand there, the
// later one covers nothing the earlier one shows (its caption above all).
TEST_F(PictureArchive, RingButtonsCoverNothingOfTheirNeighbours) {
    struct Offset { int dx, dy; };
    const Offset laterFromEarlier[] = {{-35, 35}, {35, 34}, {34, -34}, {-34, -35}};
    std::vector<cQavImage*> rings;
    for (const art::ManifestEntry& m : *manifest_)
        if (m.kind == "ring") rings.push_back(&Load(m.number));
    ASSERT_GT(rings.size(), 30u);
    const auto opaque = [](cQavImage& ring, int x, int y) {
        return x >= 0 && y >= 0 && x < ring.frameWidth && y < ring.height && Pixel(ring, x, y) != ring.sourceKey;
    };
    for (cQavImage* earlier : rings)
        for (cQavImage* later : rings)
            for (const Offset& o : laterFromEarlier)
                for (int y = 0; y < earlier->height; ++y)
                    for (int x = 0; x < earlier->frameWidth; ++x)
                        if (opaque(*earlier, x, y) && opaque(*later, x - o.dx, y - o.dy))
                            FAIL() << "ring pictures overlap at " << x << "," << y << " with the neighbour at " << o.dx << ","
                                   << o.dy;
}

TEST(PictureGlyphCodes, TheFontTableHoldsTheGameCharactersAtTheirCodes) {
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
        cQavImage& strip = Load(m.number);
        ASSERT_EQ(strip.width / strip.frameWidth, 4);
        std::vector<std::vector<uint32_t>> cells(4);
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < strip.height; ++y)
                for (int x = 0; x < strip.frameWidth; ++x) cells[static_cast<size_t>(s)].push_back(Pixel(strip, s * strip.frameWidth + x, y));
        for (size_t a = 0; a < 4; ++a)
            for (size_t b = a + 1; b < 4; ++b) EXPECT_NE(cells[a], cells[b]) << "states " << a << " and " << b;
        strip.Release();
    }
    for (int n : {125, 126}) EXPECT_LT(Find(n)->height, 45) << n;
}

// A view's title plate stands at screen y 65 to 102. A page centred over the view covers it whole or leaves it
// whole, never half; the chronicle's page reaches below its buttons (y 624 to 668).
TEST_F(PictureArchive, PagesOverAViewCoverItsTitlePlateWholeOrLeaveItWhole) {
    constexpr int kPlateTop = 65, kPlateBottom = 103;
    int pages = 0;
    for (const art::ManifestEntry& m : *manifest_) {
        const bool centredInView = m.width <= 692 && m.x == 39 + (692 - m.width) / 2 && m.y == (768 - m.height) / 2;
        if (m.kind != "dialog" || !centredInView) continue;
        ++pages;
        EXPECT_TRUE(m.y <= kPlateTop || m.y >= kPlateBottom) << "picture " << m.number << " from y " << m.y;
    }
    EXPECT_GE(pages, 9);
    const art::ManifestEntry* chronicle = Find(22);
    ASSERT_NE(chronicle, nullptr);
    EXPECT_GE(chronicle->y + chronicle->height, 668 + 8);
}

TEST_F(PictureArchive, ScreenLayoutSizesHold) {
    const struct { int n, w, h, across, down; } sizes[] = {
        {21, 1024, 768, 1, 1},  {29, 1024, 768, 1, 1},   {184, 1024, 768, 1, 1}, {185, 1024, 768, 1, 1},
        {186, 1024, 768, 1, 1}, {187, 1024, 768, 1, 1},  {174, 692, 696, 1, 1},  {183, 692, 696, 1, 1},
        {16, 692, 676, 1, 1},   {221, 692, 640, 1, 1},   {69, 264, 731, 1, 1},
        {42, 8000, 80, 100, 1}, {43, 8000, 80, 100, 1},  // one marker cell per city slot
        {41, 980, 490, 14, 7},  {50, 360, 264, 6, 6},    // 14 x 7 city portraits, 6 x 6 goods icons
    };
    for (auto s : sizes) {
        const art::ManifestEntry* m = Find(s.n);
        ASSERT_NE(m, nullptr) << s.n;
        EXPECT_EQ(m->width, s.w) << s.n;
        EXPECT_EQ(m->height, s.h) << s.n;
        EXPECT_EQ(m->across, s.across) << s.n;
        EXPECT_EQ(m->down, s.down) << s.n;
    }
}

TEST_F(PictureArchive, EveryCityHasAMarkerAndStandsOnLandAtItsMapPosition) {
    std::string error;
    ASSERT_EQ(std::size(CityTable), 98u);
    art::SeaMap map;
    ASSERT_TRUE(map.Load(kPictures + "/seamap.txt", CityTable, error)) << error;
    cQavImage& known = Load(42);
    cQavImage& unknown = Load(43);
    cQavImage* quarters[4] = {&Load(184), &Load(185), &Load(186), &Load(187)};
    for (int slot = 0; slot < CITY_TABLE_SIZE; ++slot) {
        const CityTableRow& c = CityTable[slot];
        SCOPED_TRACE(c.name);
        int cellX = slot * known.frameWidth + art::kMarkerCentre;
        EXPECT_NE(Pixel(known, cellX, art::kMarkerCentre), known.sourceKey);
        EXPECT_NE(Pixel(unknown, cellX, art::kMarkerCentre), unknown.sourceKey);
        int x = c.bigX + art::kMarkerCentre, y = c.bigY + art::kMarkerCentre;
        EXPECT_TRUE(map.Land(x, y));
        // the painted map shows land there, not the blue of the sea
        uint32_t p = Pixel(*quarters[(y >= 768 ? 2 : 0) + (x >= 1024 ? 1 : 0)], x % 1024, y % 768);
        EXPECT_LT(p & 0x1F, ((p >> 11) & 0x1F) + 4) << "blue pixel under the town";
    }
    for (auto [x, y] : std::vector<std::pair<int, int>>{{640, 1130}, {110, 480}, {800, 150}, {1880, 860}, {1575, 1290}})
        EXPECT_FALSE(map.Land(x, y)) << "open sea at " << x << "," << y;
}

// The writer's entries, raw and packed, keyed and opaque, read back by the engine's archive reader.
class PictureArchiveWriter : public QavDisplayTest {};

TEST_F(PictureArchiveWriter, TheEngineLoadsWhatTheWriterStores) {
    std::vector<art::ArchiveEntry> entries(3);
    entries[0].width = 7, entries[0].height = 3, entries[0].x = -5, entries[0].y = 9;
    for (uint16_t i = 0; i < 21; ++i) entries[0].pixels.push_back(static_cast<uint16_t>(i * 2999));  // noisy: stored raw
    entries[1].width = 12, entries[1].height = 2, entries[1].frameWidth = 3, entries[1].keyed = true;
    entries[1].pixels.assign(24, art::kColourKey);  // flat: stored as row packets
    entries[1].pixels[4] = 0x1234, entries[1].pixels[5] = 0x1234, entries[1].pixels[17] = 0x07E0;
    entries[2].width = 1, entries[2].height = 1, entries[2].pixels = {0xFFFF};
    const std::string path = (std::filesystem::temp_directory_path() / ("pictures_" + std::to_string(::getpid()) + ".urr")).string();
    std::string error;
    ASSERT_TRUE(datafile::WriteFileAtomically(path, art::EncodeArchive(entries), error)) << error;
    QAV_RESOURCE archive;
    ASSERT_EQ(archive.Open(path.c_str()), QAV_OK);
    for (size_t n = 0; n < entries.size(); ++n) {
        SCOPED_TRACE("entry " + std::to_string(n));
        const art::ArchiveEntry& e = entries[n];
        cQavImage& image = NewImage();
        ASSERT_EQ(archive.LoadImage(display_, image, static_cast<int32_t>(n)), QAV_OK);
        EXPECT_EQ(image.destRect.left, e.x);
        EXPECT_EQ(image.destRect.top, e.y);
        EXPECT_EQ(image.frameWidth, e.frameWidth ? static_cast<int32_t>(e.frameWidth) : image.width);
        EXPECT_EQ((image.flags & QAV_IMG_SRCKEY) != 0, e.keyed);
        for (uint32_t i = 0; i < e.pixels.size(); ++i) EXPECT_EQ(Pixel(image, static_cast<int>(i % e.width), static_cast<int>(i / e.width)), e.pixels[i]) << i;
    }
    archive.Close();
    std::filesystem::remove(path);
}

TEST(PictureCanvas, KeyedPixelsBecomeTheKeyAndNoOpaquePixelLooksLikeIt) {
    art::Canvas c(3, 1);
    c.Set(1, 0, art::Rgb{255, 0, 255});  // exactly the key colour in 5-6-5
    c.Set(2, 0, art::Rgb{8, 12, 16});
    std::vector<uint16_t> px = c.ToRgb565(art::kColourKey);
    EXPECT_EQ(px[0], art::kColourKey);
    EXPECT_NE(px[1], art::kColourKey);
    EXPECT_EQ(px[2], art::ToRgb565(art::Rgb{8, 12, 16}));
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
