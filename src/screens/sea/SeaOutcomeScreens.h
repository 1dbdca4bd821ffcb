#pragma once
#include <cstdint>

// States 39 (victory), 40 (defeat) and 42 (giving way): the outcome of a sea encounter on a parchment with
// the points, the prize money and the goods won or lost. OK books it, adds to the house's church
// collection, ends the fight's sound and the encounter's music and returns to the week summary without
// setting it up again.
uint32_t SeaVictoryScreen_Run();
void SeaVictoryScreen_Init();
void SeaVictoryScreen_Update();
void SeaVictoryScreen_Draw();

uint32_t SeaDefeatScreen_Run();
void SeaDefeatScreen_Init();
void SeaDefeatScreen_Update();
void SeaDefeatScreen_Draw();

uint32_t SeaEvadeScreen_Run();
void SeaEvadeScreen_Init();
void SeaEvadeScreen_Update();
void SeaEvadeScreen_Draw();
