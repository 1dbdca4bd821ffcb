#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"

// Money a house gives for points: a donation to the council or the church, and the church collection that
// its sea encounters run up.

enum class DonationTo { Council, Church };

// The house gives the amount: DonationPointsPercent points per 100 (a gift below 50 brings none), the
// recipient's total raised by it, the money lowered; the cost is the amount. Refused for a house not in
// play (NoHouse), an amount below 1 (NothingPicked) or above the house's money (TooLittleMoney).
ActionResult GiveDonation(uint8_t house, DonationTo recipient, int32_t amount);
// A computer house's gift, booked silently: the church's points as above, the council's at
// ComputerCouncilDonationPointsPercent, at least 1 point either way. Its decision tests the amount against
// a reserve of its own.
void GiveDonationAtComputerRates(uint8_t house, DonationTo recipient, int32_t amount);
// The house pays its waiting collection: ChurchCollectionPointsPercent points per 100 of the sum, the sum
// taken from the money (a house short of it pays what it has), and nothing waits any more; the cost is the
// money taken. Refused, booking nothing, for a house not in play (NoHouse) or when no collection waits
// (NothingToDo).
ActionResult PayChurchCollection(uint8_t house);
