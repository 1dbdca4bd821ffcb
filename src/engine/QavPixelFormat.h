#pragma once
#include <cstdint>

// The layout of a pixel: depth, the four channel masks and the number of bits in each mask.
struct QavPixelFormat {
    uint32_t bitsPerPixel = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;
    uint32_t redBits = 0;
    uint32_t greenBits = 0;
    uint32_t blueBits = 0;
    uint32_t alphaBits = 0;

    // Same depth and the same red, green and blue masks: pixels can be copied unchanged.
    bool SameLayout(const QavPixelFormat& other) const {
        return bitsPerPixel == other.bitsPerPixel && redMask == other.redMask && greenMask == other.greenMask &&
               blueMask == other.blueMask;
    }
};

// Position of the lowest set bit of a channel mask; 0 for an empty mask.
constexpr uint32_t QavMaskShift(uint32_t mask) {
    if (mask == 0) return 0;
    uint32_t shift = 0;
    while ((mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Number of set bits of a channel mask.
constexpr uint32_t QavMaskBits(uint32_t mask) {
    uint32_t bits = 0;
    for (; mask != 0; mask &= mask - 1) ++bits;
    return bits;
}

// A format from its depth and red, green and blue masks (no alpha), with the bit counts filled in.
constexpr QavPixelFormat QavMakePixelFormat(uint32_t bitsPerPixel, uint32_t red, uint32_t green, uint32_t blue) {
    QavPixelFormat format;
    format.bitsPerPixel = bitsPerPixel;
    format.redMask = red;
    format.greenMask = green;
    format.blueMask = blue;
    format.redBits = QavMaskBits(red);
    format.greenBits = QavMaskBits(green);
    format.blueBits = QavMaskBits(blue);
    return format;
}

// The display's own format and the 15-bit one that older pictures use.
inline constexpr QavPixelFormat kQavFormat565 = QavMakePixelFormat(16, 0xF800, 0x07E0, 0x001F);
inline constexpr QavPixelFormat kQavFormat555 = QavMakePixelFormat(15, 0x7C00, 0x03E0, 0x001F);
