/*
 * Opens one SDL output device and lets its callback pull stereo 16-bit samples from the caller's
 * fill function. The audio subsystem is started with the device and released on a failed open or
 * on close.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>

#include "platform/Audio.h"

namespace platform::audio::sdl {
namespace {
SDL_AudioDeviceID device = 0;
FillFunction fillFunction = nullptr;

void Callback(void*, Uint8* stream, int bytes) {
    // A stereo frame is 4 bytes, so 4096 bytes ask for 1024 frames.
    fillFunction(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
}
}  // namespace

bool OpenDevice(FillFunction fill) {
    if (device != 0 || fill == nullptr) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    fillFunction = fill;
    // No changes allowed: SDL converts to whatever the hardware takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void CloseDevice() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
}

}  // namespace platform::audio::sdl
