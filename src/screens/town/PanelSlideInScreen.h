#pragma once
#include <cstdint>

// State 57: after a new or loaded game the current house's side panel is composed into the panel picture
// and slides in from the screen edge; then the town opens. It reads no input.
uint32_t PanelSlideInScreen_Run();
bool PanelSlideInScreen_Init();
bool PanelSlideInScreen_Draw();
