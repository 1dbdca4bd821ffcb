#pragma once
#include <cstdint>

#include "engine/QavButton.h"
#include "world/WorldTables.h"

// State 17: the council's fleet units. From rank 2 a house buys units of three kinds for the page's fleet
// (at most 24 aboard) and sells them back for a share of their price; the arrows step through its fleets
// in port. Below rank 2 the page only says so. Back to the council.
extern QAV_BUTTON FleetUnitsBuyButtons[kFleetUnitKinds];
extern QAV_BUTTON FleetUnitsSellButtons[kFleetUnitKinds];

uint32_t FleetUnitsScreen_Run();
void FleetUnitsScreen_Init();
void FleetUnitsScreen_Update();
void FleetUnitsScreen_Draw();
