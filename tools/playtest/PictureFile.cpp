/*
 * Writes 16-bit 5-6-5 pixels as a PNG or Targa file. The entry point checks the size, opens the
 * file and picks the writer by the name's ending; both writers expand one row at a time to 8-bit
 * channels. The pitch counts pixels, not bytes, and may exceed the width.
 */
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "PlaytestRunner.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Copying each channel's top bits into its low bits maps the full range onto 0 to 255: red 31
// gives 248 | 7 = 255, and 16 gives 128 | 4 = 132.
Rgb Expand(uint16_t p) {
    const uint8_t r = uint8_t((p >> 11) & 0x1F), g = uint8_t((p >> 5) & 0x3F), b = uint8_t(p & 0x1F);
    return {uint8_t(r << 3 | r >> 2), uint8_t(g << 2 | g >> 4), uint8_t(b << 3 | b >> 2)};
}

bool EndsWith(const std::string& s, const char* suffix) {
    const std::string end(suffix);
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

bool WritePng(FILE* file, const uint16_t* pixels, int width, int height, int pitch) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // Allocated before setjmp, so a jump back from a libpng error leaves the row intact for its
    // destructor.
    std::vector<uint8_t> row(size_t(width) * 3);
    bool ok = false;
    // A libpng error in the calls below jumps back here with a nonzero value; the block is then
    // skipped and ok stays false.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgb c = Expand(pixels[size_t(y) * size_t(pitch) + size_t(x)]);
                row[size_t(x) * 3] = c.r, row[size_t(x) * 3 + 1] = c.g, row[size_t(x) * 3 + 2] = c.b;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    // Reached after success and error alike, so the libpng structures are freed on both paths.
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return ok;
}

// An uncompressed 24-bit Targa, bottom row first.
bool WriteTarga(FILE* file, const uint16_t* pixels, int width, int height, int pitch) {
    uint8_t header[18] = {};
    header[2] = 2;
    // Sizes are stored low byte first: a width of 640 gives 128, 2.
    header[12] = uint8_t(width), header[13] = uint8_t(width >> 8);
    header[14] = uint8_t(height), header[15] = uint8_t(height >> 8);
    header[16] = 24;
    if (std::fwrite(header, 1, sizeof header, file) != sizeof header) return false;
    std::vector<uint8_t> row(size_t(width) * 3);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = Expand(pixels[size_t(y) * size_t(pitch) + size_t(x)]);
            // Targa stores blue first, the reverse of the PNG rows.
            row[size_t(x) * 3] = c.b, row[size_t(x) * 3 + 1] = c.g, row[size_t(x) * 3 + 2] = c.r;
        }
        if (std::fwrite(row.data(), 1, row.size(), file) != row.size()) return false;
    }
    return true;
}

}  // namespace

bool WritePicture565(const std::string& path, const uint16_t* pixels, int width, int height,
                     int pitchPixels) {
    // Targa's size fields hold 16 bits, which sets the upper limit; it applies to PNG as well.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535) return false;
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    const bool written = EndsWith(path, ".png") ? WritePng(file.get(), pixels, width, height, pitchPixels)
                                                : WriteTarga(file.get(), pixels, width, height, pitchPixels);
    // The flush brings out write errors still held in the buffer, since the result of the closing
    // fclose is dropped.
    return written && std::fflush(file.get()) == 0;
}
