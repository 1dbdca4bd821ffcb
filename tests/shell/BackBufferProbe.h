#pragma once
#include <cstdint>
#include <vector>

#include "shell/GameImages.h"

// Reading what was drawn into the back buffer (5-6-5 pixels).
namespace {

[[maybe_unused]] uint32_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r >> 3) << 11 | uint32_t(g >> 2) << 5 | b >> 3;
}

[[maybe_unused]] uint32_t PixelAt(int32_t x, int32_t y) {
    uint32_t value = 0xFFFFFFFFu;
    BackBuffer.GetPixel(x, y, value);
    return value;
}

[[maybe_unused]] void ClearRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    QavFillRecord fill;
    fill.rect = QavRect{x, y, x + w, y + h};
    BackBuffer.FillRect(BackBuffer, fill);
}

[[maybe_unused]] std::vector<uint32_t> Region(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::vector<uint32_t> pixels;
    for (int32_t row = y; row < y + h; ++row)
        for (int32_t column = x; column < x + w; ++column) pixels.push_back(PixelAt(column, row));
    return pixels;
}

// The number of pixels of `colour` in column x from row y upwards.
[[maybe_unused]] int32_t RunUp(int32_t x, int32_t y, uint32_t colour) {
    int32_t n = 0;
    while (y - n >= 0 && PixelAt(x, y - n) == colour) ++n;
    return n;
}

// True when the pixels of the source rectangle (w x h at sx, sy) of a picture that are not its colour key
// stand in the back buffer with the rectangle's corner at (x, y), and at least one such pixel exists.
[[maybe_unused]] bool PictureShownAt(uint32_t picture, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                     int32_t x, int32_t y) {
    const cQavImage& image = ImageTable[picture];
    const bool keyed = image.HasFlags(QAV_IMG_SRCKEY);
    int opaque = 0;
    for (int32_t row = 0; row < h; ++row)
        for (int32_t column = 0; column < w; ++column) {
            uint32_t value = 0;
            if (image.GetPixel(sx + column, sy + row, value) != QAV_OK) return false;
            if (keyed && value == image.sourceKey) continue;
            ++opaque;
            if (PixelAt(x + column, y + row) != value) return false;
        }
    return opaque > 0;
}

// The same for one frame cell, from its row firstRow on (a part drawn over its top is left out).
[[maybe_unused]] bool CellShownAt(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y,
                                  int32_t firstRow = 0) {
    const cQavImage& image = ImageTable[picture];
    return PictureShownAt(picture, column * image.frameWidth, row * image.frameHeight + firstRow,
                          image.frameWidth, image.frameHeight - firstRow, x, y + firstRow);
}

}  // namespace
