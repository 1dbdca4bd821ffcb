#pragma once
#include <cstdint>
#include <span>

#include "shell/StateNumbers.h"

// The screen of each state: its Run routine, which returns the state that should be current afterwards.
// Slots of states without a screen stay empty; the main loop never calls an empty slot.
using StateRoutine = uint32_t (*)();

extern StateRoutine StateTable[STATE_COUNT];

// A screen that the program hands to the shell: the in-game screens live in a library above the shell.
struct StateRow {
    uint32_t state;
    StateRoutine run;
};

// The screens beyond the shell's own that FillStateTable enters; set by the program before start-up.
void SetProgramScreens(std::span<const StateRow> rows);
// Fills the table with the shell's screens and the program's; the other slots are emptied.
void FillStateTable();
bool StateHasScreen(uint32_t state);
