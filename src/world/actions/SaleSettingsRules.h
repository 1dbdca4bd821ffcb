#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/records/CityRecord.h"
#include "world/records/EnterpriseRecord.h"

// The rules of the sale settings screen: the ranges of its two sliders and how its arrows store the shown
// enterprise's limits and step through the house's enterprises in the city. Nothing here draws.

inline constexpr int32_t kMaxSellThreshold = 100;  // percent of the store's capacity

// The minimum price's slider reaches four times the city's sale price of the enterprise's good.
int32_t MinPriceLimit(const CityRecord& city, const EnterpriseRecord& enterprise);
// Stores the limits into the house's enterprise in the slot; refused when the slot holds none. Costs nothing.
ActionResult StoreSaleLimits(uint8_t house, CityRecord& city, int32_t slot, int32_t minPrice,
                             int32_t threshold);
// An arrow: stores the limits into the enterprise in the slot, then gives the enterprise before it
// (direction -1) or after it (1) over all the house's slots in the city, or the same slot at the first or
// the last (no wrap). -1 when the slot holds no enterprise.
int32_t StoreAndStep(uint8_t house, CityRecord& city, int32_t slot, int32_t direction, int32_t minPrice,
                     int32_t threshold);
