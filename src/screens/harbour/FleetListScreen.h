#pragma once
#include <cstdint>

// State 23: the house's four fleet slots, each with its fleet's box, where it lies or sails, its capacity
// and its warning mark (units aboard); OK returns to the harbour.
uint32_t FleetListScreen_Run();
void FleetListScreen_Init();
void FleetListScreen_Update();
void FleetListScreen_Draw();
