#pragma once
#include <cstdint>

// State 20: the harbour hub, the town's view with the side panel whose ring leads to the shipyard, the fleet
// repair, the fleet list and the information page, and back to the town; a right click also goes back.
uint32_t HarbourScreen_Run();
void HarbourScreen_Init();
void HarbourScreen_Update();
void HarbourScreen_Draw();
