/*
 * Checks the frame timer and the multimedia timer against a fake clock, so time passes only when a
 * test sets it. Frame timer tests move the clock and then ask whether a tick is due. Multimedia
 * timer tests move it and call RunDue, which runs the callback; the callback reports through
 * namespace variables, so fired and selfStopping must be set before Start.
 */
#include <gtest/gtest.h>

#include "engine/QavFrameTimer.h"
#include "engine/QavMmTimer.h"
#include "platform/Clock.h"
#include "platform/Timers.h"

class QavTimerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::clock::UseFake(0); }
    void TearDown() override {
        platform::timers::KillAll();
        platform::clock::UseReal();
    }
    static void At(uint32_t ms) { platform::clock::UseFake(ms); }
};

// The interval is 1000 / rate in whole milliseconds: 70 gives 14, and 1001 gives 0 but is still
// accepted, unlike rate 0.
TEST_F(QavTimerTest, RatesGiveTruncatedIntervals) {
    const struct {
        uint32_t rate, interval;
        bool result;
    } cases[] = {{60, 16, true}, {30, 33, true}, {70, 14, true}, {9, 111, true}, {1001, 0, true}, {0, 0, false}};
    for (const auto& c : cases) {
        QAV_FRAMETIMER timer;
        EXPECT_EQ(timer.SetRate(c.rate), c.result) << c.rate;
        EXPECT_EQ(timer.Interval(), c.interval) << c.rate;
        EXPECT_FALSE(timer.Due()) << "not due at the moment the rate is set";
    }
}

// A tick normally moves Last by one interval, to 16 and then 32, even when noticed late. At 100
// the lag is 68, more than two intervals, so Last jumps to 100 and the next tick comes at 116.
TEST_F(QavTimerTest, DueCatchesUpOnTheGridThenResyncs) {
    QAV_FRAMETIMER timer;
    timer.SetRate(60);  // interval 16, last 0
    const struct {
        uint32_t now;
        bool due;
        uint32_t last;
    } steps[] = {{10, false, 0}, {20, true, 16}, {33, true, 32}, {100, true, 100}, {110, false, 100}, {116, true, 116}};
    for (const auto& s : steps) {
        At(s.now);
        EXPECT_EQ(timer.Due(), s.due) << "at " << s.now;
        EXPECT_EQ(timer.Last(), s.last) << "at " << s.now;
    }
}

TEST_F(QavTimerTest, ExactlyTwoIntervalsLateGivesTwoTicks) {
    QAV_FRAMETIMER timer;
    timer.SetRate(60);
    At(32);
    EXPECT_TRUE(timer.Due());
    EXPECT_EQ(timer.Last(), 16u);
    EXPECT_TRUE(timer.Due());
    EXPECT_EQ(timer.Last(), 32u);
    EXPECT_FALSE(timer.Due());
}

TEST_F(QavTimerTest, NoResyncPaysEveryMissedTickAndRateAbove1000IsNeverDue) {
    QAV_FRAMETIMER timer;
    timer.SetRate(60);
    // Six ticks of 16 reach 96, and the 4 ms left are too few for a seventh.
    At(100);
    int ticks = 0;
    while (timer.DueNoResync()) ++ticks;
    EXPECT_EQ(ticks, 6);
    QAV_FRAMETIMER fast;
    EXPECT_TRUE(fast.SetRate(5000));
    At(100000);
    EXPECT_FALSE(fast.Due());
    EXPECT_FALSE(fast.IsActive());
}

namespace {
int fired = 0;
uint32_t lastArgument = 0;
QAV_MMTIMER* selfStopping = nullptr;
void CountAndStop(uint32_t argument) {
    ++fired;
    lastArgument = argument;
    if (fired == 3) selfStopping->Stop();
}
}  // namespace

TEST_F(QavTimerTest, MultimediaTimerRunsOnPollAndMayStopItself) {
    QAV_MMTIMER timer;
    timer.Stop();  // stop before start kills nothing
    fired = 0;
    selfStopping = &timer;
    ASSERT_TRUE(timer.Start(60, 1, 7, CountAndStop, 1));
    for (uint32_t t = 1; t <= 1000; ++t) {
        At(t);
        platform::timers::RunDue();
    }
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(lastArgument, 7u);
    EXPECT_FALSE(timer.IsRunning());
    timer.Stop();
}

TEST_F(QavTimerTest, OneShotTimerForgetsItsIdAfterExpiry) {
    QAV_MMTIMER timer;
    fired = 0;
    selfStopping = &timer;
    // One expiry leaves fired at 1, below the 3 at which the callback calls Stop, so the timer
    // must clear its running state itself.
    ASSERT_TRUE(timer.Start(100, 1, 1, CountAndStop, 0));
    At(500);
    platform::timers::RunDue();
    platform::timers::RunDue();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.IsRunning());
}
