#pragma once
#include <cstdint>

// State 3: investing money with the bank of the house's current town. The page decides at its Init
// whether the bank takes an investment (rank 3 or more, fewer than three investments, none here yet, at
// least the smallest sum in money) and fixes the rate and the ranges; the sum and the term then follow the
// two sliders with the profit they bring, and OK books the investment. Without an offer it shows why and
// OK only.
uint32_t BankInvestScreen_Run();
void BankInvestScreen_Init();
void BankInvestScreen_Update();
void BankInvestScreen_Draw();
