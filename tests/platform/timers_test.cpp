/*
 * Drives timers from a fake clock, so that the times at which callbacks fire can be compared
 * exactly. Each started timer gets Record as its callback and a Recorder to write into; RunFor
 * then advances the clock and calls RunDue, which runs the due callbacks on the calling thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/Timers.h"

namespace {
// The timer holds a plain pointer to its Recorder, a local of the test. It is gone before TearDown
// kills the timers, so RunDue must not be called in between.
struct Recorder {
    std::vector<uint32_t> firedAt;
    std::thread::id thread;
    // Number of firings after which the callback kills its own timer; 0 lets it run on.
    uint32_t killAfter = 0;
    uint32_t id = 0;
};

void Record(void* user) {
    auto* r = static_cast<Recorder*>(user);
    r->firedAt.push_back(platform::clock::NowMs());
    r->thread = std::this_thread::get_id();
    if (r->killAfter != 0 && r->firedAt.size() == r->killAfter) platform::timers::Kill(r->id);
}

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override { platform::clock::UseFake(1000); }
    void TearDown() override {
        platform::timers::KillAll();
        platform::clock::UseReal();
    }
    // Advances the fake clock one millisecond at a time, polling like the main loop does.
    void RunFor(uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            platform::clock::AdvanceFake(1);
            platform::timers::RunDue();
        }
    }
};

TEST_F(TimersTest, PeriodicCallbackRunsOnPollingThreadAtItsTimes) {
    Recorder r;
    r.id = platform::timers::Start(220, true, Record, &r);
    ASSERT_NE(r.id, 0u);
    RunFor(700);
    // Started at 1000, so 1000 + 220 and then every 220; the next would be 1880, after the run
    // ends at 1700.
    EXPECT_EQ(r.firedAt, (std::vector<uint32_t>{1220, 1440, 1660}));
    EXPECT_EQ(r.thread, std::this_thread::get_id());
}

TEST_F(TimersTest, CallbackMayKillItsOwnTimer) {
    Recorder r;
    r.killAfter = 2;
    r.id = platform::timers::Start(60, true, Record, &r);
    RunFor(500);
    EXPECT_EQ(r.firedAt.size(), 2u);
    EXPECT_FALSE(platform::timers::Kill(r.id));
}

TEST_F(TimersTest, OneShotFiresOnceAndLateLoopRestartsGrid) {
    Recorder once;
    platform::timers::Start(100, false, Record, &once);
    Recorder periodic;
    platform::timers::Start(10, true, Record, &periodic);
    platform::clock::AdvanceFake(150);  // the loop was busy for 150 ms
    platform::timers::RunDue();
    RunFor(10);
    EXPECT_EQ(once.firedAt, (std::vector<uint32_t>{1150}));
    // The late poll at 1150 fires once, not 15 times for the missed periods, and the next time
    // counts from there: 1160, then 1170, which is 10 ms away at the end.
    EXPECT_EQ(periodic.firedAt, (std::vector<uint32_t>{1150, 1160}));
    EXPECT_EQ(platform::timers::MsUntilNextDue(), 10u);
}

// An id of 0 means that no timer was started.
TEST_F(TimersTest, ZeroDelayIsRefused) { EXPECT_EQ(platform::timers::Start(0, true, Record, nullptr), 0u); }
}  // namespace
