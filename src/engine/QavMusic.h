#pragma once
#include <cstdint>
#include <vector>

#include "engine/QavError.h"
#include "platform/Audio.h"
#include "platform/media/AudioDecoder.h"

// One compressed music file (MP3) played through a stream voice of the mixer: opened once, then played,
// stopped where it stands, restarted from the beginning, asked for its position and given a volume. Each
// track has its own voice, so two can sound at once for a crossfade. While a track plays, a main-thread
// timer decodes ahead into its voice. A track never loops by itself: once its file has played out it stays
// silent and still counts as playing until it is restarted or stopped.
class QAV_MUSIC {
public:
    static constexpr size_t kQueueFrames = platform::audio::kOutputRate;  // one second decoded ahead
    static constexpr uint32_t kRefillMs = 100;
    static constexpr int64_t kUnitsPerSecond = 10'000'000;  // positions count 100-ns units

    QAV_MUSIC() = default;
    ~QAV_MUSIC();
    QAV_MUSIC(const QAV_MUSIC&) = delete;
    QAV_MUSIC& operator=(const QAV_MUSIC&) = delete;

    // 0; QAV_ERR_FILE for a null name; QAV_ERR_DEVICE when the file does not decode or the mixer is closed.
    QavErrorCode Open(const char* fileName);
    // The loop flag is not used. QAV_ERR_AUDIO_NOT_OPEN, QAV_ERR_PLAYING when already playing, else 0.
    QavErrorCode Play(uint8_t loop);
    // From the beginning, playing or not.
    QavErrorCode Restart();
    // The position in 100-ns units; 0 when not open or not playing.
    int64_t GetPosition() const;
    // Stops where the track stands.
    QavErrorCode Stop();
    // volume from 0 (silent) to 1 (full), on the engine's volume curve.
    QavErrorCode SetVolume(float volume);
    // Stops and releases the decoder and the voice; the open flag stays as it was.
    void Close();

    bool IsOpen() const { return open_ != 0; }
    bool IsPlaying() const { return playing_ != 0; }
    // The attenuation last set, in hundredths of a decibel.
    int32_t Volume() const { return volume_; }

private:
    static void OnRefillTimer(void* self);
    void Refill();
    void StartVoice();
    void StopVoice();

    uint8_t open_ = 0;
    uint8_t playing_ = 0;
    int32_t volume_ = 0;
    platform::media::AudioDecoder decoder_;
    platform::audio::VoiceId voice_ = 0;
    uint32_t refillTimer_ = 0;
    std::vector<int16_t> pending_;  // decoded and not yet queued
    size_t pendingFrame_ = 0;
};
