#pragma once
#include <cstdint>
#include <vector>

// The one game window and its picture. The game draws into its own 16-bit 5-6-5 buffers; Present shows one
// of them, scaled to the window (desktop full screen, else a resizable window; system cursor hidden). Both
// backends keep the last presented frame for tests and screenshots; the headless one opens no window.
namespace platform::video {

enum class Backend { Window, Headless };

// A gamma ramp as the display takes it: 256 entries per channel, 16-bit intensities.
struct GammaRamp {
    uint16_t red[256];
    uint16_t green[256];
    uint16_t blue[256];
};

bool Open(Backend backend, const char* title, int width, int height);
void Close();
bool IsOpen();
Backend CurrentBackend();
int Width();
int Height();

// Shows a picture of width x height pixels, rows pitchPixels apart; the gamma ramp (or none) is applied
// in software while presenting, the desktop's gamma is never touched.
bool Present(const uint16_t* pixels, int width, int height, int pitchPixels, const GammaRamp* gamma);

// The last presented frame as 5-6-5 pixels (before gamma), width() x height(); empty before the first.
const std::vector<uint16_t>& LastFrame();

}  // namespace platform::video
