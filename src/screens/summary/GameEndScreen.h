#pragma once
#include <cstdint>

// States 44 and 45: the victory of WinnerHouse and the defeat (bankruptcy) of LoserHouse. One page over
// the game-end background with the house's arms, name, points, money, rank and score; OK leads to the
// high scores (43). No side panel.
uint32_t VictoryScreen_Run();
void VictoryScreen_Init();
void VictoryScreen_Update();
void VictoryScreen_Draw();

uint32_t DefeatScreen_Run();
void DefeatScreen_Init();
void DefeatScreen_Update();
void DefeatScreen_Draw();
