// A house's bank loans and investments: taking them, repaying, the month-end instalments and the weekly
// count-down to an investment's payout.
#include "world/Calendar.h"
#include "world/houses/FleetCargo.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseMoney.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr int32_t kMonthsPerYear = 12;

void EmptyLoan(LoanRecord& loan) {
    loan.used = 0;
    // City 0 is a real city, so -1 stands for no city.
    loan.city = -1;
    loan.rest = 0;
    loan.instalment = 0;
    loan.termLimit = 0;
    loan.monthsLeft = 0;
    loan.rate = 0.0f;
}

void EmptyInvestment(InvestmentRecord& investment) {
    investment = InvestmentRecord{};
    // A default record is not enough on its own, because an empty slot must name no city.
    investment.city = -1;
}

// City names are consecutive texts, so city 5 has text 390.
int32_t CityNameText(int32_t city) { return CITY_NAME_TEXT + city; }

}  // namespace

bool PlayerRecord::AddLoan(const LoanRecord& loan) {
    for (LoanRecord& slot : loans) {
        if (slot.used) continue;
        slot = loan;
        slot.used = 1;
        // The offer states its term in years and the slot counts months: 2 becomes 24. The
        // caller's record is left as it was.
        slot.termLimit *= kMonthsPerYear;
        slot.monthsLeft *= kMonthsPerYear;
        return true;
    }
    return false;
}

LoanRecord* PlayerRecord::FindLoan(int32_t city) {
    for (LoanRecord& loan : loans)
        if (loan.used && loan.city == city) return &loan;
    return nullptr;
}

bool PlayerRecord::HasLoan(int32_t city) const {
    // FindLoan only reads, so casting away const changes nothing in the record.
    return const_cast<PlayerRecord*>(this)->FindLoan(city) != nullptr;
}

// Returns the slot whether or not it holds a loan, so the caller has to check used.
LoanRecord* PlayerRecord::GetLoan(uint32_t slot) { return slot < kLoanSlots ? &loans[slot] : nullptr; }

int32_t PlayerRecord::GetLoanCity(uint32_t slot) const {
    return slot < kLoanSlots && loans[slot].used ? loans[slot].city : -1;
}

// Only lowers the loan; the house's money is not touched here and has to be taken by the caller.
// An amount above the rest closes the loan, and the surplus is not reported back.
bool PlayerRecord::RepayLoan(int32_t city, int32_t amount) {
    LoanRecord* loan = FindLoan(city);
    if (!loan) return false;
    if (loan->rest <= amount) {
        loan->rest = 0;
        loan->used = 0;
    } else {
        // The instalment stays the same, so a partial repayment shortens the loan rather than
        // lowering the monthly payment.
        loan->rest -= amount;
    }
    return true;
}

int32_t PlayerRecord::CountLoans() const {
    int32_t n = 0;
    for (const LoanRecord& loan : loans) n += loan.used ? 1 : 0;
    return n;
}

// Runs once per month. A rest of 1000 with an instalment of 300 falls to 700, 400 and 100; the
// next run finds 100 below 300, takes the 100 and empties the slot. PayOrOwe turns whatever the
// money does not cover into debt, so the loan shrinks even when the house cannot pay.
void PlayerRecord::ProcessLoans() {
    for (LoanRecord& loan : loans) {
        if (!loan.used) continue;
        // A loan too small to be paid in monthly parts (instalment 0) is settled at once; otherwise it would
        // never shrink and would block every later loan.
        if (loan.rest < loan.instalment || loan.instalment <= 0) {
            PayOrOwe(loan.rest);
            if (control == kControlHuman)
                PostHouseMessage(index, MakeMessage(kMsgLoanPaidOff, 0, 0, CityNameText(loan.city), -1));
            // Emptied last, because the payment and the message still read the loan's rest and
            // city.
            EmptyLoan(loan);
            continue;
        }
        PayOrOwe(loan.instalment);
        loan.rest -= loan.instalment;
        --loan.monthsLeft;
    }
}

bool PlayerRecord::AddInvestment(const InvestmentRecord& investment) {
    for (InvestmentRecord& slot : investments) {
        if (slot.used) continue;
        slot = investment;
        slot.used = 1;
        // Keeps the opening sum apart from sum, which the payout reads.
        slot.sumAtStart = slot.sum;
        // Years become weeks here, since ProcessInvestments counts down once per week.
        slot.termLimit *= kWeeksPerYear;
        slot.weeksLeft *= kWeeksPerYear;
        return true;
    }
    return false;
}

InvestmentRecord* PlayerRecord::FindInvestment(int32_t city) {
    for (InvestmentRecord& investment : investments)
        if (investment.used && investment.city == city) return &investment;
    return nullptr;
}

bool PlayerRecord::HasInvestment(int32_t city) const {
    return const_cast<PlayerRecord*>(this)->FindInvestment(city) != nullptr;
}

// Like GetLoan, gives back an unused slot too; null only means the number is out of range.
InvestmentRecord* PlayerRecord::GetInvestment(uint32_t slot) {
    return slot < kInvestmentSlots ? &investments[slot] : nullptr;
}

int32_t PlayerRecord::GetInvestmentCity(uint32_t slot) const {
    return slot < kInvestmentSlots && investments[slot].used ? investments[slot].city : -1;
}

int32_t PlayerRecord::CountInvestments() const {
    int32_t n = 0;
    for (const InvestmentRecord& investment : investments) n += investment.used ? 1 : 0;
    return n;
}

void PlayerRecord::ProcessInvestments() {
    for (InvestmentRecord& investment : investments) {
        if (!investment.used) continue;
        // The payout comes on the run that finds 0 weeks left: with 2 left, two runs count down
        // and the third pays.
        if (investment.weeksLeft > 0) {
            --investment.weeksLeft;
            continue;
        }
        // The invested sum comes back with the interest earned.
        const int32_t paid = ClampToI32(int64_t(investment.sum) + investment.payout);
        // A computer house is paid silently and gets no message; the other branch announces the
        // gain and posts the amount with the city's name.
        if (control == kControlComputer) {
            ChangeMoney(*this, paid);
        } else {
            AddMoney(index, paid);
            PostHouseMessage(index,
                             MakeMessage(kMsgInvestmentPaid, paid, 0, CityNameText(investment.city), 0));
        }
        EmptyInvestment(investment);
    }
}
