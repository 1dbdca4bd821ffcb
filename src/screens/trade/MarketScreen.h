#pragma once
#include <cstdint>

// State 5: the market hub, the town's view with the side panel whose ring leads to the four market screens
// (buying and selling, warehouse, moving goods, stock overview) and back to the town; a right click also
// goes back. It keeps the market's sound loop playing while the player moves between the hub and the
// market screens, and plays the market's random sounds.
uint32_t MarketScreen_Run();
void MarketScreen_Init();
void MarketScreen_Update();
void MarketScreen_Draw();
