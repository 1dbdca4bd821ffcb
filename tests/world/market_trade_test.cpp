/*
 * Checks what a market trade books between a city's market and a house's fleet, warehouse or
 * enterprise. A test fills selection_ with a store, a direction and picked amounts, and Trade()
 * hands it to MarketTrade, whose result is compared with the money, stocks, loads and turnover
 * afterwards. SumTradeSelection and MarketTotals are checked for the sums, MarketTradeAllowed for
 * the answer given before a trade. The last test takes another path: BuyAtBasePriceIntoFleet works
 * without a selection, tax or extra.
 */
#include <gtest/gtest.h>

#include "trade_fixture.h"
#include "world/actions/MarketTrade.h"

// The market trade over a plain selection: buying into the fleet in slot 0 unless a test says otherwise.
class MarketTradeTest : public TradeWorldTest {
protected:
    void SetUp() override {
        TradeWorldTest::SetUp();
        // A new selection has no picks and is set to buy, which the tests rely on when they leave
        // the direction alone.
        selection_ = MarketSelection{};
        selection_.store = StoreInCity(STORE_FLEET, 0);
    }
    // Picks an amount at a unit price, as a slider would.
    void Pick(Good g, int32_t amount, int32_t price) {
        // The selection stores the value of the whole amount, not the unit price. Picks of other
        // goods stay in place, so a test that changes its store builds a new selection to be rid
        // of them.
        selection_.picked.amounts[g.category][g.good] = amount;
        selection_.picked.values[g.category][g.good] = amount * price;
    }
    // The cost is signed: 200 when the house pays, -200 when it receives.
    ActionResult Trade() { return MarketTrade(selection_); }

    MarketSelection selection_;
};

TEST_F(MarketTradeTest, TotalsAddTheTaxToAPurchaseAndTheExtraToBothSides) {
    // The picks below are worth 400 + 600 = 1000. A purchase adds the tax, giving 1125, and then
    // takes the factor as a percentage of that: 7.875, cut to 7. A sale adds no tax and has a
    // smaller extra, 5 for the same factor.
    const struct {
        bool buy;
        float tax, factor;
        int32_t total, extra;
    } cases[] = {
        {true, 12.5f, 0.7f, 1125, 7},   // the buyer pays 1,132
        {false, 12.5f, 0.7f, 1000, 5},  // the seller receives 1,005
        {true, 0.0f, 0.0f, 1000, 0},   {true, 10.0f, 2.5f, 1100, 27}, {false, 10.0f, 2.5f, 1000, 20},
    };
    Pick({0, 1}, 4, 100);
    Pick({3, 5}, 6, 100);
    for (const auto& c : cases) {
        const TradeTotals t = SumTradeSelection(selection_.picked, c.buy, c.tax, c.factor);
        EXPECT_EQ(t.total, c.total) << c.buy << " " << c.tax << " " << c.factor;
        EXPECT_EQ(t.extra, c.extra) << c.buy << " " << c.tax << " " << c.factor;
        // The weight counts the 4 + 6 units, whatever their goods, and does not depend on the
        // direction.
        EXPECT_EQ(t.weight, 10 * kWeight);
    }
    // The selection's own totals take the city's tax rate and the house's trade factor.
    City().taxRate = 12.5f;
    // The same rates as in the first case, now read from the city and the house, must give the
    // same sums.
    TradeFactor[kHouse] = 0.7f;
    EXPECT_EQ(MarketTotals(selection_).total, 1125);
    EXPECT_EQ(MarketTotals(selection_).extra, 7);
}

TEST_F(MarketTradeTest, APurchaseMayTakeTheWholeMoneyAndTheWholeSpaceButNoMore) {
    constexpr Good kGrain{0, 0};
    City().taxRate = 12.5f;
    TradeFactor[kHouse] = 0.7f;
    // Ten units at 100 cost 1000, with tax 1125 and with the extra 1132. Each refused case is one
    // below a limit: 1131 in money, or one unit of space too few.
    const struct {
        const char* what;
        int32_t money, free;
        Refusal refusal;
    } cases[] = {
        {"exactly enough", 1132, 10 * kWeight, Refusal::None},
        {"one short of the extra", 1131, 10 * kWeight, Refusal::TooLittleMoney},
        {"one unit of space short", 1132, 10 * kWeight - 1, Refusal::TooLittleSpace},
    };
    for (const auto& c : cases) {
        // A booked case empties the market and fills the hold, so stock, cargo, load and money are
        // set afresh for each one.
        Offer(kGrain, 100, 10);
        FleetAt(0).cargo[0][0] = 0;
        // The free space is set through the load, so the limit tested does not depend on the
        // fleet's capacity.
        FleetAt(0).load = FleetAt(0).capacity - c.free;
        House().SetMoney(c.money);
        Pick(kGrain, 10, 100);
        const bool booked = c.refusal == Refusal::None;
        // For lack of money or space the question asked beforehand and the trade itself must
        // agree.
        EXPECT_EQ(MarketTradeAllowed(selection_), booked) << c.what;
        const ActionResult result = Trade();
        EXPECT_EQ(result.refusal, c.refusal) << c.what;
        EXPECT_EQ(result.cost, booked ? 1132 : 0) << c.what;
        EXPECT_EQ(House().money, booked ? 0 : c.money) << c.what;
        EXPECT_EQ(FleetAt(0).cargo[0][0], booked ? 10 : 0) << c.what;
        EXPECT_EQ(City().GetMarketStock(0, 0), booked ? 0 : 10) << c.what;
    }
}

TEST_F(MarketTradeTest, TheTradeIsCutToTheStockEachAmountLeaves) {
    constexpr Good kSalt{0, 3};
    Offer(kSalt, 20, 10);
    // More picked than the market holds: what it holds is bought, at the price picked.
    Pick(kSalt, 25, 20);
    // The unit price comes from the pick, 500 for 25, so the 10 units in stock cost 200 and not
    // 500.
    EXPECT_EQ(Trade().cost, 200);
    EXPECT_EQ(FleetAt(0).cargo[0][3], 10);
    EXPECT_EQ(City().GetMarketStock(0, 3), 0);
    EXPECT_EQ(House().money, 10000 - 200);

    // More picked than the hold carries: what it carries is sold.
    selection_.buy = false;
    // This overwrites the earlier pick of 25. Of the 14 only the 10 aboard are sold, and the
    // market and the money are back where they began.
    Pick(kSalt, 14, 20);
    EXPECT_EQ(Trade().cost, -200);
    EXPECT_EQ(FleetAt(0).cargo[0][3], 0);
    EXPECT_EQ(FleetAt(0).load, 0);
    EXPECT_EQ(City().GetMarketStock(0, 3), 10);
    EXPECT_EQ(House().money, 10000);
}

TEST_F(MarketTradeTest, OneBookingMovesEveryCategoryAndAddsTheValuesToTheTurnover) {
    constexpr Good kFish{0, 1}, kIron{2, 1};
    Offer(kFish, 30, 50);
    Offer(kIron, 70, 50);
    City().taxRate = 10.0f;
    City().turnover = 500;
    // The two picks are worth 150 + 140 = 290; 10 percent tax makes 319 to pay.
    Pick(kFish, 5, 30);
    Pick(kIron, 2, 70);
    ASSERT_TRUE(Trade().Booked());
    EXPECT_EQ(FleetAt(0).cargo[0][1], 5);
    EXPECT_EQ(FleetAt(0).cargo[2][1], 2);
    EXPECT_EQ(FleetAt(0).load, 7 * kWeight);
    EXPECT_EQ(House().money, 10000 - 319);  // 290 and the tax
    EXPECT_EQ(City().turnover, 500 + 290);  // without the tax
    int32_t c = -1, g = -1;
    // The call returns the largest amount and writes its category into c: the 5 of category 0 come
    // before the 2 of category 2.
    EXPECT_EQ(House().GetTopCargo(0, 0, c, g), 5);
    EXPECT_EQ(c, 0);

    // Into the warehouse and out of it again, by the same rules.
    FoundWarehouse();
    // The new selection drops the amounts picked for the fleet; otherwise the fish would be bought
    // again along with the iron.
    selection_ = MarketSelection{StoreInCity(STORE_WAREHOUSE), true, {}};
    Pick(kIron, 3, 70);
    ASSERT_TRUE(Trade().Booked());
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 2, 1), 3);
    EXPECT_EQ(City().GetWarehouseLoad2(kHouse), 3 * kWeight);
    // The picks are kept, so turning the direction round sells exactly the 3 just bought. The
    // market ends at 50 - 2 = 48, and both directions add their 210 to the turnover.
    selection_.buy = false;
    ASSERT_TRUE(Trade().Booked());
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 2, 1), 0);
    EXPECT_EQ(City().GetMarketStock(2, 1), 48);
    EXPECT_EQ(City().turnover, 500 + 290 + 210 + 210);
}

TEST_F(MarketTradeTest, AnEnterpriseSellsItsOwnGoodOnly) {
    const int32_t slot = AddEnterprise(2, 12);
    // A reference into the city's record, so the amount left after the sale can be read from it
    // directly.
    const EnterpriseRecord& e = *City().GetEnterpriseSlot(kHouse, slot);
    const Good own{e.category, e.good};
    // The next category, wrapping round after the last, is sure to differ from the enterprise's
    // own.
    const Good other{(e.category + 1) % kGoodsCategories, e.good};
    // Both goods start with an empty market, so whatever is sold shows up there as the full stock.
    Offer(own, 40, 0);
    Offer(other, 40, 0);
    selection_ = MarketSelection{StoreInCity(STORE_ENTERPRISE, slot), false, {}};
    EXPECT_EQ(StoreStock(selection_.store, own.category, own.good), 12);
    EXPECT_EQ(StoreStock(selection_.store, other.category, other.good), 0);

    Pick(own, 5, 40);
    Pick(other, 9, 40);  // a stale amount of a good the enterprise does not make
    // Only the 5 units of its own good are sold, for 200, leaving 12 - 5 = 7; the 9 of the other
    // good neither move nor bring money.
    EXPECT_EQ(Trade().cost, -200);
    EXPECT_EQ(e.storedAmount, 7);
    EXPECT_EQ(City().GetMarketStock(own.category, own.good), 5);
    EXPECT_EQ(City().GetMarketStock(other.category, other.good), 0);
    EXPECT_EQ(House().money, 10000 + 200);
    EXPECT_EQ(City().turnover, 200);
}

TEST_F(MarketTradeTest, EveryRefusalBooksAndPaysNothing) {
    constexpr Good kWine{1, 0};
    // Slot 1 holds the fleet at sea and slot 2 stays empty, as the cases below expect.
    AddFleetAt(1, true);
    const int32_t enterprise = AddEnterprise(1, 5);
    // The last column is what MarketTradeAllowed answers. It is false when the house or the store
    // is missing, but true when there is merely nothing to trade; that is found only by the trade
    // itself, which then refuses with NothingPicked.
    const struct {
        const char* what;
        HouseStore store;
        bool buy;
        int32_t amount;
        Refusal refusal;
        bool buttonAnswers;
    } cases[] = {
        {"a house out of range", {HOUSE_COUNT, kCity, STORE_FLEET, 0}, true, 5, Refusal::NoHouse, false},
        {"no warehouse, buying", StoreInCity(STORE_WAREHOUSE), true, 5, Refusal::NoStore, false},
        {"no warehouse, selling", StoreInCity(STORE_WAREHOUSE), false, 5, Refusal::NoStore, false},
        {"no fleet", StoreInCity(STORE_FLEET, -1), true, 5, Refusal::NoStore, false},
        {"an empty slot", StoreInCity(STORE_FLEET, 2), true, 5, Refusal::NoStore, false},
        {"a fleet at sea", StoreInCity(STORE_FLEET, 1), true, 5, Refusal::NoStore, false},
        {"no enterprise", StoreInCity(STORE_ENTERPRISE, enterprise + 1), false, 5, Refusal::NoStore, false},
        {"a city out of range", {kHouse, kCitySlots, STORE_WAREHOUSE, -1}, true, 5, Refusal::NoStore, false},
        {"nothing picked", StoreInCity(STORE_FLEET, 0), true, 0, Refusal::NothingPicked, true},
        {"nothing of it in the hold", StoreInCity(STORE_FLEET, 0), false, 5, Refusal::NothingPicked, true},
        {"into an enterprise", StoreInCity(STORE_ENTERPRISE, enterprise), true, 0, Refusal::NothingPicked,
         true},
    };
    for (const auto& c : cases) {
        Offer(kWine, 10, 10);
        // Store, direction and picks are replaced together, so no amount is carried over from the
        // case before.
        selection_ = MarketSelection{c.store, c.buy, {}};
        Pick(kWine, c.amount, 10);
        EXPECT_EQ(MarketTradeAllowed(selection_), c.buttonAnswers) << c.what;
        const ActionResult result = Trade();
        EXPECT_EQ(result.refusal, c.refusal) << c.what;
        EXPECT_EQ(result.cost, 0) << c.what;
        EXPECT_EQ(House().money, 10000) << c.what;
        EXPECT_EQ(City().GetMarketStock(1, 0), 10) << c.what;
        EXPECT_EQ(City().turnover, 0) << c.what;
    }
    EXPECT_EQ(FleetAt(1).cargo[1][0], 0);

    // A house that has left the game trades no more.
    House().SetControl(kControlNone);
    selection_ = MarketSelection{StoreInCity(STORE_FLEET, 0), true, {}};
    Pick(kWine, 5, 10);
    EXPECT_EQ(Trade().refusal, Refusal::NoHouse);
    EXPECT_EQ(FleetAt(0).cargo[1][0], 0);
}

TEST_F(MarketTradeTest, TheComputersPurchasePaysTheBasePriceAloneAndSetsTheSaleLimit) {
    constexpr Good kCloth{4, 2};
    // The counter is static so that the lambda can reach it without a capture. It keeps its value
    // between runs of the test, hence the separate reset.
    static int gains;
    gains = 0;
    OnGain = [](const PlayerRecord&, GainKind) { ++gains; };
    // Tax, trade factor and sale factor are set far from neutral, so that using one of them would
    // show: 12 units at 30 must cost 360, where the tax alone would make it 540.
    City().taxRate = 50.0f;
    TradeFactor[kHouse] = 5.0f;
    Offer(kCloth, 30, 100);
    City().saleFactor[kCloth.category][kCloth.good] = 0.5f;
    const struct {
        int64_t units;
        int32_t cost;
    } cases[] = {{12, 360}, {0, 0}};
    for (const auto& c : cases) {
        // The purchase goes into a copy, so the house's own fleet keeps its hold and each case
        // starts with the same cargo.
        FleetRecord fleet = FleetAt(0);
        House().SetMoney(1000);
        City().turnover = 0;
        const ActionResult result =
            BuyAtBasePriceIntoFleet(House(), fleet, City(), kCloth.category, kCloth.good, c.units);
        EXPECT_EQ(result.cost, c.cost) << c.units;
        EXPECT_EQ(House().money, 1000 - c.cost) << c.units;
        EXPECT_EQ(fleet.cargo[4][2], c.units) << c.units;
        EXPECT_EQ(fleet.load, c.units * kWeight) << c.units;
        // The sale limit is the base price paid, 30, and its flag is raised even when 0 units were
        // bought.
        EXPECT_EQ(fleet.sellLimits[4][2], 30) << c.units;
        EXPECT_EQ(fleet.sellFlags[4][2], 1) << c.units;
        EXPECT_EQ(City().GetMarketStock(4, 2), 100 - c.units) << c.units;
        EXPECT_EQ(City().turnover, c.cost) << c.units;
        // Puts the 12 units bought back on the market, since the next case counts from 100 again.
        Offer(kCloth, 30, 100);
    }
    EXPECT_EQ(gains, 0) << "a computer house's purchase tells no gain";
}
