#pragma once
#include <cstdint>

// The main loop. Each pass takes one waiting event and handles it (the window procedure), or, when none
// waits and the game runs, runs one state step. Before a step a finished loader run is applied. While no
// frame timer is due the loop sleeps until the next due time.

// Runs the Run routine of CurrentState once (an empty slot leaves the state as it is). A step from a
// repaint stores the routine's result whatever it is; an idle step only a nonzero one.
void RunStateStep(bool fromPaint);
enum class PassResult { Event, Idle, Quit };
// One pass: an event handled, an idle pass (a state step when the game runs), or the request to quit.
PassResult RunMainLoopPass();
// Passes until quit; after an idle pass with nothing due it sleeps.
void RunMainLoop();
// How long the loop may sleep now: until the next frame timer or multimedia timer is due. Headless at most
// 10 ms, so that pushed input stays fresh; a window's wait ends at its next event and may last up to 100 ms.
uint32_t MainLoopSleepMs();
