#pragma once
#include <cstdint>

#include "engine/QavError.h"

// Plays tracks of an audio CD through the CD-audio device layer (platform/media/CdAudioDevice.h) and looks
// up the mixer's "CD Volume" control. Nothing in the game creates one.
class QAV_CDAUDIO {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // The argument is not used.
    QavErrorCode Open(uint32_t unused = 0);
    // The track is compared whole with the track count; the play positions take its low byte.
    QavErrorCode PlayTrack(int32_t track);
    QavErrorCode Stop();
    QavErrorCode Close();

    uint32_t DeviceId() const { return deviceId_; }
    uint32_t MixerLineId() const { return mixerLineId_; }
    uint32_t CurrentTrack() const { return currentTrack_; }
    uint32_t TrackCount() const { return trackCount_; }

private:
    // False when the control found has an empty range.
    bool FindCdVolume();

    uint32_t deviceId_ = 0;  // 0 not opened; kNone after Close
    uint32_t mixerLineId_ = 0;  // kNone when the system has no mixer
    uint32_t currentTrack_ = 0;  // kNone when none plays
    uint32_t trackCount_ = 0;  // read from the disc by Open
};
