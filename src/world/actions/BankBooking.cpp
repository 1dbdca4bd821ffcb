#include "world/actions/BankBooking.h"

#include <algorithm>

#include "world/houses/BankRules.h"
#include "world/houses/HouseServices.h"
#include "world/records/PlayerRecord.h"

bool BookBankLoan(uint8_t house, const LoanRecord& loan, int32_t sum) {
    if (house >= HOUSE_COUNT || sum <= 0) return false;
    PlayerRecord& h = Houses[house];
    if (h.HasLoan(loan.city) || h.CountLoans() >= PlayerRecord::kLoanSlots) return false;
    AddMoney(house, sum);
    AddPoints(house, LoanPoints(loan.rest));
    return h.AddLoan(loan);
}

int32_t BookRepayment(uint8_t house, int32_t city, int32_t amount) {
    if (house >= HOUSE_COUNT) return 0;
    PlayerRecord& h = Houses[house];
    const int32_t paid = std::min(amount, h.money);
    if (paid <= 0 || !h.HasLoan(city)) return 0;
    AddMoney(house, -paid);
    h.RepayLoan(city, paid);
    return paid;
}

bool BookInvestment(uint8_t house, const InvestmentRecord& investment) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    if (investment.sum <= 0 || investment.sum > h.money || h.GetRank() < kInvestMinRank) return false;
    if (h.HasInvestment(investment.city) || h.CountInvestments() >= PlayerRecord::kInvestmentSlots) return false;
    AddMoney(house, -investment.sum);
    return h.AddInvestment(investment);
}
