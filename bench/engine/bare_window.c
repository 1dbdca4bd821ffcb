/* The floor for the screens' idle figures: a bare SDL window, made as the game makes its own (desktop full
 * screen through the window's software surface), that shows one picture and then only waits for events. */
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                          SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Surface* surface = window != NULL ? SDL_GetWindowSurface(window) : NULL;
    if (surface == NULL) return 1;
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 40, 60, 80));
    SDL_UpdateWindowSurface(window);
    SDL_Event event;
    while (SDL_WaitEvent(&event))
        if (event.type == SDL_QUIT) break;
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
