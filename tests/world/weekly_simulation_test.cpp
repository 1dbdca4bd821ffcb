/*
 * Runs the weekly step of the simulation on small worlds built by hand and checks what it leaves
 * in houses, cities, fleets, histories and messages. The fixture clears shared tables, so a test
 * puts in the cities and houses it needs, sets a date where it matters and calls AdvanceWeek or a
 * single step. Many expectations rest on the order within the week: the date moves before the
 * chronicle and the cities read it, town trade comes before the city's week, and debts are settled
 * at the end. Random steps are checked by bounds or by seeding GameRandom just before the call.
 * The state is global, so loops whose cases change the world call SetUp again for each case.
 */
#include <gtest/gtest.h>

#include "house_fixture.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/SeaEncounters.h"
#include "world/WeeklySimulation.h"
#include "world/houses/ContractOffers.h"
#include "world/records/CityRecord.h"
#include "world/records/PackedBytes.h"

namespace {

// The house fixture with empty city slots, no offers and the calendar at week 3 of 1180.
class WeekTest : public HouseTest {
protected:
    // Also called from inside tests to start a further case from the same world. A table that one
    // case can change and another reads has to be reset here or in the base fixture.
    void SetUp() override {
        HouseTest::SetUp();
        for (CityRecord& c : Cities) c = CityRecord();
        CityCount = 0;
        for (int h = 0; h < HOUSE_COUNT; ++h) {
            ContractOfferIndex[h] = -1;
            TavernMissionCountdown[h] = 0;
            EncounterRecords[h] = EncounterRecord{};
        }
        for (auto& rows : ContractOffers)
            for (auto& row : rows)
                for (ContractRecord& offer : row) offer = ContractRecord{};
        ChronicleNewFlag = 0;
        InitHistoryEvents();
        ASSERT_TRUE(SetGameDate(1180, 3));
    }

    // A city in use whose every good has the given stock, price and base values.
    static CityRecord& MarketCity(int32_t slot, int32_t stock, int32_t price, float taxRate) {
        // The reference points into the global Cities, so later writes through it are what the
        // weekly step sees. CityCount stays as it was: town trade runs between these cities even
        // with a count of 0, while a test that needs the cities' own week raises the count itself.
        CityRecord& c = Cities[slot];
        c.SetPopulation(1000, 0.0f, 0.0f);
        c.SetRate3(taxRate);
        for (int cat = 0; cat < 6; ++cat)
            for (int g = 0; g < 6; ++g) {
                c.SetMarketStock(cat, g, stock);
                c.SetBasePrice(cat, g, price);
            }
        return c;
    }

    // A loan of 1000 repaid in monthly instalments of 100.
    static void AddLoan(PlayerRecord& h) {
        LoanRecord loan;
        loan.city = 10;
        loan.rest = 1000;
        loan.instalment = 100;
        // One month left makes the loan due at the first month end reached.
        loan.monthsLeft = 1;
        EXPECT_TRUE(h.AddLoan(loan));
    }
};

// The week the calendar moves to decides: from 47 and 3 it reaches weeks 48 and 4, which close a
// month, so 100 leaves both the rest and the money. The week after 52 and week 5 close none.
TEST_F(WeekTest, LoansRunAtMonthEndsOnly) {
    const struct {
        uint32_t year, week;
        bool processed;
    } cases[] = {{1180, 47, true}, {1180, 52, false}, {1180, 3, true}, {1180, 4, false}};
    for (const auto& c : cases) {
        SetUp();
        PlayerRecord& h = SetUpHouse(0, kControlHuman, 5000);
        AddLoan(h);
        ASSERT_TRUE(SetGameDate(c.year, c.week));
        AdvanceWeek();
        EXPECT_EQ(h.loans[0].rest, c.processed ? 900 : 1000) << "after week " << c.week;
        EXPECT_EQ(h.money, c.processed ? 4900 : 5000);
    }
}

// One world in which every step of the week leaves a mark that a later step reads, so that a step run out of
// its place fails by name. The new week is week 8 of 1186: a month end, the date of chronicle entry 5 and
// the week after city 0's vote date.
TEST_F(WeekTest, EachStepOfTheWeekReadsWhatTheStepsBeforeItLeft) {
    ASSERT_TRUE(SetGameDate(1186, 7));
    // The week is recorded at the index equal to this count before the step, so the histories are
    // read at index 10 below.
    WeeksPlayed = 10;
    CityCount = 2;
    // A stock of 9 is below the ten a good needs to be traded, so the one good raised to 1000 is
    // the only one that can move.
    CityRecord& home = MarketCity(0, 9, 1000, 5.0f);
    MarketCity(1, 9, 1000, 5.0f);
    home.stock[2][3] = 1000;  // the good city 0 sends away this week
    // By week 8 this vote lies in the past, so the city's week must set the next one in 1187.
    // Reckoned on the old date, the vote would still be due.
    home.SetVoteDate(1186, 7);
    const auto withPayout = [](PlayerRecord& h, int32_t payout) {
        InvestmentRecord investment;
        investment.city = 1;
        // Sum and gain come back together, so the house receives exactly the amount asked for: a
        // payout of 100 is 90 + 10.
        investment.sum = payout - 10;
        investment.payout = 10;
        EXPECT_TRUE(h.AddInvestment(investment));
    };

    // House 0: the enterprise's upkeep of 80 leaves 70, too little for the instalment of 100.
    PlayerRecord& enterprising = SetUpHouse(0, kControlHuman, 150, 1);
    AddLoan(enterprising);
    EnterpriseRecord works;
    works.kind = 1;
    works.category = 1;
    works.good = 2;
    works.maxCondition[0] = 80;
    works.storeCapacity[0] = 500;
    works.maxWorkers[0] = 20;
    ASSERT_TRUE(Cities[1].FoundEnterprise(0, works));
    // The staff is set on the city's own record in slot 4, where the enterprise just founded
    // stands. The slot is dereferenced at once, so the founding has to succeed first.
    EnterpriseRecord& staffed = *Cities[1].GetEnterpriseSlot(0, 4);
    staffed.workers = 20;
    // House 1: 50 falls short of the instalment; the investment's payout of 100 comes in the houses' week.
    PlayerRecord& borrowing = SetUpHouse(1, kControlHuman, 50, 1);
    AddLoan(borrowing);
    withPayout(borrowing, 100);
    // House 2: with nothing else, an investment's payout of 50 pays two ships' upkeep.
    PlayerRecord& sailing = SetUpHouse(2, kControlHuman, 0, 1);
    withPayout(sailing, 50);
    ASSERT_TRUE(sailing.AddFleet(BuiltFleet({0, 0}, 0)));
    sailing.fleets[0].status = 1;
    sailing.fleets[0].destination = 1;
    // Five weeks left keep the fleet at sea, so it costs upkeep but does not land and bring in
    // anything else.
    sailing.fleets[0].weeksTotal = sailing.fleets[0].weeksLeft = 5;
    // House 3: its home city's tax income comes from this week's town trade.
    PlayerRecord& taxed = SetUpHouse(3, kControlComputer, 1000, 0);
    // Rank 5 is high enough for a share of the home city's tax income; at rank 4 a house gets
    // nothing and the income stays with the city.
    taxed.SetRank(5);

    AdvanceWeek();

    EXPECT_EQ(ChronicleNewFlag, 1) << "the chronicle reads the date the calendar has just moved to";
    EXPECT_EQ(home.voteDate.CurrentYear, 1187u)
        << "the city's week reckons on the date the calendar has just moved to";
    EXPECT_GT(taxed.money, 1000) << "the city's week reckons the tax income from the town trade before it";
    EXPECT_EQ(home.taxIncome, 0) << "the houses' week pays the tax income the city's week reckoned";

    // The debt cannot show which payment came first: 150 - 80 - 100 leaves 30 owing in either
    // order. The staff still at 20 is what shows that the upkeep was met in full.
    EXPECT_EQ(staffed.workers, 20)
        << "the enterprise's upkeep is paid before the instalment";
    EXPECT_EQ(enterprising.debt, 30) << "the instalment falls short after the enterprise's upkeep";

    // The instalment takes the 50 and leaves a debt of 50, then the payout brings the money to
    // 100, which is recorded. Paying the debt leaves 50. With the payout first, 150 - 100 would
    // have recorded 50.
    EXPECT_EQ(HistoryMoney[1][10], 100u) << "the instalment falls due before the payout, and the week's "
                                            "money is recorded before the debt is paid";
    EXPECT_EQ(borrowing.debt, 0) << "the debt is paid from the money at the week's end";
    EXPECT_EQ(borrowing.money, 50);
    EXPECT_TRUE(Messages(1).size() == 1 && Messages(1)[0].kind == kMsgInvestmentPaid)
        << "a debt paid at the week's end is not warned of";
    const std::vector<MessageRecord> warned = Messages(0);
    ASSERT_EQ(warned.size(), 1u) << "a debt left at the week's end is warned of";
    EXPECT_EQ(warned[0].kind, uint32_t(kMsgInDebt));

    // The payout of 50 less 1 for each of two ships gives 48. With the upkeep first, the house
    // would have had no money to pay it and 50 would have been recorded.
    EXPECT_EQ(HistoryMoney[2][10], 48u)
        << "the investment pays out before the fleets' upkeep, and the week's money is recorded after both";
    EXPECT_EQ(sailing.debtPeriods, 0) << "the fleets' upkeep is paid from the payout";
}

// Each pair of neighbouring cases stands on both sides of a step: the chance changes at 20, 50 and
// 157 weeks.
TEST_F(WeekTest, TradeTipChanceByWeeksPlayed) {
    const struct {
        int32_t weeks, chance;
    } cases[] = {{1, 55}, {19, 55}, {20, 40}, {49, 40}, {50, 25}, {156, 25}, {157, 17}, {5000, 17}};
    for (const auto& c : cases) EXPECT_EQ(TradeTipChanceFor(c.weeks), c.chance) << c.weeks;
}

// An income of 1000 is worth 10 with the varied attributes at 0. With them at 1 the factor just
// below 1.2 gives just under 12, which is cut to 11, so rounding instead of cutting would fail
// here.
TEST_F(WeekTest, IncomeBonusOfHighRanks) {
    const struct {
        uint32_t control, rank, attribute;
        int32_t expected;
    } cases[] = {
        {kControlHuman, 5, 1, 11},  // the factor lies just below 1.2
        {kControlHuman, 6, 0, 10},
        {kControlComputer, 5, 1, 11},
        {kControlHuman, 4, 1, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        PlayerRecord& h = SetUpHouse(1, c.control, 100, 20);
        h.SetRank(c.rank);
        // Attributes 2, 4 and 5 vary together; the others stay at 1 in every case.
        const uint32_t attributes[6] = {1, 1, c.attribute, 1, c.attribute, c.attribute};
        h.SetAttributes(attributes);
        Cities[20].taxIncome = 1000;
        AdvanceWeek();
        EXPECT_EQ(h.money, 100 + c.expected) << "rank " << c.rank << " attribute " << c.attribute;
        // The city's income is used up when a bonus is paid, so it cannot pay twice. A rank too
        // low for the bonus leaves it untouched.
        EXPECT_EQ(Cities[20].taxIncome, c.expected > 0 ? 0 : 1000);
    }
    const uint32_t ones[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(IncomeBonus(1000, ones), 11);
}

TEST_F(WeekTest, NewCitiesBecomePoints) {
    for (uint32_t control : {kControlHuman, kControlComputer}) {
        SetUp();
        PlayerRecord& h = SetUpHouse(2, control, 100);
        h.newCities = 2;
        AdvanceWeek();
        // Two new cities at 5 points each. The counter then goes back to 0, or the same cities
        // would score again next week.
        EXPECT_EQ(h.points, 10);
        EXPECT_EQ(h.newCities, 0);
    }
}

// A computer house's fleet lands this week at the destination of its contract with cargo bought below the
// price there: it pays upkeep for the voyage, arrives, sells the cargo and delivers, all in the same week.
TEST_F(WeekTest, FleetsPayThenMoveThenSellAndDeliver) {
    MarketCity(0, 50, 100, 5.0f);
    CityRecord& port = MarketCity(1, 50, 100, 5.0f);
    PlayerRecord& h = SetUpHouse(0, kControlComputer, 1000, 0);
    ASSERT_TRUE(h.AddFleet(BuiltFleet({0}, 0)));
    FleetRecord& fleet = h.fleets[0];
    fleet.status = 1;
    fleet.destination = 1;
    fleet.weeksTotal = 2;
    // The last week of the voyage, so this step lands the fleet. Landing must come before selling
    // and delivering, which both need the fleet in city 1.
    fleet.weeksLeft = 1;
    h.AddFleetCargo(0, 2, 3, 10);
    // A limit of 1 lies far below the price of about 100, so the limit does not hold the sale
    // back.
    fleet.sellLimits[2][3] = 1;
    fleet.sellFlags[2][3] = 1;
    ContractRecord offer;
    EmptyContract(offer);
    offer.kind = kContractCouncil;
    offer.direction = 0;
    // The goods count as already picked up, so arriving at the destination is all the contract
    // still needs.
    offer.pickedUp = 1;
    offer.origin = 0;
    offer.destination = 1;
    offer.weeksLeft = 5;
    ASSERT_TRUE(h.AddContract(offer, fleet));

    AdvanceWeek();
    EXPECT_EQ(fleet.status, 0);
    EXPECT_EQ(fleet.city, 1);
    EXPECT_EQ(fleet.cargo[2][3], 0) << "sold where it landed";
    // The price is read after the week, so the sum holds only while the sale and the steps after
    // it leave the price of this good in the port alone.
    EXPECT_EQ(h.money, 1000 - 1 + 10 * port.GetPrice(2, 3)) << "one ship's upkeep for the voyage";
    EXPECT_EQ(h.points, 5) << "a first visit";
    EXPECT_EQ(h.contracts[0].delivered, 1);
    ASSERT_EQ(Messages(0).size(), 1u);
    EXPECT_EQ(Messages(0)[0].kind, kMsgCouncilDelivered);
}

// With 1 to 3 % of 1000 units sent, the move must lie between 10 and 30; a second trade of the
// same good in the week could push it past 30. The books differ by side: the sender counts the
// base price of 50, the receiver its own sale price.
TEST_F(WeekTest, TownsTradeGoodsWithStockOfTenOncePerWeek) {
    CityRecord& a = MarketCity(0, 9, 50, 5.0f);
    CityRecord& b = MarketCity(1, 9, 40, 25.0f);
    a.stock[2][3] = 1000;
    // Even with the largest move of 30 units this stock only reaches -70.
    b.stock[2][3] = -100;  // stays below 10, so city 1 sends nothing back
    GameRandom.Seed(8);
    SimulateTownTrade();
    const int32_t moved = 1000 - a.stock[2][3];
    EXPECT_GE(moved, 10) << "a partner taxing 25 % takes 1 to 3 %";
    EXPECT_LE(moved, 30) << "a good trades once a week";
    EXPECT_EQ(b.stock[2][3], -100 + moved);
    for (int g = 0; g < 36; ++g)
        if (g != 2 * 6 + 3) {
            EXPECT_EQ(a.stock[g / 6][g % 6], 9) << "a stock below 10 stays";
            EXPECT_EQ(b.stock[g / 6][g % 6], 9);
        }
    EXPECT_EQ(a.turnover, moved * 50) << "the sender books the buying price";
    EXPECT_EQ(b.turnover, moved * b.GetPrice(2, 3)) << "the receiver books the sale price";
}

// The draw on which good (category, good) first comes up in the first try of city 0 when it trades with
// city 1 alone: the partner is drawn first, then a category and a good per draw. 0 when not in 38 draws.
int FirstDrawOfGood(uint32_t seed, int32_t category, int32_t good) {
    // Repeats the random draws of a town trade try, in the same order and with the same ranges. If
    // SimulateTownTrade draws differently, this has to change with it, or the seeds found here
    // mean nothing. It leaves the shared generator moved on, so a caller must seed again before
    // trading.
    GameRandom.Seed(seed);
    // Draws a slot from 0 to 99 until slot 1 comes up, since no other slot can be the partner in
    // this world.
    while (GameRandom.RandomRange(0, 99) != 1) {
    }
    for (int draw = 1; draw <= 38; ++draw) {
        const int32_t c = GameRandom.RandomRange(0, 5);
        const int32_t g = GameRandom.RandomRange(0, 5);
        if (c == category && g == good) return draw;
    }
    return 0;
}

// Checks the limit on both sides: a good that first comes up on draw 36 is traded, while one that
// first comes up on draw 37 or 38 leaves both stocks as they were.
TEST_F(WeekTest, TownTradeUsesOnlyAGoodFoundInTheFirst36Draws) {
    for (int foundOn : {36, 37, 38}) {
        uint32_t seed = 1;
        while (seed < 100000 && FirstDrawOfGood(seed, 2, 3) != foundOn) ++seed;
        ASSERT_LT(seed, 100000u) << foundOn;
        SetUp();
        // A second try would draw afresh and could still find the good, which would hide the
        // limit.
        RuleConstants.TownTradeTries = 1;
        CityRecord& a = MarketCity(0, 9, 50, 5.0f);
        CityRecord& b = MarketCity(1, 9, 40, 2.0f);
        a.stock[2][3] = 1000;  // the only good with a stock of 10 or more
        // Seeding comes directly before the trade, so the trade gets the very draws that the
        // search went through.
        GameRandom.Seed(seed);
        SimulateTownTrade();
        if (foundOn <= 36) {
            EXPECT_LT(a.stock[2][3], 1000) << "found on draw " << foundOn;
        } else {
            EXPECT_EQ(a.stock[2][3], 1000) << "found on draw " << foundOn;
            EXPECT_EQ(b.stock[2][3], 9);
        }
    }
}

// At a price of 1000000, a move of 2148 units already passes the largest 32-bit value of
// 2147483647. The turnover must stay at that maximum, where a wrapped sum would turn negative. The
// other goods have no stock, so this one good makes the whole sum.
TEST_F(WeekTest, TurnoverSumsDoNotWrap) {
    CityRecord& a = MarketCity(0, 0, 1000000, 5.0f);
    CityRecord& b = MarketCity(1, 0, 1000000, 2.0f);
    a.stock[4][4] = 2000000;
    a.turnover = 5;
    GameRandom.Seed(2);
    SimulateTownTrade();
    EXPECT_LT(a.stock[4][4], 2000000);
    EXPECT_EQ(a.turnover, INT32_MAX);
    EXPECT_EQ(b.turnover, INT32_MAX);
}

// Drawing slots until a partner turns up would not end with a single city in use, so the trade has
// to notice this beforehand. The second call runs with no city in use at all.
TEST_F(WeekTest, TownTradeWithoutAPartnerEnds) {
    CityRecord& a = MarketCity(5, 500, 50, 5.0f);
    SimulateTownTrade();
    EXPECT_EQ(a.stock[0][0], 500);
    EXPECT_EQ(a.turnover, 0);
    Cities[5].exists = 0;
    SimulateTownTrade();
}

// An update unlocks each entry whose date has come, but raises the new flag only for an entry that
// falls on the current week.
TEST_F(WeekTest, ChronicleUnlocksByDate) {
    EXPECT_EQ(HistoryEvents[0].unlocked, 1);
    for (int i = 1; i < HISTORY_EVENT_COUNT; ++i) EXPECT_EQ(HistoryEvents[i].unlocked, 0) << i;
    EXPECT_EQ(HistoryEvents[20].text, 503u);

    ASSERT_TRUE(SetGameDate(1184, 10));
    UpdateChronicle();
    EXPECT_EQ(HistoryEvents[3].unlocked, 1) << "an entry in the past unlocks";
    EXPECT_EQ(HistoryEvents[4].unlocked, 1);
    EXPECT_EQ(HistoryEvents[5].unlocked, 0);
    EXPECT_EQ(ChronicleNewFlag, 1) << "entry 4 falls on this week";

    // Cleared by hand so that the next check sees just what the next update does.
    ChronicleNewFlag = 0;
    // One week before the date of entries 38 and later. The jump of decades unlocks the older
    // entries in one go without announcing them.
    ASSERT_TRUE(SetGameDate(1237, 41));
    UpdateChronicle();
    EXPECT_EQ(ChronicleNewFlag, 0) << "only past entries unlocked";
    EXPECT_EQ(HistoryEvents[38].unlocked, 0);
    ASSERT_TRUE(SetGameDate(1237, 42));
    UpdateChronicle();
    // The last entries share both a date and a text, so they unlock together.
    for (int i = 38; i < HISTORY_EVENT_COUNT; ++i) {
        EXPECT_EQ(HistoryEvents[i].unlocked, 1) << i;
        EXPECT_EQ(HistoryEvents[i].text, 521u);
    }
    EXPECT_EQ(ChronicleNewFlag, 1);
}

TEST_F(WeekTest, EachWeekIsRecordedAtItsOwnIndexUntilTheHistoriesEnd) {
    // A new game: week 1 is index 0, holding the start. The first weekly run closes week 1 and records
    // the start of week 2 at index 1, the latest index the graph shows.
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 700);
    h.SetPoints(30);
    HistoryMoney[0][0] = 500;
    // A stale value that the week must overwrite, since the house is not active.
    HistoryMoney[1][1] = 77;
    HistoryMoney[0][2] = 0;
    WeeksPlayed = 1;
    AdvanceWeek();
    EXPECT_EQ(WeeksPlayed, 2);
    EXPECT_EQ(HistoryMoney[0][0], 500u) << "the start stays";
    EXPECT_EQ(HistoryMoney[0][1], 700u);
    EXPECT_EQ(HistoryPoints[0][1], 30u);
    EXPECT_EQ(HistoryMoney[1][1], 0u) << "an inactive house records 0";
    EXPECT_EQ(HistoryMoney[0][2], 0u) << "nothing ahead of the week";

    // The last index is 5199, written as week 5200 begins; later weeks are not recorded.
    WeeksPlayed = 5199;
    AdvanceWeek();
    EXPECT_EQ(HistoryMoney[0][5199], 700u);
    // A new sum makes a wrong write visible: had week 5201 gone to the last index, it would read
    // 900 instead of 700.
    h.SetMoney(900);
    AdvanceWeek();
    EXPECT_EQ(WeeksPlayed, 5201);
    EXPECT_EQ(HistoryMoney[0][5199], 700u) << "week 5201 is not recorded";
}

// The week's end counts the period, then pays what the money allows: a debt paid in full that week clears
// its periods, even the third, and is not warned of.
TEST_F(WeekTest, DebtsArePaidAndWarnedOf) {
    // With 199 against 200, one coin stays owing and the third period counts. With 200 the debt is
    // gone and the two earlier periods with it. The last case has periods but no debt, and they
    // are cleared as well.
    const struct {
        int32_t money, debt, periods;
        int32_t moneyAfter, debtAfter, periodsAfter;
    } cases[] = {
        {50, 200, 0, 0, 150, 1}, {199, 200, 2, 0, 1, 3}, {200, 200, 2, 0, 0, 0},
        {201, 200, 2, 1, 0, 0},  {0, 0, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        PlayerRecord& h = SetUpHouse(3, kControlHuman, c.money);
        h.AddDebt(c.debt);
        h.debtPeriods = c.periods;
        AdvanceWeek();
        SCOPED_TRACE(testing::Message()
                     << "money " << c.money << ", debt " << c.debt << ", periods " << c.periods);
        EXPECT_EQ(h.money, c.moneyAfter);
        EXPECT_EQ(h.debt, c.debtAfter);
        EXPECT_EQ(h.debtPeriods, c.periodsAfter) << "three periods make the house bankrupt";
        const std::vector<MessageRecord> messages = Messages(3);
        if (c.debtAfter == 0) {
            EXPECT_TRUE(messages.empty()) << "a paid debt is not warned of";
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, uint32_t(kMsgInDebt));
        // The message carries the periods still left: 2 after the first, 0 at the third.
        EXPECT_EQ(messages[0].params[0], kBankruptcyPeriods - c.periodsAfter);
        EXPECT_EQ(messages[0].params[2], 402);
    }
}

// Upkeep falling short every week counts one period a week: the warning counts 2, 1, 0 before the
// bankruptcy at the third period.
TEST_F(WeekTest, AShortfallEachWeekCountsOnePeriodAWeek) {
    MarketCity(0, 50, 100, 5.0f);
    MarketCity(1, 50, 100, 5.0f);
    // A house without money owes 1 for its one ship each week, so debt and periods grow side by
    // side: 1, 2, 3.
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 0, 0);
    ASSERT_TRUE(h.AddFleet(BuiltFleet({0}, 0)));
    FleetRecord& fleet = h.fleets[0];
    fleet.status = 1;
    fleet.destination = 1;
    // Five weeks keep the fleet at sea through all three steps, so no arrival changes the sums.
    fleet.weeksTotal = fleet.weeksLeft = 5;
    for (int32_t week = 1; week <= 3; ++week) {
        AdvanceWeek();
        EXPECT_EQ(h.debt, week) << "week " << week;
        EXPECT_EQ(h.debtPeriods, week) << "week " << week;
        const std::vector<MessageRecord> messages = Messages(0);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().kind, uint32_t(kMsgInDebt));
        EXPECT_EQ(messages.back().params[0], 3 - week) << "week " << week;
    }
}

// Mission kinds are cleared for every house, active or not, while the countdown of an active house
// drops by one and one already at 0 stays there.
TEST_F(WeekTest, TavernMissionsLastOneWeek) {
    SetUpHouse(0, kControlHuman, 100);
    SetUpHouse(1, kControlComputer, 100);
    TavernMissionKind[0] = kMissionFleet;
    TavernMissionKind[1] = kMissionCity;
    TavernMissionCountdown[0] = 6;
    TavernMissionCountdown[2] = 4;  // an inactive house's countdown stands still
    AdvanceWeek();
    for (uint32_t kind : TavernMissionKind) EXPECT_EQ(kind, 0u);
    EXPECT_EQ(TavernMissionCountdown[0], 5u);
    EXPECT_EQ(TavernMissionCountdown[1], 0u);
    EXPECT_EQ(TavernMissionCountdown[2], 4u);
}

TEST_F(WeekTest, CityWeekSetsTipsAndMissions) {
    MarketCity(0, 100, 20, 5.0f);
    CityCount = 1;
    int tips = 0, missions = 0;
    for (int w = 0; w < 200; ++w) {
        // The missions are counted from these flags, so one left over from an earlier week would
        // be counted again.
        Cities[0].SetCityMissionFlag(0);
        Cities[0].SetFleetMissionFlag(0);
        AdvanceWeek();
        tips += Cities[0].tradeTip;
        missions += Cities[0].cityMission + Cities[0].fleetMission;
        // A week may bring the city one of the two missions, not both.
        EXPECT_LE(Cities[0].cityMission + Cities[0].fleetMission, 1);
    }
    // The results are random, so the bounds are wide: 31 to 89 tips and 6 to 39 missions pass in
    // 200 weeks.
    EXPECT_GT(tips, 30);
    EXPECT_LT(tips, 90);
    EXPECT_GT(missions, 5);
    EXPECT_LT(missions, 40);
}

// Many rolls are taken because a single one could miss a value outside the bounds. The two houses
// stand on both sides of the rank that adds a second good: rank 2 gets none of it, rank 3 at least
// 2 units.
TEST_F(WeekTest, EncounterRolls) {
    SetUpHouse(0, kControlHuman, 100).SetRank(2);
    SetUpHouse(2, kControlComputer, 100).SetRank(3);
    for (int roll = 0; roll < 300; ++roll) {
        RollEncounters();
        for (int h : {0, 2}) {
            const EncounterRecord& e = EncounterRecords[h];
            EXPECT_EQ(e.rolled, 1);
            EXPECT_GE(e.prizeMoney, 20);
            EXPECT_LE(e.prizeMoney, 100);
            EXPECT_GE(e.prizePoints, 4);
            EXPECT_LE(e.prizePoints, 12);
            EXPECT_GE(e.amountA, 2);
            EXPECT_LE(e.amountA, 14);
            EXPECT_NE(e.categoryA, e.categoryB);
            EXPECT_TRUE(IsGoodsIndex(e.categoryA, e.goodA) && IsGoodsIndex(e.categoryB, e.goodB));
            EXPECT_NE(e.goodA, 4) << "the good table holds no 4";
        }
        EXPECT_EQ(EncounterRecords[0].amountB, 0) << "rank 2 wins one good";
        EXPECT_GE(EncounterRecords[2].amountB, 2);
    }
    EXPECT_EQ(EncounterRecords[1].rolled, 0) << "an inactive house is not rolled";
}

// Pins the byte layout. Four-byte values go lowest byte first, so 0x01020304 starts with 0x04 at
// 772 and ends with 0x01 at 775. The -2 starts with 0xFE at 808, and its four bytes end the record
// at 812. Reading the bytes back must give an equal record.
TEST_F(WeekTest, EncounterRecordPacksIntoItsLayout) {
    EncounterRecord e;
    e.rolled = 1;
    e.prizeMoney = 0x01020304;
    e.goodB = -2;
    uint8_t bytes[EncounterRecord::kPackedSize] = {};
    ByteWriter out(bytes);
    e.Pack(out);
    EXPECT_EQ(out.Position(), 812u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[772], 0x04);
    EXPECT_EQ(bytes[775], 0x01);
    EXPECT_EQ(bytes[808], 0xFE);
    EncounterRecord back;
    ByteReader in(bytes);
    back.Unpack(in);
    EXPECT_EQ(back, e);
}

// Houses are searched by index, not by the order of hiring: house 3 is set before house 1 here,
// yet house 1 is found first and gets the message. House 2 has a matching mission but is not
// active and is passed over.
TEST_F(WeekTest, RivalFleetMissionFindsTheFirstHirer) {
    SetUpHouse(0, kControlHuman, 100);
    SetUpHouse(1, kControlComputer, 100);
    SetUpHouse(3, kControlComputer, 100);
    EXPECT_FALSE(FindRivalActionAgainst(0));
    TavernMissionKind[2] = kMissionFleet;  // house 2 takes no part
    TavernMissionTarget[2] = 0;
    TavernMissionKind[3] = kMissionFleet;
    TavernMissionTarget[3] = 0;
    TavernMissionKind[1] = kMissionFleet;
    TavernMissionTarget[1] = 0;
    EXPECT_TRUE(FindRivalActionAgainst(0));
    ASSERT_EQ(Messages(1).size(), 1u);
    EXPECT_EQ(Messages(1)[0].kind, uint32_t(kMsgMissionFleetStruck));
    EXPECT_EQ(Messages(1)[0].params[2], -1);
    EXPECT_TRUE(Messages(3).empty());
    // With another kind of mission house 1 no longer matches, so the search goes on to house 3.
    TavernMissionKind[1] = kMissionCity;
    EXPECT_TRUE(FindRivalActionAgainst(0));
    EXPECT_EQ(Messages(3).size(), 1u);
    EXPECT_FALSE(FindRivalActionAgainst(3));
}

}  // namespace
