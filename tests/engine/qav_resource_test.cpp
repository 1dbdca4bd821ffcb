/*
 * Builds small picture archives in memory, writes them to a temporary directory and loads them
 * back through QAV_RESOURCE into display images. The sound archives check the directory, the entry
 * data, the conversion to 5-6-5 and the unpacking of row packets. Damaged ones check at which
 * stage, Open or LoadImage, an error is reported and with which code. Tests open an archive before
 * loading from it, and the fixture closes it before the display and the directory go away.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/QavResource.h"
#include "support/QavArchiveWriter.h"
#include "support/QavDisplayFixture.h"
#include "support/QavTestImages.h"

namespace fs = std::filesystem;

namespace {

// QavReadPixels returns 32-bit values, so expected 16-bit pixels are widened before comparing.
std::vector<uint32_t> Widen(const std::vector<uint16_t>& pixels) { return {pixels.begin(), pixels.end()}; }

// A 5-6-5 picture of distinct pixels with a repeated row and a run, so that packing uses every packet type.
std::vector<uint16_t> Ramp(uint32_t width, uint32_t height) {
    // Row 2 copies row 0 and can be packed as a row copy; the first four columns share one value
    // and form a run; the remaining pixels vary and need literals. The products are cut to 16
    // bits.
    std::vector<uint16_t> pixels;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            pixels.push_back(y == 2 ? pixels[x] : uint16_t(x < 4 ? 0x1234 : (y * 37 + x * 11) * 97));
    return pixels;
}

// Entry 0: raw 5-6-5 with a source key and a default position. Entry 1: row packets, 5-5-5, asks for video
// memory. Entry 2: a frame grid of 4 x 2 cells whose header frame width does not divide the width.
QavArchiveWriter FixtureWriter() {
    QavArchiveWriter writer;
    QavArchiveEntry raw;
    raw.width = 5, raw.height = 3, raw.x = -7, raw.y = 12;
    raw.pixels = Ramp(5, 3);
    // Index 6 is row 1, column 1 of the 5-wide picture, which puts one key-coloured pixel into it.
    raw.pixels[6] = 0xF81F;
    raw.sourceKey = 0xF81F;
    // Stored and reported by ReadEntryInfo, but loading does not apply it: the blit flags checked
    // later hold the source key alone.
    raw.destKey = 0x1111;
    raw.flags = kArchiveSourceKey | 0x08 | 0x10;
    writer.Add(raw);

    QavArchiveEntry packed;
    packed.width = 6, packed.height = 4;
    packed.format = kQavFormat555;
    packed.pixels = {0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x0000, 0x7C00,  //
                     0x03E0, 0x001F, 0x4210, 0x0421, 0x7FFF, 0x1234,  //
                     0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x0000, 0x7C00,  //
                     0x001F, 0x001F, 0x001F, 0x001F, 0x001F, 0x001F};
    // Pure red and blue in 5-5-5. On loading it becomes 0xF81F, the same colour in 5-6-5, so that
    // it still matches converted pixels.
    packed.sourceKey = 0x7C1F;
    packed.flags = kArchivePacked | kArchiveVideoMemory | kArchiveSourceKey;
    writer.Add(packed);

    QavArchiveEntry grid;
    // 41 / 9 gives 4 columns and 6 / 3 gives 2 rows. The loaded cell width is then 41 / 4 = 10,
    // not 9.
    grid.width = 41, grid.height = 6, grid.frameWidth = 9, grid.frameHeight = 3;
    grid.pixels = Ramp(41, 6);
    grid.flags = kArchivePacked;
    writer.Add(grid);
    return writer;
}

class QavResourceTest : public QavDisplayTest {
protected:
    void SetUp() override {
        QavDisplayTest::SetUp();
        // The process id and the test name keep test processes running at the same time out of
        // each other's directories.
        dir_ = fs::temp_directory_path() /
               ("qavresource_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The archive is closed before the directory with its file is removed.
        archive_.Close();
        QavDisplayTest::TearDown();
        fs::remove_all(dir_);
    }
    // Numbers the files, so one test can write several archives without overwriting an earlier
    // one. A failed write is recorded, but the path is returned all the same and the test goes on.
    std::string Write(const std::vector<uint8_t>& bytes) {
        const std::string path = (dir_ / ("archive" + std::to_string(files_++) + ".urr")).string();
        EXPECT_TRUE(QavWriteBytes(path, bytes));
        return path;
    }

    fs::path dir_;
    int files_ = 0;
    QAV_RESOURCE archive_;
};

TEST_F(QavResourceTest, DirectoryAndEntryInformation) {
    const QavArchiveImage built = FixtureWriter().Build();
    ASSERT_EQ(archive_.Open(Write(built.bytes).c_str()), QAV_OK);
    uint32_t count = 0;
    EXPECT_EQ(archive_.GetCount(count), QAV_OK);
    EXPECT_EQ(count, 3u);

    QavEntryInfo info;
    ASSERT_EQ(archive_.ReadEntryInfo(info, 0), QAV_OK);
    EXPECT_EQ(info.width, 5u);
    EXPECT_EQ(info.height, 3u);
    // The position is stored unsigned; the cast brings back the negative value.
    EXPECT_EQ(int32_t(info.x), -7);
    EXPECT_EQ(info.y, 12u);
    // Entry 0 sets no frame size, which is reported as zero columns.
    EXPECT_EQ(info.frameColumns, 0u);
    EXPECT_EQ(info.sourceKey, 0xF81Fu);
    EXPECT_EQ(info.destKey, 0x1111u);
    EXPECT_EQ(info.flags, uint32_t(QAV_IMG_SRCKEY) | QAV_ENTRY_FLAG4) << "bit 3 is not examined";
    EXPECT_EQ(info.format.greenMask, 0x07E0u);
    EXPECT_EQ(info.format.greenBits, 6u);
    ASSERT_EQ(archive_.ReadEntryInfo(info, 1), QAV_OK);
    EXPECT_EQ(info.flags, uint32_t(QAV_IMG_VIDEOMEM) | QAV_ENTRY_PACKED | QAV_IMG_SRCKEY);
    ASSERT_EQ(archive_.ReadEntryInfo(info, 2), QAV_OK);
    EXPECT_EQ(info.frameColumns, 4u);
    EXPECT_EQ(info.frameRows, 2u);

    // Three entries give the valid indexes 0..2, so both neighbours of that range are refused.
    EXPECT_EQ(archive_.ReadEntryInfo(info, 3), QAV_ERR_INDEX);
    EXPECT_EQ(archive_.ReadEntryInfo(info, -1), QAV_ERR_INDEX);
    archive_.Close();
    EXPECT_EQ(archive_.GetCount(count), QAV_ERR_FILE);
    // A failed GetCount also sets the count to 0, so the 3 from before does not linger.
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(archive_.ReadEntryInfo(info, 0), QAV_ERR_INDEX);
}

TEST_F(QavResourceTest, LoadsRawAndPackedEntriesExactly) {
    const QavArchiveWriter writer = FixtureWriter();
    ASSERT_EQ(archive_.Open(Write(writer.Build().bytes).c_str()), QAV_OK);

    cQavImage& raw = NewImage();
    ASSERT_EQ(archive_.LoadImage(display_, raw, 0), QAV_OK);
    std::vector<uint16_t> expected = Ramp(5, 3);
    expected[6] = 0xF81F;
    EXPECT_EQ(QavReadPixels(raw), Widen(expected)) << "a 5-6-5 entry is copied unchanged";
    EXPECT_TRUE(raw.HasFlags(uint32_t(QAV_IMG_SYSMEM | QAV_IMG_SRCKEY | QAV_IMG_ARCHIVE)));
    EXPECT_EQ(raw.blitFlags, uint32_t(QAV_BLT_WAIT) | QAV_BLT_KEYSRC) << "no destination key is applied";
    EXPECT_EQ(raw.sourceKey, 0xF81Fu);
    // Left and top come from the entry; right is -7 + 5 = -2 and bottom is 12 + 3 = 15.
    EXPECT_EQ(raw.destRect, (QavRect{-7, 12, -2, 15}));
    EXPECT_EQ(raw.sourceArchive, &archive_);
    EXPECT_EQ(raw.archiveIndex, 0u);

    cQavImage& packed = NewImage();
    ASSERT_EQ(archive_.LoadImage(display_, packed, 1), QAV_OK);
    // Red and green move up one bit and the new lowest green bit stays 0, so green doubles: 0x4210
    // with 16 in each channel becomes 0x8410 with green 32.
    const std::vector<uint32_t> converted = {
        0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0x0000, 0xF800,  // green 31 becomes 62
        0x07C0, 0x001F, 0x8410, 0x0841, 0xFFDF, 0x2454,  // 17 green becomes 34  //
        0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0x0000, 0xF800,  //
        0x001F, 0x001F, 0x001F, 0x001F, 0x001F, 0x001F};
    EXPECT_EQ(QavReadPixels(packed), converted);
    EXPECT_TRUE(packed.HasFlags(QAV_IMG_VIDEOMEM));
    EXPECT_EQ(packed.sourceKey, 0xF81Fu) << "the key converts like the pixels";

    cQavImage& grid = NewImage();
    ASSERT_EQ(archive_.LoadImage(display_, grid, 2), QAV_OK);
    EXPECT_EQ(QavReadPixels(grid), Widen(Ramp(41, 6)));
    EXPECT_EQ(grid.frameWidth, 10) << "41 / 4 columns, not the header's 9";
    EXPECT_EQ(grid.frameHeight, 3);
    // Both rectangles start out as the first cell of the grid, not as the whole 41 x 6 picture.
    EXPECT_EQ(grid.sourceRect, (QavRect{0, 0, 10, 3}));
    EXPECT_EQ(grid.destRect, (QavRect{0, 0, 10, 3}));
    EXPECT_FALSE(grid.HasFlags(QAV_IMG_SRCKEY));

    // Loading again replaces the surface; the same entry gives the same picture.
    ASSERT_EQ(archive_.LoadImage(display_, grid, 0), QAV_OK);
    EXPECT_EQ(QavReadPixels(grid), Widen(expected));
}

TEST_F(QavResourceTest, KeyedPixelsOfAConvertedEntryStayTransparent) {
    ASSERT_EQ(archive_.Open(Write(FixtureWriter().Build().bytes).c_str()), QAV_OK);
    cQavImage& packed = NewImage();
    ASSERT_EQ(archive_.LoadImage(display_, packed, 1), QAV_OK);
    // No pixel of this entry has the key colour, so one is written with the converted key to see
    // whether the blit leaves it out.
    packed.PutPixel(0, 0, packed.sourceKey);
    cQavImage& target = NewImage();
    ASSERT_EQ(QavMakeImage(display_, target, 6, 4, std::vector<uint32_t>(24, 0x1111)), QAV_OK);
    ASSERT_EQ(packed.Blit(target, 0, 0), QAV_OK);
    uint32_t value = 0;
    target.GetPixel(0, 0, value);
    // The target's own colour shows through at the keyed pixel, while its neighbour below is
    // drawn.
    EXPECT_EQ(value, 0x1111u);
    target.GetPixel(1, 0, value);
    EXPECT_EQ(value, 0xFFDFu);
}

TEST_F(QavResourceTest, IndexResults) {
    ASSERT_EQ(archive_.Open(Write(FixtureWriter().Build().bytes).c_str()), QAV_OK);
    cQavImage& image = NewImage();
    ASSERT_EQ(archive_.LoadImage(display_, image, 0), QAV_OK);
    // With three entries, 4 and -1 are refused at once and the picture loaded before survives.
    // Index 3, equal to the count, gets further: it fails with another code, and by then the old
    // surface is gone.
    EXPECT_EQ(archive_.LoadImage(display_, image, 4), QAV_ERR_ARGUMENT);
    EXPECT_EQ(archive_.LoadImage(display_, image, -1), QAV_ERR_ARGUMENT);
    EXPECT_NE(image.surface, nullptr) << "refused before the image is touched";
    EXPECT_EQ(archive_.LoadImage(display_, image, 3), QAV_ERR_ENTRY);
    EXPECT_EQ(image.surface, nullptr);
    QAV_2D closed;
    EXPECT_EQ(archive_.LoadImage(closed, image, 0), QAV_ERR_NOT_OPEN);
}

TEST_F(QavResourceTest, HandMadePacketsCopyRowsAndSkipUnknownTypes) {
    // Width 10, rows of 20 bytes: a copy packet with row number r copies from byte r x 10, so r = 2 starts
    // at row 1 and r = 4 at row 2.
    std::vector<uint8_t> stored;
    // Rows 0 and 1 each announce two packets, and the unknown one counts as one of them. The
    // repeat that follows then fills all 10 pixels.
    for (uint16_t pixel : {uint16_t(0x1111), uint16_t(0x2222)}) {
        QavAppendU16(stored, 2);  // packets
        QavAppendU16(stored, 7);  // unknown type: skipped with its type word only
        QavAppendU16(stored, 0);  // repeat
        QavAppendU16(stored, 10);
        QavAppendU16(stored, pixel);
    }
    QavAppendU16(stored, 1);  // row 2: one copy packet
    QavAppendU16(stored, 2);
    QavAppendU16(stored, 2);  // r = 2: byte 20, the start of row 1
    QavAppendU16(stored, 1);  // row 3: one copy packet
    QavAppendU16(stored, 2);
    QavAppendU16(stored, 4);  // r = 4: byte 40, the start of row 2
    QavArchiveWriter writer;
    QavArchiveEntry entry;
    entry.width = 10, entry.height = 4, entry.flags = kArchivePacked;
    // The packet bytes are supplied ready-made, so the entry has no pixels for the writer to pack.
    entry.stored = stored;
    writer.Add(entry);
    ASSERT_EQ(archive_.Open(Write(writer.Build().bytes).c_str()), QAV_OK);
    cQavImage& image = NewImage();
    ASSERT_EQ(archive_.LoadImage(display_, image, 0), QAV_OK);
    // Row 0 keeps the first colour. Row 2 copies row 1 and row 3 copies row 2, so the other 30
    // pixels have the second.
    std::vector<uint32_t> expected(10, 0x1111);
    expected.insert(expected.end(), 30, 0x2222);
    EXPECT_EQ(QavReadPixels(image), expected);
}

struct CorruptCase {
    const char* name;
    std::function<void(QavArchiveImage&)> corrupt;
    // When this is not QAV_OK the test stops after Open, and the load value of the case is not
    // looked at.
    QavErrorCode open;
    QavErrorCode load;  // of entry 0, when Open succeeds
};

// Row packets of one 4-pixel row, for entries that replace their data.
std::vector<uint8_t> Packets(std::initializer_list<uint16_t> words) {
    // Each row starts with its packet count, then each packet has a type word: 0 repeats a pixel,
    // 1 holds literal pixels, 2 copies a row. So {1, 0, 4, 9} is one packet that repeats pixel 9
    // four times, a complete row of width 4.
    std::vector<uint8_t> out;
    for (uint16_t word : words) QavAppendU16(out, word);
    return out;
}

// Replaces entry 0 (a packed 4 x 2 picture) by one whose stored data is the given words.
void ReplaceFirstEntryData(QavArchiveImage& archive, std::initializer_list<uint16_t> words) {
    // Rebuilds the whole archive with a single entry, so offsets[0] matches the new bytes and may
    // be used for further changes afterwards.
    QavArchiveWriter writer;
    QavArchiveEntry entry;
    entry.width = 4, entry.height = 2, entry.flags = kArchivePacked;
    entry.stored = Packets(words);
    writer.Add(entry);
    archive = writer.Build();
}

TEST_F(QavResourceTest, CorruptArchivesAreRefused) {
    // Byte 28 holds the entry count, and the last 12 bytes are the offsets of the three entries.
    // Within an entry, width is at 0, height at 4, bits per pixel at 76 and a channel's bit count
    // at 100. In the copy case with r = 1, the row would start at byte 4 and run to byte 12,
    // although only the 8 bytes of row 0 are decoded.
    const CorruptCase cases[] = {
        {"header cut short", [](QavArchiveImage& a) { a.bytes.resize(60); }, QAV_ERR_FILE, QAV_OK},
        {"refused header text",
         [](QavArchiveImage& a) { std::copy_n("UR_RES!", 7, a.bytes.begin()); }, QAV_ERR_FILE, QAV_OK},
        {"no entries", [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(28), 0); }, QAV_ERR_EMPTY, QAV_OK},
        {"more than 400 entries", [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(28), 401); }, QAV_ERR_FILE, QAV_OK},
        {"directory larger than the file", [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(28), 400); }, QAV_ERR_FILE,
         QAV_OK},
        {"offset inside the archive header",
         [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.bytes.size() - 12), 40); }, QAV_ERR_FILE, QAV_OK},
        {"offsets out of order",
         [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.bytes.size() - 8), a.offsets[0] + 100); }, QAV_ERR_FILE,
         QAV_OK},
        {"last entry runs into the directory",
         [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.bytes.size() - 4), uint32_t(a.bytes.size()) - 100); },
         QAV_ERR_FILE, QAV_OK},
        {"raw data shorter than the picture",
         [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.offsets[0] + 4), 4); }, QAV_OK, QAV_ERR_FILE},
        {"huge raw picture", [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.offsets[0]), 65535); }, QAV_OK,
         QAV_ERR_FILE},
        {"width 0", [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.offsets[0]), 0); }, QAV_OK, QAV_ERR_SURFACE},
        {"24 bits per pixel", [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.offsets[0] + 76), 24); }, QAV_OK,
         QAV_ERR_SURFACE},
        {"channel of 9 bits", [](QavArchiveImage& a) { QavWriteU32(&a.bytes.at(a.offsets[0] + 100), 9); }, QAV_OK,
         QAV_ERR_SURFACE},
        {"row yields too few pixels",
         [](QavArchiveImage& a) { ReplaceFirstEntryData(a, {1, 0, 3, 9, 1, 0, 4, 9}); }, QAV_OK, QAV_ERR_FILE},
        {"repeat runs past the row",
         [](QavArchiveImage& a) { ReplaceFirstEntryData(a, {1, 0, 5, 9, 1, 0, 3, 9}); }, QAV_OK, QAV_ERR_FILE},
        {"literal pixels past the data",
         [](QavArchiveImage& a) { ReplaceFirstEntryData(a, {1, 0, 4, 9, 1, 1, 4, 9}); }, QAV_OK, QAV_ERR_FILE},
        {"packet count past the data",
         [](QavArchiveImage& a) { ReplaceFirstEntryData(a, {1, 0, 4, 9, 3, 0, 4, 9}); }, QAV_OK, QAV_ERR_FILE},
        {"copy from rows not decoded yet",
         [](QavArchiveImage& a) { ReplaceFirstEntryData(a, {1, 0, 4, 9, 1, 2, 1}); }, QAV_OK, QAV_ERR_FILE},
        {"copy in the middle of a row",
         [](QavArchiveImage& a) { ReplaceFirstEntryData(a, {1, 0, 4, 9, 2, 0, 1, 9, 2, 0}); }, QAV_OK, QAV_ERR_FILE},
        {"fewer rows than the height", [](QavArchiveImage& a) { ReplaceFirstEntryData(a, {1, 0, 4, 9}); }, QAV_OK,
         QAV_ERR_FILE},
        {"packed height beyond the data",
         [](QavArchiveImage& a) {
             // The replacement comes first because it rebuilds the bytes; a height written before
             // it would be lost.
             ReplaceFirstEntryData(a, {1, 0, 4, 9, 1, 0, 4, 9});
             QavWriteU32(&a.bytes.at(a.offsets[0] + 4), 60000);
         },
         QAV_OK, QAV_ERR_FILE},
    };
    QavArchiveWriter rawWriter;
    QavArchiveEntry raw;
    raw.width = 4, raw.height = 2, raw.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    // Three equal entries, so that the directory has an order to break and a last entry distinct
    // from the first.
    for (int i = 0; i < 3; ++i) rawWriter.Add(raw);

    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh archive for each case, so one case's damage does not carry over into the next.
        QavArchiveImage archive = rawWriter.Build();
        c.corrupt(archive);
        QAV_RESOURCE resource;
        const QavErrorCode opened = resource.Open(Write(archive.bytes).c_str());
        EXPECT_EQ(opened, c.open);
        if (opened != QAV_OK) continue;
        cQavImage& image = NewImage();
        EXPECT_EQ(resource.LoadImage(display_, image, 0), c.load);
        if (c.load != QAV_OK) {
            // A refused entry must not be remembered as the place to reload the image from.
            EXPECT_FALSE(image.HasFlags(QAV_IMG_ARCHIVE)) << "no reload source recorded";
        }
    }
    EXPECT_EQ(archive_.Open((dir_ / "missing.urr").string().c_str()), QAV_ERR_FILE);
    EXPECT_EQ(archive_.Open(nullptr), QAV_ERR_FILE);
}

TEST_F(QavResourceTest, AtMostFourHundredEntries) {
    QavArchiveWriter writer;
    QavArchiveEntry dot;
    dot.width = 1, dot.height = 1, dot.pixels = {0x1234};
    // Fills the archive to the limit, which makes 399 the last valid index. The entry added
    // further down makes 401, and Open then refuses the whole file.
    for (uint32_t i = 0; i < MAX_QAV_IMAGES; ++i) writer.Add(dot);
    ASSERT_EQ(archive_.Open(Write(writer.Build().bytes).c_str()), QAV_OK);
    cQavImage& last = NewImage();
    EXPECT_EQ(archive_.LoadImage(display_, last, 399), QAV_OK);
    writer.Add(dot);
    QAV_RESOURCE larger;
    EXPECT_EQ(larger.Open(Write(writer.Build().bytes).c_str()), QAV_ERR_FILE);
}

TEST_F(QavResourceTest, TwoThreadsLoadAtTheSameTime) {
    ASSERT_EQ(archive_.Open(Write(FixtureWriter().Build().bytes).c_str()), QAV_OK);
    cQavImage& reference = NewImage();
    ASSERT_EQ(archive_.LoadImage(display_, reference, 2), QAV_OK);
    const std::vector<uint32_t> expected = QavReadPixels(reference);
    // Both images are made before the second thread starts, so the fixture's NewImage is not
    // called from two threads.
    cQavImage& first = NewImage();
    cQavImage& second = NewImage();
    // Each thread writes its own flag, and the loader's is read after the join, so the two need no
    // lock.
    bool sameFirst = true, sameSecond = true;
    // Load results are not checked directly. For entry 2 a wrong or failed load shows up in the
    // pixel comparison; entry 1 is loaded without comparison, as competing work on the same
    // archive.
    auto load = [&](cQavImage& image, int32_t index, bool& same) {
        for (int i = 0; i < 50; ++i) {
            archive_.LoadImage(display_, image, index);
            if (index == 2) same = same && QavReadPixels(image) == expected;
        }
    };
    // std::thread copies its arguments, so std::ref is needed for the loader to fill the real
    // image and flag.
    std::thread loader(load, std::ref(first), 2, std::ref(sameFirst));
    // While the loader repeats entry 2, this thread loads entry 1 fifty times and then entry 2 as
    // well, so the threads can meet on different entries and on the same one.
    load(second, 1, sameSecond);
    load(second, 2, sameSecond);
    loader.join();
    EXPECT_TRUE(sameFirst);
    EXPECT_TRUE(sameSecond);
}

}  // namespace
