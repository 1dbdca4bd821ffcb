/*
 * Keeps the presented picture and its bookkeeping for both backends, in shared state that is set
 * up by Open and released by Close. A present checks its input, settles which rectangles to
 * update, copies those into lastFrame and, with a window, has the SDL side draw from that copy.
 * The copy holds the full picture, so the window can be redrawn whole even when the caller names
 * only a small change.
 */
#include "platform/Video.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/PixelConvert.h"
#include "platform/SdlWindow.h"

namespace platform::video {
namespace {
bool open = false;
Backend backend = Backend::Headless;
int width = 0;
int height = 0;
uint64_t presents = 0;
std::vector<uint16_t> lastFrame;
std::vector<Rect> shown;
std::unique_ptr<PixelConverter> converter;  // window backend: 5-6-5 to the window's pixels, through the ramp

// When this returns false, out may have a zero or negative size and must not be used. In a picture
// 800 wide, x = 790 with width 30 is cut to width 10.
bool Cut(const Rect& r, Rect& out) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    // Added in 64 bits, as x + width may exceed an int before it is limited to the picture's edge.
    const int x1 = int(std::min<int64_t>(int64_t(r.x) + r.width, width));
    const int y1 = int(std::min<int64_t>(int64_t(r.y) + r.height, height));
    out = Rect{x0, y0, x1 - x0, y1 - y0};
    return x1 > x0 && y1 > y0;
}
}  // namespace

bool Open(Backend which, const char* title, int w, int h) {
    if (open || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    if (which == Backend::Window) {
        // Comes before the state is changed, so a window that fails to open leaves the module
        // closed.
        if (!sdl::OpenWindow(title != nullptr ? title : "", w, h)) return false;
        converter = std::make_unique<PixelConverter>();
    }
    backend = which;
    width = w;
    height = h;
    presents = 0;
    // An empty lastFrame is what makes the first PresentChanged show the whole picture.
    lastFrame.clear();
    shown.clear();
    open = true;
    return true;
}

void Close() {
    if (!open) return;
    if (backend == Backend::Window) sdl::CloseWindow();
    converter.reset();
    lastFrame = {};
    shown = {};
    width = height = 0;
    open = false;
}

bool IsOpen() { return open; }
Backend CurrentBackend() { return backend; }
int Width() { return width; }
int Height() { return height; }

bool Present(const uint16_t* pixels, int w, int h, int pitchPixels, const GammaRamp* gamma) {
    const Rect whole{0, 0, w, h};
    return PresentChanged(pixels, w, h, pitchPixels, gamma, &whole, 1);
}

bool PresentChanged(const uint16_t* pixels, int w, int h, int pitchPixels, const GammaRamp* gamma,
                    const Rect* changed, size_t count) {
    if (!open || pixels == nullptr || w != width || h != height || pitchPixels < w) return false;
    if (changed == nullptr) count = 0;
    // The backend test must come first: the headless backend has no converter to call.
    const bool rampChanged = backend == Backend::Window && converter->SetGamma(gamma);
    ++presents;
    shown.clear();
    // A new ramp also alters pixels outside the changed rectangles.
    if (lastFrame.empty() || rampChanged) {
        lastFrame.resize(size_t(w) * size_t(h));
        shown.push_back(Rect{0, 0, w, h});
    } else {
        Rect cut;
        for (size_t i = 0; i < count; ++i)
            if (Cut(changed[i], cut)) shown.push_back(cut);
    }
    // Source rows are pitchPixels apart, rows of the copy w apart. Pixels outside the rectangles
    // keep their values from earlier presents.
    for (const Rect& r : shown)
        for (int y = r.y; y < r.y + r.height; ++y)
            std::memcpy(lastFrame.data() + size_t(y) * size_t(w) + size_t(r.x),
                        pixels + size_t(y) * size_t(pitchPixels) + size_t(r.x), size_t(r.width) * 2);
    if (backend == Backend::Headless) return true;
    // Called even with no rectangles, since a resized window still needs its whole frame drawn.
    return sdl::ShowRects(lastFrame.data(), *converter, shown.data(), shown.size());
}

// Refers to the live buffer: the next present writes into it and Close empties it.
const std::vector<uint16_t>& LastFrame() { return lastFrame; }
const std::vector<Rect>& LastShownRects() { return shown; }
uint64_t PresentCount() { return presents; }

}  // namespace platform::video
