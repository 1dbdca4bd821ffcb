#pragma once
#include <cstdint>

// The church (state 10), council (15) and tavern (25) hubs: each its institution's view with the side
// panel, whose ring leads to the institution's pages (the contract page only in the house's home city)
// and back to the town; a right click also goes back. Entering one plays its sound, except when coming
// back from one of its own pages; the tavern's sound loops while the state stays with the tavern.
uint32_t ChurchScreen_Run();
void ChurchScreen_Init();
void ChurchScreen_Update();
void ChurchScreen_Draw();

uint32_t CouncilScreen_Run();
void CouncilScreen_Init();
void CouncilScreen_Update();
void CouncilScreen_Draw();

uint32_t TavernScreen_Run();
void TavernScreen_Init();
void TavernScreen_Update();
void TavernScreen_Draw();

// The end of the Run of the tavern hub and of every tavern page: the tavern's loop stops once the state
// has left the tavern (25 to 29). Returns the state.
uint32_t KeepTavernLoop(uint32_t state);
