#pragma once
#include <cstdint>

// The SDL side of the window backend (Video.cpp keeps the state shared by both backends).
namespace platform::video::sdl {

bool OpenWindow(const char* title, int width, int height);
void CloseWindow();
// Shows a frame of the size the window was opened with (XRGB pixels, rows width apart), scaled.
bool ShowFrame(const uint32_t* xrgb, int width);

}  // namespace platform::video::sdl
