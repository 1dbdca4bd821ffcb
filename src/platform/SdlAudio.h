#pragma once
#include <cstddef>
#include <cstdint>

// The SDL audio device behind the Device backend: 44.1 kHz, signed 16-bit stereo, pulled by SDL's audio
// thread, which calls fill for every block it needs.
namespace platform::audio::sdl {

using FillFunction = void (*)(int16_t* out, size_t frames);

bool OpenDevice(FillFunction fill);
void CloseDevice();

}  // namespace platform::audio::sdl
