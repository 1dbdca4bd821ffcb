/*
 * Converts 16-bit pixels to 32-bit ones through a table built from three per-channel tables. Build
 * runs in the constructor and after each ramp change, and also decides whether ConvertRow may
 * compute blocks of eight directly. Both paths give the same words, so a row can switch from one
 * to the other midway.
 */
#include "platform/PixelConvert.h"

#include <cstring>

namespace platform::video {
namespace {
// The 8-bit values of a channel of `bits` bits.
void BuildChannel(uint32_t* out, int bits, const uint16_t* ramp) {
    for (uint32_t value = 0; value < (1u << bits); ++value) {
        const uint32_t v = value << (8 - bits);
        // Five-bit 19 becomes 152, and its top bits, 152 >> 5 = 4, fill the low end: 156. Likewise
        // 31 gives 255 and 0 stays 0.
        const uint32_t wide = (v | (v >> bits)) & 0xFF;
        out[value] = ramp == nullptr ? wide : uint32_t(ramp[wide] >> 8);
    }
}

// Compares high bytes only, as the table uses nothing else of an entry.
bool IsIdentity(const uint16_t* ramp) {
    for (uint32_t i = 0; i < 256; ++i)
        if (ramp[i] >> 8 != i) return false;
    return true;
}

using Pixels8 = uint16_t __attribute__((vector_size(16)));
using Words8 = uint32_t __attribute__((vector_size(32)));
}  // namespace

PixelConverter::PixelConverter() : table_(new uint32_t[65536]) { Build(); }

bool PixelConverter::SetGamma(const GammaRamp* gamma) {
    // Nothing to rebuild when no ramp is asked for and none is held, or when the same ramp comes
    // again.
    if (gamma == nullptr ? !hasRamp_ : hasRamp_ && std::memcmp(gamma, &ramp_, sizeof ramp_) == 0) return false;
    hasRamp_ = gamma != nullptr;
    if (gamma != nullptr) ramp_ = *gamma;
    Build();
    return true;
}

void PixelConverter::ConvertRow(const uint16_t* in, uint32_t* out, int count) const {
    int i = 0;
    if (identity_) {
        for (; i + 8 <= count; i += 8) {
            // The formula on eight pixels at once.
            Pixels8 pixels;
            std::memcpy(&pixels, in + i, sizeof pixels);
            const Words8 p = __builtin_convertvector(pixels, Words8);
            const Words8 r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
            const Words8 words = ((r << 3) | (r >> 2)) << 16 | ((g << 2) | (g >> 4)) << 8 | ((b << 3) | (b >> 2));
            std::memcpy(out + i, &words, sizeof words);
        }
    }
    // Takes the last count % 8 pixels, or the whole row under a ramp that alters values.
    for (; i < count; ++i) out[i] = table_[in[i]];
}

void PixelConverter::Build() {
    identity_ = !hasRamp_ || (IsIdentity(ramp_.red) && IsIdentity(ramp_.green) && IsIdentity(ramp_.blue));
    uint32_t red[32], green[64], blue[32];
    BuildChannel(red, 5, hasRamp_ ? ramp_.red : nullptr);
    BuildChannel(green, 6, hasRamp_ ? ramp_.green : nullptr);
    BuildChannel(blue, 5, hasRamp_ ? ramp_.blue : nullptr);
    for (uint32_t pixel = 0; pixel < 65536; ++pixel)
        table_[pixel] = red[pixel >> 11] << 16 | green[(pixel >> 5) & 0x3F] << 8 | blue[pixel & 0x1F];
}

}  // namespace platform::video
