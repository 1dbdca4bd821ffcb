#pragma once
#include <cstdint>

// State 57: after a new or loaded game the current house's side panel is composed into the panel picture
// and slides in from the screen edge, faster every fourth drawn frame; then the panel picture is loaded
// afresh and the town opens. It reads no input.
uint32_t PanelSlideInScreen_Run();
void PanelSlideInScreen_Init();
void PanelSlideInScreen_Draw();

// The slide: the panel's moving edge (its left edge on the right side, its width on the left side), the
// step per drawn frame, the frames drawn, and 1 while it runs.
struct PanelSlideRecord {
    int32_t position = 0;
    int32_t speed = 0;
    uint32_t frames = 0;
    uint8_t running = 0;
};
extern PanelSlideRecord PanelSlide;
