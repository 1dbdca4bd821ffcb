#pragma once
#include "engine/QavError.h"
#include "engine/QavSound.h"
#include "platform/media/MidiDevice.h"

// Plays a Standard MIDI File through the MIDI device layer (platform/media/MidiDevice.h) on the output of
// the sound device. Nothing in the game creates one.
class QAV_MIDI {
public:
    QAV_MIDI() = default;
    ~QAV_MIDI() { Close(); }
    QAV_MIDI(const QAV_MIDI&) = delete;
    QAV_MIDI& operator=(const QAV_MIDI&) = delete;

    // 0, or QAV_ERR_DEVICE when the performance, its port or the loader cannot be made. A file that does
    // not load leaves the player without a segment: its other operations then do nothing.
    QavErrorCode Open(const char* fileName, QAV_SOUND* device);
    // The argument is not used. Plays the segment with five repeats.
    void Play(uint8_t unused);
    void Stop();
    // volume from 0 to 1 on the engine's volume curve, as the master volume.
    void SetVolume(float volume);
    void Close();

    bool HasSegment() const { return segment_ != 0; }

private:
    platform::midi::Handle performance_ = 0;
    platform::midi::Handle loader_ = 0;
    platform::midi::Handle segment_ = 0;
    platform::midi::Handle segmentState_ = 0;
};
