#pragma once
#include <cstdint>

// True when the pointer lies strictly inside x1 < x < x2 and y1 < y < y2. The pointer is the mouse position
// plus the origin of the back buffer's destination rectangle.
bool MouseInRect(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
