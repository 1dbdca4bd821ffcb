#pragma once
#include <cstdint>

// The intro video as a state: its first step plays "./anim/intro.avi" once in the game's view and then
// opens the main menu. It reads no input and draws nothing else.
uint32_t IntroVideoScreen_Run();
