#pragma once
#include <cstdint>

// The side panel's left edge on the screen, kept up to date by the panel's set-up and slide-in, and a
// panel x coordinate turned into a screen x coordinate.
extern int32_t PanelX;
int32_t PanelXAt(int32_t x);
