/*
 * Wraps one platform timer: Start registers TimerProc with this object as its context, and
 * TimerProc passes the stored argument to the callback. A timerId_ of 0 means there is nothing to
 * kill.
 */
#include "engine/QavMmTimer.h"

#include "platform/Timers.h"

QAV_MMTIMER::~QAV_MMTIMER() {
    if (timerId_ != 0) platform::timers::Kill(timerId_);
}

bool QAV_MMTIMER::Start(uint32_t delayMs, uint32_t resolutionMs, uint32_t argument, Callback callback,
                        uint32_t flags) {
    delay_ = delayMs;
    resolution_ = resolutionMs;
    argument_ = argument;
    callback_ = callback;
    periodic_ = (flags & 1u) != 0;
    timerId_ = platform::timers::Start(delayMs, periodic_, &QAV_MMTIMER::TimerProc, this);
    return timerId_ != 0;
}

void QAV_MMTIMER::Stop() {
    if (timerId_ != 0) platform::timers::Kill(timerId_);
    timerId_ = 0;
}

void QAV_MMTIMER::TimerProc(void* self) {
    auto* timer = static_cast<QAV_MMTIMER*>(self);
    // A one-shot timer is gone after its single expiry.
    if (!timer->periodic_) timer->timerId_ = 0;
    // Both are copied out first because the callback may stop, restart or even destroy this timer.
    Callback callback = timer->callback_;
    uint32_t argument = timer->argument_;
    if (callback != nullptr) callback(argument);  // the object is not touched after the call
}
