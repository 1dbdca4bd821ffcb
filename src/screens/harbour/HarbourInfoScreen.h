#pragma once
#include <cstdint>

// State 24: the harbour's information page, one text beside the harbour picture; OK and cancel return to
// the harbour.
uint32_t HarbourInfoScreen_Run();
void HarbourInfoScreen_Init();
void HarbourInfoScreen_Update();
void HarbourInfoScreen_Draw();
