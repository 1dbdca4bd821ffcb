#pragma once
#include <cstdint>
#include <memory>

#include "platform/Video.h"

// Turns 5-6-5 pixels into 8-bit-per-channel XRGB pixels for the window, through a gamma ramp or none: each
// channel is widened to 8 bits by repeating its top bits (so full intensity stays 255), then, with a ramp,
// takes the high byte of the ramp's entry for that value. One table entry for each of the 65,536 pixel
// values, rebuilt when the ramp changes; rows under a ramp that changes nothing (the default gamma) are
// converted by the formula, eight pixels at a time.
namespace platform::video {

class PixelConverter {
public:
    PixelConverter();
    // Rebuilds the table when the ramp differs from the one it was built for; nullptr means the identity.
    // True when the table changed.
    bool SetGamma(const GammaRamp* gamma);
    uint32_t ToXrgb(uint16_t pixel) const { return table_[pixel]; }
    void ConvertRow(const uint16_t* in, uint32_t* out, int count) const;

private:
    void Build();

    std::unique_ptr<uint32_t[]> table_;
    bool hasRamp_ = false;
    bool identity_ = true;  // the ramp (if any) gives every 8-bit value back
    GammaRamp ramp_ = {};
};

}  // namespace platform::video
