#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

// An auto-reset event: Set wakes one waiter (or the next one to wait) and resets on that wake.
namespace platform {

class AutoResetEvent {
public:
    static constexpr uint32_t kInfinite = 0xFFFFFFFFu;

    void Set();
    // True when the event was set within the time (kInfinite waits for ever).
    bool Wait(uint32_t timeoutMs = kInfinite);

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    bool set_ = false;
};

}  // namespace platform
