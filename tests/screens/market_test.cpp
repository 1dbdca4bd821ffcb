/*
 * Tests the market at two levels. The first fixture calls StepStore on a local trade state and
 * compares the stores reached, which PlaceOf reduces to a kind and a slot. The second starts a
 * game, prepares the city, stock and money of house 0, and only then enters the hub or the trade
 * screen. It drives the screen with clicks, hovers and keys and checks the global Trade state, the
 * world records and the frame and sound traces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "InGameFixture.h"
#include "engine/QavMouse.h"
#include "screens/common/StoreCycle.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "shell/Tooltips.h"
#include "trade_fixture.h"
#include "world/GainEvents.h"
#include "world/WorldTables.h"
#include "world/houses/HouseServices.h"

namespace {

// A store as the cycle leaves it: the kind and the slot of a fleet or an enterprise (-1 for the warehouse).
struct StorePlace {
    uint32_t kind;
    int32_t slot;
    bool operator==(const StorePlace&) const = default;
};
// The slot comes only from the field that matches the selection, so a leftover index cannot make
// two equal stores compare as different: a selected warehouse gives -1 even while fleet is 0.
StorePlace PlaceOf(const TradeScreenState& trade) {
    if (trade.selection == STORE_FLEET) return {STORE_FLEET, trade.fleet};
    if (trade.selection == STORE_ENTERPRISE) return {STORE_ENTERPRISE, trade.enterprise};
    return {trade.selection, -1};
}
constexpr StorePlace kWarehouse{STORE_WAREHOUSE, -1};
constexpr StorePlace Fleet(int32_t slot) { return {STORE_FLEET, slot}; }
constexpr StorePlace Enterprise(int32_t slot) { return {STORE_ENTERPRISE, slot}; }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The store arrows on the fixture's hand-made house and city, without the game running: the trade state
// shows city 7 and selects the fleet in slot 0.

class MarketStoreCycleTest : public TradeWorldTest {
protected:
    void SetUp() override {
        TradeWorldTest::SetUp();
        trade_ = TradeScreenState{};
        trade_.shownCity = kCity;
        trade_.fleet = 0;
        trade_.selection = STORE_FLEET;
    }

    // Separate from the global Trade that the screen uses. StepStore changes it in place and
    // returns whether it moved to another store.
    TradeScreenState trade_;
};

TEST_F(MarketStoreCycleTest, TheArrowsRunOneCycleBothWays) {
    FoundWarehouse();
    AddFleetAt(2);
    AddFleetAt(1, true);  // at sea: not a store
    const int32_t e1 = AddEnterprise(0, 0), e2 = AddEnterprise(4, 0);
    // The state has its own flags for the warehouse and the enterprises; no screen is entered
    // here, so they are set by hand to match the city.
    trade_.warehouseOwned = 1;
    trade_.hasEnterprises = 1;
    const struct {
        const char* what;
        bool selling;
        int32_t direction;
        std::vector<StorePlace> places;
    } cases[] = {
        {"selling, right", true, 1, {Fleet(0), Fleet(2), Enterprise(e1), Enterprise(e2), kWarehouse}},
        {"selling, left", true, -1, {Enterprise(e2), Enterprise(e1), Fleet(2), Fleet(0), kWarehouse}},
        {"buying, right", false, 1, {Fleet(0), Fleet(2), kWarehouse}},
        {"buying, left", false, -1, {Fleet(2), Fleet(0), kWarehouse}},
    };
    for (const auto& c : cases) {
        // Each case starts at the warehouse and takes as many steps as it lists places, so the
        // last step has to wrap back to the start. Buying leaves out the enterprises, which makes
        // three steps instead of five.
        trade_.selection = STORE_WAREHOUSE;
        std::vector<StorePlace> seen;
        for (size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_TRUE(StepStore(trade_, kHouse, c.direction, c.selling)) << c.what;
            seen.push_back(PlaceOf(trade_));
        }
        EXPECT_EQ(seen, c.places) << c.what;
    }
}

TEST_F(MarketStoreCycleTest, WithoutAFleetInPortTheArrowsSkipTheFleets) {
    // One week left of three means the voyage is under way, so the fleet is no store, and the
    // selected slot becomes -1.
    FleetAt(0).status = 1;
    FleetAt(0).weeksTotal = 3;
    FleetAt(0).weeksLeft = 1;
    trade_.fleet = -1;
    EXPECT_FALSE(StepStore(trade_, kHouse, 1, false)) << "buying there is no store";
    EXPECT_EQ(PlaceOf(trade_), Fleet(-1));

    const int32_t e = AddEnterprise(1, 0);
    trade_.hasEnterprises = 1;
    // The selection is still a fleet with slot -1, and the step finds the enterprise from there.
    // With a single store in the cycle, the next step returns false.
    EXPECT_TRUE(StepStore(trade_, kHouse, -1, true));
    EXPECT_EQ(PlaceOf(trade_), Enterprise(e));
    EXPECT_FALSE(StepStore(trade_, kHouse, 1, true)) << "the one store stays";

    FoundWarehouse();
    trade_.warehouseOwned = 1;
    EXPECT_TRUE(StepStore(trade_, kHouse, 1, true));
    EXPECT_EQ(PlaceOf(trade_), kWarehouse);
    EXPECT_TRUE(StepStore(trade_, kHouse, 1, true));
    EXPECT_EQ(PlaceOf(trade_), Enterprise(e));

    // A voyage ordered this turn has not begun: the fleet still lies in port.
    FleetAt(0).weeksLeft = 3;
    // Three weeks left of three counts as lying in port. Fleets come before enterprises in the
    // cycle, so a step left from the enterprise reaches fleet 0.
    EXPECT_TRUE(StepStore(trade_, kHouse, -1, true));
    EXPECT_EQ(PlaceOf(trade_), Fleet(0));
}

// ---------------------------------------------------------------------------------------------------------
// The hub and the trade screen driven click by click through the main loop.

class MarketScreenTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;

    static PlayerRecord& House() { return Houses[kHouse]; }
    // Looked up through currentCity at each call, so it gives the city the house is in at that
    // moment.
    static CityRecord& City() { return Cities[House().currentCity]; }
    static FleetRecord& FirstFleet() { return House().fleets[0]; }

    // The game in the town of house 0, where its first fleet lies; no warehouse or enterprise there, no
    // tax or trade factor, and no stock of any good.
    void StartInTown() {
        ASSERT_TRUE(StartGame(STATE_TOWN));
        City().warehouses[kHouse].exists = 0;
        for (int32_t s = 0; s < CityRecord::kEnterpriseSlots; ++s)
            City().PutEnterprise(kHouse, s, EnterpriseRecord{});
        // With no tax and no trade factor a purchase costs just amount times price. Tests that
        // need other values, stock or money set them after this call, which would overwrite them.
        City().taxRate = 0.0f;
        TradeFactor[kHouse] = 0.0f;
        for (int32_t c = 0; c < kGoodsCategories; ++c)
            for (int32_t g = 0; g < kGoodsPerCategory; ++g) City().SetMarketStock(c, g, 0);
        House().SetMoney(100000);
    }
    void StartTrade() {
        StartInTown();
        ASSERT_TRUE(Enter(STATE_MARKET_TRADE));
    }
    // The market offers the good at the price, sold at the same price.
    static void Offer(Good g, int32_t price, int32_t stock) {
        // A sale factor of 1 makes selling pay the base price. With a stock of 0 the good has a
        // price but none to buy, so the market stock after a sale is exactly the amount sold.
        City().SetBasePrice(g.category, g.good, price);
        City().saleFactor[g.category][g.good] = 1.0f;
        City().SetMarketStock(g.category, g.good, stock);
    }
    static int32_t Weight(Good g) { return GoodsWeights[g.category][g.good]; }

    // The tooltips of the last frame drawn while the pointer rests at the point, after the previous one went.
    std::vector<uint32_t> TooltipsOver(int32_t x, int32_t y) {
        Hover(ContentXAt(300), 150, 300);
        Hover(x, y, 50);
        return LastFrameTrace().tooltips;
    }
    // Places count from 0, and the offset of 28 moves the point inside the button.
    static int32_t RingX(int place) { return RingButtons[place].X() + 28; }
    static int32_t RingY(int place) { return RingButtons[place].Y() + 28; }
    // Drags the good's slider from its knob to the track's right end: the whole stock it offers.
    void SlideToEnd(int32_t good) {
        // The index refers to the category on show, so another category has to be clicked first.
        // Aiming 20 past content x 328 takes the knob to its limit: a stock of 10 gives the amount
        // 10.
        SlideTo(GoodsSliders[good], ContentXAt(328) + 20);
    }
    // A second fleet lying in the town, a copy of the first, in the slot.
    static void AddFleetAt(int32_t slot) {
        // The copy takes over the city and the voyage state, which puts it in port beside the
        // first fleet, but also the cargo and load that fleet has at this moment.
        FleetRecord copy = FirstFleet();
        ASSERT_TRUE(House().SetFleet(copy, uint32_t(slot)));
    }
    static void SendFirstFleetToSea() {
        // Two weeks left of four marks a voyage under way, which takes the fleet out of the
        // stores. The modulo keeps the destination a valid index by wrapping the last city to 0.
        FirstFleet().status = 1;
        FirstFleet().destination = (FirstFleet().city + 1) % CityCount;
        FirstFleet().weeksTotal = 4;
        FirstFleet().weeksLeft = 2;
    }
    static int32_t AddEnterprise(int32_t kind, int32_t stored) {
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns
        // one; EXPECT_TRUE records the failure and goes on.
        EXPECT_TRUE(City().FoundEnterprise(kHouse, EnterpriseTypeTables[kind][0]));
        const int32_t slot = City().LastEnterpriseOfKind(kHouse, kind);
        City().GetEnterpriseSlot(kHouse, slot)->storedAmount = stored;
        return slot;
    }
};

TEST_F(MarketScreenTest, TheHubKeepsTheMarketLoopWhileThePlayerTradesAndStopsItOnLeaving) {
    StartInTown();
    // Replaces the town's handler with one that only marks the screen as initialised and stays in
    // the current state, so the sounds checked below do not depend on the town's own code.
    StateTable[STATE_TOWN] = [] {
        ScreenNeedsInit = 0;
        return CurrentState;
    };
    // Taking the trace also empties it, so each later check sees only the sounds started since the
    // one before.
    TakeSoundTrace();
    ASSERT_TRUE(GoToState(STATE_MARKET));
    runner_.RunFor(100);
    ASSERT_EQ(CurrentState, uint32_t(STATE_MARKET));
    EXPECT_TRUE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP))) << "entering from the town starts it";
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));

    Click(RingX(0), RingY(0));
    ASSERT_EQ(CurrentState, uint32_t(STATE_MARKET_TRADE));
    ClickOn(OkButton);
    ASSERT_EQ(CurrentState, uint32_t(STATE_MARKET));
    // Nothing new in the trace while the sound still plays tells a loop that ran on from one that
    // was stopped and started again.
    EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP))) << "back from trading it goes on";
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));

    Click(RingX(7), RingY(7));
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
    EXPECT_FALSE(SoundPlaying(SOUND_CITY_LOOP));
}

TEST_F(MarketScreenTest, TheRingLeadsToTheMarketScreensAndARightClickBackToTheTown) {
    StartInTown();
    // Place 7 links both ways: from the town to the market here, and from the hub back to the
    // town.
    Click(RingX(7), RingY(7));  // the town's market place
    ASSERT_EQ(CurrentState, uint32_t(STATE_MARKET));
    for (int place = 4; place < 7; ++place) {
        Click(RingX(place), RingY(place));
        EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET)) << "empty place " << place + 1;
    }
    Hover(RingX(0), RingY(0), 50);
    EXPECT_TRUE(Holds(LastFrameTrace().tooltips, 29u));
    Key(Digit(1));
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));

    RightClick(ContentXAt(300), 300);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
}

TEST_F(MarketScreenTest, BuyingPaysTaxAndExtraAndSellingEarnsTheSmallerExtra) {
    constexpr Good kGrain{0, 0};
    StartInTown();
    City().FoundWarehouse(kHouse);
    City().taxRate = 12.5f;
    TradeFactor[kHouse] = 0.7f;
    Offer(kGrain, 100, 10);
    House().SetMoney(5000);
    const int32_t turnover = City().turnover;
    ASSERT_TRUE(Enter(STATE_MARKET_TRADE));

    SlideToEnd(0);
    EXPECT_EQ(Trade.amounts[0][0], 10);
    // Ten at 100 make 1000, and 12.5 percent tax brings that to 1125. The extra of 7 is kept apart
    // from the total, so the purchase costs 1132 and leaves 3868.
    EXPECT_EQ(Trade.total, 1125);
    EXPECT_EQ(Trade.extra, 7);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 18)) << "the purchase's caption";
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 16));
    ClickOn(ActionButton);
    EXPECT_EQ(House().money, 5000 - 1132);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 0), 10);
    EXPECT_EQ(City().GetMarketStock(0, 0), 0);
    // Turnover counts the value before tax, 1000, not the 1125 paid.
    EXPECT_EQ(City().turnover, turnover + 1000);
    EXPECT_EQ(Trade.amounts[0][0], 0);
    EXPECT_EQ(GoodsSliders[0].Value(), 0);

    ClickOn(BuySellButton);
    ASSERT_EQ(Trade.buyMode, 0);
    TakeSoundTrace();
    SlideToEnd(0);
    // A sale carries no tax, and its extra is added to the proceeds: 3868 + 1005 = 4873.
    EXPECT_EQ(Trade.total, 1000);
    EXPECT_EQ(Trade.extra, 5);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 19)) << "the sale's caption";
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 17));
    ClickOn(ActionButton);
    EXPECT_EQ(House().money, 5000 - 1132 + 1005);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 0), 0);
    EXPECT_EQ(City().GetMarketStock(0, 0), 10);
    EXPECT_EQ(City().turnover, turnover + 2000);
    EXPECT_TRUE(Holds(TakeSoundTrace(), uint32_t(SOUND_MONEY_GAIN)));
}

TEST_F(MarketScreenTest, TheTradeButtonAnswersUpToTheMoneyAndTheSpace) {
    constexpr Good kHoney{1, 5};
    const struct {
        const char* what;
        int32_t moneyShort, spaceShort;
        bool answers;
    } cases[] = {
        {"total and extra are the money, the weight the space", 0, 0, true},
        {"one coin short", 1, 0, false},
        {"one weight unit short", 0, 1, false},
    };
    StartInTown();
    City().taxRate = 12.5f;
    TradeFactor[kHouse] = 0.7f;
    for (const auto& c : cases) {
        Offer(kHoney, 100, 10);
        // A successful case leaves honey aboard, the market empty and the money at 0, so stock,
        // cargo, load and money are all set again before the screen is entered.
        for (auto& row : FirstFleet().cargo) std::fill(std::begin(row), std::end(row), 0);
        // Leaves room for exactly ten honey, or one weight unit less when spaceShort is 1. The
        // money below is likewise the exact price, 1125 with tax plus the extra of 7.
        FirstFleet().load = FirstFleet().capacity - 10 * Weight(kHoney) + c.spaceShort;
        House().SetMoney(1132 - c.moneyShort);
        ASSERT_TRUE(Enter(STATE_MARKET_TRADE));
        ASSERT_EQ(Trade.selection, uint32_t(STORE_FLEET)) << "no warehouse: the fleet in port";
        ClickOn(CategoryButtons[1]);
        SlideToEnd(5);
        EXPECT_EQ(ActionButton.IsEnabled(), c.answers) << c.what;
        ClickOn(ActionButton);
        EXPECT_EQ(House().money, c.answers ? 0 : 1132 - c.moneyShort) << c.what;
        EXPECT_EQ(FirstFleet().cargo[1][5], c.answers ? 10 : 0) << c.what;
    }
}

TEST_F(MarketScreenTest, AmountsPickedInTwoCategoriesAreBookedByOneClick) {
    constexpr Good kFish{0, 1}, kIron{2, 3};
    StartInTown();
    City().FoundWarehouse(kHouse);
    Offer(kFish, 30, 5);
    Offer(kIron, 70, 7);
    ASSERT_TRUE(Enter(STATE_MARKET_TRADE));
    SlideToEnd(1);
    ClickOn(CategoryButtons[2]);
    // The categories share the sliders: slider 1 now stands for good 1 of category 2, of which
    // nothing is picked. The fish stay in Trade.amounts and still count in the total, 150 + 490 =
    // 640.
    EXPECT_EQ(GoodsSliders[1].Value(), 0);
    SlideToEnd(3);
    ClickOn(CategoryButtons[0]);
    EXPECT_EQ(GoodsSliders[1].Value(), 5) << "the amount picked shows again";
    EXPECT_EQ(Trade.total, 5 * 30 + 7 * 70);
    EXPECT_EQ(Trade.weight, 5 * Weight(kFish) + 7 * Weight(kIron));

    ClickOn(ActionButton);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 1), 5);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 2, 3), 7);
    EXPECT_EQ(House().money, 100000 - 640);
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) EXPECT_EQ(Trade.amounts[c][g], 0) << c << g;
}

TEST_F(MarketScreenTest, TheArrowsRunThroughTheStoresAndASellingStepDropsTheSelection) {
    constexpr Good kSalt{0, 3};
    StartInTown();
    City().FoundWarehouse(kHouse);
    City().AddWarehouseGoods(kHouse, 0, 3, 8, 80);
    Offer(kSalt, 10, 0);
    AddFleetAt(2);
    const int32_t e = AddEnterprise(3, 0);
    ASSERT_TRUE(Enter(STATE_MARKET_TRADE));

    // The screen opens on the warehouse, so the first step wraps to fleet 0 and the third comes
    // back. The selling round below therefore starts from the warehouse too.
    const std::vector<StorePlace> buying = {Fleet(0), Fleet(2), kWarehouse};
    std::vector<StorePlace> seen;
    for (size_t i = 0; i < buying.size(); ++i) {
        ClickOn(NextButton);
        seen.push_back(PlaceOf(Trade));
    }
    EXPECT_EQ(seen, buying);

    ClickOn(BuySellButton);
    const std::vector<StorePlace> selling = {Fleet(0), Fleet(2), Enterprise(e), kWarehouse};
    seen.clear();
    for (size_t i = 0; i < selling.size(); ++i) {
        ClickOn(NextButton);
        seen.push_back(PlaceOf(Trade));
    }
    EXPECT_EQ(seen, selling);
    EXPECT_EQ(Trade.category, uint32_t(City().GetEnterpriseSlot(kHouse, e)->category))
        << "stepping onto the enterprise showed its category, which stays";

    // Salt picked in the warehouse; a step to the fleet drops it, and the trade button then sells nothing.
    ClickOn(CategoryButtons[0]);
    SlideToEnd(3);
    ASSERT_EQ(Trade.amounts[0][3], 8);
    ClickOn(PrevButton);
    ASSERT_EQ(PlaceOf(Trade), Enterprise(e));
    ClickOn(PrevButton);
    EXPECT_EQ(PlaceOf(Trade), Fleet(2));
    EXPECT_EQ(Trade.amounts[0][3], 0);
    ClickOn(ActionButton);
    EXPECT_EQ(House().money, 100000);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 3), 8);
    EXPECT_EQ(City().GetMarketStock(0, 3), 0);
}

TEST_F(MarketScreenTest, AnEnterpriseOffersItsOwnGoodOnly) {
    StartInTown();
    SendFirstFleetToSea();
    const int32_t slot = AddEnterprise(5, 9);
    // A reference into the city's record, not a copy, so the storedAmount read at the end shows
    // what the sale took out.
    const EnterpriseRecord& e = *City().GetEnterpriseSlot(kHouse, slot);
    Offer({e.category, e.good}, 25, 0);
    ASSERT_TRUE(Enter(STATE_MARKET_TRADE));
    ClickOn(BuySellButton);
    ClickOn(NextButton);  // no warehouse and no fleet in port: straight to the enterprise
    ASSERT_EQ(PlaceOf(Trade), Enterprise(slot));
    EXPECT_EQ(Trade.category, uint32_t(e.category));

    const int32_t other = (e.category + 1) % kGoodsCategories;
    ClickOn(CategoryButtons[other]);
    for (int32_t g = 0; g < kGoodsPerCategory; ++g) SlideToEnd(g);
    EXPECT_EQ(Trade.total, 0) << "nothing of another category";

    ClickOn(CategoryButtons[e.category]);
    for (int32_t g = 0; g < kGoodsPerCategory; ++g) SlideToEnd(g);
    EXPECT_EQ(Trade.amounts[e.category][e.good], 9);
    EXPECT_EQ(Trade.total, 9 * 25);
    // Another category is on show when the sale is made, yet all nine are sold for 225: booking
    // goes by the amounts picked, not by the category shown.
    ClickOn(CategoryButtons[other]);
    ClickOn(ActionButton);
    EXPECT_EQ(Trade.category, uint32_t(e.category)) << "the sale shows the enterprise's category again";
    EXPECT_EQ(e.storedAmount, 0);
    EXPECT_EQ(City().GetMarketStock(e.category, e.good), 9);
    EXPECT_EQ(House().money, 100000 + 225);
}

TEST_F(MarketScreenTest, WithoutAStoreNothingIsBookedAndNothingIsLost) {
    constexpr Good kGrain{0, 0};
    StartInTown();
    SendFirstFleetToSea();
    Offer(kGrain, 10, 40);
    ASSERT_TRUE(Enter(STATE_MARKET_TRADE));
    ASSERT_EQ(PlaceOf(Trade), Fleet(-1));
    SlideToEnd(0);
    // An amount can be picked without a store. The price of 400 is well within the money of
    // 100000, so it is the lack of a store that keeps the button off.
    EXPECT_EQ(Trade.amounts[0][0], 40);
    EXPECT_FALSE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    ClickOn(NextButton);
    ClickOn(PrevButton);
    EXPECT_EQ(PlaceOf(Trade), Fleet(-1));
    ClickOn(BuySellButton);
    EXPECT_FALSE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    EXPECT_EQ(House().money, 100000);
    EXPECT_EQ(City().GetMarketStock(0, 0), 40);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET_TRADE));
}

TEST_F(MarketScreenTest, NoMoneyAFullHoldStrayClicksAndHeldKeysChangeNothing) {
    constexpr Good kGrain{0, 0};
    StartInTown();
    Offer(kGrain, 10, 40);
    // Each case blocks the purchase in one way only: no money with an empty load, then plenty of
    // money with the load at capacity. The full hold has to come last, because the final checks
    // rely on its 100000 and its 40 picked.
    const struct {
        const char* what;
        int32_t money;
        bool fullHold;
    } cases[] = {{"no money", 0, false}, {"a full hold", 100000, true}};
    for (const auto& c : cases) {
        House().SetMoney(c.money);
        FirstFleet().load = c.fullHold ? FirstFleet().capacity : 0;
        ASSERT_TRUE(Enter(STATE_MARKET_TRADE));
        SlideToEnd(0);
        EXPECT_FALSE(ActionButton.IsEnabled()) << c.what;
        ClickOn(ActionButton);
        EXPECT_EQ(House().money, c.money) << c.what;
        EXPECT_EQ(FirstFleet().cargo[0][0], 0) << c.what;
    }

    // Clicks where nothing answers, on the page and beside it.
    const std::pair<int32_t, int32_t> stray[] = {
        {ContentXAt(300), 150}, {ContentXAt(20), 700}, {ContentXAt(680), 740}};
    for (const auto& [x, y] : stray) {
        Click(x, y);
        EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET_TRADE));
    }
    // The trade screen is no hub view: the digits and F1 held do nothing.
    const uint8_t keys[] = {Digit(1), Digit(2), kF1};
    // Each key is held and then released before the state is checked, so a reaction to either
    // would show.
    for (const uint8_t key : keys) {
        KeyDown(key);
        runner_.RunFor(300);
        KeyUp(key);
        runner_.RunFor(50);
        EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET_TRADE));
    }
    EXPECT_EQ(House().money, 100000);
    EXPECT_EQ(City().GetMarketStock(0, 0), 40);
    EXPECT_EQ(Trade.amounts[0][0], 40) << "the selection stays";
}

TEST_F(MarketScreenTest, TheButtonsShowTheTooltipsOfTheMode) {
    StartTrade();
    // The ids depend on the mode: 35 and 33 while buying, 36 and 34 while selling. The offset of
    // 12 puts the pointer inside the button.
    EXPECT_TRUE(Holds(TooltipsOver(ActionButton.X() + 12, ActionButton.Y() + 12), 35u));
    EXPECT_TRUE(Holds(TooltipsOver(BuySellButton.X() + 12, BuySellButton.Y() + 12), 33u));
    ClickOn(BuySellButton);
    EXPECT_TRUE(Holds(TooltipsOver(ActionButton.X() + 12, ActionButton.Y() + 12), 36u));
    EXPECT_TRUE(Holds(TooltipsOver(BuySellButton.X() + 12, BuySellButton.Y() + 12), 34u));
    EXPECT_TRUE(Holds(TooltipsOver(ContentXAt(60), 280), uint32_t(TOOLTIP_FIRST_GOOD)))
        << "the first good's icon";
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));
}
