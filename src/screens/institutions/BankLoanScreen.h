#pragma once
#include <cstdint>

// State 1: taking a loan from the bank of the house's current town. The page decides at its Init whether
// the bank lends (no loan here yet, fewer than three, enough net worth) and fixes the rate and the ranges;
// the sum and the term then follow the two sliders, and OK books the loan. Without an offer it shows the
// refusal and OK only.
uint32_t BankLoanScreen_Run();
void BankLoanScreen_Init();
void BankLoanScreen_Update();
void BankLoanScreen_Draw();
