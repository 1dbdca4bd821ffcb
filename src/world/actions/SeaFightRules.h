#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The sea fight's rules, which do not draw: which fleet meets the opponent, the two sides' strengths,
// values and losses per drawn frame, and one step of the fight.

// The strength one side loses per drawn frame: a whole number from min to max.
struct StrengthLoss {
    int32_t min = 0;
    int32_t max = 0;
    bool operator==(const StrengthLoss&) const = default;
};

extern int32_t SeaFightOwnStrength;       // falls during the fight
extern int32_t SeaFightOwnStartStrength;  // the own strength bar's full length
extern int32_t SeaFightOpponentStrength;  // falls during the fight
extern int32_t SeaFightOwnValue;
extern int32_t SeaFightOpponentValue;
extern StrengthLoss SeaFightOwnLoss;
extern StrengthLoss SeaFightOpponentLoss;

// The fleet slot of the encounter: `slot` when it holds a fleet of the house, else the house's first fleet
// at sea, else its first fleet; -1 when the house has none.
int32_t ChooseEncounterFleet(const PlayerRecord& house, int32_t slot);

// The house's own strength (hull plus the strength of every unit aboard, at least 1) and fight value
// (the fight base plus every unit's fight value) with the fleet in the slot; strength 1 and the fight
// base without a fleet.
int32_t OwnFightStrength(const PlayerRecord& house, int32_t slot);
int32_t OwnFightValue(const PlayerRecord& house, int32_t slot);

// Sets the fight up for the house's fleet in the slot: both sides' strengths, values and loss ranges, and
// the opponent's strength in the house's encounter record. The opponent is drawn from the house's own
// strength: from rank 2 at most as strong and losing at most as much per frame, below rank 2 up to 130 %
// as strong with equal losses.
void SetUpSeaFight(uint8_t house, int32_t slot);

enum class SeaFightResult { Going, Won, Lost };

// One drawn frame of the fight: both sides lose strength (the opponent's also in the house's encounter
// record); the opponent below 1 wins the fight for the house, even when the house's fleet fell too.
SeaFightResult StepSeaFight(uint8_t house);
