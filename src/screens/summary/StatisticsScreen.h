#pragma once
#include <cstdint>

// State 65: the statistics of the current house: its rivals with their titles and scores, its own rank
// and score, and the graphs of its weekly points and money over a window of 26 weeks, which scrolls by 12
// weeks once more weeks have been played. Opened from the side panel or the hotkey 9; OK goes back.
uint32_t StatisticsScreen_Run();
void StatisticsScreen_Init();
void StatisticsScreen_Update();
void StatisticsScreen_Draw();
