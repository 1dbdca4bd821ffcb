#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/houses/HouseMoney.h"
#include "world/records/CityRecord.h"

// The warehouse screen's rules: founding a house's warehouse in a city, raising it a level as the house's
// rank allows, and repairing it, with what each costs and earns. Nothing here draws. Every action tests
// again what its button showed at the last drawn frame and, refused, changes nothing.

// The price, capacity and maximum condition of a level 0..2; 0 for another level.
int32_t WarehouseLevelPrice(int32_t level);
int32_t WarehouseLevelCapacity(int32_t level);

// Without a warehouse there, money of at least the level-0 price.
bool MayFoundWarehouse(uint8_t house, const CityRecord& city);
// Founds the warehouse: the house pays the level-0 price and earns the founding points.
ActionResult FoundHouseWarehouse(uint8_t house, CityRecord& city);
// The computer house's founding: the same booking, silent, without testing the money (its decision keeps a
// reserve of its own) or an existing warehouse there, which it founds afresh.
ActionResult FoundWarehouseWithoutChecks(uint8_t house, CityRecord& city);

// A warehouse below level 2 and below the house's rank tier, and money above the next level's price.
bool MayUpgradeWarehouse(uint8_t house, const CityRecord& city);
// The points an upgrade to a level of that price earns.
int32_t WarehouseUpgradePoints(int32_t price);
// Raises the warehouse one level: the house pays the level's price and earns the upgrade points.
ActionResult UpgradeHouseWarehouse(uint8_t house, CityRecord& city);

// The condition points the warehouse lacks; none without a warehouse or a maximum condition.
int32_t WarehouseDamage(uint8_t house, const CityRecord& city);
// The wear shown: 100 - condition x 100 / maximum condition; 0 without a maximum.
int32_t WarehouseWearPercent(uint8_t house, const CityRecord& city);
// What repairing that many points costs the house.
int32_t WarehouseRepairCost(uint8_t house, int32_t points);
// Repairs as much of the damage as the house's money pays, one point at least; refused, with nothing
// changed, when not even one point is paid or nothing is damaged. A computer house, which tests the whole
// cost against a reserve of its own first, books it silently.
ActionResult RepairHouseWarehouse(uint8_t house, CityRecord& city, Gain gain = Gain::Announced);
