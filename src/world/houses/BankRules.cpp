#include "world/houses/BankRules.h"

#include <algorithm>
#include <cmath>

#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/records/CityRecord.h"

namespace {

// The term of a loan in years by its sum: up to each bound the years of its row, above the last 5.
struct LoanBand {
    int32_t upTo, years;
};
constexpr LoanBand kLoanBands[] = {{1000, 1}, {5000, 2}, {10000, 3}, {25000, 4}};
constexpr int32_t kLongestLoanYears = 5;
constexpr int32_t kMonthsPerYear = 12;

// Per rank 0..6: the loan rate's term in percentage points and the share of the net worth lent.
constexpr float kLoanRateTerm[] = {1.0f, 0.8f, 0.4f, 0.0f, -0.1f, -0.3f, -0.6f};
constexpr double kLoanLimitShare[] = {0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8};
// How much attribute 2 raises the share and lowers the rate of a loan, per level.
constexpr float kLoanAttributeStep = 0.02f;

// Per rank 3..6 the investment rate's term and the longest term in years.
constexpr float kInvestRateTerm[] = {0.0f, 0.1f, 0.2f, 0.3f};
constexpr int32_t kInvestTermLimit[] = {2, 3, 4, 5};

uint32_t CappedRank(const PlayerRecord& house) { return std::min(house.GetRank(), PlayerRecord::kMaxRank); }

bool IsCity(int32_t city) { return city >= 0 && city < kCitySlots; }

// Halfway from the smallest to the largest sum, rounding toward zero.
int32_t Halfway(int32_t smallest, int32_t largest) { return (largest - smallest) / 2 + smallest; }

}  // namespace

int32_t LoanTermYears(int32_t sum) {
    for (const LoanBand& band : kLoanBands)
        if (sum <= band.upTo) return band.years;
    return kLongestLoanYears;
}

int32_t GrowByRate(int32_t sum, float ratePercent, int32_t years) {
    return MulTrunc(sum, std::pow(1.0 + double(ratePercent) * 0.01, years));
}

int32_t LoanInstalment(int32_t total, int32_t years) {
    return years > 0 ? total / (years * kMonthsPerYear) : 0;
}

int32_t LoanPoints(int32_t total) {
    return TruncToInt(double(total) * double(RuleConstants.LoanPointsFactor) / 100.0);
}

int32_t InvestmentPayout(int32_t sum, float ratePercent, int32_t years) {
    return TruncToInt(double(sum) * std::pow(1.0 + double(ratePercent) * 0.01, years) - double(sum));
}

LoanOffer BankLoanOffer(const PlayerRecord& house, int32_t city) {
    LoanOffer offer;
    offer.netWorth = house.GetNetWorth();
    if (!IsCity(city) || house.HasLoan(city) || house.CountLoans() >= PlayerRecord::kLoanSlots) return offer;
    if (offer.netWorth < RuleConstants.MinNetWorthForLoan) return offer;

    const uint32_t rank = CappedRank(house);
    const uint32_t a2 = house.attributes[2];
    float rate = Cities[city].GetRate1() + kLoanRateTerm[rank];
    rate -= float(a2) * kLoanAttributeStep;
    const double share = kLoanLimitShare[rank] + double(kLoanAttributeStep) * a2;

    offer.limit = MulTrunc(offer.netWorth, share);
    offer.termLimit = LoanTermYears(offer.limit);
    // The money a loan brings must stay within the cap, else the house would owe what it never got.
    const int32_t room = PlayerRecord::kMaxMoney - std::clamp(house.money, 0, PlayerRecord::kMaxMoney);
    offer.largest = std::min(GrowByRate(offer.limit, rate, 1), room);
    if (offer.largest < kSmallestLoan) return offer;

    offer.open = true;
    offer.rate = rate;
    offer.smallest = kSmallestLoan;
    offer.start = std::min(Halfway(kSmallestLoan, offer.limit), offer.largest);
    offer.largestInstalment = offer.largest / kMonthsPerYear;
    return offer;
}

LoanRecord MakeBankLoan(const LoanOffer& offer, int32_t city, int32_t sum, int32_t years) {
    LoanRecord loan;
    loan.city = city;
    loan.offeredTotal = offer.largest;
    loan.rest = GrowByRate(sum, offer.rate, years);
    loan.offeredInstalment = offer.largestInstalment;
    loan.instalment = LoanInstalment(loan.rest, years);
    loan.termLimit = offer.termLimit;
    loan.monthsLeft = years;
    loan.rate = offer.rate;
    return loan;
}

InvestmentOffer BankInvestmentOffer(const PlayerRecord& house, int32_t city) {
    InvestmentOffer offer;
    if (!IsCity(city) || house.HasInvestment(city)) return offer;
    if (house.CountInvestments() >= PlayerRecord::kInvestmentSlots) return offer;
    if (house.GetRank() < kInvestMinRank || house.money < RuleConstants.MinInvestment) return offer;

    const uint32_t column = CappedRank(house) - kInvestMinRank;
    offer.open = true;
    offer.rate = Cities[city].GetRate2() + kInvestRateTerm[column];
    offer.termLimit = kInvestTermLimit[column];
    offer.smallest = RuleConstants.MinInvestment;
    offer.largest = house.money;
    offer.start = Halfway(offer.smallest, offer.largest);
    return offer;
}

InvestmentRecord MakeBankInvestment(const InvestmentOffer& offer, int32_t city, int32_t sum, int32_t years) {
    InvestmentRecord investment;
    investment.city = city;
    investment.payout = InvestmentPayout(sum, offer.rate, years);
    investment.sumAtStart = sum;
    investment.sum = sum;
    investment.termLimit = offer.termLimit;
    investment.weeksLeft = years;
    investment.rate = offer.rate;
    return investment;
}

RepayRange BankRepayRange(int32_t rest, int32_t money) {
    if (rest <= money) return {int32_t(int64_t(rest) * 2 / 100), rest, rest};
    if (money <= 0) return {};
    return {1, money, money};
}
