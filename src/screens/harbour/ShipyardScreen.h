#pragma once
#include <cstdint>

#include "engine/QavButton.h"
#include "world/WorldTables.h"
#include "world/records/FleetRecord.h"

// State 21: the shipyard. It shows the six ship types with their prices, one of the house's fleets lying in
// port in the town with its ships, and a button that founds a new fleet; the house buys a ship of a type
// into the fleet, sells one of its ships, or founds a fleet of one small ship. OK returns to the harbour.
uint32_t ShipyardScreen_Run();
void ShipyardScreen_Init();
void ShipyardScreen_Update();
void ShipyardScreen_Draw();

// The buy buttons of the ship types 0 to 5 and the sell buttons of the fleet's ship slots 0 to 5.
extern QAV_BUTTON ShipBuyButtons[kShipTypes];
extern QAV_BUTTON ShipSellButtons[FleetRecord::kShipSlots];
