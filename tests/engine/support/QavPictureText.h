#pragma once
// Small pictures written as rows of characters, one character a pixel, so that expected results read like the
// picture: '.' 0, '1'-'9' distinct greys, 'K' the colour used as source key, 'D' the one used as destination
// key, '#' white.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kPictureKey = 0xF81F;
inline constexpr uint32_t kPictureDestKey = 0x07E0;

inline uint32_t PicturePixel(char c) {
    if (c >= '1' && c <= '9') return uint32_t(c - '0') * 0x0841u;
    switch (c) {
        case 'K': return kPictureKey;
        case 'D': return kPictureDestKey;
        case '#': return 0xFFFF;
        default: return 0;
    }
}

inline char PictureChar(uint32_t pixel) {
    for (char c : std::string(".123456789KD#"))
        if (PicturePixel(c) == pixel) return c;
    return '?';
}

inline std::vector<uint32_t> PicturePixels(const std::vector<std::string>& rows) {
    std::vector<uint32_t> pixels;
    for (const std::string& row : rows)
        for (char c : row) pixels.push_back(PicturePixel(c));
    return pixels;
}

inline std::vector<std::string> PictureRows(const std::vector<uint32_t>& pixels, size_t width) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % width == 0) rows.emplace_back();
        rows.back() += PictureChar(pixels[i]);
    }
    return rows;
}
