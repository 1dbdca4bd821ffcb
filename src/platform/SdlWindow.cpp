#include "platform/SdlWindow.h"

#include <SDL.h>

namespace platform::video::sdl {
namespace {
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
bool subsystemUp = false;

SDL_Window* CreateWindow(const char* title, int width, int height) {
    // Desktop full screen first; a resizable window where the display cannot give one.
    SDL_Window* w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (w == nullptr)
        w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
    return w;
}
}  // namespace

bool OpenWindow(const char* title, int width, int height) {
    if (subsystemUp) return false;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    subsystemUp = true;
    window = CreateWindow(title, width, height);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (window != nullptr && renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer != nullptr && SDL_RenderSetLogicalSize(renderer, width, height) == 0)
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) {
        CloseWindow();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return true;
}

void CloseWindow() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    subsystemUp = false;
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

bool ShowFrame(const uint32_t* xrgb, int width) {
    if (texture == nullptr) return false;
    if (SDL_UpdateTexture(texture, nullptr, xrgb, width * static_cast<int>(sizeof(uint32_t))) != 0)
        return false;
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, texture, nullptr, nullptr) != 0) return false;
    SDL_RenderPresent(renderer);
    return true;
}

}  // namespace platform::video::sdl
