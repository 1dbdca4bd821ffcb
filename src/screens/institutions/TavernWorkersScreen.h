#pragma once
#include <cstdint>

#include "engine/QavSlider.h"

// State 28: hiring workers for the house's enterprises in its current city. The arrows step through the
// enterprises there, the slider picks how many of the free places to fill, the action hires them at
// WorkerPrice each; OK goes back to the tavern. Without an enterprise there the page says so.
extern QAV_SLIDER WorkersSlider;  // the workers to hire, 0 up to the shown enterprise's free places

uint32_t TavernWorkersScreen_Run();
void TavernWorkersScreen_Init();
void TavernWorkersScreen_Update();
void TavernWorkersScreen_Draw();
