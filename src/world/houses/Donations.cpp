/*
 * Trades a house's money for points in three ways that differ in their checks and feedback. Both
 * kinds of donation go through BookDonation, which keeps points, totals and money in step. The
 * church collection is booked separately, since its sum is already waiting and it raises no
 * donation total.
 */
#include "world/houses/Donations.h"

#include <algorithm>
#include <limits>

#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/houses/HouseMoney.h"

namespace {

// The product is formed in 64 bits, as 30000000 * 100 would overflow 32. Division rounds down, so
// 49 at 2 percent gives 0.
int32_t PercentOf(int32_t amount, int32_t percent) { return int32_t(int64_t(amount) * percent / 100); }

// The totals only grow; they stop at the largest number they hold.
void RaiseTotal(int32_t& total, int32_t amount) {
    // Adding in 64 bits lets the sum pass the limit before it is cut back, where a 32-bit sum
    // would overflow.
    total = int32_t(std::min<int64_t>(int64_t(total) + amount, std::numeric_limits<int32_t>::max()));
}

// The gift itself: the points, the recipient's total, the money.
void BookDonation(uint8_t house, DonationTo recipient, int32_t amount, int64_t points, Gain gain) {
    PlayerRecord& h = Houses[house];
    ChangePoints(h, points, gain);
    // The choice yields the array element itself, so RaiseTotal changes the stored total.
    RaiseTotal(recipient == DonationTo::Council ? CouncilDonationTotal[house] : ChurchDonationTotal[house],
               amount);
    ChangeMoney(h, -amount, gain);
}

}  // namespace

ActionResult GiveDonation(uint8_t house, DonationTo recipient, int32_t amount) {
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (amount < 1) return ActionResult::Refused(Refusal::NothingPicked);
    // Spending everything is allowed; only a larger amount is refused.
    if (amount > Houses[house].money) return ActionResult::Refused(Refusal::TooLittleMoney);
    BookDonation(house, recipient, amount, PercentOf(amount, RuleConstants.DonationPointsPercent),
                 Gain::Announced);
    return ActionResult::Paid(amount);
}

void GiveDonationAtComputerRates(uint8_t house, DonationTo recipient, int32_t amount) {
    // Only the house number is checked here, so the caller must already have settled that the
    // amount is affordable.
    if (house >= HOUSE_COUNT) return;
    const int32_t percent = recipient == DonationTo::Church
                                ? RuleConstants.DonationPointsPercent
                                : RuleConstants.ComputerCouncilDonationPointsPercent;
    const int64_t points = int64_t(amount) * percent / 100;
    // Small gifts still earn something: 40 at 2 percent rounds down to 0 and is booked as 1 point.
    BookDonation(house, recipient, amount, points < 1 ? 1 : points, Gain::Silent);
}

ActionResult PayChurchCollection(uint8_t house) {
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (ChurchCollectionPending[house] != 1) return ActionResult::Refused(Refusal::NothingToDo);
    // A sum read back from a damaged save never pays the house.
    const int32_t sum = std::max(ChurchCollectionSum[house], 0);
    // Kept so that the reported cost is the money that really left: a sum of 500 against 300 in
    // hand reports 300.
    const int32_t moneyBefore = Houses[house].money;
    // Points follow the full sum, even when the house can pay only part of it.
    AddPoints(house, PercentOf(sum, RuleConstants.ChurchCollectionPointsPercent));
    AddMoney(house, -sum);
    // Clearing the pending mark makes a second call end in NothingToDo.
    ChurchCollectionPending[house] = 0;
    ChurchCollectionSum[house] = 0;
    ChurchCollectionCount[house] = 0;
    return ActionResult::Paid(int64_t(moneyBefore) - Houses[house].money);
}
