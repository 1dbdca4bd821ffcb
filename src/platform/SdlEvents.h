#pragma once
#include <cstdint>

// Moves SDL's pending events into the input queue, translated (window backend only).
namespace platform::input::sdl {

void PumpEvents();
// Sleeps until SDL has an event or maxMs have passed; an event that arrived goes into the queue.
void WaitForEvent(uint32_t maxMs);

}  // namespace platform::input::sdl
