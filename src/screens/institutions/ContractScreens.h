#pragma once
#include <cstdint>

// The contract pages of the council (state 19, contract kind 0), the church (13, kind 2) and the tavern
// (29, kind 1), reached in the house's home city only: each shows this week's offer of its kind, which OK
// takes for the page's fleet (cancel leaves it), or the contract of the kind the house runs, or that there
// is none; then back to the institution's hub.
uint32_t CouncilContractScreen_Run();
void CouncilContractScreen_Init();
void CouncilContractScreen_Update();
void CouncilContractScreen_Draw();

uint32_t ChurchContractScreen_Run();
void ChurchContractScreen_Init();
void ChurchContractScreen_Update();
void ChurchContractScreen_Draw();

uint32_t TavernContractScreen_Run();
void TavernContractScreen_Init();
void TavernContractScreen_Update();
void TavernContractScreen_Draw();
