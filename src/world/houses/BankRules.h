#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The bank's figures: the terms of loans and investments, what they cost and bring, and what the bank of a
// city offers a house. The bank pages and the computer houses' loans share them.

inline constexpr int32_t kSmallestLoan = 200;
inline constexpr uint32_t kInvestMinRank = 3;  // investments from this rank on

// The term in years that a loan of this sum may run: up to 1000 one year, up to 5000 two, up to 10000
// three, up to 25000 four, above that five.
int32_t LoanTermYears(int32_t sum);
// The sum grown by the rate (percent) over the years, truncated: a loan's total, an investment's worth at
// the end of its term. The power is taken in double precision with the rate widened.
int32_t GrowByRate(int32_t sum, float ratePercent, int32_t years);
// The monthly instalment that pays the total back over the years (integer division); 0 without a term.
int32_t LoanInstalment(int32_t total, int32_t years);
// The points a loan brings: total x LoanPointsFactor / 100, truncated.
int32_t LoanPoints(int32_t total);
// The interest an investment earns over the years: its grown worth less the sum.
int32_t InvestmentPayout(int32_t sum, float ratePercent, int32_t years);

// What a city's bank offers a house as a loan. The figures are set only when the offer is open.
struct LoanOffer {
    bool open = false;
    int32_t netWorth = 0;   // the house's, taken when the offer was made
    float rate = 0.0f;      // percent
    int32_t limit = 0;      // the sum limit the worth allows
    int32_t termLimit = 0;  // years, by the sum limit
    int32_t smallest = 0;   // the sum's range
    int32_t largest = 0;    // the limit grown by one year's interest, kept within the money cap
    int32_t start = 0;      // the sum first offered
    int32_t largestInstalment = 0;  // largest / 12
};
// No offer while the house has a loan in the city or holds three, while its net worth is below
// MinNetWorthForLoan, or when its money lies so near the cap that the smallest loan would pass it. The
// rate is the city's loan rate with a term by rank, the limit a share of the net worth by rank; attribute
// 2 raises the share and lowers the rate by 0.02 per level.
LoanOffer BankLoanOffer(const PlayerRecord& house, int32_t city);
// The loan the house takes on an offer: `sum` for `years`, the total and instalment from the rate. The
// terms are in years, as PlayerRecord::AddLoan takes them.
LoanRecord MakeBankLoan(const LoanOffer& offer, int32_t city, int32_t sum, int32_t years);

// What a city's bank offers a house as an investment. The figures are set only when the offer is open.
struct InvestmentOffer {
    bool open = false;
    float rate = 0.0f;      // percent
    int32_t termLimit = 0;  // years, by rank
    int32_t smallest = 0;   // MinInvestment
    int32_t largest = 0;    // the house's money
    int32_t start = 0;      // the sum first offered
};
// No offer below rank 3, with three investments, with one in the city already, or with less money than
// MinInvestment. The rate is the city's investment rate with a term by rank.
InvestmentOffer BankInvestmentOffer(const PlayerRecord& house, int32_t city);
// The investment the house makes on an offer: `sum` for `years`, the payout the interest earned. The terms
// are in years, as PlayerRecord::AddInvestment takes them.
InvestmentRecord MakeBankInvestment(const InvestmentOffer& offer, int32_t city, int32_t sum, int32_t years);

// What the repayment of a loan's rest can take from the money: the whole rest down to 2 % of it while the
// money covers the rest, otherwise 1 up to all the money; nothing (0..0) without money.
struct RepayRange {
    int32_t smallest = 0;
    int32_t largest = 0;
    int32_t start = 0;
};
RepayRange BankRepayRange(int32_t rest, int32_t money);
