#pragma once
#include <cstdint>

// The loading screen: the loading picture with a progress bar that grows from the left while the loader
// thread loads the groups of a loading transition; the loader's hand-over ends it. No input.
uint32_t LoadingScreen_Run();
void LoadingScreen_Init();
void LoadingScreen_Draw();

inline constexpr uint32_t LOADING_PICTURE = 27;
inline constexpr uint32_t LOADING_BAR_PICTURE = 28;
inline constexpr int32_t LOADING_BAR_X = 314;
inline constexpr int32_t LOADING_BAR_Y = 673;
