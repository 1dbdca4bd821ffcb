#pragma once
#include <cstdint>

// A multimedia timer with a callback. The callback runs on the main thread when the main loop polls the
// platform timers (see platform/Timers.h), not on a timer thread, so it may touch game state freely.
class QAV_MMTIMER {
public:
    using Callback = void (*)(uint32_t argument);

    QAV_MMTIMER() = default;
    ~QAV_MMTIMER();
    QAV_MMTIMER(const QAV_MMTIMER&) = delete;
    QAV_MMTIMER& operator=(const QAV_MMTIMER&) = delete;

    // flags: 1 periodic, 0 one shot. Does not stop a timer this object already runs.
    bool Start(uint32_t delayMs, uint32_t resolutionMs, uint32_t argument, Callback callback, uint32_t flags);
    void Stop();
    bool IsRunning() const { return timerId_ != 0; }

private:
    static void TimerProc(void* self);

    uint32_t argument_ = 0;
    uint32_t delay_ = 0;
    uint32_t resolution_ = 0;
    uint32_t timerId_ = 0;
    Callback callback_ = nullptr;
    bool periodic_ = false;
};
