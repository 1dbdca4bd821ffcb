/*
 * Hit test for screen rectangles; a pointer exactly on an edge misses, so integer bounds with x2
 * <= x1 + 1 never match.
 */
#include "shell/MouseInRect.h"

#include "engine/QavMouse.h"
#include "shell/GameImages.h"

bool MouseInRect(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
    const int32_t x = MouseState.MouseX + BackBuffer.destRect.left;
    const int32_t y = MouseState.MouseY + BackBuffer.destRect.top;
    return x1 < x && x < x2 && y1 < y && y < y2;
}
