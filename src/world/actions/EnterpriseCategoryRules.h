#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/records/CityRecord.h"
#include "world/records/EnterpriseRecord.h"

// What building, closing, upgrading and repairing an enterprise of a house in a city cost and earn, when
// each is allowed, and how the arrows step through a category's types and the house's enterprises of it.
// Nothing here draws. Every action tests again what its button showed at the last drawn frame and, refused,
// changes nothing.

// The types the build tab offers in a category: 0 .. OfferedTypes - 1 (category 0's for one out of range).
int32_t OfferedTypes(int32_t kind);

// --- The build tab --------------------------------------------------------------------------------------

// The template of a type row 0..3 of the category, null out of range.
const EnterpriseRecord* EnterpriseTemplate(int32_t kind, int32_t type);
// The type the arrows step to: one on (direction 1) or one back (-1), round the category's types.
int32_t StepEnterpriseType(int32_t kind, int32_t type, int32_t direction);
// The workers a new enterprise starts with: its level's maximum times the start percentage.
int32_t StartWorkers(const EnterpriseRecord& type, int32_t level);
// The upkeep the build tab shows for the type at a level: its price times the value upkeep rate.
int32_t TypeValueUpkeep(const EnterpriseRecord& type, int32_t level);
// A type the tab offers, fewer than four of the category owned here, money of at least the undiscounted
// level-0 price, and a rank that allows the category.
bool MayBuildEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t type);
// Founds the type in the city; the house pays the discounted price and earns the type's points.
ActionResult BuildEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t type);
// The computer house's founding: the same booking, its money changed silently, without testing the
// offered types, the rank, the money (its decision keeps a minimum of its own) or the four of a category.
// Refused only when the city has no free slot for it.
ActionResult BuildEnterpriseWithoutChecks(uint8_t house, CityRecord& city, int32_t kind, int32_t type);

// --- The owned and upgrade tabs ---------------------------------------------------------------------------

// The house's enterprise of the category in the slot, null when the slot holds none of that category.
EnterpriseRecord* OwnedEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot);
// The enterprise one on or one back in slot order, round the house's enterprises of the category; -1
// when it has none there. A slot holding none of them steps to the first or the last.
int32_t StepEnterpriseOfKind(uint8_t house, const CityRecord& city, int32_t kind, int32_t slot,
                             int32_t direction);
// How many of the house's enterprises of the category lie before the slot: where its marker stands.
int32_t EnterprisePosition(uint8_t house, const CityRecord& city, int32_t kind, int32_t slot);
// Closes the enterprise: the house receives its sale value (its stored goods go with it). No points.
ActionResult SellEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot);

// The level whose values the upgrade tab shows: the next one, at most 2.
int32_t NextEnterpriseLevel(const EnterpriseRecord& enterprise);
// The points an upgrade to a level of that price earns.
int32_t EnterpriseUpgradePoints(int32_t price);
// Below level 2, money of at least the type's undiscounted price of the next level, and a rank whose
// access to the category reaches that level.
bool MayUpgradeEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot);
// Raises the enterprise one level (its condition by the difference of the maxima); the house pays the
// discounted price and earns the upgrade points.
ActionResult UpgradeEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot);

// The condition points the enterprise lacks at its level (0 when it lacks none).
int32_t EnterpriseDamage(const EnterpriseRecord& enterprise);
// What repairing the whole damage costs the house.
int32_t EnterpriseRepairCost(uint8_t house, const EnterpriseRecord& enterprise);
// Repairs the whole damage when the house's money pays the cost; refused, with nothing changed, otherwise
// or without damage.
ActionResult RepairHouseEnterprise(uint8_t house, CityRecord& city, int32_t kind, int32_t slot);
// The computer house's repair: the maximum condition of the enterprise's level (an invalid level counts as
// 0) less its condition, not floored at 0, and what that costs; the repair pays it silently without testing
// the damage or the money, which its decision compares with a reserve of its own.
int32_t EnterpriseShortfallCost(uint8_t house, const EnterpriseRecord& enterprise);
ActionResult RepairEnterpriseWithoutChecks(uint8_t house, CityRecord& city,
                                           const EnterpriseRecord& enterprise);
