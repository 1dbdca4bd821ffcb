#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The services every screen and the weekly run share: a house's score, the attribute helpers for prices and
// the trade factor. Money and points change through HouseMoney.

// The house's whole position as one number: points, rank, money, ships, visited cities, warehouses,
// enterprises and the weeks played. Changes nothing.
uint32_t ComputeScore(uint8_t house);

// A founding price lowered by attributes 1 and 2 (10 and 5 per level); never below 0.
uint32_t ApplyAttributeDiscount(uint8_t house, uint32_t value);
// The share (attribute 1 x 2 + attribute 2) percent of a value; the price of repairing damage.
int32_t ApplyAttributeBonus(uint8_t house, int32_t value);

// Per house the small bonus the market trade screen applies to its deals.
extern float TradeFactor[HOUSE_COUNT];

// TradeFactor := rank x 0.1 + attribute 4 x 0.2; false, with no change, for an inactive house.
bool UpdateTradeFactor(uint8_t house);
// The same, then a factor above 0.5 moves up or down by 0 to 3 tenths; false for an inactive house.
bool DriftTradeFactor(uint8_t house);
