// karvel-contact-sheet: checks the screenshots of the contact scripts and lays them out on one sheet.
// Usage: karvel-contact-sheet SHEET.png PICTURE.png...
// Each picture is named after its state ("51_town.png"); the sheet shows it as a thumbnail with the state
// number under it. A picture fails when it has a handful of colours or fewer (a screen that drew nothing or
// a flat fill), or a band of rows of one colour each across the whole width (an area left unpainted).
// Exit status: 0 when every picture passed and the sheet was written, 1 otherwise, 2 for a wrong call.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kMinColours = 16;     // more than a handful
constexpr int kMaxFlatRows = 8;     // a frame's bevel is a few rows of one colour; a band is more
constexpr int kThumbW = 256, kThumbH = 192, kScale = 4;
constexpr int kColumns = 8, kLabelH = 22, kGap = 6;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // 3 bytes a pixel, row by row
    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

bool ReadPng(const std::string& path, Picture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    out.width = int(image.width), out.height = int(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
}

bool WritePng(const std::string& path, const Picture& p) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(p.width), image.height = png_uint_32(p.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, p.rgb.data(), 0, nullptr) != 0;
}

// Why the picture fails, or empty when it passes.
std::string Check(const Picture& p) {
    std::unordered_set<uint32_t> colours;
    int flatRun = 0;
    for (int y = 0; y < p.height; ++y) {
        bool flat = true;
        const uint32_t first = p.At(0, y);
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.At(x, y);
            if (colours.size() <= size_t(kMinColours)) colours.insert(c);
            flat = flat && c == first;
        }
        flatRun = flat ? flatRun + 1 : 0;
        if (flatRun > kMaxFlatRows) return "rows " + std::to_string(y - flatRun + 1) + "-" + std::to_string(y) + " of one colour";
    }
    if (colours.size() <= size_t(kMinColours)) return std::to_string(colours.size()) + " colours";
    return {};
}

// Digits 0-9 in a 3 x 5 grid, one row of three bits after another.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2492, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

void FillRect(Picture& s, int x0, int y0, int w, int h, uint32_t c) {
    for (int y = std::max(0, y0); y < std::min(s.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(s.width, x0 + w); ++x) {
            uint8_t* p = &s.rgb[(size_t(y) * size_t(s.width) + size_t(x)) * 3];
            p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c);
        }
}

// The leading digits of the name, centred under the thumbnail at (x, y), three pixels to a grid cell.
void DrawNumber(Picture& s, const std::string& name, int cx, int y, uint32_t colour) {
    std::string digits;
    for (char ch : name) {
        if (ch < '0' || ch > '9') break;
        digits += ch;
    }
    const int cell = 3, advance = 4 * cell;
    int x = cx - int(digits.size()) * advance / 2;
    for (char ch : digits) {
        const uint16_t bits = kDigits[ch - '0'];
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 3; ++col)
                if (bits >> (14 - (r * 3 + col)) & 1) FillRect(s, x + col * cell, y + r * cell, cell, cell, colour);
        x += advance;
    }
}

// The picture shrunk by kScale (each thumbnail pixel the mean of its block) into the sheet at (x, y).
void PasteThumbnail(Picture& s, const Picture& p, int x0, int y0) {
    for (int ty = 0; ty < kThumbH && ty * kScale < p.height; ++ty)
        for (int tx = 0; tx < kThumbW && tx * kScale < p.width; ++tx) {
            int sum[3] = {}, n = 0;
            for (int y = ty * kScale; y < std::min(p.height, (ty + 1) * kScale); ++y)
                for (int x = tx * kScale; x < std::min(p.width, (tx + 1) * kScale); ++x, ++n)
                    for (int k = 0; k < 3; ++k) sum[k] += p.rgb[(size_t(y) * size_t(p.width) + size_t(x)) * 3 + size_t(k)];
            uint8_t* d = &s.rgb[(size_t(y0 + ty) * size_t(s.width) + size_t(x0 + tx)) * 3];
            for (int k = 0; k < 3; ++k) d[k] = uint8_t(sum[k] / n);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: karvel-contact-sheet SHEET.png PICTURE.png...\n");
        return 2;
    }
    std::vector<std::string> paths(argv + 2, argv + argc);
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
        const std::string na = std::filesystem::path(a).filename(), nb = std::filesystem::path(b).filename();
        const int ia = std::atoi(na.c_str()), ib = std::atoi(nb.c_str());
        return ia != ib ? ia < ib : na < nb;
    });
    const int rows = (int(paths.size()) + kColumns - 1) / kColumns;
    Picture sheet;
    sheet.width = kColumns * (kThumbW + kGap) + kGap;
    sheet.height = rows * (kThumbH + kLabelH + kGap) + kGap;
    sheet.rgb.assign(size_t(sheet.width) * size_t(sheet.height) * 3, 0);
    FillRect(sheet, 0, 0, sheet.width, sheet.height, 0x2A2A30);
    int failures = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string name = std::filesystem::path(paths[i]).filename();
        Picture p;
        std::string problem = ReadPng(paths[i], p) ? Check(p) : "not a readable picture";
        const int x = kGap + int(i % kColumns) * (kThumbW + kGap), y = kGap + int(i / kColumns) * (kThumbH + kLabelH + kGap);
        if (!p.rgb.empty()) PasteThumbnail(sheet, p, x, y);
        DrawNumber(sheet, name, x + kThumbW / 2, y + kThumbH + 4, problem.empty() ? 0xF0E6C8 : 0xFF4040);
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
            ++failures;
        }
    }
    if (!WritePng(argv[1], sheet)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu pictures, %d failed; sheet %s\n", paths.size(), failures, argv[1]);
    return failures == 0 ? 0 : 1;
}
