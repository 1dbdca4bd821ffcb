/*
 * Exercises saving pictures as Targa, loading Targa and JPEG, and restoring images whose surface
 * was lost. Test files are built byte by byte or by the engine's own writers in a folder made for
 * each test, then loaded through the display and compared pixel by pixel. Surfaces hold 5-6-5
 * pixels while Targa files hold 1-5-5-5, so the expected values go through that conversion. The
 * restore tests use the same fixture and depend on where an image came from: an archive entry, a
 * file or neither.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/JpegFile.h"
#include "engine/Qav2D.h"
#include "engine/QavResource.h"
#include "engine/QavTgaFile.h"
#include "support/QavArchiveWriter.h"
#include "support/QavDisplayFixture.h"
#include "support/QavTestImages.h"

namespace fs = std::filesystem;

namespace {

class PictureFileTest : public QavDisplayTest {
protected:
    void SetUp() override {
        QavDisplayTest::SetUp();
        // The process id and the test name together keep tests that run side by side out of each
        // other's folder.
        dir_ = fs::temp_directory_path() / ("karvel_pictures_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, which could upset
        // the checks that a file does not exist.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        QavDisplayTest::TearDown();
        fs::remove_all(dir_);
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty vector, so a comparison fails instead of
        // reading garbage.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

// A Targa file: the 18-byte header, an identification field of idLength zero bytes, then data.
std::vector<uint8_t> Targa(uint8_t type, uint8_t depth, uint16_t width, uint16_t height,
                           const std::vector<uint8_t>& data, uint8_t idLength = 0, uint8_t descriptor = 0) {
    std::vector<uint8_t> bytes(18, 0);
    bytes[0] = idLength;
    bytes[2] = type;
    // Width and height are stored low byte first: 184 becomes 184, 0 and 65535 becomes 255, 255.
    // Header bytes not set here stay 0.
    bytes[12] = uint8_t(width), bytes[13] = uint8_t(width >> 8);
    bytes[14] = uint8_t(height), bytes[15] = uint8_t(height >> 8);
    bytes[16] = depth;
    bytes[17] = descriptor;
    // Only the length passed in adds bytes here; a test that changes bytes[0] afterwards gets a
    // header that disagrees with the file.
    bytes.insert(bytes.end(), idLength, 0);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<uint8_t> Words(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) QavAppendU16(bytes, w);
    return bytes;
}

// x1r5g5b5 white and its 5-6-5 form after loading (green doubled: 31 becomes 62).
constexpr uint16_t kFileWhite = 0x7FFF;
// 31 << 11 | 62 << 5 | 31 = 0xFFDF, one green step short of the full 0xFFFF.
constexpr uint32_t kLoadedWhite = 0xFFDF;

TEST_F(PictureFileTest, ThumbnailRoundTripKeepsRedAndBlueAndHalvesGreen) {
    constexpr int32_t kWidth = 184, kHeight = 132;
    std::vector<uint32_t> pixels;
    // The pattern varies along both axes and fills all 16 bits, so a flipped row, a shifted column
    // or swapped channels would show.
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) pixels.push_back(uint32_t(x * 331 + y * 4093) & 0xFFFF);
    cQavImage& snapshot = NewImage();
    ASSERT_EQ(QavMakeImage(display_, snapshot, kWidth, kHeight, pixels), QAV_OK);
    const std::string path = PathOf("save01.tga");
    ASSERT_EQ(display_.SaveImageFile(snapshot, path.c_str(), 0), QAV_OK);

    const std::vector<uint8_t> file = ReadBytes(path);
    // 18 + 184 * 132 * 2 = 48594 bytes, with no footer behind the pixels.
    ASSERT_EQ(file.size(), 18u + kWidth * kHeight * 2);
    const std::vector<uint8_t> header(file.begin(), file.begin() + 18);
    // Type 2 is raw true colour, followed by the width 184, the height 132 and a depth of 16. The
    // last 0 says that the bottom row comes first.
    const std::vector<uint8_t> expectedHeader = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 184, 0, 132, 0, 16, 0};
    EXPECT_EQ(header, expectedHeader);
    // The first stored row is the picture's bottom row, bit 15 clear.
    const uint32_t bottomLeft = pixels[(kHeight - 1) * kWidth];
    const uint16_t stored = uint16_t(file[18] | file[19] << 8);
    // Red and blue move over whole and green loses its lowest bit. Here the pixel is 131 * 4093 &
    // 0xFFFF = 0x2E77, with red 5, green 51 and blue 23; green becomes 25 and the stored word is
    // 0x1737.
    EXPECT_EQ(stored, ((bottomLeft >> 11) << 10) | (((bottomLeft >> 6) & 0x1F) << 5) | (bottomLeft & 0x1F));
    // The picture is written under a temporary name first, and a good save leaves nothing under
    // it.
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    cQavImage& thumbnail = NewImage();
    ASSERT_EQ(display_.LoadImageFile(thumbnail, path.c_str(), nullptr), QAV_OK);
    ASSERT_EQ(thumbnail.width, kWidth);
    ASSERT_EQ(thumbnail.height, kHeight);
    // Without options the picture goes to system memory.
    EXPECT_TRUE(thumbnail.HasFlags(QAV_IMG_SYSMEM | QAV_IMG_FILE));
    EXPECT_STREQ(thumbnail.sourceFileName, path.c_str());
    EXPECT_EQ(thumbnail.sourceRect, (QavRect{0, 0, kWidth, kHeight}));
    EXPECT_EQ(thumbnail.destRect, (QavRect{0, 0, kWidth, kHeight}));
    std::vector<uint32_t> expected;
    // 0x0020 is the lowest green bit. It is lost when green is halved for the file and comes back
    // as 0 when it is doubled: 51 becomes 25, then 50.
    for (uint32_t p : pixels) expected.push_back(p & ~0x0020u);
    EXPECT_EQ(QavReadPixels(thumbnail), expected);
}

TEST_F(PictureFileTest, SaveRefusalsAndAFailedSaveKeepsTheOldFile) {
    cQavImage& image = NewImage();
    ASSERT_EQ(QavMakeImage(display_, image, 2, 2, {1, 2, 3, 4}), QAV_OK);
    cQavImage& empty = NewImage();
    EXPECT_EQ(display_.SaveImageFile(empty, PathOf("empty.tga").c_str(), 0), QAV_ERR_NO_SOURCE);
    EXPECT_FALSE(fs::exists(PathOf("empty.tga")));
    // The ending must be wholly lower or wholly upper case, so "a.Tga" is refused although
    // "save02.TGA" below is saved. "ga" is shorter than the ending itself, which the check has to
    // survive.
    for (const char* name : {"a.bmp", "a.jpg", "a.pcx", "a.png", "a.Tga", "a.jpeg", "ga"}) {
        EXPECT_EQ(display_.SaveImageFile(image, PathOf(name).c_str(), 0), QAV_ERR_FILE) << name;
        EXPECT_FALSE(fs::exists(PathOf(name))) << name;
    }
    EXPECT_EQ(display_.SaveImageFile(image, nullptr, 0), QAV_ERR_FILE);

    const std::string path = PathOf("save02.TGA");
    ASSERT_EQ(display_.SaveImageFile(image, path.c_str(), 0), QAV_OK);
    const std::vector<uint8_t> before = ReadBytes(path);
    // The temporary name is taken by a folder, so the new file cannot be written.
    fs::create_directory(path + ".tmp");
    cQavImage& other = NewImage();
    // The size differs from the 2 x 2 picture saved before, so even a partly replaced file would
    // show in the comparison.
    ASSERT_EQ(QavMakeImage(display_, other, 3, 1, {5, 6, 7}), QAV_OK);
    EXPECT_EQ(display_.SaveImageFile(other, path.c_str(), 0), QAV_ERR_FILE);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PictureFileTest, RunLengthPacketsAndRowOrder) {
    // 0x83 repeats white four times; 0x01 copies two pixels. The identification field takes the file past
    // the 36 bytes a run-length file must exceed.
    const std::vector<uint8_t> packets = {0x83, 0xFF, 0x7F, 0x01, 0x1F, 0x00, 0x00, 0x7C};
    const std::string path = PathOf("packed.tga");
    // 18 + 12 + 8 = 38 bytes, just over the limit. The low seven bits of a packet byte plus one
    // give the pixel count: 0x83 stands for 4 and 0x01 for 2, together the 6 pixels of a 3 x 2
    // picture. The run of four crosses from the first stored row into the second, so runs must not
    // be taken to end with a row.
    ASSERT_TRUE(QavWriteBytes(path, Targa(10, 16, 3, 2, packets, 12)));
    cQavImage& image = NewImage();
    ASSERT_EQ(display_.LoadImageFile(image, path.c_str(), nullptr), QAV_OK);
    // Stored bottom row first: white, white, white | white, blue, red.
    EXPECT_EQ(QavReadPixels(image), (std::vector<uint32_t>{kLoadedWhite, 0x001F, 0xF800, kLoadedWhite,
                                                           kLoadedWhite, kLoadedWhite}));

    // The top-left origin bit is not read: a top-down file comes out upside down.
    const std::string topDown = PathOf("topdown.tga");
    ASSERT_TRUE(QavWriteBytes(topDown, Targa(2, 15, 1, 2, Words({kFileWhite, 0x0000}), 0, 0x20)));
    ASSERT_EQ(display_.LoadImageFile(image, topDown.c_str(), nullptr), QAV_OK);
    // White is stored first and so ends up in the bottom row, whatever the descriptor says. The
    // file also shows that a depth of 15 is read as 16-bit words.
    EXPECT_EQ(QavReadPixels(image), (std::vector<uint32_t>{0x0000, kLoadedWhite}));
}

// Every refused file leaves the image without a surface, except a run-length Targa whose packets fail only
// after the new surface was made: that one keeps the surface, contents undefined.
TEST_F(PictureFileTest, BrokenAndUnreadFilesAreRefused) {
    const std::vector<uint8_t> twoPixels = Words({kFileWhite, kFileWhite});
    std::vector<uint8_t> longId = Targa(2, 16, 1, 2, twoPixels);
    // Only the length byte changes: the file stays 18 + 4 = 22 bytes long, while the field alone
    // claims 200.
    longId[0] = 200;  // the identification field runs past the end of the file
    std::vector<uint8_t> oneByteShort = Targa(2, 16, 1, 2, twoPixels);
    oneByteShort.pop_back();
    // Each row breaks one thing. The identification field of 20 takes the broken run-length files
    // past the 36-byte limit, so that their packets are reached: 0x82 repeats three pixels into a
    // picture of two, and 0x81 fills only two of four. small_packed.tga has a complete packet, but
    // its 21 bytes are under the limit. The .bmp, .pcx, .png and .Tga rows hold valid Targa data,
    // which shows that the name decides.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        // Rows that leave this out expect the refusal to come before a surface is made.
        bool decodedAfterTheSurface = false;
    } cases[] = {
        {"short_header.tga", std::vector<uint8_t>(10, 0)},
        {"no_image.tga", Targa(0, 16, 1, 2, twoPixels)},
        {"black_and_white.tga", Targa(3, 16, 1, 2, twoPixels)},
        {"packed_black_and_white.tga", Targa(11, 16, 1, 2, twoPixels)},
        {"packed_mapped.tga", Targa(32, 16, 1, 2, twoPixels)},
        {"depth8.tga", Targa(2, 8, 2, 1, {1, 2})},
        {"depth24.tga", Targa(2, 24, 1, 2, std::vector<uint8_t>(6, 0))},
        {"depth32.tga", Targa(2, 32, 1, 2, std::vector<uint8_t>(8, 0))},
        {"truncated.tga", Targa(2, 16, 2, 2, twoPixels)},
        {"pixel_byte_short.tga", oneByteShort},
        {"huge.tga", Targa(2, 16, 65535, 65535, twoPixels)},
        {"huge_packed.tga", Targa(10, 16, 65535, 65535, {0xFF, 0xFF, 0x7F}, 40)},
        {"zero_size.tga", Targa(2, 16, 0, 0, twoPixels)},
        {"long_id.tga", longId},
        {"run_past_end.tga", Targa(10, 16, 2, 1, {0x82, 0xFF, 0x7F}, 20), true},
        {"copy_past_end.tga", Targa(10, 16, 2, 1, {0x02, 0, 0, 0, 0, 0, 0}, 20), true},
        {"packets_end_early.tga", Targa(10, 16, 4, 1, {0x81, 0xFF, 0x7F}, 20), true},
        {"pixel_cut_off.tga", Targa(10, 16, 1, 1, {0x80, 0xFF}, 20), true},
        {"small_packed.tga", Targa(10, 16, 1, 1, {0x80, 0xFF, 0x7F}), true},
        {"mixed_case.Tga", Targa(2, 16, 1, 2, twoPixels)},
        {"picture.bmp", Targa(2, 16, 1, 2, twoPixels)},
        {"picture.pcx", Targa(2, 16, 1, 2, twoPixels)},
        {"picture.png", Targa(2, 16, 1, 2, twoPixels)},
        {"text.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
    };
    for (const auto& c : cases) {
        const std::string path = PathOf(c.name);
        ASSERT_TRUE(QavWriteBytes(path, c.bytes));
        cQavImage& image = NewImage();
        // The image starts with a surface of its own, so finding none afterwards proves that the
        // load released it.
        ASSERT_EQ(QavMakeImage(display_, image, 1, 1, {1}), QAV_OK);
        EXPECT_EQ(display_.LoadImageFile(image, path.c_str(), nullptr), QAV_ERR_FILE) << c.name;
        EXPECT_FALSE(image.HasFlags(QAV_IMG_FILE)) << c.name;
        // For the flagged rows the state of the surface is left unchecked, as only the result and
        // the missing file flag are promised.
        if (!c.decodedAfterTheSurface) {
            EXPECT_EQ(image.surface, nullptr)
                << c.name << ": refused before a surface was made, the old one released";
        }
    }
    cQavImage& image = NewImage();
    EXPECT_EQ(display_.LoadImageFile(image, PathOf("missing.tga").c_str(), nullptr), QAV_ERR_FILE);
    EXPECT_EQ(display_.LoadImageFile(image, PathOf("missing.jpg").c_str(), nullptr), QAV_ERR_FILE);
    EXPECT_EQ(display_.LoadImageFile(image, nullptr, nullptr), QAV_ERR_FILE);
}

// A raw Targa is opened only when the file holds every pixel byte it announces: one byte short is refused at
// the open, before anything is allocated; exactly enough, behind an identification field, is read whole.
TEST(TargaOpen, RawPixelDataMustBeWhollyInTheFile) {
    const std::vector<uint8_t> pixels = Words({kFileWhite, 0x001F, 0x7C00, 0x03E0, 0x0000, kFileWhite});
    const struct {
        const char* what;
        uint8_t idLength;
        size_t cut;  // bytes left off the end
        bool opens;
    } cases[] = {
        {"every pixel byte", 0, 0, true},
        {"one pixel byte short", 0, 1, false},
        {"one pixel short", 0, 2, false},
        {"every pixel byte behind an identification field", 5, 0, true},
        {"one byte short behind an identification field", 5, 1, false},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = Targa(2, 16, 3, 2, pixels, c.idLength);
        // The header still announces 3 x 2 pixels, 12 bytes, while cutting one leaves 11 in the
        // file.
        bytes.resize(bytes.size() - c.cut);
        QAV_TGAFILE file;
        EXPECT_EQ(file.OpenMemory(bytes.data(), bytes.size()), c.opens) << c.what;
        EXPECT_EQ(file.IsOpen(), c.opens) << c.what;
        // The reads below are for files that opened.
        if (!c.opens) continue;
        uint32_t width = 0, height = 0;
        ASSERT_TRUE(file.GetSize(width, height));
        std::vector<uint8_t> read(size_t(width) * height * 2);
        ASSERT_TRUE(file.ReadPixels(read.data(), read.size(), nullptr)) << c.what;
        // The words come back just as the file holds them, in stored order and still 1-5-5-5; the
        // conversion to the surface format is a later step.
        EXPECT_EQ(read, pixels) << c.what;
    }
}

TEST_F(PictureFileTest, JpegIsDecodedIntoTheSurfaceFormat) {
    // Top half orange, bottom half a grey-blue, in blocks large enough that the lossy coding keeps each
    // channel inside its 5- or 6-bit step.
    constexpr uint32_t kWidth = 16, kHeight = 32;
    std::vector<uint8_t> rgb;
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) {
            // The values lie in the middle of their steps, which leaves room for coding errors
            // both ways: 252 / 8 = 31.5, 130 / 4 = 32.5 and 4 / 8 = 0.5 above, 100 / 8 = 12.5, 102
            // / 4 = 25.5 and 220 / 8 = 27.5 below. Each half is 16 x 16 pixels, so the colour edge
            // falls on a block border.
            const bool top = y < kHeight / 2;
            rgb.push_back(top ? 252 : 100);
            rgb.push_back(top ? 130 : 102);
            rgb.push_back(top ? 4 : 220);
        }
    const std::string path = PathOf("picture.jpg");
    ASSERT_EQ(JpegSave(path.c_str(), rgb.data(), kWidth, kHeight, 1, 100), 1);

    cQavImage& image = NewImage();
    const QavImageFileOptions videoMemory{{}, QAV_IMG_VIDEOMEM};
    ASSERT_EQ(display_.LoadImageFile(image, path.c_str(), &videoMemory), QAV_OK);
    EXPECT_TRUE(image.HasFlags(QAV_IMG_SYSMEM | QAV_IMG_FILE)) << "JPEG pictures lie in system memory";
    EXPECT_EQ(image.destRect, (QavRect{0, 0, int32_t(kWidth), int32_t(kHeight)}));
    // Each pixel as the decoder delivers it: red and blue to 5 bits, green to 6 (the low bits dropped).
    uint32_t w = 0, h = 0;
    // The caller owns the decoded array and must free it, which the array form of unique_ptr does.
    const std::unique_ptr<uint8_t[]> decoded(JpegLoad(path.c_str(), &w, &h));
    ASSERT_NE(decoded, nullptr);
    const std::vector<uint32_t> pixels = QavReadPixels(image);
    ASSERT_EQ(pixels.size(), size_t{kWidth} * kHeight);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* p = decoded.get() + i * 3;
        // Three bytes per pixel, in the order red, green, blue. Multiplying by 32 and dividing by
        // 256 drops the low three bits, and 64 / 256 drops two, without rounding: 252 gives 31,
        // not 32.
        ASSERT_EQ(pixels[i],
                  uint32_t(p[0] * 32 / 256) << 11 | uint32_t(p[1] * 64 / 256) << 5 | p[2] * 32 / 256)
            << i;
    }
    // 252,130,4 stays inside red 31, green 32, blue 0; the top row comes first.
    EXPECT_EQ(pixels[0], 31u << 11 | 32u << 5);
    // The last pixel is from the lower half, where red 100 gives 100 * 32 / 256 = 12.
    EXPECT_EQ(pixels.back() >> 11, 12u);
}

// Adds nothing to the fixture; it gives the restore tests a suite name of their own.
class ImageRestoreTest : public PictureFileTest {};

TEST_F(ImageRestoreTest, LostImageIsReloadedFromItsArchiveEntry) {
    QavArchiveEntry entry;
    entry.width = 4;
    entry.height = 2;
    // Frames 2 pixels wide in a picture 4 wide make two columns, so that frame 1 exists to be
    // chosen below.
    entry.frameWidth = 2;
    entry.x = 10;
    entry.y = 20;
    entry.flags = kArchiveVideoMemory;
    entry.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    QavArchiveWriter writer;
    writer.Add(entry);
    const std::string path = PathOf("pictures.urr");
    ASSERT_TRUE(writer.Write(path));
    QAV_RESOURCE archive;
    ASSERT_EQ(archive.Open(path.c_str()), QAV_OK);

    cQavImage& image = NewImage();
    ASSERT_EQ(archive.LoadImage(display_, image, 0), QAV_OK);
    ASSERT_TRUE(image.HasFlags(QAV_IMG_VIDEOMEM | QAV_IMG_ARCHIVE));
    // Frame and position are moved away from what the entry gives, so a restore that set them back
    // to the entry's values would be noticed.
    image.SetFrame(1, 0);
    image.SetPosition(30, 40);
    image.PutPixel(0, 0, 0xFFFF);  // drawn into the picture since it was loaded

    // A surface that is not lost keeps what was drawn into it.
    EXPECT_EQ(image.Restore(display_), QAV_OK);
    uint32_t value = 0;
    image.GetPixel(0, 0, value);
    EXPECT_EQ(value, 0xFFFFu);

    image.surface->MarkLost();
    // Both rectangles are copied before the reload, because the same image object is filled again.
    const QavRect source = image.sourceRect, dest = image.destRect;
    ASSERT_EQ(image.Restore(display_), QAV_OK);
    // The first pixel is 1 again: the reload brings back the entry's pixels, and what was drawn
    // since is gone.
    EXPECT_EQ(QavReadPixels(image), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(image.surface->IsLost());
    EXPECT_EQ(image.sourceRect, source);
    EXPECT_EQ(image.destRect, dest);
    EXPECT_EQ(image.frameColumn, 1);
    archive.Close();
}

TEST_F(ImageRestoreTest, LostImageIsReloadedFromItsFile) {
    const std::string path = PathOf("picture.tga");
    ASSERT_TRUE(QavWriteBytes(path, Targa(2, 16, 2, 1, Words({kFileWhite, 0x001F}))));
    cQavImage& image = NewImage();
    const QavImageFileOptions videoMemory{{}, QAV_IMG_VIDEOMEM};
    ASSERT_EQ(display_.LoadImageFile(image, path.c_str(), &videoMemory), QAV_OK);
    ASSERT_TRUE(image.HasFlags(QAV_IMG_VIDEOMEM));
    image.SetDestRect(5, 6, 2, 1);
    // Black over the white pixel makes the reload visible; without it the old contents would pass
    // the check too.
    image.PutPixel(0, 0, 0);
    image.surface->MarkLost();
    ASSERT_EQ(image.Restore(display_), QAV_OK);
    EXPECT_EQ(QavReadPixels(image), (std::vector<uint32_t>{kLoadedWhite, 0x001F}));
    // SetDestRect takes a position and a size, while the rectangle holds its edges: 5 + 2 = 7 and
    // 6 + 1 = 7. The move outlives the reload.
    EXPECT_EQ(image.destRect, (QavRect{5, 6, 7, 7}));
    EXPECT_STREQ(image.sourceFileName, path.c_str());

    // The file is gone: the reload fails.
    ASSERT_EQ(display_.LoadImageFile(image, path.c_str(), &videoMemory), QAV_OK);
    fs::remove(path);
    image.surface->MarkLost();
    EXPECT_EQ(image.Restore(display_), QAV_ERR_FILE);
}

TEST_F(ImageRestoreTest, ImagesWithoutAReloadSource) {
    cQavImage& video = NewImage();
    // An image made by Create has neither an archive entry nor a file behind it.
    ASSERT_EQ(video.Create(display_, 2, 2, QAV_IMG_VIDEOMEM), QAV_OK);
    EXPECT_EQ(video.Restore(display_), QAV_OK);
    video.surface->MarkLost();
    // The first call on the lost surface reports that there is nothing to reload from and releases
    // it; after that the image counts as not open, so the same call gives a different error.
    EXPECT_EQ(video.Restore(display_), QAV_ERR_NO_RELOAD);
    EXPECT_EQ(video.surface, nullptr);
    EXPECT_EQ(video.Restore(display_), QAV_ERR_NOT_OPEN);

    cQavImage& system = NewImage();
    ASSERT_EQ(QavMakeImage(display_, system, 1, 1, {7}), QAV_OK);
    system.surface->MarkLost();  // never lost: system memory
    EXPECT_EQ(system.Restore(display_), QAV_OK);
    EXPECT_EQ(QavReadPixels(system), (std::vector<uint32_t>{7}));
}

}  // namespace
