/*
 * Prepares and runs a sea fight between a house's fleet and a randomly drawn opponent.
 * SetUpSeaFight must run first: it fills the shared strengths, values and loss ranges, which
 * StepSeaFight then uses to wear both sides down until one falls below 1. The opponent's strength
 * is also copied into the house's encounter record after each change.
 */
#include "world/actions/SeaFightRules.h"

#include <algorithm>

#include "engine/QavRandom.h"
#include "world/RuleConstants.h"
#include "world/SeaEncounters.h"

// There is one set of these for the whole program, so setting up another fight overwrites the
// running one. The start strength and the values stay fixed while the steps lower the two
// strengths.
int32_t SeaFightOwnStrength = 0;
int32_t SeaFightOwnStartStrength = 0;
int32_t SeaFightOpponentStrength = 0;
int32_t SeaFightOwnValue = 0;
int32_t SeaFightOpponentValue = 0;
StrengthLoss SeaFightOwnLoss;
StrengthLoss SeaFightOpponentLoss;

namespace {

// From rank 2 the own loss per frame grows with the own strength: the loss of the last row whose lower
// bound the strength reaches.
struct LossRow {
    int32_t fromStrength;
    StrengthLoss loss;
};
// Rows must stay in ascending order, because OwnLossAt keeps the last one that fits: a strength of
// 120 passes 0, 50 and 100 and gets {2, 4}.
constexpr LossRow kOwnLossByStrength[] = {
    {0, {0, 3}}, {50, {1, 4}}, {100, {2, 4}}, {150, {1, 5}}, {200, {2, 6}},
};
// Below rank 2 both sides lose the same.
constexpr StrengthLoss kEqualLoss{0, 4};
constexpr uint32_t kStrongOpponentsFromRank = 2;
// The opponent's strength in percent of the own: from 25 up to 100 (from rank 2) or 130.
constexpr int64_t kOpponentLowPercent = 25, kOpponentHighPercent = 100, kOpponentHighPercentLowRank = 130;
constexpr int32_t kEvenChance = 50;

const FleetRecord* FleetIn(const PlayerRecord& house, int32_t slot) {
    if (slot < 0 || slot >= PlayerRecord::kFleetSlots || !house.fleets[slot].exists) return nullptr;
    return &house.fleets[slot];
}

int32_t ToInt32(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

StrengthLoss OwnLossAt(int32_t strength) {
    StrengthLoss loss = kOwnLossByStrength[0].loss;
    for (const LossRow& row : kOwnLossByStrength)
        if (strength >= row.fromStrength) loss = row.loss;
    return loss;
}

// The opponent loses the own amount, or one less (never below 0), each bound at an even chance.
int32_t OpponentBound(int32_t own) {
    if (GameRandom.Chance(kEvenChance)) return own;
    return own > 0 ? own - 1 : 0;
}

}  // namespace

// A valid slot given by the caller wins. Otherwise the first fleet with status 1 and weeks left is
// taken, then the first existing fleet, and -1 when the house has none.
int32_t ChooseEncounterFleet(const PlayerRecord& house, int32_t slot) {
    if (FleetIn(house, slot) != nullptr) return slot;
    int32_t first = -1;
    for (int32_t s = 0; s < PlayerRecord::kFleetSlots; ++s) {
        const FleetRecord* fleet = FleetIn(house, s);
        if (fleet == nullptr) continue;
        if (fleet->status == 1 && fleet->weeksLeft > 0) return s;
        if (first < 0) first = s;
    }
    return first;
}

// At least 1, even without a fleet, because SetUpSeaFight divides by this strength.
int32_t OwnFightStrength(const PlayerRecord& house, int32_t slot) {
    const FleetRecord* fleet = FleetIn(house, slot);
    if (fleet == nullptr) return 1;
    int64_t strength = fleet->hull;
    for (const FleetUnitRecord& unit : fleet->units)
        if (unit.used) strength += unit.strength;
    return ToInt32(std::max<int64_t>(strength, 1));
}

// Without a fleet the value is the base alone.
int32_t OwnFightValue(const PlayerRecord& house, int32_t slot) {
    int64_t value = RuleConstants.FleetFightBase;
    if (const FleetRecord* fleet = FleetIn(house, slot))
        for (const FleetUnitRecord& unit : fleet->units)
            if (unit.used) value += unit.fightValue;
    return ToInt32(value);
}

void SetUpSeaFight(uint8_t house, int32_t slot) {
    const PlayerRecord& record = Houses[house % HOUSE_COUNT];
    const int64_t own = OwnFightStrength(record, slot);
    SeaFightOwnStrength = SeaFightOwnStartStrength = int32_t(own);
    SeaFightOwnValue = OwnFightValue(record, slot);

    const bool strongOpponents = record.GetRank() >= kStrongOpponentsFromRank;
    const int64_t high = strongOpponents ? kOpponentHighPercent : kOpponentHighPercentLowRank;
    // For an own strength of 120 the bounds are 30 and 120 from rank 2, and 30 and 156 below it.
    const int32_t opponent =
        GameRandom.RandomRange(ToInt32(own * kOpponentLowPercent / 100), ToInt32(own * high / 100));
    if (strongOpponents) {
        SeaFightOwnLoss = OwnLossAt(int32_t(own));
        // Lower and upper bound are drawn separately, yet cannot cross, since they lie at least 2
        // apart in each row of the loss table.
        SeaFightOpponentLoss.min = OpponentBound(SeaFightOwnLoss.min);
        SeaFightOpponentLoss.max = OpponentBound(SeaFightOwnLoss.max);
    } else {
        SeaFightOwnLoss = SeaFightOpponentLoss = kEqualLoss;
    }

    EncounterRecord& encounter = EncounterRecords[house % HOUSE_COUNT];
    encounter.opponentStartStrength = encounter.opponentStrength = opponent;
    SeaFightOpponentStrength = opponent;
    // The opponent's value follows the ratio of strengths in whole percent: 90 against 120 is 75
    // percent, so an own value of 40 gives 30.
    SeaFightOpponentValue = ToInt32(int64_t(SeaFightOwnValue) * (int64_t(opponent) * 100 / own) / 100);
}

SeaFightResult StepSeaFight(uint8_t house) {
    SeaFightOwnStrength -= GameRandom.RandomRange(SeaFightOwnLoss.min, SeaFightOwnLoss.max);
    SeaFightOpponentStrength -= GameRandom.RandomRange(SeaFightOpponentLoss.min, SeaFightOpponentLoss.max);
    EncounterRecords[house % HOUSE_COUNT].opponentStrength = SeaFightOpponentStrength;
    // The opponent is tested first, so when both sides fall below 1 in the same step the house
    // wins.
    if (SeaFightOpponentStrength < 1) return SeaFightResult::Won;
    if (SeaFightOwnStrength < 1) return SeaFightResult::Lost;
    return SeaFightResult::Going;
}
