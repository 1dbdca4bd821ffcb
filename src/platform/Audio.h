#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One audio output (44.1 kHz, 16-bit stereo) fed by our own mixer. Voices play shared PCM buffers (sound
// effects) or streams that the main thread keeps filled (music, the streamed wave buffer); any number play
// at once, so two music tracks can crossfade. The null backend opens no device but still advances every
// voice's position with the clock (platform/Clock.h), so headless runs behave like real ones.
namespace platform::audio {

enum class Backend { Device, Null };

constexpr int kOutputRate = 44100;

// Interleaved 16-bit samples, 1 or 2 channels, at any rate.
struct PcmBuffer {
    int channels = 2;
    int sampleRate = kOutputRate;
    std::vector<int16_t> samples;
    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

using VoiceId = uint32_t;  // 0 = none

bool Open(Backend backend);
void Close();
bool IsOpen();

// Voices exist while the output is open; Close destroys them. Creation gives 0 when the output is closed or
// the format is not 1 or 2 channels at 1..1,000,000 Hz.
VoiceId CreateVoice(std::shared_ptr<const PcmBuffer> buffer);
// A stream voice holds a ring of capacityFrames frames that WriteStream fills.
VoiceId CreateStream(int channels, int sampleRate, size_t capacityFrames);
void DestroyVoice(VoiceId voice);

// Play from the current position; a looping buffer voice wraps at its end, a plain one stops there and its
// position goes back to 0. A stream plays what is queued and is silent (still playing) while it runs dry.
bool Play(VoiceId voice, bool loop);
// Stops and keeps the position.
bool Stop(VoiceId voice);
bool IsPlaying(VoiceId voice);
// Position in frames of the voice's own rate (buffer voices: offset in the buffer; streams: frames played).
// SetPosition takes buffer voices only, at most the buffer's frame count.
bool SetPosition(VoiceId voice, size_t frame);
size_t GetPosition(VoiceId voice);
bool SetGain(VoiceId voice, float linearGain);  // 0 = silent, 1 = unchanged (clamped to 0..16)
// -1 left .. 0 centre .. 1 right (clamped): the far channel is attenuated linearly, the near one kept.
bool SetPan(VoiceId voice, float pan);
bool SetRate(VoiceId voice, int sampleRate);  // playback frequency, 1..1,000,000 Hz

// Streams: appends up to frames frames, returns how many fit; Queued() is what has not been played yet.
size_t WriteStream(VoiceId voice, const int16_t* interleaved, size_t frames);
size_t StreamQueued(VoiceId voice);

// Writes the next frames of the mix to out (interleaved stereo, saturated); the device callback and tests
// call it.
void MixInto(int16_t* out, size_t frames);

}  // namespace platform::audio
