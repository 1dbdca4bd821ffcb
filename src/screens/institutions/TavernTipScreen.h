#pragma once
#include <cstdint>

// State 26: the tavern's trade tip. In a week in which the city's tavern has a tip, the page names a good
// to buy here and sell in another city the house knows, and a good hardly worth carrying; somebody may
// also know nothing today. OK takes the week's tip off the city and goes back to the tavern.
uint32_t TavernTipScreen_Run();
void TavernTipScreen_Init();
void TavernTipScreen_Update();
void TavernTipScreen_Draw();
