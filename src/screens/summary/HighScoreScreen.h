#pragma once
#include <cstdint>

// State 43: the ten best results, with the finished house's result entered when it earns a place. The
// table is read from its file on opening and written back when the screen is left by any of its buttons:
// quit (the quit dialog opens), the main menu, or play on without the finished house.
uint32_t HighScoreScreen_Run();
void HighScoreScreen_Init();
void HighScoreScreen_Update();
void HighScoreScreen_Draw();
