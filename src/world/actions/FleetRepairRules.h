#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/houses/HouseMoney.h"
#include "world/records/FleetRecord.h"

// The repair page's figures and its booking. A missing fleet (null) shows no damage; a fleet whose maximum
// hull is below 1 counts as undamaged.

// The hull points the fleet is missing: maximum hull - hull, never below 0.
int32_t MissingHull(const FleetRecord* fleet);
// The price of the whole repair: the missing points x HullRepairPricePerPoint.
int32_t FleetRepairPrice(const FleetRecord* fleet);
// The damage in percent: 100 - hull x 100 / maximum hull, in 0..100.
int32_t FleetDamagePercent(const FleetRecord* fleet);
// The repair button's enabled state: the fleet is damaged and the house has money.
bool MayRepairFleet(uint8_t house, const FleetRecord* fleet);
// When MayRepairFleet: repairs the whole damage, or as many points as the money pays for, and pays for them.
// A computer house, which tests the whole price against a reserve of its own first, books it silently.
ActionResult RepairFleetFor(uint8_t house, const FleetRecord* fleet, Gain gain = Gain::Announced);
