#pragma once
#include <cstdint>

#include "platform/Video.h"

// Turns 5-6-5 pixels into 8-bit-per-channel XRGB pixels for the window, through a gamma ramp or none.
namespace platform::video {

class PixelConverter {
public:
    PixelConverter() { SetGamma(nullptr); }
    // Rebuilds the tables; nullptr means the identity.
    void SetGamma(const GammaRamp* gamma);
    uint32_t ToXrgb(uint16_t pixel) const {
        return (uint32_t{red_[pixel >> 11]} << 16) | (uint32_t{green_[(pixel >> 5) & 0x3F]} << 8) |
               blue_[pixel & 0x1F];
    }
    void ConvertRow(const uint16_t* in, uint32_t* out, int count) const {
        for (int i = 0; i < count; ++i) out[i] = ToXrgb(in[i]);
    }

private:
    uint8_t red_[32];
    uint8_t green_[64];
    uint8_t blue_[32];
};

}  // namespace platform::video
