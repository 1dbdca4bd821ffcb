// Picture files that claim more than the game can use, or whose data is damaged or incomplete: the readers
// refuse them with their error code before asking for the memory, and leave no half-made picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/JpegFile.h"
#include "engine/QavLittleEndian.h"
#include "engine/QavPictureLimits.h"
#include "engine/QavResource.h"
#include "engine/QavTgaFile.h"
#include "jpeg_writer.h"
#include "support/QavArchiveWriter.h"
#include "support/QavDisplayFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes RegressionFile(const char* name) {
    std::ifstream in(std::string(KARVEL_FUZZ_REGRESSIONS) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}


// Row packets that fill every row with one repeated pixel.
Bytes RepeatRows(uint32_t width, uint32_t height) {
    Bytes packets;
    for (uint32_t y = 0; y < height; ++y) {
        QavAppendU16(packets, 1);  // one packet
        QavAppendU16(packets, 0);  // repeat
        QavAppendU16(packets, uint16_t(width));
        QavAppendU16(packets, 0x1234);
    }
    return packets;
}

QavArchiveEntry PackedEntry(uint32_t width, uint32_t height, Bytes stored) {
    QavArchiveEntry entry;
    entry.width = width;
    entry.height = height;
    entry.flags = kArchivePacked;
    entry.stored = std::move(stored);
    return entry;
}

class HostilePictures : public QavDisplayTest {
protected:
    QavErrorCode LoadOnly(const QavArchiveEntry& entry, cQavImage& image) {
        QavArchiveWriter writer;
        writer.Add(entry);
        bytes_ = writer.Build().bytes;
        EXPECT_EQ(archive_.OpenMemory(bytes_.data(), bytes_.size()), QAV_OK);
        return archive_.LoadImage(display_, image, 0);
    }

    QAV_RESOURCE archive_;
    Bytes bytes_;
};

TEST_F(HostilePictures, ArchiveEntriesBeyondThePictureLimitAreRefused) {
    const struct {
        const char* what;
        QavArchiveEntry entry;
        QavErrorCode result;
    } cases[] = {
        // Zero packet counts for every row were enough to ask the surface for 8 GB.
        {"65535 x 65535", PackedEntry(65535, 65535, Bytes(65535 * 2, 0)), QAV_ERR_SURFACE},
        {"one row more than the sea map", PackedEntry(2048, 1537, RepeatRows(2048, 1537)), QAV_ERR_SURFACE},
        {"a strip longer than a side may be", PackedEntry(16385, 1, RepeatRows(16385, 1)), QAV_ERR_SURFACE},
        {"no pixels", PackedEntry(0, 4, Bytes(8, 0)), QAV_ERR_SURFACE},
        {"the sea map", PackedEntry(2048, 1536, RepeatRows(2048, 1536)), QAV_OK},
        {"a font strip", PackedEntry(8000, 80, RepeatRows(8000, 80)), QAV_OK},
    };
    for (const auto& c : cases) {
        cQavImage& image = NewImage();
        EXPECT_EQ(LoadOnly(c.entry, image), c.result) << c.what;
        EXPECT_EQ(image.surface != nullptr, c.result == QAV_OK) << c.what;
    }
}

TEST_F(HostilePictures, AnArchiveEntryThatFailsToDecodeLeavesTheImageEmpty) {
    // Found by the fuzz target: the rows' packets run short of the width after the surface was made.
    const Bytes found = RegressionFile("archive_bad_row_packets.urr");
    ASSERT_EQ(archive_.OpenMemory(found.data(), found.size()), QAV_OK);
    cQavImage& image = NewImage();
    EXPECT_EQ(archive_.LoadImage(display_, image, 0), QAV_ERR_FILE);
    EXPECT_EQ(image.surface, nullptr);

    // A picture held before is gone as well, not left half overwritten.
    cQavImage& held = NewImage();
    ASSERT_EQ(LoadOnly(PackedEntry(4, 2, RepeatRows(4, 2)), held), QAV_OK);
    ASSERT_EQ(archive_.OpenMemory(found.data(), found.size()), QAV_OK);
    EXPECT_EQ(archive_.LoadImage(display_, held, 0), QAV_ERR_FILE);
    EXPECT_EQ(held.surface, nullptr);
}

// A run-length Targa of 128-pixel runs that fill width x height.
Bytes RunLengthTarga(uint16_t width, uint16_t height) {
    Bytes bytes(18, 0);
    bytes[2] = QAV_TGAFILE::kTypeRunLength;
    bytes[12] = uint8_t(width), bytes[13] = uint8_t(width >> 8);
    bytes[14] = uint8_t(height), bytes[15] = uint8_t(height >> 8);
    bytes[16] = 16;
    for (uint64_t left = uint64_t(width) * height; left > 0; left -= left < 128 ? left : 128)
        bytes.insert(bytes.end(), {uint8_t(0x80 | ((left < 128 ? left : 128) - 1)), 0x1F, 0x7C});
    return bytes;
}

TEST(HostileTarga, PicturesBeyondTheLimitAreRefusedByTheOpen) {
    QAV_TGAFILE file;
    Bytes over = RunLengthTarga(2049, 1536);
    EXPECT_FALSE(file.OpenMemory(over.data(), over.size()));
    EXPECT_FALSE(file.IsOpen());

    Bytes limit = RunLengthTarga(2048, 1536);
    ASSERT_TRUE(file.OpenMemory(limit.data(), limit.size()));
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(file.GetSize(width, height));
    Bytes pixels(size_t(width) * height * 2);
    EXPECT_TRUE(file.ReadPixels(pixels.data(), pixels.size(), nullptr));
    EXPECT_EQ(pixels[pixels.size() - 1], 0x7C);
}

// A JPEG of noise, baseline, progressive, or with one scan per coefficient and component (190 scans for
// three components).
using jpeg_writer::Scans;

Bytes NoiseJpeg(int width, int height, Scans scans) {
    Bytes rgb(size_t(width) * size_t(height) * 3);
    uint32_t state = 7;
    for (uint8_t& byte : rgb) byte = uint8_t((state = state * 1103515245u + 12345u) >> 16);
    return jpeg_writer::Compress(rgb.data(), width, height, scans);
}

// The start-of-frame's height and width replaced.
Bytes WithSize(Bytes bytes, uint16_t width, uint16_t height) {
    for (size_t i = 0; i + 8 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
            bytes[i + 5] = uint8_t(height >> 8), bytes[i + 6] = uint8_t(height);
            bytes[i + 7] = uint8_t(width >> 8), bytes[i + 8] = uint8_t(width);
            break;
        }
    return bytes;
}

bool Decodes(const Bytes& bytes) {
    uint32_t width = 9, height = 9;
    uint8_t* pixels = JpegLoadMemory(bytes.data(), bytes.size(), &width, &height);
    delete[] pixels;
    EXPECT_EQ(pixels != nullptr, width != 0 && height != 0);
    return pixels != nullptr;
}

TEST(HostileJpeg, IncompleteDamagedOversizedAndEndlessFilesAreRefused) {
    const Bytes baseline = NoiseJpeg(64, 48, Scans::Baseline);
    const Bytes progressive = NoiseJpeg(64, 48, Scans::Progressive);
    ASSERT_TRUE(Decodes(baseline));
    ASSERT_TRUE(Decodes(progressive));
    ASSERT_TRUE(Decodes(NoiseJpeg(2048, 16, Scans::Baseline)));

    const struct {
        const char* what;
        Bytes bytes;
    } refused[] = {
        // libjpeg fills a stream that ends early with grey and only warns.
        {"baseline cut inside its data", Bytes(baseline.begin(), baseline.begin() + long(baseline.size() * 7 / 10))},
        {"progressive cut inside its data",
         Bytes(progressive.begin(), progressive.begin() + long(progressive.size() * 7 / 10))},
        {"a size within libjpeg's caps but beyond the game's", WithSize(progressive, 4000, 4000)},
        {"more scans than a picture needs", NoiseJpeg(16, 16, Scans::OnePerCoefficient)},
    };
    for (const auto& c : refused) EXPECT_FALSE(Decodes(c.bytes)) << c.what;
}

}  // namespace
