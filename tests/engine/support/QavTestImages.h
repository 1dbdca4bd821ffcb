#pragma once
// Small pictures for pixel-by-pixel tests: fill an image from a list of pixels and read it back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavImage.h"

// A system-memory image of the given size and format with the pixels, row by row.
inline QavErrorCode QavMakeImage(QAV_2D& display, cQavImage& image, int32_t width, int32_t height,
                                 const std::vector<uint32_t>& pixels, const QavPixelFormat* format = nullptr) {
    const QavErrorCode created = image.Create(display, width, height, 0, format);
    if (created != QAV_OK) return created;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            if (i < pixels.size()) image.PutPixel(x, y, pixels[i]);
        }
    return QAV_OK;
}

inline std::vector<uint32_t> QavReadPixels(const cQavImage& image) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x) {
            uint32_t value = 0;
            image.GetPixel(x, y, value);
            pixels.push_back(value);
        }
    return pixels;
}
