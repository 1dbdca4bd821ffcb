/*
 * Opens an audio CD device, plays or stops its tracks and looks for a mixer control named "CD
 * Volume". Open comes first, as it obtains the device id and track count that PlayTrack uses; the
 * current track is remembered so that a new one stops the old. All hardware access goes through
 * the current platform device.
 */
#include "engine/QavCdAudio.h"

#include <cstring>

#include "platform/media/CdAudioDevice.h"

namespace {
constexpr char kCdVolume[] = "CD Volume";
}

QavErrorCode QAV_CDAUDIO::Open(uint32_t) {
    platform::cdaudio::Device& device = platform::cdaudio::Current();
    uint32_t id = 0;
    if (!device.Open(id)) return QAV_ERR_DEVICE;
    deviceId_ = id;
    // Play is given track numbers as positions, so a device that refuses this format is closed
    // again.
    if (!device.SetTrackTimeFormat(deviceId_)) {
        Close();
        return QAV_ERR_DEVICE;
    }
    uint32_t count = 0;
    if (device.TrackCount(deviceId_, count)) trackCount_ = count;
    return FindCdVolume() ? QAV_OK : QAV_ERR_DEVICE;
}

// Looks through the mixers for the compact-disc line's "CD Volume" control and stops at the first one found.
bool QAV_CDAUDIO::FindCdVolume() {
    platform::cdaudio::Device& device = platform::cdaudio::Current();
    const uint32_t mixers = device.MixerCount();
    // A system without a mixer is no error; the CD can still play.
    if (mixers == 0) {
        mixerLineId_ = kNone;
        return true;
    }
    for (uint32_t mixer = 0; mixer < mixers; ++mixer) {
        uint32_t lineId = 0;
        uint32_t controls = 0;
        if (!device.MixerReadable(mixer) || !device.CompactDiscLine(mixer, lineId, controls) || controls == 0)
            continue;
        platform::cdaudio::MixerControl control;
        uint32_t controlId = 0;
        bool found = false;
        for (; device.ControlById(mixer, controlId, control); ++controlId) {
            // Ends the name inside its array so that strcmp cannot run past it.
            control.shortName[sizeof(control.shortName) - 1] = '\0';
            if (control.lineId == lineId && std::strcmp(control.shortName, kCdVolume) == 0) {
                found = true;
                break;
            }
        }
        if (!found) continue;
        uint32_t value = 0;
        device.ReadControlValue(mixer, controlId, value);
        mixerLineId_ = lineId;
        // The first match decides the result, and later mixers are not tried.
        return control.maximum != 0 && control.minimum < control.maximum;
    }
    return true;
}

QavErrorCode QAV_CDAUDIO::PlayTrack(int32_t track) {
    if (deviceId_ == 0) return QAV_ERR_CD_PLAY;
    if (currentTrack_ != kNone) Stop();
    const auto from = static_cast<uint8_t>(track);
    // With 12 tracks, track 5 plays from 5 to 6, while track 12 is not below the count and plays
    // without an end position. A negative number turns into a huge unsigned one and also gets no
    // end.
    const bool oneTrack = static_cast<uint32_t>(track) < trackCount_;
    const auto to = static_cast<uint8_t>(track + 1);
    if (!platform::cdaudio::Current().Play(deviceId_, from, oneTrack, oneTrack ? to : 0)) return QAV_ERR_CD_PLAY;
    currentTrack_ = static_cast<uint32_t>(track);
    return QAV_OK;
}

QavErrorCode QAV_CDAUDIO::Stop() {
    if (deviceId_ == 0) return QAV_ERR_DEVICE;
    if (currentTrack_ == kNone) return QAV_OK;
    if (!platform::cdaudio::Current().Stop(deviceId_)) return QAV_ERR_DEVICE;
    // Changed only after the device has stopped, so a failed stop can be tried again.
    currentTrack_ = kNone;
    return QAV_OK;
}

QavErrorCode QAV_CDAUDIO::Close() {
    if (deviceId_ == 0) return QAV_OK;
    if (currentTrack_ != kNone) Stop();
    const bool closed = platform::cdaudio::Current().Close(deviceId_);
    deviceId_ = kNone;
    return closed ? QAV_OK : QAV_ERR_DEVICE;
}
