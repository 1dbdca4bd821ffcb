#pragma once
#include <cstdint>

// State 37: the sale settings of the house's enterprises in the city where it stands, one at a time in slot
// order: the minimum sale price and the store filling that sell an enterprise's output in the weekly run.
// The arrows and OK store what the sliders show; OK goes back to the enterprises hub.
uint32_t EnterpriseSettingsScreen_Run();
void EnterpriseSettingsScreen_Init();
void EnterpriseSettingsScreen_Update();
void EnterpriseSettingsScreen_Draw();
