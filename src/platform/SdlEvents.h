#pragma once

// Moves SDL's pending events into the input queue, translated (window backend only).
namespace platform::input::sdl {

void PumpEvents();

}  // namespace platform::input::sdl
