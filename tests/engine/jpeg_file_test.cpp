/*
 * Saves, measures and loads small JPEG pictures through real files, then checks the helpers that
 * pad, pack, flip and recolour RGB rows. Each JpegTest case works in its own temporary folder,
 * made in SetUp and deleted in TearDown. Pictures go from an array to a file and back, and colours
 * are compared with a tolerance because JPEG is lossy. Damaged inputs are made by editing or
 * cutting the bytes of a good file. Buffers handed back by the loader and the helpers belong to
 * the caller and are freed with delete[].
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "engine/JpegFile.h"

namespace fs = std::filesystem;

namespace {

class JpegTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep cases that run in parallel processes from
        // sharing, or deleting, each other's files.
        dir_ = fs::temp_directory_path() /
               ("jpeg_" + std::to_string(::getpid()) + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string PathOf(const char* name) const { return (dir_ / name).string(); }

    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // The empty braces make a default iterator, which marks the end of the stream. A file that
        // can't be opened therefore gives an empty vector.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, so it is flushed and closed when this statement ends and the
        // file is complete for the next reader.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path dir_;
};

// Writes a four-component picture, which the reader must refuse.
void WriteCmyk(const std::string& path) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which already reports its
    // own failures through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&info, file);
    info.image_width = 4;
    info.image_height = 4;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults are derived from in_color_space, so the colour space must be set before this
    // call.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row is 4 pixels x 4 components = 16 bytes; the same row is written four times.
    std::vector<uint8_t> row(16, 128);
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < 4) jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    // jpeg_finish_compress still writes the end of the picture to the file, so the file is closed
    // only after it.
    std::fclose(file);
    jpeg_destroy_compress(&info);
}

TEST_F(JpegTest, ColourPictureRoundTripsTopRowFirst) {
    // 3 x 2: top row red, green, blue; bottom row white, black, grey. Big flat blocks survive JPEG well,
    // so scale it up for the save and check block centres.
    const uint8_t colours[6][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {128, 128, 128}};
    // A cell of 16 pixels spans whole 8 x 8 JPEG blocks, even where colour is stored at half
    // resolution, so neighbouring cells don't bleed into each other. The picture is 48 x 32.
    const uint32_t block = 16, w = 3 * block, h = 2 * block;
    std::vector<uint8_t> picture(w * h * 3);
    // Pixel (20, 18), for example, lies in column 1 of row 1 and takes colours[4], black.
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) picture[(y * w + x) * 3 + c] = colours[(y / block) * 3 + x / block][c];
    const std::string path = PathOf("colour.jpg");
    ASSERT_EQ(JpegSave(path.c_str(), picture.data(), w, h, 1, 95), 1);

    uint32_t width = 0, height = 0;
    ASSERT_EQ(JpegReadSize(path.c_str(), &width, &height), 1);
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
    uint8_t* decoded = JpegLoad(path.c_str(), &width, &height);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(width, w);
    ASSERT_EQ(height, h);
    for (int cell = 0; cell < 6; ++cell) {
        // Cell 4 is in column 1, row 1, so its centre is (24, 24). A picture loaded bottom row
        // first would show white where red is expected in cell 0.
        const uint32_t cx = (cell % 3) * block + block / 2, cy = (cell / 3) * block + block / 2;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(decoded[(cy * w + cx) * 3 + c], colours[cell][c], 12) << "cell " << cell << " channel " << c;
    }
    delete[] decoded;
}

TEST_F(JpegTest, TinyAndGreyPictures) {
    const uint8_t tiny[18] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180};
    const std::string colourPath = PathOf("tiny.jpg");
    ASSERT_EQ(JpegSave(colourPath.c_str(), tiny, 3, 2, 1, 100), 1);
    uint32_t w = 0, h = 0;
    uint8_t* decoded = JpegLoad(colourPath.c_str(), &w, &h);
    ASSERT_NE(decoded, nullptr);
    // A row is 9 bytes, which is no multiple of four; a width rounded up to 4 would give 24 here.
    EXPECT_EQ(w * h * 3, 18u);
    delete[] decoded;

    const std::string greyPath = PathOf("grey.jpg");
    ASSERT_EQ(JpegSave(greyPath.c_str(), tiny, 3, 2, 0, 90), 1);
    decoded = JpegLoad(greyPath.c_str(), &w, &h);
    ASSERT_NE(decoded, nullptr);
    // A picture saved as grey still loads with three bytes a pixel, all holding the same value.
    for (uint32_t i = 0; i < w * h; ++i) {
        EXPECT_EQ(decoded[i * 3], decoded[i * 3 + 1]);
        EXPECT_EQ(decoded[i * 3], decoded[i * 3 + 2]);
    }
    delete[] decoded;
}

TEST_F(JpegTest, BrokenFilesAreRefusedQuietly) {
    const uint8_t pixel[3] = {1, 2, 3};
    const std::string good = PathOf("good.jpg");
    ASSERT_EQ(JpegSave(good.c_str(), pixel, 1, 1, 1, 80), 1);
    const std::vector<uint8_t> bytes = ReadBytes(good);

    std::vector<uint8_t> huge = bytes;  // SOF0 claims 60000 x 60000
    // In the header the marker's two bytes are followed by two of length and one of precision, so
    // height sits at i + 5 and width at i + 7, high byte first. 0xEA60 is 60000. The bound i + 8
    // keeps the last patched byte inside the vector.
    for (size_t i = 0; i + 8 < huge.size(); ++i) {
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0xEA, huge[i + 6] = 0x60, huge[i + 7] = 0xEA, huge[i + 8] = 0x60;
            break;
        }
    }
    WriteBytes(PathOf("huge.jpg"), huge);
    WriteBytes(PathOf("truncated.jpg"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 3));
    WriteBytes(PathOf("text.jpg"), std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'});
    WriteBytes(PathOf("empty.jpg"), {});
    WriteCmyk(PathOf("cmyk.jpg"));

    for (const char* name : {"missing.jpg", "huge.jpg", "truncated.jpg", "text.jpg", "empty.jpg", "cmyk.jpg"}) {
        uint32_t w = 7, h = 7;
        uint8_t* decoded = JpegLoad(PathOf(name).c_str(), &w, &h);
        EXPECT_EQ(decoded, nullptr) << name;
        // Deleting null does nothing; this matters only when a file was wrongly accepted.
        delete[] decoded;
    }
    uint32_t w = 0, h = 0;
    EXPECT_EQ(JpegReadSize(PathOf("text.jpg").c_str(), &w, &h), 0);
    // The folder "none" was not created, so the file can't be opened for writing.
    EXPECT_EQ(JpegSave(PathOf("none/x.jpg").c_str(), pixel, 1, 1, 1, 80), 0);
    EXPECT_EQ(JpegSave(good.c_str(), nullptr, 1, 1, 1, 80), 0);
}

TEST(RgbHelpers, PadFlipSwapGrey) {
    uint8_t rows[2 * 2 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    uint32_t pitch = 0;
    // Two pixels take 6 bytes, which are padded to a pitch of 8. The second row therefore starts
    // at index 8, with the value 7.
    uint8_t* padded = RgbPadRows(rows, 2, 2, &pitch);
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(pitch, 8u);
    EXPECT_EQ(padded[8], 7);
    uint8_t* packed = RgbPackRows(padded, 2, pitch, 2);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(packed, packed + 12), std::vector<uint8_t>(rows, rows + 12));
    delete[] padded;
    delete[] packed;

    // The helpers change the array in place, so the checks build on each other: the flip brings 7,
    // 8, 9 to the front, and the swap then turns them into 9, 8, 7.
    EXPECT_EQ(RgbFlipRows(rows, 6, 2), 1);
    EXPECT_EQ(rows[0], 7);
    EXPECT_EQ(RgbSwapRedBlue(rows, 2, 2), 1);
    EXPECT_EQ(rows[0], 9);
    EXPECT_EQ(rows[2], 7);
    uint8_t pixel[3] = {255, 0, 0};
    EXPECT_EQ(RgbToGrey(pixel, 1, 1), 1);
    EXPECT_EQ(pixel[0], 76);  // 0.299 x 255 truncated
    EXPECT_EQ(RgbFlipRows(nullptr, 6, 2), 0);
}

}  // namespace
