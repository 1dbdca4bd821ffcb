#pragma once
#include <cstdint>

#include "shell/StateNumbers.h"

// The screen of each state: its Run routine, which returns the state that should be current afterwards.
// Slots of states without a screen stay empty; the main loop never calls an empty slot.
using StateRoutine = uint32_t (*)();

extern StateRoutine StateTable[STATE_COUNT];

// Fills the table with the screens the game has; the other slots are emptied.
void FillStateTable();
bool StateHasScreen(uint32_t state);
