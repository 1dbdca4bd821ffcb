#include "platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform::video::sdl {
namespace {
SDL_Window* window = nullptr;
bool subsystemUp = false;
int pictureWidth = 0;
int pictureHeight = 0;

// The picture pixels one axis of the surface shows: surface position i blends picture positions first[i]
// and first[i] + 1 (at most the last) by weight[i] / 256 of the second. At a whole-number scale (1:1
// included) every surface pixel shows one picture pixel; otherwise pixels are filtered linearly between the
// picture pixels' centres.
struct Axis {
    bool whole = true;
    std::vector<int> first;
    std::vector<uint32_t> weight;

    void Build(int placedSize, int pictureSize) {
        whole = placedSize % pictureSize == 0;
        first.resize(size_t(placedSize));
        weight.assign(size_t(placedSize), 0);
        for (int i = 0; i < placedSize; ++i) {
            if (whole) {
                first[size_t(i)] = int(int64_t(i) * pictureSize / placedSize);
                continue;
            }
            // The picture position of the surface pixel's centre, in 256ths, less half a picture pixel.
            const int64_t centre = int64_t(2 * i + 1) * pictureSize * 256 / (2 * int64_t(placedSize));
            const int64_t at = std::max<int64_t>(centre - 128, 0);
            first[size_t(i)] = int(std::min<int64_t>(at >> 8, pictureSize - 1));
            weight[size_t(i)] = first[size_t(i)] == pictureSize - 1 ? 0 : uint32_t(at & 255);
        }
    }
    // The surface positions that show picture positions from..to-1.
    void Span(int from, int to, int& begin, int& end) const {
        begin = int(std::lower_bound(first.begin(), first.end(), whole ? from : from - 1) - first.begin());
        end = int(std::lower_bound(first.begin(), first.end(), to) - first.begin());
    }
};

// Where the picture lies in the window's surface and which picture pixels each of its columns and rows shows.
// Rebuilt when the surface changes.
struct Placement {
    SDL_Surface* surface = nullptr;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Axis columns;
    Axis rows;
};
Placement placed;
bool wholeFrameDue = true;
std::vector<uint32_t> scratch;  // one converted row, for a surface of another pixel format
std::vector<SDL_Rect> updates;

SDL_Window* CreateWindow(const char* title, int width, int height) {
    // Desktop full screen first; a resizable window where the display cannot give one.
    SDL_Window* w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (w == nullptr)
        w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
    return w;
}

void Place(SDL_Surface* surface) {
    placed.surface = surface;
    placed.surfaceWidth = surface->w;
    placed.surfaceHeight = surface->h;
    // The largest size of the picture's aspect that fits, centred.
    const int64_t byWidth = int64_t(surface->w) * pictureHeight;
    const int64_t byHeight = int64_t(surface->h) * pictureWidth;
    placed.width = byWidth <= byHeight ? surface->w : int(byHeight / pictureHeight);
    placed.height = byWidth <= byHeight ? int(byWidth / pictureWidth) : surface->h;
    placed.width = std::max(placed.width, 1);
    placed.height = std::max(placed.height, 1);
    placed.x = (surface->w - placed.width) / 2;
    placed.y = (surface->h - placed.height) / 2;
    placed.columns.Build(placed.width, pictureWidth);
    placed.rows.Build(placed.height, pictureHeight);
}

// The window's surface, placed anew (and cleared, so the bars are black) when it is not the one placed.
SDL_Surface* CurrentSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return nullptr;
    if (surface != placed.surface || surface->w != placed.surfaceWidth || surface->h != placed.surfaceHeight) {
        Place(surface);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        wholeFrameDue = true;
    }
    return surface;
}

// The two pixels mixed: b weighs w / 256.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    const uint32_t g = (((a & 0xFF00) * (256 - w) + (b & 0xFF00) * w) >> 8) & 0xFF00;
    return rb | g;
}

// One surface row of the picture, columns x0..x1-1 of the placed picture.
void ScaleRow(const uint16_t* frame, const PixelConverter& converter, int y, int x0, int x1, uint32_t* row) {
    const Axis& columns = placed.columns;
    const int top = placed.rows.first[size_t(y)];
    const uint32_t down = placed.rows.weight[size_t(y)];
    const uint16_t* upper = frame + int64_t(top) * pictureWidth;
    const uint16_t* lower = down != 0 ? upper + pictureWidth : upper;
    for (int x = x0; x < x1; ++x) {
        const int left = columns.first[size_t(x)];
        const uint32_t across = columns.weight[size_t(x)];
        const int right = across != 0 ? left + 1 : left;
        const uint32_t a = Mix(converter.ToXrgb(upper[left]), converter.ToXrgb(upper[right]), across);
        const uint32_t b = Mix(converter.ToXrgb(lower[left]), converter.ToXrgb(lower[right]), across);
        row[x - x0] = Mix(a, b, down);
    }
}

// Draws one picture rectangle into the surface; gives the surface rectangle it covered.
SDL_Rect DrawRect(SDL_Surface* surface, const uint16_t* frame, const PixelConverter& converter, const Rect& r) {
    int x0, x1, y0, y1;
    placed.columns.Span(r.x, r.x + r.width, x0, x1);
    placed.rows.Span(r.y, r.y + r.height, y0, y1);
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;
    const bool oneToOne = placed.width == pictureWidth && placed.height == pictureHeight;
    const int count = x1 - x0;
    if (!direct) scratch.resize(size_t(std::max(count, 0)));
    for (int y = y0; y < y1; ++y) {
        uint8_t* target = static_cast<uint8_t*>(surface->pixels) + int64_t(placed.y + y) * surface->pitch +
                          int64_t(placed.x + x0) * surface->format->BytesPerPixel;
        uint32_t* row = direct ? reinterpret_cast<uint32_t*>(target) : scratch.data();
        if (oneToOne)
            converter.ConvertRow(frame + int64_t(y) * pictureWidth + x0, row, count);
        else
            ScaleRow(frame, converter, y, x0, x1, row);
        if (!direct)
            SDL_ConvertPixels(count, 1, SDL_PIXELFORMAT_RGB888, row, count * 4, surface->format->format, target,
                              surface->pitch);
    }
    return SDL_Rect{placed.x + x0, placed.y + y0, x1 - x0, y1 - y0};
}
}  // namespace

bool OpenWindow(const char* title, int width, int height) {
    if (subsystemUp) return false;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The window's surface stays in memory the display reads from: no renderer is made behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    subsystemUp = true;
    pictureWidth = width;
    pictureHeight = height;
    window = CreateWindow(title, width, height);
    SDL_Surface* surface = window != nullptr ? CurrentSurface() : nullptr;
    if (surface == nullptr || SDL_ISPIXELFORMAT_FOURCC(surface->format->format)) {
        CloseWindow();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    SDL_UpdateWindowSurface(window);
    return true;
}

void CloseWindow() {
    if (window != nullptr) SDL_DestroyWindow(window);
    if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    subsystemUp = false;
    window = nullptr;
    placed = Placement{};
    wholeFrameDue = true;
    scratch = {};
    updates = {};
}

bool ShowRects(const uint16_t* frame, const PixelConverter& converter, const Rect* rects, size_t count) {
    if (window == nullptr) return false;
    SDL_Surface* surface = CurrentSurface();
    if (surface == nullptr) return false;
    const Rect whole{0, 0, pictureWidth, pictureHeight};
    if (wholeFrameDue) rects = &whole, count = 1;
    if (count == 0) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    updates.clear();
    for (size_t i = 0; i < count; ++i) {
        const SDL_Rect drawn = DrawRect(surface, frame, converter, rects[i]);
        if (drawn.w > 0 && drawn.h > 0) updates.push_back(drawn);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (wholeFrameDue) updates.assign(1, SDL_Rect{0, 0, surface->w, surface->h});
    wholeFrameDue = false;
    if (updates.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window, updates.data(), int(updates.size())) == 0;
}

void WindowToPicture(int& x, int& y) {
    if (placed.width > 0 && placed.height > 0) {
        x = int(int64_t(x - placed.x) * pictureWidth / placed.width);
        y = int(int64_t(y - placed.y) * pictureHeight / placed.height);
    }
    x = std::clamp(x, 0, std::max(pictureWidth - 1, 0));
    y = std::clamp(y, 0, std::max(pictureHeight - 1, 0));
}

void WindowResized() { wholeFrameDue = true; }

void WindowExposed() {
    if (window != nullptr && placed.surface != nullptr && !wholeFrameDue) SDL_UpdateWindowSurface(window);
}

}  // namespace platform::video::sdl
