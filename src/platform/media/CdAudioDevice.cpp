/*
 * Drives an audio CD through the kernel's CD-ROM ioctls on one descriptor, and lets an installed
 * device take its place. Open fills the descriptor and the other drive calls check it through
 * Valid. TrackCount also stores the disc's last track, which Play uses as the end when no usable
 * end track is given.
 */
#include "platform/media/CdAudioDevice.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::cdaudio {
namespace {

// The first CD-ROM drive; one player at a time, so the device id is always 1.
class SystemDrive final : public Device {
public:
    bool Open(uint32_t& deviceId) override {
        // A second Open reuses the descriptor. O_NONBLOCK lets the drive be opened with no disc in
        // it.
        if (fd_ < 0) fd_ = ::open("/dev/cdrom", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return false;
        deviceId = 1;
        return true;
    }
    bool SetTrackTimeFormat(uint32_t deviceId) override { return Valid(deviceId); }
    bool TrackCount(uint32_t deviceId, uint32_t& count) override {
        cdrom_tochdr header{};
        if (!Valid(deviceId) || ::ioctl(fd_, CDROMREADTOCHDR, &header) != 0) return false;
        // Both ends count: tracks 1 to 12 give 12 - 1 + 1 = 12. A last track below the first gives
        // 0 instead of wrapping around.
        count = header.cdth_trk1 >= header.cdth_trk0 ? header.cdth_trk1 - header.cdth_trk0 + 1u : 0u;
        lastTrack_ = header.cdth_trk1;
        return true;
    }
    bool Play(uint32_t deviceId, uint8_t from, bool hasTo, uint8_t to) override {
        if (!Valid(deviceId)) return false;
        // The kernel's end track is inclusive: "up to the start of track to" ends with track to - 1.
        cdrom_ti range{from, 1, hasTo && to > from ? static_cast<uint8_t>(to - 1) : lastTrack_, 99};
        // With from 9 and lastTrack_ 8 the end would lie before the start; it is raised to 9, so
        // the range is one track.
        if (range.cdti_trk1 < from) range.cdti_trk1 = from;
        return ::ioctl(fd_, CDROMPLAYTRKIND, &range) == 0;
    }
    bool Stop(uint32_t deviceId) override { return Valid(deviceId) && ::ioctl(fd_, CDROMSTOP) == 0; }
    bool Close(uint32_t deviceId) override {
        if (!Valid(deviceId)) return false;
        const bool closed = ::close(fd_) == 0;
        // The descriptor is forgotten even when close reports an error, because Linux has released
        // it by then.
        fd_ = -1;
        return closed;
    }

    uint32_t MixerCount() override { return 0; }
    bool MixerReadable(uint32_t) override { return false; }
    bool CompactDiscLine(uint32_t, uint32_t&, uint32_t&) override { return false; }
    bool ControlById(uint32_t, uint32_t, MixerControl&) override { return false; }
    bool ReadControlValue(uint32_t, uint32_t, uint32_t&) override { return false; }

private:
    bool Valid(uint32_t deviceId) const { return fd_ >= 0 && deviceId == 1; }

    int fd_ = -1;
    uint8_t lastTrack_ = 99;
};

SystemDrive systemDrive;
Device* installed = nullptr;

}  // namespace

// The installed device is borrowed, so it must outlive its use here or be replaced through Install
// first.
Device& Current() { return installed != nullptr ? *installed : systemDrive; }
void Install(Device* device) { installed = device; }

}  // namespace platform::cdaudio
