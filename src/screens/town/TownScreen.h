#pragma once
#include <cstdint>

// State 51: the town, the hub of a house's turn: the current city's picture, the side panel whose ring
// leads to the hubs and the world map, and the house's news. When the house has messages a news icon plays;
// a press on it opens a dialog with the oldest message, whose OK answers and removes it.
uint32_t TownScreen_Run();
void TownScreen_Init();
void TownScreen_Update();
void TownScreen_Draw();
// While the news icon shows: a press on it opens the news dialog.
void TownScreen_ClickNewsIcon();
