#pragma once
// The engine objects of the game for set-up tests: a headless 1024 x 768 display in the game's mode, a
// resource archive written for the test and opened as the game's, and a folder for the test's files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/Video.h"
#include "support/QavArchiveWriter.h"
#include "world/TextArchive.h"
#include "worldview/GamePictures.h"
#include "worldview/MapDrawing.h"

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxesHeadless(true);
        ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "test", 1024, 768));
        ASSERT_EQ(Display.Open(0), QAV_OK);
        ASSERT_EQ(Display.SetMode(1024, 768, 16, 0, QAV_2D_FULLSCREEN), QAV_OK);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("karvel_setup_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        for (cQavImage& image : ImageTable) image.Release();
        ReleaseMapSurface();
        ResourceArchive.Close();
        FreeStringTable();
        FreeTooltipTable();
        Display.Close();
        platform::video::Close();
        std::filesystem::remove_all(dir_);
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // Writes the entries as the game's archive, opens it and loads the listed entries into the image table.
    void OpenArchive(const std::vector<QavArchiveEntry>& entries, const std::vector<int>& load) {
        QavArchiveWriter writer;
        for (const QavArchiveEntry& entry : entries) writer.Add(entry);
        const std::string path = PathOf("karvel.urr");
        ASSERT_TRUE(writer.Write(path));
        ASSERT_EQ(ResourceArchive.Open(path.c_str()), QAV_OK);
        for (int n : load) ASSERT_EQ(ResourceArchive.LoadImage(Display, ImageTable[n], n), QAV_OK) << n;
    }

    std::filesystem::path dir_;
};

// Pictures for the set-up: the glyph strips, the digits, the marker strips and the map quarters.
inline constexpr uint16_t kSetupKey = 0xF81F;

// A 1 x 1 entry of one colour.
inline QavArchiveEntry PlainPicture(uint16_t colour) {
    QavArchiveEntry entry;
    entry.width = entry.height = 1;
    entry.pixels = {colour};
    return entry;
}

// A glyph strip of three cells of 4 x 2 pixels, keyed; glyph g is g + 1 + shift columns wide (at most 4).
inline QavArchiveEntry GlyphStrip(int shift) {
    QavArchiveEntry entry;
    entry.width = 12;
    entry.height = 2;
    entry.frameWidth = 4;
    entry.sourceKey = kSetupKey;
    entry.flags = kArchiveSourceKey;
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 12; ++x) {
            const uint32_t glyph = x / 4, column = x % 4;
            entry.pixels.push_back(column <= std::min<uint32_t>(glyph + shift, 3) ? 0xFFFF : kSetupKey);
        }
    return entry;
}

// A strip of 100 cells of 2 x 2 pixels in one colour, each cell's bottom right pixel the key when keyed.
inline QavArchiveEntry MarkerStrip(uint16_t colour, bool keyed) {
    QavArchiveEntry entry;
    entry.width = 200;
    entry.height = 2;
    entry.frameWidth = 2;
    entry.sourceKey = kSetupKey;
    entry.flags = kArchiveSourceKey;
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 200; ++x)
            entry.pixels.push_back(keyed && y == 1 && x % 2 == 1 ? kSetupKey : colour);
    return entry;
}

// A 1024 x 768 map quarter of one colour, stored as row packets.
inline QavArchiveEntry MapQuarter(uint16_t colour) {
    QavArchiveEntry entry;
    entry.width = 1024;
    entry.height = 768;
    entry.flags = kArchivePacked;
    entry.pixels.assign(1024 * 768, colour);
    entry.stored = QavArchiveWriter::EncodeRowPackets(entry.pixels, 1024, 768);
    return entry;
}

// Digit d is a 5 x 1 cell of the value d + 1.
inline QavArchiveEntry DigitStrip() {
    QavArchiveEntry entry;
    entry.width = 50;
    entry.height = 1;
    entry.frameWidth = 5;
    for (uint32_t x = 0; x < 50; ++x) entry.pixels.push_back(uint16_t(x / 5 + 1));
    return entry;
}

inline constexpr uint16_t kKnownMarker = 0x07E0;
inline constexpr uint16_t kUnknownMarker = 0x001F;
inline constexpr uint16_t kQuarterColour[4] = {0x1000, 0x2000, 0x3000, 0x4000};

// Entries 0 to 187 with every picture the set-up uses: glyph strips 0 to 2, 4 and 6 to 11 (odd ones a
// column wider), the digits 3, markers 42 and 43 (the unknown marker keyed), the quarters 184 to 187.
inline std::vector<QavArchiveEntry> SetupPictures() {
    std::vector<QavArchiveEntry> entries;
    for (int n = 0; n < 188; ++n) entries.push_back(PlainPicture(0));
    for (int n : {0, 1, 2, 4, 6, 7, 8, 9, 10, 11}) entries[n] = GlyphStrip(n % 2);
    entries[3] = DigitStrip();
    entries[42] = MarkerStrip(kKnownMarker, false);
    entries[43] = MarkerStrip(kUnknownMarker, true);
    for (int q = 0; q < 4; ++q) entries[184 + q] = MapQuarter(kQuarterColour[q]);
    return entries;
}

// The pictures the set-up draws with or into.
inline const std::vector<int> kSetupPictureNumbers = {0,  1,  2,  3,  4,   6,   7,   8,  9,
                                                      10, 11, 42, 43, 184, 185, 186, 187};
