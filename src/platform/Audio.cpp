#include "platform/Audio.h"

#include <algorithm>
#include <mutex>

#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/SdlAudio.h"

namespace platform::audio {
namespace {
std::mutex mutex;  // the device's audio thread mixes while the main thread changes voices
Mixer mixer;
bool open = false;
Backend backend = Backend::Null;

// Null backend: the clock at Open and the frames mixed since, so every call first plays what the clock
// says has been played.
uint32_t nullStartMs = 0;
uint64_t nullFramesMixed = 0;

void CatchUp() {
    if (!open || backend != Backend::Null) return;
    const uint64_t due = static_cast<uint64_t>(clock::NowMs() - nullStartMs) * kOutputRate / 1000;
    static int16_t discard[2 * 1024];
    while (nullFramesMixed < due) {
        const size_t frames = static_cast<size_t>(std::min<uint64_t>(due - nullFramesMixed, 1024));
        mixer.Mix(discard, frames);
        nullFramesMixed += frames;
    }
}

void DeviceFill(int16_t* out, size_t frames) {
    std::lock_guard<std::mutex> lock(mutex);
    mixer.Mix(out, frames);
}

// Runs one mixer call under the lock after the null backend has caught up with the clock.
template <typename F>
auto Locked(F&& f) {
    std::lock_guard<std::mutex> lock(mutex);
    CatchUp();
    return f();
}
}  // namespace

bool Open(Backend which) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (open) return false;
        backend = which;
        nullStartMs = clock::NowMs();
        nullFramesMixed = 0;
    }
    // The device may pull before open is set: it mixes an empty mixer then.
    if (which == Backend::Device && !sdl::OpenDevice(DeviceFill)) return false;
    std::lock_guard<std::mutex> lock(mutex);
    open = true;
    return true;
}

void Close() {
    if (!IsOpen()) return;
    if (backend == Backend::Device) sdl::CloseDevice();
    std::lock_guard<std::mutex> lock(mutex);
    mixer.DestroyAll();
    open = false;
}

bool IsOpen() {
    std::lock_guard<std::mutex> lock(mutex);
    return open;
}

VoiceId CreateVoice(std::shared_ptr<const PcmBuffer> buffer) {
    return Locked([&] { return open ? mixer.CreateVoice(std::move(buffer)) : VoiceId{0}; });
}

VoiceId CreateStream(int channels, int sampleRate, size_t capacityFrames) {
    return Locked(
        [&] { return open ? mixer.CreateStream(channels, sampleRate, capacityFrames) : VoiceId{0}; });
}

void DestroyVoice(VoiceId voice) {
    Locked([&] { return mixer.Destroy(voice); });
}

bool Play(VoiceId voice, bool loop) {
    return Locked([&] { return mixer.Play(voice, loop); });
}
bool Stop(VoiceId voice) {
    return Locked([&] { return mixer.Stop(voice); });
}
bool IsPlaying(VoiceId voice) {
    return Locked([&] { return mixer.IsPlaying(voice); });
}
bool SetPosition(VoiceId voice, size_t frame) {
    return Locked([&] { return mixer.SetPosition(voice, frame); });
}
size_t GetPosition(VoiceId voice) {
    return Locked([&] { return mixer.GetPosition(voice); });
}
bool SetGain(VoiceId voice, float linearGain) {
    return Locked([&] { return mixer.SetGain(voice, linearGain); });
}
bool SetPan(VoiceId voice, float pan) {
    return Locked([&] { return mixer.SetPan(voice, pan); });
}
bool SetRate(VoiceId voice, int sampleRate) {
    return Locked([&] { return mixer.SetRate(voice, sampleRate); });
}
size_t WriteStream(VoiceId voice, const int16_t* interleaved, size_t frames) {
    return Locked([&] { return mixer.WriteStream(voice, interleaved, frames); });
}
size_t StreamQueued(VoiceId voice) {
    return Locked([&] { return mixer.StreamQueued(voice); });
}

void MixInto(int16_t* out, size_t frames) {
    std::lock_guard<std::mutex> lock(mutex);
    mixer.Mix(out, frames);
}

}  // namespace platform::audio
