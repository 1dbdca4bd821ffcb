/*
 * Plays one MIDI file through handles of the platform's MIDI device, where 0 means none is held.
 * Open builds the performance, its port, the loader and the segment in that order. Play, Stop and
 * SetVolume test the segment first, and Close gives the handles back.
 */
#include "engine/QavMidi.h"

#include "engine/QavVolume.h"

namespace {
constexpr uint32_t kRepeats = 5;
}

QavErrorCode QAV_MIDI::Open(const char* fileName, QAV_SOUND* device) {
    Close();
    platform::midi::Device& midi = platform::midi::Current();
    performance_ = midi.CreatePerformance();
    if (performance_ == 0) return QAV_ERR_DEVICE;
    // A failure from here on returns with the handles made so far still held; the next Close, Open
    // or the destructor releases them.
    if (!midi.InitPerformance(performance_, device != nullptr && device->IsOpen())) return QAV_ERR_DEVICE;
    if (!midi.AddDefaultPort(performance_)) return QAV_ERR_DEVICE;
    loader_ = midi.CreateLoader();
    if (loader_ == 0) return QAV_ERR_DEVICE;
    segment_ = fileName != nullptr ? midi.LoadSegment(loader_, fileName) : 0;
    if (segment_ != 0) midi.SetStandardMidiFile(segment_, performance_);
    return QAV_OK;
}

void QAV_MIDI::Play(uint8_t) {
    if (segment_ == 0) return;
    platform::midi::Device& midi = platform::midi::Current();
    midi.Download(segment_, performance_);
    midi.SetRepeats(segment_, kRepeats);
    segmentState_ = midi.PlaySegment(performance_, segment_);
}

void QAV_MIDI::Stop() {
    if (segment_ != 0) platform::midi::Current().StopSegment(performance_, segment_);
}

void QAV_MIDI::SetVolume(float volume) {
    if (segment_ != 0) platform::midi::Current().SetMasterVolume(performance_, qav_volume::ToHundredthsDb(volume));
}

void QAV_MIDI::Close() {
    platform::midi::Device& midi = platform::midi::Current();
    // Released in the reverse of the order Open made them; zeroing each handle makes a second
    // Close harmless.
    for (platform::midi::Handle* held : {&segment_, &loader_, &performance_}) {
        if (*held != 0) midi.Release(*held);
        *held = 0;
    }
    segmentState_ = 0;
}
