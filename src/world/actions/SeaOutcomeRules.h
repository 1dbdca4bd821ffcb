#pragma once
#include <cstdint>

#include "world/SeaEncounters.h"
#include "world/actions/ActionResult.h"
#include "world/records/PlayerRecord.h"

// What a sea encounter's outcome books, without drawing: the goods a defeat or an evasion costs, the
// evasion's hull damage, and the money, points, goods, damage and church collection of each outcome.

enum class SeaOutcome { Victory, Defeat, Evasion };

// Hull damage in percent of an evasion, rolled when its screen opens.
extern int32_t EvadeDamage;
void RollEvadeDamage();

// The share of a good carried in 6 units or more that a defeat or an evasion can cost at most.
inline constexpr int32_t DEFEAT_LOSS_PERCENT = 80;
inline constexpr int32_t EVASION_LOSS_PERCENT = 70;

// Replaces the record's goods A and B with the first two goods the fleet carries (category, then good
// order), each with a random amount of it: 1 to all of it below 6 units, else 1 to `percent` % of it.
// No fleet, or a good not carried, gives amount, category and good 0.
void ChooseGoodsToLose(EncounterRecord& encounter, const FleetRecord* fleet, int32_t percent);

// The outcome for the house's fleet in the slot (none: only money, points and the collection): a victory
// wins the prize money and points and the prize goods that fit, with 2 to 12 % damage; a defeat loses the
// prize money and the chosen goods with 20 to 75 % damage; an evasion the same with EvadeDamage. Then the
// house's church collection grows. The cost is the money the house lost (negative: the prize it won).
ActionResult BookSeaOutcome(SeaOutcome outcome, uint8_t house, int32_t slot);

// The collection waits, its sum grows by 80 to 120 % of the base for the house's rank, and one more
// encounter is counted.
void AddToChurchCollection(uint8_t house);
