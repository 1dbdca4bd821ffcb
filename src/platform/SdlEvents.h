#pragma once
#include <cstdint>

// Moves SDL's pending events into the input queue, translated (window backend only).
namespace platform::input::sdl {

void PumpEvents();
// Sleeps until SDL has an event or maxMs have passed (SDL reads the window's events as it waits); an event
// that arrived goes into the queue.
void WaitForEvent(uint32_t maxMs);
// Moves the events SDL already holds into the queue without reading the window's connection again.
void TakeQueued();

}  // namespace platform::input::sdl
