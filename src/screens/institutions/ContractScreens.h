#pragma once
#include <cstdint>

// The contract pages of the council (state 19, contract kind 0), the church (13, kind 2) and the tavern
// (29, kind 1), reached in the house's home city only: each shows this week's offer of its kind, which OK
// takes for the page's fleet (cancel leaves it), or the contract of the kind the house runs, or that there
// is none; then back to the institution's hub.
uint32_t CouncilContractScreen_Run();
bool CouncilContractScreen_Init();
bool CouncilContractScreen_Update();
bool CouncilContractScreen_Draw();

uint32_t ChurchContractScreen_Run();
bool ChurchContractScreen_Init();
bool ChurchContractScreen_Update();
bool ChurchContractScreen_Draw();

uint32_t TavernContractScreen_Run();
bool TavernContractScreen_Init();
bool TavernContractScreen_Update();
bool TavernContractScreen_Draw();
