#pragma once
#include <cstdint>

#include "engine/QavButton.h"

// State 9: the stock overview, how much of each of the 36 goods the house holds, in one of three views
// chosen by radio buttons: its warehouse and fleets in the city (local), everything it owns (global), or one
// store picked with the arrows (selection). It changes nothing; OK returns to the market.
uint32_t StockScreen_Run();
void StockScreen_Init();
void StockScreen_Update();
void StockScreen_Draw();

extern QAV_BUTTON StockSelectionRadio;
extern QAV_BUTTON StockLocalRadio;
extern QAV_BUTTON StockGlobalRadio;
