#pragma once
#include <cstdint>

// The millisecond clock behind every timer of the game. Tests and the play-test driver switch it to a
// fake clock that only moves when they advance it.
namespace platform::clock {

uint32_t NowMs();

void UseFake(uint32_t startMs);
void AdvanceFake(uint32_t ms);
void UseReal();

// Sleeps the calling thread; on the fake clock it advances the clock instead.
void SleepMs(uint32_t ms);

}  // namespace platform::clock
