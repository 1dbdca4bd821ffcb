#pragma once
#include <cstdint>

// State 22: the fleet repair. It shows one of the house's fleets lying in port in the town with its damage,
// the price of the whole repair, its free and total capacity and its four largest goods, and repairs the
// damage, or as much of it as the money pays for. The arrows step through the fleets in port; OK returns to
// the harbour.
uint32_t FleetRepairScreen_Run();
void FleetRepairScreen_Init();
void FleetRepairScreen_Update();
void FleetRepairScreen_Draw();
