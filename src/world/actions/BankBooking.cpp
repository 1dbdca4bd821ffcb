/*
 * Books loans, repayments and investments against a house's money and answers with an
 * ActionResult. The public functions go through their refusals before changing anything, and the
 * order of those tests decides which reason is reported when several apply. Both loan functions
 * end in BookLoan and differ there in the sum paid out and in whether the gain is announced.
 */
#include "world/actions/BankBooking.h"

#include <algorithm>

#include "world/houses/BankRules.h"
#include "world/houses/HouseMoney.h"
#include "world/records/PlayerRecord.h"

namespace {

// The loan entered with what it pays out and the points its total brings.
ActionResult BookLoan(uint8_t house, const LoanRecord& loan, int32_t paidOut, Gain gain) {
    PlayerRecord& h = Houses[house];
    // AddLoan goes first because it can fail; money and points then stay as they were. A loan
    // paying out 1000 is reported as a cost of -1000.
    if (!h.AddLoan(loan)) return ActionResult::Refused(Refusal::NoFreeSlot);
    ChangeMoney(h, paidOut, gain);
    ChangePoints(h, LoanPoints(loan.rest), gain);
    return ActionResult::Received(paidOut);
}

}  // namespace

ActionResult BookBankLoan(uint8_t house, const LoanRecord& loan, int32_t sum) {
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (sum <= 0) return ActionResult::Refused(Refusal::NothingPicked);
    const PlayerRecord& h = Houses[house];
    if (h.HasLoan(loan.city)) return ActionResult::Refused(Refusal::AlreadyThere);
    if (h.CountLoans() >= PlayerRecord::kLoanSlots) return ActionResult::Refused(Refusal::NoFreeSlot);
    return BookLoan(house, loan, sum, Gain::Announced);
}

ActionResult BookLoanPayingOutTheTotal(uint8_t house, const LoanRecord& loan) {
    // The range test comes before BookLoan because that function indexes Houses directly.
    if (house >= HOUSE_COUNT) return ActionResult::Refused(Refusal::NoHouse);
    return BookLoan(house, loan, loan.rest, Gain::Silent);
}

ActionResult BookRepayment(uint8_t house, int32_t city, int32_t amount) {
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    PlayerRecord& h = Houses[house];
    if (!h.HasLoan(city)) return ActionResult::Refused(Refusal::NoStore);
    if (amount <= 0) return ActionResult::Refused(Refusal::NothingPicked);
    // A house with 320 that offers 500 pays 320, and that reduced amount is what is booked and
    // reported.
    const int32_t paid = std::min(amount, h.money);
    if (paid <= 0) return ActionResult::Refused(Refusal::TooLittleMoney);
    AddMoney(house, -paid);
    h.RepayLoan(city, paid);
    return ActionResult::Paid(paid);
}

ActionResult BookInvestment(uint8_t house, const InvestmentRecord& investment) {
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    PlayerRecord& h = Houses[house];
    if (investment.sum <= 0) return ActionResult::Refused(Refusal::NothingPicked);
    if (investment.sum > h.money) return ActionResult::Refused(Refusal::TooLittleMoney);
    if (h.GetRank() < kInvestMinRank) return ActionResult::Refused(Refusal::RankTooLow);
    if (h.HasInvestment(investment.city)) return ActionResult::Refused(Refusal::AlreadyThere);
    if (h.CountInvestments() >= PlayerRecord::kInvestmentSlots)
        return ActionResult::Refused(Refusal::NoFreeSlot);
    // Entered before the money is taken, so a failed entry costs the house nothing.
    if (!h.AddInvestment(investment)) return ActionResult::Refused(Refusal::NoFreeSlot);
    AddMoney(house, -investment.sum);
    return ActionResult::Paid(investment.sum);
}
