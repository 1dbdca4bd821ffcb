#pragma once
#include <cstdint>

// A once-per-interval gate over the millisecond clock. Ticks are booked on a grid; a caller more than one
// whole interval behind gets one tick and a fresh grid.
class QAV_FRAMETIMER {
public:
    bool SetRate(uint32_t framesPerSecond);
    bool Due();
    bool DueNoResync();
    bool IsActive() const { return interval_ != 0; }

    uint32_t Interval() const { return interval_; }
    uint32_t Last() const { return last_; }
    // Milliseconds until the next tick (0 when due now); UINT32_MAX when off. Lets the main loop sleep.
    uint32_t MsUntilDue() const;

private:
    bool Step(bool resync);

    uint32_t interval_ = 0;
    uint32_t last_ = 0;
};
