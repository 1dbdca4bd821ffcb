#include "platform/Video.h"

#include <algorithm>
#include <cstddef>

#include "platform/PixelConvert.h"
#include "platform/SdlWindow.h"

namespace platform::video {
namespace {
bool open = false;
Backend backend = Backend::Headless;
int width = 0;
int height = 0;
std::vector<uint16_t> lastFrame;
std::vector<uint32_t> converted;  // window backend: the frame after gamma, as the window takes it
PixelConverter converter;
}  // namespace

bool Open(Backend which, const char* title, int w, int h) {
    if (open || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    if (which == Backend::Window) {
        if (!sdl::OpenWindow(title != nullptr ? title : "", w, h)) return false;
        converted.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    }
    backend = which;
    width = w;
    height = h;
    lastFrame.clear();
    open = true;
    return true;
}

void Close() {
    if (!open) return;
    if (backend == Backend::Window) sdl::CloseWindow();
    converted = {};
    lastFrame = {};
    width = height = 0;
    open = false;
}

bool IsOpen() { return open; }
Backend CurrentBackend() { return backend; }
int Width() { return width; }
int Height() { return height; }

bool Present(const uint16_t* pixels, int w, int h, int pitchPixels, const GammaRamp* gamma) {
    if (!open || pixels == nullptr || w != width || h != height || pitchPixels < w) return false;
    lastFrame.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint16_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitchPixels);
        std::copy(row, row + w, lastFrame.begin() + static_cast<ptrdiff_t>(y) * w);
    }
    if (backend == Backend::Headless) return true;
    converter.SetGamma(gamma);
    for (int y = 0; y < h; ++y)
        converter.ConvertRow(lastFrame.data() + static_cast<size_t>(y) * w,
                             converted.data() + static_cast<size_t>(y) * w, w);
    return sdl::ShowFrame(converted.data(), w);
}

const std::vector<uint16_t>& LastFrame() { return lastFrame; }

}  // namespace platform::video
