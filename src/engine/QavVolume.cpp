/*
 * Converts volume settings to attenuations and attenuations to linear gain, and expresses a pan as
 * the mixer's balance by way of the same gain curve.
 */
#include "engine/QavVolume.h"

#include <cmath>

namespace qav_volume {

int32_t ToHundredthsDb(float v) {
    if (v < 0.0f) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    const double attenuation = std::pow(10.0, 4.0 - 4.0 * static_cast<double>(v));
    const int32_t volume = -static_cast<int32_t>(attenuation);
    return volume == -1 ? 0 : volume;
}

float HundredthsDbToGain(int32_t hundredthsDb) {
    if (hundredthsDb <= kSilent) return 0.0f;
    if (hundredthsDb >= 0) return 1.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(hundredthsDb) / 2000.0));
}

float PanToBalance(int32_t pan) {
    if (pan < kPanLeft) pan = kPanLeft;
    if (pan > kPanRight) pan = kPanRight;
    const int32_t magnitude = pan < 0 ? -pan : pan;
    const float farGain = HundredthsDbToGain(-magnitude);
    // A pan of -2000 leaves the far channel 0.1 of its level, so the result is -0.9.
    const float balance = 1.0f - farGain;
    return pan < 0 ? -balance : balance;
}

}  // namespace qav_volume
