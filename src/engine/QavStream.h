#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/QavSound.h"
#include "engine/QavWaveFile.h"
#include "platform/Audio.h"

// Plays a WAVE file of any length (8 or 16-bit PCM, mono or stereo) through a stream voice that holds only
// 2000 ms of sound: the voice is filled from the file once, and a main-thread timer tops up what has been
// played every 250 ms, first with the rest of the file and then with silence, until the file's duration has
// passed since the start. Nothing in the game creates one.
class QAV_STREAM {
public:
    QAV_STREAM() = default;
    ~QAV_STREAM();
    QAV_STREAM(const QAV_STREAM&) = delete;
    QAV_STREAM& operator=(const QAV_STREAM&) = delete;

    // True when the stream is primed and ready to play.
    bool Open(const char* fileName, QAV_SOUND* device);
    // Starts, or starts again, from the beginning of the file.
    void Play();
    void Stop();
    void Close();

    bool IsPlaying() const { return playing_ != 0; }
    bool IsPrimed() const { return primed_ != 0; }
    uint32_t BufferSize() const { return bufferSize_; }
    uint32_t WriteCursor() const { return writeCursor_; }
    uint32_t Duration() const { return duration_; }
    // Bytes of the buffer already played and free for the next fill.
    uint32_t GetFreeBytes() const;
    // One refill, as the timer runs it: 1 when the duration was reached or the fill succeeded.
    int OnTimer();

private:
    static void TimerCallback(void* self);
    void Prime();
    int FillFromFile(uint32_t bytes);
    int FillSilence(uint32_t bytes);
    // Hands whole frames of the file's bytes to the voice as 16-bit samples.
    void Queue(const uint8_t* bytes, uint32_t count);

    platform::audio::VoiceId voice_ = 0;
    QAV_WAVEFILE* reader_ = nullptr;
    uint32_t refillTimer_ = 0;
    uint8_t primed_ = 0;
    uint8_t playing_ = 0;
    uint32_t startTime_ = 0;
    uint32_t elapsed_ = 0;
    std::atomic<uint32_t> busy_{0};
    uint32_t writeCursor_ = 0;
    uint32_t bufferLength_ = 2000;
    uint32_t bufferSize_ = 0;
    uint32_t refillPeriod_ = 250;
    uint32_t duration_ = 0;
    std::vector<uint8_t> bytes_;     // one part of a fill as read from the file
    std::vector<int16_t> samples_;  // the same as the voice takes it
};
