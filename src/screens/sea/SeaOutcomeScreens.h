#pragma once
#include <cstdint>

// States 39 (victory), 40 (defeat) and 42 (giving way): the outcome of a sea encounter on a parchment with
// the points, the prize money and the goods won or lost. OK books it, adds to the house's church
// collection, ends the fight's sound and the encounter's music and returns to the week summary without
// setting it up again.
uint32_t SeaVictoryScreen_Run();
bool SeaVictoryScreen_Init();
bool SeaVictoryScreen_Update();
bool SeaVictoryScreen_Draw();

uint32_t SeaDefeatScreen_Run();
bool SeaDefeatScreen_Init();
bool SeaDefeatScreen_Update();
bool SeaDefeatScreen_Draw();

uint32_t SeaEvadeScreen_Run();
bool SeaEvadeScreen_Init();
bool SeaEvadeScreen_Update();
bool SeaEvadeScreen_Draw();
