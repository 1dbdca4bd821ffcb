#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The one game window and its picture. The game draws into its own 16-bit 5-6-5 buffers; a present shows one
// of them, scaled to the window (desktop full screen, else a resizable window; system cursor hidden), and
// hands the display only the parts that changed. Both backends keep the presented frame for tests,
// screenshots and redrawing the window; the headless one opens no window.
namespace platform::video {

enum class Backend { Window, Headless };

// A gamma ramp as the display takes it: 256 entries per channel, 16-bit intensities.
struct GammaRamp {
    uint16_t red[256];
    uint16_t green[256];
    uint16_t blue[256];
};

// A rectangle of the picture.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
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
// The same for a picture of which only the given rectangles differ from the last presented frame (they are
// cut to the picture): only they are shown, and nothing when there is none. The first present after Open,
// and one whose gamma ramp differs from the last one, show the whole picture.
bool PresentChanged(const uint16_t* pixels, int width, int height, int pitchPixels, const GammaRamp* gamma,
                    const Rect* changed, size_t count);

// The last presented frame as 5-6-5 pixels (before gamma), width() x height(); empty before the first.
const std::vector<uint16_t>& LastFrame();
// What the last present showed: the rectangles of the picture it handed to the display (none when nothing).
const std::vector<Rect>& LastShownRects();
// Presents since Open: a caller keeping its own copy of the shown frame sees whether another one presented.
uint64_t PresentCount();

}  // namespace platform::video
