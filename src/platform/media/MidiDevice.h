#pragma once
#include <cstdint>

// The calls the engine's MIDI player makes: a performance (the synthesiser and its output port), a loader
// and the segments it loads from Standard MIDI Files. Objects are handles, 0 for none. This system has no
// MIDI synthesiser: its backend makes no performance, so the player reports "no device". Tests install a
// fake device.
namespace platform::midi {

using Handle = uint32_t;

class Device {
public:
    virtual ~Device() = default;

    virtual Handle CreatePerformance() = 0;
    // Binds the performance to the sound device's output (or its own when there is none).
    virtual bool InitPerformance(Handle performance, bool onSoundDevice) = 0;
    virtual bool AddDefaultPort(Handle performance) = 0;
    virtual Handle CreateLoader() = 0;
    // 0 when the file does not load.
    virtual Handle LoadSegment(Handle loader, const char* path) = 0;
    // Marks the segment as a Standard MIDI File for the performance.
    virtual void SetStandardMidiFile(Handle segment, Handle performance) = 0;
    // Downloads the segment's instruments to the performance.
    virtual void Download(Handle segment, Handle performance) = 0;
    virtual void SetRepeats(Handle segment, uint32_t repeats) = 0;
    // Returns the segment state of the play.
    virtual Handle PlaySegment(Handle performance, Handle segment) = 0;
    virtual void StopSegment(Handle performance, Handle segment) = 0;
    // Master volume in hundredths of a decibel.
    virtual void SetMasterVolume(Handle performance, int32_t volume) = 0;
    virtual void Release(Handle object) = 0;
};

// The device in use: the system's, unless a test installed its own (nullptr restores the system's).
Device& Current();
void Install(Device* device);

}  // namespace platform::midi
