#pragma once
#include <cstdint>

// State 30: the enterprises hub, the town's view with the side panel whose ring leads to the six enterprise
// category screens, the sale settings and back to the town; a right click also goes back. It keeps the
// city's sound loop playing while the player moves between the hub and its screens, and plays the
// workshops' random sounds.
uint32_t EnterprisesScreen_Run();
void EnterprisesScreen_Init();
void EnterprisesScreen_Update();
void EnterprisesScreen_Draw();
