#pragma once
#include <cstdint>

// The calls the engine's CD-audio player makes: a CD drive addressed by tracks, and the system's mixers
// with their compact-disc source line. The system's backend drives the first CD-ROM drive through the
// kernel's audio-CD commands and has no mixer; tests install a fake device.
namespace platform::cdaudio {

struct MixerControl {
    uint32_t lineId = 0;
    char shortName[16] = {};
    int32_t minimum = 0;
    int32_t maximum = 0;
};

class Device {
public:
    virtual ~Device() = default;

    // A nonzero device id on success.
    virtual bool Open(uint32_t& deviceId) = 0;
    // Positions given as tracks (track, minute, second, frame).
    virtual bool SetTrackTimeFormat(uint32_t deviceId) = 0;
    virtual bool TrackCount(uint32_t deviceId, uint32_t& count) = 0;
    // Plays from the start of track from; with hasTo, up to the start of track to, else to the end of the disc.
    virtual bool Play(uint32_t deviceId, uint8_t from, bool hasTo, uint8_t to) = 0;
    virtual bool Stop(uint32_t deviceId) = 0;
    virtual bool Close(uint32_t deviceId) = 0;

    virtual uint32_t MixerCount() = 0;
    virtual bool MixerReadable(uint32_t mixer) = 0;
    // The compact-disc source line of the mixer and how many controls it has.
    virtual bool CompactDiscLine(uint32_t mixer, uint32_t& lineId, uint32_t& controlCount) = 0;
    virtual bool ControlById(uint32_t mixer, uint32_t controlId, MixerControl& control) = 0;
    // Reads the control's value for one channel.
    virtual bool ReadControlValue(uint32_t mixer, uint32_t controlId, uint32_t& value) = 0;
};

// The device in use: the system's, unless a test installed its own (nullptr restores the system's).
Device& Current();
void Install(Device* device);

}  // namespace platform::cdaudio
