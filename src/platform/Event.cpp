/*
 * Passes a flag under a mutex from setter to waiter, so a Set before the Wait is kept, and
 * repeated Sets merge into one wake.
 */
#include "platform/Event.h"

#include <chrono>

namespace platform {

void AutoResetEvent::Set() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        set_ = true;
    }
    signal_.notify_one();
}

bool AutoResetEvent::Wait(uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto isSet = [this] { return set_; };
    if (timeoutMs == kInfinite)
        signal_.wait(lock, isSet);
    else if (!signal_.wait_for(lock, std::chrono::milliseconds(timeoutMs), isSet))
        return false;
    // Cleared under the lock, so one waiter consumes it.
    set_ = false;
    return true;
}

}  // namespace platform
