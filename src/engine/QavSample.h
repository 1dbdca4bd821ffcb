#pragma once
#include <cstdint>

#include "engine/QavError.h"
#include "engine/QavSound.h"
#include "platform/Audio.h"

// One sound effect, held whole in a buffer voice of the sound device, made from a WAVE file (8 or 16-bit
// PCM, mono or stereo). Positions are byte offsets in the file's own data format.
class QAV_SAMPLE {
public:
    QAV_SAMPLE() = default;
    ~QAV_SAMPLE();
    QAV_SAMPLE(const QAV_SAMPLE&) = delete;
    QAV_SAMPLE& operator=(const QAV_SAMPLE&) = delete;

    // 0, QAV_ERR_AUDIO_NOT_OPEN (no open device), QAV_ERR_MEMORY (no reader), QAV_ERR_WAVE (not a readable
    // WAVE file) or QAV_ERR_SOUND_BUFFER (a format the mixer cannot play, no data, or the data not read).
    // A sample that held a buffer releases it first; on failure the sample holds none, and the file is
    // closed in every case.
    QavErrorCode Load(const char* fileName, QAV_SOUND* device);
    // loop 1 plays looping, any other value once. Starts where the play cursor stands; a sample that has
    // played to its end starts from its beginning.
    QavErrorCode Play(uint8_t loop);
    // Plays looping and stops after milliseconds.
    QavErrorCode PlayFor(uint32_t milliseconds);
    // Stops and keeps the position.
    QavErrorCode Stop();
    // QAV_ERR_PLAYING while the buffer plays, 0 when it does not.
    QavErrorCode IsPlaying();
    // v from 0 (silent) to 1 (full), on the engine's volume curve.
    QavErrorCode SetVolume(float v);
    QavErrorCode SetFrequency(uint32_t hertz);  // clamped to 100..100,000
    QavErrorCode GetFrequency(uint32_t& hertz);
    QavErrorCode SetPan(int32_t pan);  // -10,000 left to 10,000 right, hundredths of a decibel
    QavErrorCode GetPan(int32_t& pan);
    QavErrorCode SetPosition(int32_t byteOffset);  // negative gives 0; past the data is refused
    QavErrorCode GetPosition(uint32_t& playCursor);
    // Stops and releases the buffer; the loaded mark stays.
    void Release();

    bool HasBuffer() const { return voice_ != 0; }
    bool IsLoaded() const { return loaded_; }
    // What was asked last: 1 after a successful Play or PlayFor, 0 after Stop.
    bool PlayingFlag() const { return playing_; }

private:
    static void OnPlayTimer(void* self);
    void StopTimed();
    void KillTimer();

    platform::audio::VoiceId voice_ = 0;
    size_t frames_ = 0;
    uint32_t blockAlign_ = 0;
    uint32_t frequency_ = 0;
    int32_t pan_ = 0;
    uint32_t timerId_ = 0;
    bool loaded_ = false;
    bool playing_ = false;
};
