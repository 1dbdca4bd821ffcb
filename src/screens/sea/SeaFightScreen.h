#pragma once
#include <cstdint>

// State 41: the sea fight. Every drawn frame shows both sides' boxes, fight values and strength bars, then
// both strengths fall; the opponent below 1 leads to the victory (39), else the own fleet below 1 to the
// defeat (40). It takes no input.
uint32_t SeaFightScreen_Run();
void SeaFightScreen_Init();
void SeaFightScreen_Update();
void SeaFightScreen_Draw();
