#pragma once
#include <cstdint>

#include "engine/QavAnim.h"

// State 50: the week summary, which closes each week's turns. On the small sea map it shows the active
// houses one after the other (arms, name, points, money, the date, the running contract, the four fleet
// slots with the routes of the fleets under way) while a progress bar fills; a human house may meet an
// opponent at sea when its bar is full. After every pass over the houses the week advances; once a human
// house has a fleet in port, OK leads to the end of the game or, after a box naming the house, to its turn.
// The pass itself lives in WeekSummaryRules.h.
uint32_t WeekSummaryScreen_Run();
void WeekSummaryScreen_Init();
void WeekSummaryScreen_Update();
void WeekSummaryScreen_Draw();

// The waving flags of the five house colours, 0 to 4.
inline constexpr int HOUSE_COLOURS = 5;
extern QAV_ANIM HouseFlagAnims[HOUSE_COLOURS];
