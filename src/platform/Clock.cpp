/*
 * Serves milliseconds either from the steady clock or from a settable counter, with one atomic
 * flag choosing the source for both reading and sleeping.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform::clock {
namespace {
std::atomic<bool> fakeActive{false};
std::atomic<uint32_t> fakeNow{0};

uint32_t RealNowMs() {
    using namespace std::chrono;
    // Set on the first call, so real time counts from there.
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}
}  // namespace

uint32_t NowMs() { return fakeActive ? fakeNow.load() : RealNowMs(); }

void UseFake(uint32_t startMs) {
    // Stored before the flag, so no reader meets the old fake time.
    fakeNow = startMs;
    fakeActive = true;
}

void AdvanceFake(uint32_t ms) { fakeNow += ms; }

void UseReal() { fakeActive = false; }

void SleepMs(uint32_t ms) {
    if (fakeActive)
        AdvanceFake(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform::clock
