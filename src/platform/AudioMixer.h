#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Audio.h"

// The mixer behind platform::audio: voices reading shared PCM buffers or stream rings, resampled to the
// output rate in 32.32 fixed point with linear interpolation, summed in 32 bits and saturated to 16.
// It knows nothing of devices or locks; Audio.cpp serialises every call.
namespace platform::audio {

class Mixer {
public:
    Mixer();
    ~Mixer();

    VoiceId CreateVoice(std::shared_ptr<const PcmBuffer> buffer);
    VoiceId CreateStream(int channels, int sampleRate, size_t capacityFrames);
    bool Destroy(VoiceId id);
    void DestroyAll();

    bool Play(VoiceId id, bool loop);
    bool Stop(VoiceId id);
    bool IsPlaying(VoiceId id) const;
    bool SetPosition(VoiceId id, size_t frame);
    size_t GetPosition(VoiceId id) const;
    bool SetGain(VoiceId id, float gain);
    bool SetPan(VoiceId id, float pan);
    bool SetRate(VoiceId id, int sampleRate);
    size_t WriteStream(VoiceId id, const int16_t* interleaved, size_t frames);
    size_t StreamQueued(VoiceId id) const;

    // Writes frames stereo frames to out: the sum of every playing voice.
    void Mix(int16_t* out, size_t frames);

private:
    struct Voice;
    Voice* Find(VoiceId id) const;
    void MixVoice(Voice& v, int32_t* acc, size_t frames);

    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<int32_t> accumulator_;
    VoiceId nextId_ = 1;
};

}  // namespace platform::audio
