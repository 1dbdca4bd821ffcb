#include "platform/media/MidiDevice.h"

namespace platform::midi {
namespace {

// Without a synthesiser no performance is made; the player stops at that step, so the other calls are
// never reached with a live object.
class NoSynthesiser final : public Device {
public:
    Handle CreatePerformance() override { return 0; }
    bool InitPerformance(Handle, bool) override { return false; }
    bool AddDefaultPort(Handle) override { return false; }
    Handle CreateLoader() override { return 0; }
    Handle LoadSegment(Handle, const char*) override { return 0; }
    void SetStandardMidiFile(Handle, Handle) override {}
    void Download(Handle, Handle) override {}
    void SetRepeats(Handle, uint32_t) override {}
    Handle PlaySegment(Handle, Handle) override { return 0; }
    void StopSegment(Handle, Handle) override {}
    void SetMasterVolume(Handle, int32_t) override {}
    void Release(Handle) override {}
};

NoSynthesiser noSynthesiser;
Device* installed = nullptr;

}  // namespace

Device& Current() { return installed != nullptr ? *installed : noSynthesiser; }
void Install(Device* device) { installed = device; }

}  // namespace platform::midi
