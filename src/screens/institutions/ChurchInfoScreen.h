#pragma once
#include <cstdint>

// State 14: the church's information page: the priest says that the church has no task for the house
// just now. OK and cancel go back to the church and book nothing. No button of the game leads here.
uint32_t ChurchInfoScreen_Run();
bool ChurchInfoScreen_Init();
bool ChurchInfoScreen_Update();
bool ChurchInfoScreen_Draw();
