#pragma once
#include <cstdint>

// The engine's volume and pan scales and their mapping onto the mixer. Effects, music and MIDI share one
// volume rule: a setting v from 0 to 1 becomes an attenuation in hundredths of a decibel,
// -trunc(10^(4 - 4v)), with -1 taken as 0 (so 0 gives -10000, 0.5 gives -100, 1 gives 0).
namespace qav_volume {

constexpr int32_t kSilent = -10000;  // hundredths of a decibel; the bottom of the scale is silence
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;

// v is clamped to 0..1 first.
int32_t ToHundredthsDb(float v);
// Linear gain of an attenuation: 10^(dB/20); kSilent and below give 0.
float HundredthsDbToGain(int32_t hundredthsDb);
// A pan in hundredths of a decibel (the far channel is attenuated by |pan|, clamped to +-10000) as the
// mixer's balance -1..1, whose far channel keeps 1 - |balance| of its level.
float PanToBalance(int32_t pan);

}  // namespace qav_volume
