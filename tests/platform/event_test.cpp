#include <gtest/gtest.h>

#include <thread>

#include "platform/Event.h"

namespace {
using platform::AutoResetEvent;

TEST(AutoResetEventTest, SetBeforeWaitIsConsumedByOneWait) {
    AutoResetEvent event;
    EXPECT_FALSE(event.Wait(0));
    event.Set();
    event.Set();  // a second Set before the wake does not count twice
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.Wait(10));
}

TEST(AutoResetEventTest, WakesAWaiterOnAnotherThread) {
    AutoResetEvent request;
    AutoResetEvent reply;
    std::thread worker([&] {
        if (request.Wait()) reply.Set();
    });
    request.Set();
    EXPECT_TRUE(reply.Wait(120000));  // a limit for a worker that hangs, far above a busy machine's delay
    worker.join();
    EXPECT_FALSE(request.Wait(0));
}
}  // namespace
