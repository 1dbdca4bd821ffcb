/*
 * Turns the millisecond clock into a steady tick: SetRate stores the interval and start time, and
 * both polling calls go through Step, which books at most one tick per call.
 */
#include "engine/QavFrameTimer.h"

#include <limits>

#include "platform/Clock.h"

bool QAV_FRAMETIMER::SetRate(uint32_t framesPerSecond) {
    if (framesPerSecond == 0) {
        interval_ = 0;
        last_ = 0;
        return false;
    }
    interval_ = 1000u / framesPerSecond;
    last_ = platform::clock::NowMs();
    return true;
}

bool QAV_FRAMETIMER::Step(bool resync) {
    if (interval_ == 0) return false;
    const uint32_t now = platform::clock::NowMs();
    if (now - last_ < interval_) return false;
    last_ += interval_;
    // At interval 16 and last_ 100, a call at 150 books 116, finds 132 already past, and restarts
    // from 150.
    if (resync && last_ + interval_ < now) last_ = now;
    return true;
}

bool QAV_FRAMETIMER::Due() { return Step(true); }

bool QAV_FRAMETIMER::DueNoResync() { return Step(false); }

uint32_t QAV_FRAMETIMER::MsUntilDue() const {
    if (interval_ == 0) return std::numeric_limits<uint32_t>::max();
    const uint32_t elapsed = platform::clock::NowMs() - last_;
    return elapsed >= interval_ ? 0 : interval_ - elapsed;
}
