#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Timers.h"
#include "platform/Video.h"
#include "shell/MainLoop.h"
#include "shell/ScreenState.h"

namespace {

// How long the main loop sleeps: headless in the short steps the fake clock has always moved in, on a window
// (whose wait ends with its next event) until the next timer.
TEST(MainLoopSleep, HeadlessInShortStepsAndOnAWindowUntilTheNextTimer) {
    platform::clock::UseFake(1000);
    platform::timers::KillAll();
    UpdateTimer.SetRate(0);
    const struct {
        platform::video::Backend backend;
        uint32_t drawRate;
        uint32_t sleepMs;
    } cases[] = {
        {platform::video::Backend::Headless, 30, 10},
        {platform::video::Backend::Headless, 0, 10},
        {platform::video::Backend::Window, 30, 33},
        {platform::video::Backend::Window, 0, 100},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::video::Open(c.backend, "KARVEL", 64, 48));
        DrawTimer.SetRate(c.drawRate);
        EXPECT_EQ(MainLoopSleepMs(), c.sleepMs) << c.drawRate;
        platform::video::Close();
    }
    DrawTimer.SetRate(0);
    platform::clock::UseReal();
}

}  // namespace
