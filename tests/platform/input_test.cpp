#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Input.h"

namespace {
using namespace platform::input;

Event Mouse(EventType type, int x, int y, MouseButton button = kLeft) {
    Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
};

TEST_F(InputTest, ScriptedClickArrivesAsPressThenReleaseAtItsPosition) {
    Push(Mouse(EventType::MouseButtonDown, 512, 700));
    Push(Mouse(EventType::MouseButtonUp, 512, 700));
    Pump();  // headless: adds nothing

    Event e;
    ASSERT_TRUE(Poll(e));
    EXPECT_EQ(e.type, EventType::MouseButtonDown);
    EXPECT_EQ(e.button, kLeft);
    EXPECT_EQ(Current().mouseX, 512);
    EXPECT_EQ(Current().mouseY, 700);
    EXPECT_TRUE(Current().leftDown);

    ASSERT_TRUE(Poll(e));
    EXPECT_EQ(e.type, EventType::MouseButtonUp);
    EXPECT_EQ(e.x, 512);
    EXPECT_EQ(e.y, 700);
    EXPECT_FALSE(Current().leftDown);
    EXPECT_FALSE(Poll(e));
}

TEST_F(InputTest, StateFollowsOnlyWhatPollHandedOut) {
    Push(Mouse(EventType::MouseButtonDown, 1, 2, kRight));
    Event key;
    key.type = EventType::KeyDown;
    key.scanCode = 0x01;
    Push(key);
    EXPECT_FALSE(Current().rightDown);  // nothing polled yet

    Event e;
    ASSERT_TRUE(Poll(e));
    EXPECT_TRUE(Current().rightDown);
    EXPECT_FALSE(Current().keys[0x01]);
    ASSERT_TRUE(Poll(e));
    EXPECT_TRUE(Current().keys[0x01]);

    Reset();
    EXPECT_FALSE(Current().keys[0x01]);
    EXPECT_FALSE(Current().rightDown);
    EXPECT_FALSE(Poll(e));
}
// Without a window a wait cannot end early: it sleeps its whole time on the clock, so the headless main loop
// keeps its steps of the fake clock.
TEST_F(InputTest, HeadlessWaitSleepsItsWholeTimeOnTheClock) {
    EXPECT_FALSE(WaitEndsOnEvent());
    platform::clock::UseFake(5000);
    Push(Mouse(EventType::MouseMotion, 3, 4));
    Wait(7);
    EXPECT_EQ(platform::clock::NowMs(), 5007u);
    platform::clock::UseReal();
    Event e;
    EXPECT_TRUE(Poll(e));  // the queue is left as it was
}

}  // namespace
