#pragma once
#include <cstdint>

#include "screens/common/TradeState.h"
#include "world/records/FleetRecord.h"

// What the harbour's pages decide without drawing: where the fleet list says a fleet is, and which fleet
// lying in port the shipyard's and the repair page's arrows step to.

// The fleet list's line under a fleet slot's box: a text and the city names it inserts (-1 none).
struct FleetPlaceLine {
    int32_t text;
    int32_t firstCity;
    int32_t secondCity;
};
inline constexpr int32_t TEXT_FLEET_LIES_IN = 214;  // "lies in" its city
inline constexpr int32_t TEXT_FLEET_VOYAGE = 215;   // its city - its destination
inline constexpr int32_t TEXT_NO_FLEET = 216;
// In port: 214 with its city. A voyage ordered (begun or not): 215 with its city and its destination. No
// fleet: 216. A city outside the table inserts nothing.
FleetPlaceLine FleetPlace(const FleetRecord* fleet);

// The house's first fleet lying in the city (in port, or with a voyage that has not begun), -1 for none.
int32_t FirstFleetInPort(uint8_t house, int32_t city);
// The fleet after (direction 1) or before (-1) the state's fleet among the house's fleets lying in the shown
// city, in slot order and wrapping: the trade screens' store cycle over the fleets alone. The state's fleet
// when no other lies there; -1 when none does.
int32_t StepFleetInPort(const TradeScreenState& trade, uint8_t house, int32_t direction);
