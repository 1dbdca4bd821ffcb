#pragma once
#include <cstdint>

// The boot screen, the first state: shows the title picture while the loader thread loads the resident
// and title pictures, then sets up the world once and opens the main menu. It has its own first-call flag,
// takes no input and draws no cursor. A world set-up step that fails ends start-up with an "Error" box.
extern uint8_t BootNeedsInit;

uint32_t BootScreen_Run();
void BootScreen_Init();
void BootScreen_Draw();
