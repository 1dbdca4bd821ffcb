#include "platform/PixelConvert.h"

namespace platform::video {
namespace {
// Widens a channel of `bits` bits to 8 bits by repeating its top bits (so full intensity stays 255).
uint8_t Widen(int value, int bits) {
    int v = value << (8 - bits);
    return static_cast<uint8_t>(v | (v >> bits));
}

void Build(uint8_t* table, int bits, const uint16_t* ramp) {
    for (int i = 0; i < (1 << bits); ++i) {
        uint8_t wide = Widen(i, bits);
        table[i] = ramp == nullptr ? wide : static_cast<uint8_t>(ramp[wide] >> 8);
    }
}
}  // namespace

void PixelConverter::SetGamma(const GammaRamp* gamma) {
    Build(red_, 5, gamma ? gamma->red : nullptr);
    Build(green_, 6, gamma ? gamma->green : nullptr);
    Build(blue_, 5, gamma ? gamma->blue : nullptr);
}

}  // namespace platform::video
