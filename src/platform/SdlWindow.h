#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/PixelConvert.h"
#include "platform/Video.h"

// The SDL side of the window backend (Video.cpp keeps the state shared by both backends). The picture is
// drawn into the window's own software surface, scaled to fit with its aspect kept (black bars around it),
// and only the parts of the window that changed are handed to the display.
namespace platform::video::sdl {

bool OpenWindow(const char* title, int width, int height);
void CloseWindow();
// Shows the changed rectangles of a frame of the size the window was opened with (rows width apart). When
// the window's surface is new (first frame, resize) the whole frame is drawn whatever the rectangles.
bool ShowRects(const uint16_t* frame, const PixelConverter& converter, const Rect* rects, size_t count);
// A window position in picture coordinates, clamped onto the picture's edge.
void WindowToPicture(int& x, int& y);
// The window's size changed: the next frame is drawn whole.
void WindowResized();
// The window was uncovered: what it shows is handed to the display again.
void WindowExposed();

}  // namespace platform::video::sdl
