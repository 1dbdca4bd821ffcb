#pragma once
#include <cstdint>

#include "engine/FactorMath.h"
#include "world/records/FleetRecord.h"

// Cargo arithmetic shared by the fleet rules.

// Sum of amount x unit weight over the 36 goods; with onlyPositive, entries below 1 count nothing.
int64_t CargoWeight(const FleetRecord& fleet, bool onlyPositive);

// Sums over the used ships.
int32_t ShipCapacitySum(const FleetRecord& fleet);
int32_t ShipMaxHullSum(const FleetRecord& fleet);

// Removes one unit of the first good the fleet carries (category, then good order) and gives its weight;
// false when the fleet carries nothing.
bool ShedFirstUnit(FleetRecord& fleet, int32_t& weight);

