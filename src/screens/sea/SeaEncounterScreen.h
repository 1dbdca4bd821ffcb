#pragma once
#include <cstdint>

// State 38: a fleet of the current house meets an opponent at sea during the week summary. The encounter's
// music starts; the side panel's first two ring places offer giving way (state 42) or fighting (state 41).
// Nothing else on the panel answers.
uint32_t SeaEncounterScreen_Run();
void SeaEncounterScreen_Init();
void SeaEncounterScreen_Update();
void SeaEncounterScreen_Draw();
