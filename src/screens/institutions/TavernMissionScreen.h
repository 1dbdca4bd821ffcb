#pragma once
#include <cstdint>

// State 27: a mission against a rival, in a week in which the city's tavern offers one: against the goods
// in a rival's warehouses or against a rival's fleet at sea. The fee is drawn afresh on every visit from
// the house's score; the arrows choose the rival, OK hires the mission and pays the fee as far as the money
// goes, cancel hires nothing. Without an offer the page shows that nobody offers anything, and OK leaves.
uint32_t TavernMissionScreen_Run();
void TavernMissionScreen_Init();
void TavernMissionScreen_Update();
void TavernMissionScreen_Draw();
