#include "platform/Audio.h"

#include <pthread.h>

#include <algorithm>
#include <mutex>

#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/SdlAudio.h"

namespace platform::audio {
namespace {

struct OutputState {
    std::mutex mutex;  // the device's audio thread mixes while the main thread changes voices
    Mixer mixer;
    bool open = false;
    Backend backend = Backend::Null;
    // Null backend: the clock at Open and the frames mixed since, so every call first plays what the
    // clock says has been played.
    uint32_t nullStartMs = 0;
    uint64_t nullFramesMixed = 0;
};

OutputState& State();

// A fork (SDL shows its message box on X from a child process) waits until no thread holds the lock, so
// that the child does not start with a lock whose holder it lacks: its exit handlers still stop the music.
void LockBeforeFork() { State().mutex.lock(); }
void UnlockAfterFork() { State().mutex.unlock(); }

// Made on first use and never destroyed: objects destroyed at the program's exit (music tracks, sounds),
// in whatever order that comes, still stop and destroy their voices, and a device still open may still
// pull a block.
OutputState& State() {
    static OutputState* const state = [] {
        pthread_atfork(LockBeforeFork, UnlockAfterFork, UnlockAfterFork);
        return new OutputState;
    }();
    return *state;
}

void CatchUp(OutputState& s) {
    if (!s.open || s.backend != Backend::Null) return;
    const uint64_t due = static_cast<uint64_t>(clock::NowMs() - s.nullStartMs) * kOutputRate / 1000;
    static int16_t discard[2 * 1024];
    while (s.nullFramesMixed < due) {
        const size_t frames = static_cast<size_t>(std::min<uint64_t>(due - s.nullFramesMixed, 1024));
        s.mixer.Mix(discard, frames);
        s.nullFramesMixed += frames;
    }
}

void DeviceFill(int16_t* out, size_t frames) { MixInto(out, frames); }

// Runs one mixer call under the lock after the null backend has caught up with the clock.
template <typename F>
auto Locked(F&& f) {
    OutputState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    CatchUp(s);
    return f(s);
}
}  // namespace

bool Open(Backend which) {
    OutputState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.open) return false;
        s.backend = which;
        s.nullStartMs = clock::NowMs();
        s.nullFramesMixed = 0;
    }
    // The device may pull before open is set: it mixes an empty mixer then.
    if (which == Backend::Device && !sdl::OpenDevice(DeviceFill)) return false;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.open = true;
    return true;
}

void Close() {
    if (!IsOpen()) return;
    OutputState& s = State();
    if (s.backend == Backend::Device) sdl::CloseDevice();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mixer.DestroyAll();
    s.open = false;
}

bool IsOpen() {
    OutputState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.open;
}

VoiceId CreateVoice(std::shared_ptr<const PcmBuffer> buffer) {
    return Locked([&](OutputState& s) { return s.open ? s.mixer.CreateVoice(std::move(buffer)) : VoiceId{0}; });
}

VoiceId CreateStream(int channels, int sampleRate, size_t capacityFrames) {
    return Locked([&](OutputState& s) {
        return s.open ? s.mixer.CreateStream(channels, sampleRate, capacityFrames) : VoiceId{0};
    });
}

void DestroyVoice(VoiceId voice) {
    Locked([&](OutputState& s) { return s.mixer.Destroy(voice); });
}

bool Play(VoiceId voice, bool loop) {
    return Locked([&](OutputState& s) { return s.mixer.Play(voice, loop); });
}
bool Stop(VoiceId voice) {
    return Locked([&](OutputState& s) { return s.mixer.Stop(voice); });
}
bool IsPlaying(VoiceId voice) {
    return Locked([&](OutputState& s) { return s.mixer.IsPlaying(voice); });
}
bool SetPosition(VoiceId voice, size_t frame) {
    return Locked([&](OutputState& s) { return s.mixer.SetPosition(voice, frame); });
}
size_t GetPosition(VoiceId voice) {
    return Locked([&](OutputState& s) { return s.mixer.GetPosition(voice); });
}
bool SetGain(VoiceId voice, float linearGain) {
    return Locked([&](OutputState& s) { return s.mixer.SetGain(voice, linearGain); });
}
bool SetPan(VoiceId voice, float pan) {
    return Locked([&](OutputState& s) { return s.mixer.SetPan(voice, pan); });
}
bool SetRate(VoiceId voice, int sampleRate) {
    return Locked([&](OutputState& s) { return s.mixer.SetRate(voice, sampleRate); });
}
size_t WriteStream(VoiceId voice, const int16_t* interleaved, size_t frames) {
    return Locked([&](OutputState& s) { return s.mixer.WriteStream(voice, interleaved, frames); });
}
size_t StreamQueued(VoiceId voice) {
    return Locked([&](OutputState& s) { return s.mixer.StreamQueued(voice); });
}

void MixInto(int16_t* out, size_t frames) {
    OutputState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mixer.Mix(out, frames);
}

}  // namespace platform::audio
