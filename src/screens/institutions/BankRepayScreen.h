#pragma once
#include <cstdint>

// State 2: repaying the house's loan in its current town. The slider's range is fixed at the Init from the
// loan's rest and the money (the whole rest down to 2 % of it while the money covers it, else up to the
// money); OK pays the slider's amount off the loan, and paying the whole rest frees the loan's slot.
// Without a loan here it shows the refusal and OK only.
uint32_t BankRepayScreen_Run();
void BankRepayScreen_Init();
void BankRepayScreen_Update();
void BankRepayScreen_Draw();
