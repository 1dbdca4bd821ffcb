#pragma once
#include <cstdint>

// Multimedia-timer service. Callbacks never run on another thread: the main loop calls RunDue() on every
// pass and due callbacks run there, in order of their due time. A callback may kill its own timer.
namespace platform::timers {

using Callback = void (*)(void* user);

// Returns a timer id (never 0), or 0 when the delay is 0.
uint32_t Start(uint32_t delayMs, bool periodic, Callback callback, void* user);
// True when the id named a live timer.
bool Kill(uint32_t id);
void RunDue();
// Milliseconds until the next timer is due (0 when one is due now); UINT32_MAX when none runs.
uint32_t MsUntilNextDue();
// Kills every timer (engine shut-down and test isolation).
void KillAll();

}  // namespace platform::timers
