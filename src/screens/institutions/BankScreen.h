#pragma once
#include <cstdint>

// State 0: the bank hub, the bank's view with the side panel, whose ring leads to taking a loan, repaying
// the loan of this town and investing, and back to the town; a right click also goes back.
uint32_t BankScreen_Run();
void BankScreen_Init();
void BankScreen_Update();
void BankScreen_Draw();
