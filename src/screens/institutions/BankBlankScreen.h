#pragma once
#include <cstdint>

// State 4: the bank's empty page. It offers nothing and books nothing: the small page with the banker and
// OK and cancel, both back to the bank. No button of the game leads here.
uint32_t BankBlankScreen_Run();
void BankBlankScreen_Init();
void BankBlankScreen_Update();
void BankBlankScreen_Draw();
