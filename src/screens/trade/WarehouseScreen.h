#pragma once
#include <cstdint>

// State 7: the house's warehouse in the city where it stands: founding it, raising it a level at a time
// as the house's rank allows, repairing it, with its free space, capacity and largest goods. OK goes back
// to the market hub.
uint32_t WarehouseScreen_Run();
void WarehouseScreen_Init();
void WarehouseScreen_Update();
void WarehouseScreen_Draw();
