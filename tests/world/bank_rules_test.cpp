/*
 * Pins the sums and refusals of the bank's loans and investments. The offer tests go through Bank,
 * which rebuilds house 0 and fixes one city's rates; the offer made for them feeds MakeBankLoan or
 * MakeBankInvestment, whose record is then added to the house. Houses, Cities and the message
 * queues are shared globals, so a case has to call Bank before it asks for an offer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/houses/BankRules.h"
#include "world_fixture.h"

namespace {
constexpr int32_t kPrag = 48, kHamburg = 51, kWien = 31, kRiga = 60;

LoanRecord LoanIn(int32_t city, int32_t rest = 0) {
    LoanRecord loan;
    loan.city = city;
    loan.rest = rest;
    return loan;
}

InvestmentRecord InvestmentIn(int32_t city) {
    InvestmentRecord investment;
    investment.city = city;
    investment.weeksLeft = 1;
    return investment;
}
}  // namespace

class BankRulesTest : public WorldTest {
protected:
    // A house without fleets or stores: its net worth is its money x (0.8 + 0.05 x rank).
    PlayerRecord& Bank(int32_t money, uint32_t rank, uint32_t attribute2) {
        // A blank record first, because the tables call this in a loop and a loan left from the
        // previous case could close the next offer.
        Houses[0] = PlayerRecord();
        PlayerRecord& house = SetUpHouse(0, kControlHuman, money, kPrag);
        house.SetRank(rank);
        house.attributes[2] = attribute2;
        Cities[kPrag].SetRate1(8.0f);
        Cities[kPrag].SetRate2(5.0f);
        return house;
    }
};

// Each bound is tried with its own sum and the next one up: 5000 runs 2 years, 5001 runs 3.
TEST_F(BankRulesTest, LoanTermBandsIncludeTheirUpperBound) {
    const struct {
        int32_t sum, years;
    } cases[] = {{0, 1},     {1000, 1},  {1001, 2},  {5000, 2},  {5001, 3},
                 {10000, 3}, {10001, 4}, {25000, 4}, {25001, 5}, {9999999, 5}};
    for (const auto& c : cases) EXPECT_EQ(LoanTermYears(c.sum), c.years) << c.sum;
}

TEST_F(BankRulesTest, LoanAndInvestmentFigures) {
    // Interest compounds yearly and the fraction is cut: 20000 x 1.1^5 = 32210.2 gives 32210.
    // Spread over 60 months that is 536.8, cut to 536.
    EXPECT_EQ(GrowByRate(20000, 10.0f, 5), 32210);
    EXPECT_EQ(LoanInstalment(32210, 5), 536);
    EXPECT_EQ(GrowByRate(5000, 9.0f, 2), 5940);
    EXPECT_EQ(LoanInstalment(5940, 2), 247);
    EXPECT_EQ(LoanInstalment(5940, 0), 0) << "no term, no instalment";
    EXPECT_EQ(LoanPoints(5500), 11);
    // The payout is the interest alone: 10000 x 1.05 x 1.05 = 11025, less the invested 10000,
    // leaves 1025.
    EXPECT_EQ(InvestmentPayout(10000, 5.0f, 1), 500);
    EXPECT_EQ(InvestmentPayout(10000, 5.0f, 2), 1025);
}

// The largest total is the limit plus one year's interest: 5199 x 1.0898 = 5665.9, cut to 5665.
// The start lies halfway between the smallest loan and the limit, (200 + 5199) / 2 = 2699. Near
// the cap both give way to the room left, 9999999 - 9000000 = 999999, while the limit itself stays
// uncut.
TEST_F(BankRulesTest, LoanOfferFollowsWorthRankAndAttribute) {
    const struct {
        const char* what;
        int32_t money;
        uint32_t rank, attribute2;
        int32_t worth, limit, termLimit, largest, start;
        float rate;
    } cases[] = {
        // 0.02 as a single-precision constant: 10000 x 0.52 gives 5199.
        {"worth 10000, rank 0, attribute 1", 12500, 0, 1, 10000, 5199, 3, 5665, 2699, 8.98f},
        {"the smallest worth", 500, 0, 0, 400, 200, 1, 218, 200, 9.0f},
        {"rank 4 at worth 400", 400, 4, 0, 400, 280, 1, 302, 240, 7.9f},
        {"rank 6 lends 0.8", 30000, 6, 0, 33000, 26400, 5, 28353, 13300, 7.4f},
        // The money may not pass its cap: the sums stop at the room left under it.
        {"near the cap", 9000000, 4, 0, 9000000, 6300000, 5, 999999, 999999, 7.9f},
        {"room for the smallest loan only", 9999799, 4, 0, 9999799, 6999859, 5, 200, 200, 7.9f},
    };
    for (const auto& c : cases) {
        Bank(c.money, c.rank, c.attribute2);
        const LoanOffer offer = BankLoanOffer(Houses[0], kPrag);
        ASSERT_TRUE(offer.open) << c.what;
        EXPECT_EQ(offer.netWorth, c.worth) << c.what;
        EXPECT_EQ(offer.limit, c.limit) << c.what;
        EXPECT_EQ(offer.termLimit, c.termLimit) << c.what;
        EXPECT_EQ(offer.smallest, kSmallestLoan) << c.what;
        EXPECT_EQ(offer.largest, c.largest) << c.what;
        EXPECT_EQ(offer.largestInstalment, offer.largest / 12) << c.what;
        EXPECT_EQ(offer.start, c.start) << c.what;
        EXPECT_FLOAT_EQ(offer.rate, c.rate) << c.what;
    }
}

// Rank 4 makes the worth factor 0.8 + 4 x 0.05 = 1, so worth equals money. At 9999800 the room
// under the cap is 199, one short of the smallest loan of 200.
TEST_F(BankRulesTest, LoanOfferRefusals) {
    const struct {
        const char* what;
        int32_t money;
        std::vector<int32_t> loanCities;
        bool open;
    } cases[] = {
        {"net worth 400", 400, {}, true},
        {"net worth 399", 399, {}, false},
        {"a loan here", 5000, {kPrag}, false},
        {"two loans elsewhere", 5000, {kWien, kHamburg}, true},
        {"three loans elsewhere", 5000, {kWien, kHamburg, kRiga}, false},
        {"no room under the cap", 9999800, {}, false},
    };
    for (const auto& c : cases) {
        PlayerRecord& house = Bank(c.money, 4, 0);
        for (int32_t city : c.loanCities) ASSERT_TRUE(house.AddLoan(LoanIn(city)));
        const LoanOffer offer = BankLoanOffer(house, kPrag);
        EXPECT_EQ(offer.open, c.open) << c.what;
        EXPECT_EQ(offer.netWorth, c.money) << c.what;
    }
    EXPECT_FALSE(BankLoanOffer(Bank(5000, 4, 0), -1).open) << "no city, no bank";
}

TEST_F(BankRulesTest, TakenLoanCarriesItsTotalAndMonths) {
    PlayerRecord& house = Bank(12500, 0, 1);
    const LoanOffer offer = BankLoanOffer(house, kPrag);
    const LoanRecord loan = MakeBankLoan(offer, kPrag, 2000, 2);
    EXPECT_EQ(loan.city, kPrag);
    EXPECT_EQ(loan.rest, GrowByRate(2000, 8.98f, 2));
    EXPECT_EQ(loan.rest, 2375);
    EXPECT_EQ(loan.instalment, 98);
    EXPECT_EQ(loan.offeredTotal, 5665);
    EXPECT_EQ(loan.offeredInstalment, 472);
    ASSERT_TRUE(house.AddLoan(loan));
    // Offers count years and records count months, so the limit of 3 becomes 36 and the chosen 2
    // become 24.
    EXPECT_EQ(house.loans[0].termLimit, 36);
    EXPECT_EQ(house.loans[0].monthsLeft, 24);
}

// From rank 3, the lowest accepted here, the rate grows by 0.1 and the term limit by a year per
// rank: rank 6 gets 5.3 and 5 years. The start is halfway from 2000 to the money, (2000 + 3001) /
// 2 = 2500.
TEST_F(BankRulesTest, InvestmentOfferByRankAndMoney) {
    const struct {
        const char* what;
        int32_t money;
        uint32_t rank;
        std::vector<int32_t> investmentCities;
        bool open;
        float rate;
        int32_t termLimit, start;
    } cases[] = {
        {"rank 3", 10000, 3, {}, true, 5.0f, 2, 6000},
        {"rank 6", 3001, 6, {}, true, 5.3f, 5, 2500},
        {"the smallest sum", 2000, 4, {}, true, 5.1f, 3, 2000},
        {"rank 2", 10000, 2, {}, false, 0.0f, 0, 0},
        {"1999 money", 1999, 3, {}, false, 0.0f, 0, 0},
        {"one here", 10000, 3, {kPrag}, false, 0.0f, 0, 0},
        {"three elsewhere", 10000, 3, {kWien, kHamburg, kRiga}, false, 0.0f, 0, 0},
    };
    for (const auto& c : cases) {
        PlayerRecord& house = Bank(c.money, c.rank, 0);
        for (int32_t city : c.investmentCities) ASSERT_TRUE(house.AddInvestment(InvestmentIn(city)));
        const InvestmentOffer offer = BankInvestmentOffer(house, kPrag);
        ASSERT_EQ(offer.open, c.open) << c.what;
        if (!c.open) continue;
        EXPECT_FLOAT_EQ(offer.rate, c.rate) << c.what;
        EXPECT_EQ(offer.termLimit, c.termLimit) << c.what;
        EXPECT_EQ(offer.smallest, 2000) << c.what;
        EXPECT_EQ(offer.largest, c.money) << c.what;
        EXPECT_EQ(offer.start, c.start) << c.what;
    }
}

// The invested sum comes back with its interest once the year has run and the week after.
TEST_F(BankRulesTest, InvestmentPaysOutAfterItsTerm) {
    PlayerRecord& house = Bank(10000, 3, 0);
    const InvestmentOffer offer = BankInvestmentOffer(house, kPrag);
    const InvestmentRecord investment = MakeBankInvestment(offer, kPrag, 10000, 1);
    EXPECT_EQ(investment.payout, 500);
    // Emptied so that the final balance shows the returned 10000 plus 500 interest and nothing
    // else.
    house.SetMoney(0);
    ASSERT_TRUE(house.AddInvestment(investment));
    int weeks = 0;
    // The bound of 100 stops the loop if the investment is never paid, and the check for 53 then
    // fails.
    while (house.CountInvestments() > 0 && weeks < 100) {
        house.ProcessInvestments();
        ++weeks;
    }
    EXPECT_EQ(weeks, 53);
    EXPECT_EQ(house.money, 10500);
    ASSERT_EQ(MessageCounts[0], 1u);
    EXPECT_EQ(MessageQueues[0][0].kind, kMsgInvestmentPaid);
    EXPECT_EQ(MessageQueues[0][0].params[0], 10500);
    EXPECT_EQ(MessageQueues[0][0].params[2], 385 + kPrag);
}

// If the money covers the rest, the smallest payment is 2 percent, cut: 149 gives 2.98, so 2.
// Otherwise it is 1, or 0 without money. Doubling the last rest before dividing by 100 would
// overflow a signed 32-bit value.
TEST_F(BankRulesTest, RepayRangeByRestAndMoney) {
    const struct {
        int32_t rest, money;
        RepayRange range;
    } cases[] = {
        {149, 1000, {2, 149, 149}},    {5000, 5000, {100, 5000, 5000}},
        {5000, 1200, {1, 1200, 1200}}, {5000, 0, {0, 0, 0}},
        {2000000000, 2000000000, {40000000, 2000000000, 2000000000}},
    };
    for (const auto& c : cases) {
        const RepayRange range = BankRepayRange(c.rest, c.money);
        EXPECT_EQ(range.smallest, c.range.smallest) << c.rest << " " << c.money;
        EXPECT_EQ(range.largest, c.range.largest) << c.rest << " " << c.money;
        EXPECT_EQ(range.start, c.range.start) << c.rest << " " << c.money;
    }
}
