#pragma once
#include "engine/QavError.h"
#include "platform/Audio.h"

// The one sound device: the platform's audio output at 44,100 Hz, 16 bits, stereo, into which every
// sample, stream and player mixes. The game opens it once at engine start.
class QAV_SOUND {
public:
    QAV_SOUND() = default;
    ~QAV_SOUND();
    QAV_SOUND(const QAV_SOUND&) = delete;
    QAV_SOUND& operator=(const QAV_SOUND&) = delete;

    // Opens the output on the real device or on the null device (headless runs); 0 or QAV_ERR_DEVICE.
    QavErrorCode Open(platform::audio::Backend backend);
    // Takes over the output opened before (by the start-up check), which Close then closes: the output is
    // not closed and opened again. 0, or QAV_ERR_DEVICE when no output is open.
    QavErrorCode Adopt();
    // Closes the output when this device opened it.
    void Close();
    bool IsOpen() const { return open_ && platform::audio::IsOpen(); }

private:
    bool open_ = false;
};
