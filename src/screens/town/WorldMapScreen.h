#pragma once
#include <cstdint>

// State 52: the world map, where the house gives a fleet its destination. A 1024 x 768 view into the sea
// map scrolls with the pointer at the screen's border or the arrow keys; the frame's bottom strip shows the
// selected fleet with its origin, destination and travel weeks, and the town under the pointer. A click on
// a known town books the fleet's voyage there, a click on its destination cancels it; the previous and next
// buttons step through the house's fleets; OK returns through the loading screen to the town. It has no
// side panel.
uint32_t WorldMapScreen_Run();
void WorldMapScreen_Init();
void WorldMapScreen_Update();
void WorldMapScreen_Draw();
