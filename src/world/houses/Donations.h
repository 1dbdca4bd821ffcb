#pragma once
#include <cstdint>

// Money a house gives for points: a donation to the council or the church, and the church collection that
// its sea encounters run up.

enum class DonationTo { Council, Church };

// The house gives the amount: DonationPointsPercent points per 100 (a gift below 50 brings none), the
// recipient's total raised by it, the money lowered. Books nothing for a house not in play or an amount
// below 1 or above the house's money.
bool GiveDonation(uint8_t house, DonationTo recipient, int32_t amount);
// A computer house's gift, booked silently: the church's points as above, the council's at
// ComputerCouncilDonationPointsPercent, at least 1 point either way. Its decision tests the amount against
// a reserve of its own.
void GiveDonationAtComputerRates(uint8_t house, DonationTo recipient, int32_t amount);
// The house pays its waiting collection: ChurchCollectionPointsPercent points per 100 of the sum, the sum
// taken from the money (a house short of it pays what it has), and nothing waits any more. False, with
// nothing booked, when no collection waits or the house is not in play.
bool PayChurchCollection(uint8_t house);
