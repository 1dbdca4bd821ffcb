/*
 * Exercises the money side of a house: loans, investments and contracts, each kept in three fixed
 * slots of a PlayerRecord. A test sets up a house, adds records, drives ProcessLoans or
 * ProcessInvestments by hand, then reads back money, debt, slots and the message queue. Loans are
 * worked off once per month end and investments once per week, so the caller decides when a run is
 * due; the process methods themselves are called directly. A freed slot stays empty in place, with
 * city or origin -1, until the next record takes it.
 */
#include <gtest/gtest.h>

#include "house_fixture.h"
#include "world/Calendar.h"

class FinanceTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // A fixed start date makes the weeks up to each month end the same in every run. The
        // fixture's own set-up has to come first.
        ASSERT_TRUE(SetGameDate(1180, 3));
    }

    // Runs the calendar on week by week, processing the loans at each month end, until n month ends have
    // passed.
    static void RunMonthEnds(PlayerRecord& house, int n) {
        // The calendar moves before the check, so a month end in the starting week is not counted.
        // One pass of the loop is one week, and n drops only on a week that ends a month.
        while (n > 0) {
            AdvanceCalendar();
            if (IsMonthEnd(DateBlock.CurrentWeek)) {
                house.ProcessLoans();
                --n;
            }
        }
    }

    // Puts the term in years into both termLimit and monthsLeft, because AddLoan is what turns
    // them into months: 2 years come back as 24 in both fields.
    static LoanRecord Loan(int32_t city, int32_t rest, int32_t instalment, int32_t years) {
        LoanRecord loan;
        loan.city = city;
        loan.rest = rest;
        loan.instalment = instalment;
        loan.termLimit = years;
        loan.monthsLeft = years;
        loan.rate = 5.0f;
        return loan;
    }
};

TEST_F(FinanceTest, TwoYearLoanRunsTwentyFourMonthsThenFrees) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 5000);
    ASSERT_TRUE(h.AddLoan(Loan(12, 1200, 50, 2)));
    ASSERT_EQ(h.CountLoans(), 1);
    EXPECT_EQ(h.loans[0].monthsLeft, 24);
    EXPECT_EQ(h.loans[0].termLimit, 24);

    // 24 payments of 50 bring 1200 down to exactly 0, yet the loan keeps its slot. A rest equal to
    // the instalment, as at the 24th month end, is still an ordinary instalment; only a rest below
    // it closes the loan.
    RunMonthEnds(h, 24);
    EXPECT_EQ(h.loans[0].used, 1);
    EXPECT_EQ(h.loans[0].rest, 0);
    EXPECT_EQ(h.loans[0].monthsLeft, 0);
    EXPECT_EQ(h.money, 5000 - 1200);
    EXPECT_EQ(MessageCounts[0], 0u);

    RunMonthEnds(h, 1);  // the last payment is the rest of 0
    EXPECT_EQ(h.CountLoans(), 0);
    EXPECT_EQ(h.loans[0].city, -1);
    EXPECT_EQ(h.money, 5000 - 1200);
    ASSERT_EQ(MessageCounts[0], 1u);
    // The expected message carries 385 plus the city number, here 397. The used mark is set by
    // hand because the queued record has it set and the comparison covers it.
    MessageRecord paidOff = MakeMessage(kMsgLoanPaidOff, 0, 0, 385 + 12, -1);
    paidOff.used = 1;
    EXPECT_EQ(MessageQueues[0][0], paidOff);
}

TEST_F(FinanceTest, InstalmentsAtMonthEndsOnly) {
    PlayerRecord& h = SetUpHouse(1, kControlComputer, 1000);
    h.AddLoan(Loan(3, 500, 100, 1));
    int weeks = 0, paidWeeks = 0;
    // The bound of 60 weeks ends the test if the loan is never freed; without it a failure would
    // hang the run.
    while (h.CountLoans() > 0 && weeks < 60) {
        const int32_t before = h.money;
        AdvanceCalendar();
        ++weeks;
        if (IsMonthEnd(DateBlock.CurrentWeek)) h.ProcessLoans();
        if (h.money != before) ++paidWeeks;
    }
    // Counts weeks in which money moved: 500 at 100 a month is five payments. The sixth month end
    // frees the loan with a payment of 0, which leaves money as it was and is not counted.
    EXPECT_EQ(paidWeeks, 5);
    EXPECT_EQ(h.money, 500);
    EXPECT_EQ(MessageCounts[1], 0u) << "a computer house gets no message";
}

TEST_F(FinanceTest, ShortRestIsTheLastPayment) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 100);
    // The rest of 30 is below the instalment of 50, so only 30 is taken, not 50, and the slot is
    // freed in the same run.
    h.AddLoan(Loan(5, 30, 50, 1));
    h.ProcessLoans();
    EXPECT_EQ(h.money, 70);
    EXPECT_EQ(h.CountLoans(), 0);
}

TEST_F(FinanceTest, LoanWithoutInstalmentIsSettledAtTheNextMonthEnd) {
    // A computer house with net worth 0 borrows 0; a tiny total gives an instalment of 0. Neither may live
    // for ever and block the next loan.
    const struct {
        int32_t rest;
        int32_t moneyAfter;
    } cases[] = {{0, 100}, {11, 89}};
    // With an instalment of 0 the rest can never fall below it, so this case needs its own rule:
    // the whole rest is due at once. A rest of 11 takes 100 to 89, a rest of 0 takes nothing, and
    // both free the slot.
    for (const auto& c : cases) {
        PlayerRecord& h = SetUpHouse(0, kControlComputer, 100);
        h.AddLoan(Loan(5, c.rest, 0, 1));
        h.ProcessLoans();
        EXPECT_EQ(h.money, c.moneyAfter) << c.rest;
        EXPECT_EQ(h.CountLoans(), 0) << c.rest;
    }
}

TEST_F(FinanceTest, InstalmentShortfallBecomesDebtAndTheLoanMovesOn) {
    // The rest falls by the full instalment even when money is short, and the missing part goes to
    // the debt. With 20 in hand and 50 due, money ends at 0, debt at 30 and the rest at 450. A
    // last payment of 30 leaves a debt of 10 and still frees the loan.
    const struct {
        int32_t money, rest, instalment;
        int32_t moneyAfter, debt, restAfter, monthsAfter;
        uint8_t inDebt;
        bool freed;
    } cases[] = {
        {20, 500, 50, 0, 30, 450, 11, 1, false},  // short of an instalment
        {50, 500, 50, 0, 0, 450, 11, 0, false},   // exactly the instalment
        {20, 30, 50, 0, 10, 0, 0, 1, true},       // short of the last payment
        {30, 30, 50, 0, 0, 0, 0, 0, true},        // exactly the last payment
    };
    for (const auto& c : cases) {
        // Wipes what the case before left: the first one ends with a debt of 30 and a loan still
        // in slot 0, the slot read below.
        Houses[0] = PlayerRecord();
        PlayerRecord& h = SetUpHouse(0, kControlHuman, c.money);
        h.AddLoan(Loan(5, c.rest, c.instalment, 1));
        h.ProcessLoans();
        EXPECT_EQ(h.money, c.moneyAfter) << c.money << "/" << c.rest;
        EXPECT_EQ(h.GetDebt(), c.debt) << c.money << "/" << c.rest;
        EXPECT_EQ(h.inDebt, c.inDebt) << c.money << "/" << c.rest;
        EXPECT_EQ(h.CountLoans() == 0, c.freed) << c.money << "/" << c.rest;
        if (!c.freed) {
            EXPECT_EQ(h.loans[0].rest, c.restAfter);
            EXPECT_EQ(h.loans[0].monthsLeft, c.monthsAfter);
        }
    }
}

TEST_F(FinanceTest, LoansByCityAndRepayment) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 100);
    for (int32_t city : {4, 5, 6}) ASSERT_TRUE(h.AddLoan(Loan(city, 1000, 100, 1)));
    // The three slots are taken, so a fourth loan is refused. Slots count from 0, which makes
    // GetLoan(3) the first index out of range.
    EXPECT_FALSE(h.AddLoan(Loan(7, 1000, 100, 1)));
    EXPECT_TRUE(h.HasLoan(5));
    EXPECT_FALSE(h.HasLoan(7));
    EXPECT_EQ(h.GetLoanCity(2), 6);
    EXPECT_EQ(h.GetLoan(3), nullptr);

    EXPECT_TRUE(h.RepayLoan(5, 300));
    EXPECT_EQ(h.FindLoan(5)->rest, 700);
    // Paying back more than the rest, 800 against 700, closes the loan instead of leaving a
    // negative rest.
    EXPECT_TRUE(h.RepayLoan(5, 800));
    EXPECT_FALSE(h.HasLoan(5));
    EXPECT_EQ(h.GetLoanCity(1), -1);
    EXPECT_FALSE(h.RepayLoan(5, 1));
    EXPECT_EQ(h.money, 100) << "the caller takes the money";
    ASSERT_TRUE(h.AddLoan(Loan(7, 1000, 100, 1)));
    EXPECT_EQ(h.GetLoanCity(1), 7) << "the freed slot is taken first";
}

TEST_F(FinanceTest, InvestmentRunsItsYearsInWeeksAndReturnsSumWithPayout) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 1000);
    InvestmentRecord investment;
    investment.city = 20;
    investment.sum = 2000;
    investment.payout = 150;
    investment.termLimit = 1;
    investment.weeksLeft = 1;
    // AddInvestment turns the one year into 52 weeks and notes the sum as it was at the start.
    ASSERT_TRUE(h.AddInvestment(investment));
    EXPECT_EQ(h.investments[0].weeksLeft, 52);
    EXPECT_EQ(h.investments[0].sumAtStart, 2000);

    int weeks = 0;
    while (h.CountInvestments() > 0 && weeks < 200) {
        h.ProcessInvestments();
        ++weeks;
    }
    // Runs 1 to 52 count weeksLeft down to 0, and run 53 finds it at 0 and pays 2000 + 150.
    EXPECT_EQ(weeks, 53) << "52 weeks of count-down and the payout in the week after";
    EXPECT_EQ(h.money, 1000 + 2150);
    ASSERT_EQ(MessageCounts[0], 1u);
    EXPECT_EQ(MessageQueues[0][0].kind, kMsgInvestmentPaid);
    EXPECT_EQ(MessageQueues[0][0].params[0], 2150);
    EXPECT_EQ(MessageQueues[0][0].params[2], 385 + 20);
    EXPECT_EQ(h.investments[0].city, -1);
}

TEST_F(FinanceTest, ComputerPayoutIsClampedAndSilent) {
    PlayerRecord& h = SetUpHouse(1, kControlComputer, 9999000);
    InvestmentRecord investment;
    investment.city = 2;
    investment.sum = 5000;
    investment.payout = 500;
    h.AddInvestment(investment);  // 0 years: pays at the next run
    h.ProcessInvestments();
    // 9999000 + 5500 would be 10004500; money stops at 9999999.
    EXPECT_EQ(h.money, 9999999);
    EXPECT_EQ(h.CountInvestments(), 0);
    EXPECT_EQ(MessageCounts[1], 0u);
}

TEST_F(FinanceTest, InvestmentSlotsAndLookup) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 0);
    for (int32_t city : {1, 2, 3}) {
        InvestmentRecord investment;
        investment.city = city;
        investment.weeksLeft = 1;
        ASSERT_TRUE(h.AddInvestment(investment));
    }
    InvestmentRecord fourth;
    EXPECT_FALSE(h.AddInvestment(fourth));
    EXPECT_TRUE(h.HasInvestment(2));
    EXPECT_EQ(h.FindInvestment(3), &h.investments[2]);
    EXPECT_EQ(h.GetInvestmentCity(0), 1);
    EXPECT_EQ(h.GetInvestment(3), nullptr);
}

TEST_F(FinanceTest, ContractsTakeFreeSlotsAndMarkTheirFleet) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 0);
    h.AddFleet(BuiltFleet({0}, 10));
    h.AddFleet(BuiltFleet({0}, 10));
    ContractRecord council, tavern, church;
    council.kind = kContractCouncil;
    tavern.kind = kContractTavern;
    church.kind = kContractChurch;
    // Set on purpose: AddContract must clear it, so a new contract starts as not done.
    tavern.done = 1;
    ASSERT_TRUE(h.AddContract(council, h.fleets[0]));
    ASSERT_TRUE(h.AddContract(tavern, h.fleets[1]));
    EXPECT_EQ(h.contracts[1].kind, kContractTavern);
    EXPECT_EQ(h.contracts[1].used, 1);
    EXPECT_EQ(h.contracts[1].done, 0);
    EXPECT_EQ(h.fleets[1].contractMarks[kContractTavern], 1);
    EXPECT_EQ(h.fleets[0].contractMarks[kContractTavern], 0);
    ASSERT_TRUE(h.AddContract(church, h.fleets[1]));
    EXPECT_FALSE(h.AddContract(church, h.fleets[0]));
    EXPECT_TRUE(h.HasAnyContract());
    EXPECT_EQ(h.FindContractOfKind(kContractChurch), &h.contracts[2]);

    // Removal has two halves, the slot and the mark on the fleet. The church mark on the same
    // fleet has to survive, since one fleet can carry several contracts.
    h.RemoveContractOfKind(kContractTavern);
    EXPECT_FALSE(h.HasContractOfKind(kContractTavern));
    EXPECT_TRUE(h.HasContractOfKind(kContractCouncil));
    EXPECT_TRUE(h.HasContractOfKind(kContractChurch));
    EXPECT_EQ(h.fleets[1].contractMarks[kContractTavern], 0) << "the fleet no longer carries the contract";
    EXPECT_EQ(h.fleets[1].contractMarks[kContractChurch], 1);
    EXPECT_EQ(h.contracts[1].kind, kContractNone);
    EXPECT_EQ(h.contracts[1].origin, -1);
    EXPECT_FALSE(h.IsContractUsed(1));

    ASSERT_TRUE(h.AddContract(tavern, h.fleets[0]));
    EXPECT_EQ(h.contracts[1].kind, kContractTavern) << "the freed slot is taken first";
}
