#pragma once
#include <cstdint>

// State 14: the church's information page: the priest says that the church has no task for the house
// just now. OK and cancel go back to the church and book nothing. No button of the game leads here.
uint32_t ChurchInfoScreen_Run();
void ChurchInfoScreen_Init();
void ChurchInfoScreen_Update();
void ChurchInfoScreen_Draw();
