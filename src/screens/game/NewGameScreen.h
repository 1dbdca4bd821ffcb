#pragma once
#include <cstdint>

// State 60: the four trading houses are set up before a game starts (control, colour, arms, name,
// attributes, home city) and the game's end mode chosen.
uint32_t NewGameScreen_Run();
void NewGameScreen_Init();
void NewGameScreen_Update();
void NewGameScreen_Draw();
