#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "InGameFixture.h"
#include "screens/common/PageWidgets.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "world/GainEvents.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/actions/EnterpriseCategoryRules.h"
#include "world/actions/SaleSettingsRules.h"
#include "world/houses/HouseServices.h"

namespace {

template <typename T>
bool Holds(const std::vector<T>& trace, T id) {
    return std::find(trace.begin(), trace.end(), id) != trace.end();
}

// A type of the category making good `good` of the category of its kind, with its values by level.
EnterpriseRecord MakeType(int32_t kind, int32_t type, int32_t price0, int32_t price1, int32_t price2) {
    EnterpriseRecord t;
    t.used = 1;
    t.kind = t.category = kind;
    t.typeRow = type;
    t.good = type;
    t.slot = -1;
    const int32_t condition[] = {100, 150, 200}, store[] = {400, 700, 1100}, workers[] = {10, 16, 24};
    const int32_t price[] = {price0, price1, price2};
    for (int l = 0; l < EnterpriseRecord::kLevels; ++l) {
        t.maxCondition[l] = condition[l];
        t.storeCapacity[l] = store[l];
        t.output[l] = 30;
        t.value[l] = price[l];
        t.maxWorkers[l] = workers[l];
    }
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The rules on a hand-made house and city, without the game running: house 0 is human in city 7 with the
// attributes 1 and 2 at 3 and 2 (a discount of 40, a repair share of 8 %); every type of every category is
// priced 5,000, 12,345 and 10,000.

class EnterpriseRulesTest : public ::testing::Test {
protected:
    static constexpr uint8_t kHouse = 0;
    static constexpr int32_t kCity = 7;

    void SetUp() override {
        std::copy(&EnterpriseTypeTables[0][0], &EnterpriseTypeTables[0][0] + std::size(saved_), saved_);
        for (int32_t k = 0; k < kEnterpriseKinds; ++k)
            for (int32_t n = 0; n < kEnterpriseTypesPerKind; ++n)
                EnterpriseTypeTables[k][n] = MakeType(k, n, 5000, 12345, 10000);
        savedRules_ = RuleConstants;
        SetBuiltInRuleConstants();
        savedFeedback_ = OnGain;
        OnGain = nullptr;
        House() = PlayerRecord();
        House().SetIndex(kHouse);
        House().SetControl(kControlHuman);
        House().SetCurrentCity(kCity);
        SetAttributes(3, 2);
        City() = CityRecord();
    }
    void TearDown() override {
        std::copy(saved_, saved_ + std::size(saved_), &EnterpriseTypeTables[0][0]);
        RuleConstants = savedRules_;
        OnGain = savedFeedback_;
    }

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[kCity]; }
    static void SetAttributes(uint32_t a1, uint32_t a2) {
        House().GetAttributes()[1] = a1;
        House().GetAttributes()[2] = a2;
    }
    // Founds the type for free in the first free slot of its category; gives the slot.
    static int32_t Own(int32_t kind, int32_t type = 0) {
        EXPECT_TRUE(City().FoundEnterprise(kHouse, EnterpriseTypeTables[kind][type]));
        return City().LastEnterpriseOfKind(kHouse, kind);
    }
    static EnterpriseRecord& At(int32_t slot) { return *City().GetEnterpriseSlot(kHouse, slot); }

    EnterpriseRecord saved_[kEnterpriseKinds * kEnterpriseTypesPerKind];
    RuleConstantTable savedRules_;
    GainListener savedFeedback_ = nullptr;
};

TEST_F(EnterpriseRulesTest, BuildingNeedsTheUndiscountedPriceARankForTheCategoryAndAFreeSlot) {
    const struct {
        const char* what;
        int32_t kind, type, money, owned;
        uint32_t rank;
        bool allowed;
    } cases[] = {
        {"the price exactly", 0, 0, 5000, 0, 0, true},
        {"one short, though the discounted price is paid", 0, 0, 4999, 0, 0, false},
        {"three owned", 0, 3, 5000, 3, 0, true},
        {"four owned", 0, 0, 100000, 4, 0, false},
        {"a category the rank does not allow", 2, 0, 100000, 0, 0, false},
        {"the rank that allows it", 2, 0, 100000, 0, 1, true},
        {"category 4 offers two types", 4, 1, 100000, 0, 2, true},
        {"not its third", 4, 2, 100000, 0, 2, false},
    };
    for (const auto& c : cases) {
        City() = CityRecord();
        for (int32_t i = 0; i < c.owned; ++i) Own(c.kind);
        House().SetMoney(c.money);
        House().SetPoints(0);
        House().SetRank(c.rank);
        EXPECT_EQ(MayBuildEnterprise(kHouse, City(), c.kind, c.type), c.allowed) << c.what;
        EXPECT_EQ(BuildEnterprise(kHouse, City(), c.kind, c.type).Booked(), c.allowed) << c.what;
        EXPECT_EQ(City().CountEnterprisesOfKind(kHouse, c.kind), c.owned + (c.allowed ? 1 : 0)) << c.what;
        EXPECT_EQ(House().money, c.allowed ? c.money - 4960 : c.money) << c.what;
        EXPECT_EQ(House().points, c.allowed ? 20 : 0) << c.what;  // 5,000 x 0.4 / 100
    }
    // A new enterprise: its type, full condition and 30 % of the workers.
    City() = CityRecord();
    ASSERT_TRUE(BuildEnterprise(kHouse, City(), 4, 1).Booked());
    const EnterpriseRecord& e = At(City().FirstEnterpriseOfKind(kHouse, 4));
    EXPECT_EQ(e.typeRow, 1);
    EXPECT_EQ(e.condition, 100);
    EXPECT_EQ(e.workers, 3);
}

TEST_F(EnterpriseRulesTest, AnUpgradeEarnsThePriceTimesTheFactorInDoublePrecision) {
    House().SetRank(3);  // access 2 to category 0
    const int32_t slot = Own(0);
    At(slot).condition = 70;
    House().SetMoney(12345);
    ASSERT_TRUE(MayUpgradeEnterprise(kHouse, City(), 0, slot));
    ASSERT_TRUE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked());
    EXPECT_EQ(At(slot).level, 1);
    EXPECT_EQ(At(slot).condition, 120);  // raised by 150 - 100
    EXPECT_EQ(House().money, 40);        // the discounted 12,305
    EXPECT_EQ(House().points, 987);      // 12,345 x 0.08

    House().SetMoney(9999);
    EXPECT_FALSE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked()) << "below the undiscounted 10,000";
    House().SetMoney(10000);
    ASSERT_TRUE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked());
    EXPECT_EQ(House().points, 987 + 799);  // not 800
    EXPECT_EQ(NextEnterpriseLevel(At(slot)), 2);

    House().SetMoney(100000);
    EXPECT_FALSE(MayUpgradeEnterprise(kHouse, City(), 0, slot)) << "at level 2";
    EXPECT_FALSE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked());
    EXPECT_EQ(At(slot).level, 2);

    const struct {
        uint32_t rank;
        int32_t kind;
        bool allowed;
    } access[] = {{0, 0, false}, {1, 0, true}, {1, 2, false}, {2, 2, true}, {4, 5, false}, {6, 5, true}};
    for (const auto& a : access) {
        City() = CityRecord();
        House().SetRank(a.rank);
        EXPECT_EQ(MayUpgradeEnterprise(kHouse, City(), a.kind, Own(a.kind)), a.allowed)
            << a.rank << " " << a.kind;
    }
}

TEST_F(EnterpriseRulesTest, TheArrowsRunRoundTheTypesAndTheEnterprisesOfTheCategory) {
    const struct {
        int32_t kind, direction;
        std::vector<int32_t> types;
    } typeRuns[] = {
        {0, 1, {1, 2, 3, 0}},
        {0, -1, {3, 2, 1, 0}},
        {4, 1, {1, 0, 1}},
        {4, -1, {1, 0}},
    };
    for (const auto& run : typeRuns) {
        int32_t type = 0;
        for (int32_t expected : run.types) {
            type = StepEnterpriseType(run.kind, type, run.direction);
            EXPECT_EQ(type, expected) << run.kind << " " << run.direction;
        }
    }

    // Enterprises of category 1 in its slots 0, 1 and 3 (city slots 4, 5 and 7), and one of category 2.
    for (int i = 0; i < 4; ++i) Own(1);
    City().CloseEnterprise(kHouse, At(6));
    Own(2);
    const struct {
        int32_t direction;
        std::vector<int32_t> slots, positions;
    } runs[] = {{1, {5, 7, 4, 5}, {1, 2, 0, 1}}, {-1, {7, 5, 4, 7}, {2, 1, 0, 2}}};
    for (const auto& run : runs) {
        int32_t slot = 4;
        for (size_t i = 0; i < run.slots.size(); ++i) {
            slot = StepEnterpriseOfKind(kHouse, City(), 1, slot, run.direction);
            EXPECT_EQ(slot, run.slots[i]) << run.direction << " step " << i;
            EXPECT_EQ(EnterprisePosition(kHouse, City(), 1, slot), run.positions[i])
                << run.direction << " step " << i;
        }
    }
    EXPECT_EQ(StepEnterpriseOfKind(kHouse, City(), 3, -1, 1), -1) << "none of category 3";
}

TEST_F(EnterpriseRulesTest, ClosingPaysTheSaleValueAndARepairIsPaidOrRefusedWhole) {
    const struct { int32_t condition, paid; } sales[] = {{100, 3750}, {50, 1875}};
    for (const auto& s : sales) {
        const int32_t slot = Own(0);
        At(slot).condition = s.condition;
        At(slot).storedAmount = 40;  // goes with the enterprise
        House().SetMoney(0);
        ASSERT_TRUE(SellEnterprise(kHouse, City(), 0, slot).Booked());
        EXPECT_EQ(House().money, s.paid) << s.condition;
        EXPECT_EQ(House().points, 0);
        EXPECT_EQ(City().CountEnterprisesOfKind(kHouse, 0), 0);
    }
    EXPECT_FALSE(SellEnterprise(kHouse, City(), 0, 0).Booked()) << "nothing left to close";

    SetAttributes(1, 1);  // a share of 3 %
    const struct {
        int32_t damage, money, cost;
        bool repaired;
    } repairs[] = {{30, 0, 0, true}, {100, 3, 3, true}, {100, 2, 3, false}, {0, 100, 0, false}};
    for (const auto& r : repairs) {
        const int32_t slot = Own(0);
        At(slot).condition = 100 - r.damage;
        House().SetMoney(r.money);
        EXPECT_EQ(EnterpriseDamage(At(slot)), r.damage);
        EXPECT_EQ(EnterpriseRepairCost(kHouse, At(slot)), r.cost) << r.damage;
        EXPECT_EQ(RepairHouseEnterprise(kHouse, City(), 0, slot).Booked(), r.repaired)
            << r.damage << " " << r.money;
        EXPECT_EQ(At(slot).condition, r.repaired ? 100 : 100 - r.damage);
        EXPECT_EQ(House().money, r.repaired ? r.money - r.cost : r.money);
        City().CloseEnterprise(kHouse, At(slot));
    }
}

TEST_F(EnterpriseRulesTest, SettingsArrowsStoreTheLimitsAndStopAtTheEnds) {
    const int32_t first = Own(0), second = Own(3);
    City().SetBasePrice(3, 0, 37);
    City().saleFactor[3][0] = 1.0f;
    EXPECT_EQ(MinPriceLimit(City(), At(second)), 148);

    EXPECT_EQ(StoreAndStep(kHouse, City(), first, 1, 60, 25), second);
    EXPECT_EQ(At(first).minSellPrice, 60);
    EXPECT_EQ(At(first).sellThresholdPercent, 25);
    EXPECT_EQ(StoreAndStep(kHouse, City(), second, 1, 7, 0), second) << "no wrap";
    EXPECT_EQ(At(second).minSellPrice, 7);
    EXPECT_EQ(StoreAndStep(kHouse, City(), first, -1, 1, 2), first);
    EXPECT_EQ(StoreAndStep(kHouse, City(), 5, 1, 1, 2), -1) << "an empty slot";
}

// ---------------------------------------------------------------------------------------------------------
// The hub, the category screens and the sale settings driven click by click through the main loop.

class EnterpriseScreenTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[House().currentCity]; }
    static EnterpriseRecord& At(int32_t slot) { return *City().GetEnterpriseSlot(kHouse, slot); }

    // The game in the town of house 0 with no enterprise there, 100,000 in money and rank 2.
    void StartInTown() {
        ASSERT_TRUE(StartGame(STATE_TOWN));
        for (int32_t s = 0; s < CityRecord::kEnterpriseSlots; ++s)
            City().PutEnterprise(kHouse, s, EnterpriseRecord{});
        House().SetMoney(100000);
        House().SetRank(2);
    }
    void StartOn(uint32_t state) {
        StartInTown();
        Show(state);
    }
    // Enters the state and lets it draw, so that the boxes have placed their arrows.
    void Show(uint32_t state) {
        ASSERT_TRUE(Enter(state));
        runner_.RunFor(100);
    }
    // Founds type 0 of the category for free; gives its slot.
    static int32_t Own(int32_t kind, int32_t type = 0) {
        EXPECT_TRUE(City().FoundEnterprise(kHouse, EnterpriseTypeTables[kind][type]));
        return City().LastEnterpriseOfKind(kHouse, kind);
    }

    void ClickTab(int tab) { ClickOn(CategoryButtons[tab]); }
    static int32_t RingX(int place) { return RingButtons[place].X() + 28; }
    static int32_t RingY(int place) { return RingButtons[place].Y() + 28; }
    // The tooltips of the last frame drawn while the pointer rests at the point, after the previous one went.
    std::vector<uint32_t> TooltipsOver(int32_t x, int32_t y) {
        Hover(ContentXAt(30), 700, 300);
        Hover(x, y, 50);
        return LastFrameTrace().tooltips;
    }
    // Holds the button down from one point to the other on a slider's row, resting at both ends.
    void DragTo(int32_t fromX, int32_t toX, int32_t y) {
        MoveTo(fromX, y);
        Press(fromX, y);
        runner_.RunFor(60);
        MoveTo(toX, y);
        runner_.RunFor(100);
        Release(toX, y);
        runner_.RunFor(60);
    }
};

TEST_F(EnterpriseScreenTest, TheBuildButtonFollowsTheRulesAndAClickBuildsAndPays) {
    StartOn(STATE_ENTERPRISE_0);
    const EnterpriseRecord& type = EnterpriseTypeTables[0][0];
    const int32_t price = type.value[0];
    const int32_t discounted = int32_t(ApplyAttributeDiscount(kHouse, uint32_t(price)));
    ASSERT_LT(discounted, price);
    House().SetMoney(price - 1);
    runner_.RunFor(100);
    EXPECT_FALSE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    EXPECT_EQ(City().CountEnterprises(kHouse), 0);

    House().SetMoney(price);
    runner_.RunFor(100);
    EXPECT_TRUE(ActionButton.IsEnabled());
    const int32_t points = House().points;
    ClickOn(ActionButton);
    ASSERT_EQ(City().CountEnterprisesOfKind(kHouse, 0), 1);
    EXPECT_EQ(House().money, price - discounted);
    EXPECT_EQ(House().points, points + price * 4 / 1000);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 247));

    for (int i = 0; i < 3; ++i) Own(0);
    House().SetMoney(100000);
    runner_.RunFor(100);
    EXPECT_FALSE(ActionButton.IsEnabled()) << "four owned";
    ClickOn(ActionButton);
    EXPECT_EQ(House().money, 100000);
}

TEST_F(EnterpriseScreenTest, TheOwnedTabClosesTheSelectedEnterpriseAndShowsTheEmptyFormAfterTheLast) {
    StartOn(STATE_ENTERPRISE_0 + 1);
    ClickTab(1);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 253)) << "none of the category";
    const int32_t first = Own(1), second = Own(1);
    ClickTab(1);
    EXPECT_EQ(Trade.enterprise, first);
    for (int32_t text : {248, 249, 250, 251, 252}) EXPECT_TRUE(Holds(LastFrameTrace().texts, text)) << text;

    ClickOn(NextButton);
    ASSERT_EQ(Trade.enterprise, second);
    At(second).condition = At(second).maxCondition[0] / 2;
    const int32_t value = City().GetEnterpriseSaleValue(kHouse, 1, second % 4);
    House().SetMoney(0);
    ClickOn(ActionButton);
    EXPECT_EQ(House().money, value);
    EXPECT_FALSE(City().EnterpriseAt(kHouse, second).used);
    EXPECT_EQ(Trade.enterprise, first) << "back on the first";
    EXPECT_EQ(SelectedIndex, 0);

    ClickOn(ActionButton);
    EXPECT_EQ(City().CountEnterprises(kHouse), 0);
    runner_.RunFor(100);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 253));
    EXPECT_FALSE(Holds(LastFrameTrace().texts, 252)) << "no close button";
}

TEST_F(EnterpriseScreenTest, TheArrowsMoveTheMarkerOverTheEnterprisesAndTheTypes) {
    StartInTown();
    for (int i = 0; i < 4; ++i) Own(0);
    City().CloseEnterprise(kHouse, At(2));  // slots 0, 1 and 3
    Show(STATE_ENTERPRISE_0);
    ClickTab(1);
    const struct {
        const QAV_BUTTON* arrow;
        int32_t slot, marker;
    } steps[] = {{&NextButton, 1, 1},
                 {&NextButton, 3, 2},
                 {&NextButton, 0, 0},
                 {&PrevButton, 3, 2},
                 {&PrevButton, 1, 1}};
    for (const auto& s : steps) {
        ClickOn(*s.arrow);
        EXPECT_EQ(Trade.enterprise, s.slot);
        EXPECT_EQ(SelectedIndex, s.marker);
    }
    ClickTab(2);
    EXPECT_EQ(Trade.enterprise, 0) << "a tab starts on the first again";
    EXPECT_EQ(SelectedIndex, 0);

    Show(STATE_ENTERPRISE_0 + 4);
    for (int32_t expected : {1, 0, 1}) {
        ClickOn(NextButton);
        EXPECT_EQ(SelectedIndex, expected);
    }
    ClickOn(PrevButton);
    EXPECT_EQ(SelectedIndex, 0);
}

TEST_F(EnterpriseScreenTest, TheUpgradeTabRaisesTheLevelAndRepairsAgainstTheMoney) {
    StartInTown();
    const int32_t slot = Own(0);
    Show(STATE_ENTERPRISE_0);
    ClickTab(2);
    const int32_t price = EnterpriseTypeTables[0][0].value[1];
    House().SetMoney(price);
    const int32_t points = House().points;
    runner_.RunFor(100);
    ASSERT_TRUE(ActionButton.IsEnabled());
    EXPECT_FALSE(RepairButton.IsEnabled()) << "no damage";
    ClickOn(ActionButton);
    EXPECT_EQ(At(slot).level, 1);
    EXPECT_EQ(At(slot).condition, At(slot).maxCondition[1]);
    EXPECT_EQ(House().points, points + EnterpriseUpgradePoints(price));
    runner_.RunFor(100);
    EXPECT_FALSE(ActionButton.IsEnabled()) << "rank 2 reaches level 1 of category 0 only";

    House().GetAttributes()[1] = 10;
    House().GetAttributes()[2] = 10;  // a share of 30 %
    At(slot).condition = 50;          // 100 points of damage cost 30
    House().SetMoney(29);
    runner_.RunFor(100);
    ASSERT_TRUE(RepairButton.IsEnabled());
    EXPECT_TRUE(Holds(TooltipsOver(RepairButton.X() + 12, RepairButton.Y() + 12), 56u));
    ClickOn(RepairButton);
    EXPECT_EQ(At(slot).condition, 50) << "refused";
    House().SetMoney(30);
    ClickOn(RepairButton);
    EXPECT_EQ(At(slot).condition, 150);
    EXPECT_EQ(House().money, 0);
}

TEST_F(EnterpriseScreenTest, WithoutAnEnterpriseOfTheCategoryOnlyOkAndTheTabsAnswer) {
    StartOn(STATE_ENTERPRISE_0 + 2);
    Own(0);  // of another category
    for (int tab : {1, 2}) {
        ClickTab(tab);
        TakeSoundTrace();
        for (const QAV_BUTTON* b : {&ActionButton, &RepairButton, &PrevButton, &NextButton}) ClickOn(*b);
        EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_BUTTON_PRESS))) << "tab " << tab;
        EXPECT_EQ(House().money, 100000);
        EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISE_0 + 2));
        EXPECT_TRUE(Holds(LastFrameTrace().texts, 253));
    }
}

TEST_F(EnterpriseScreenTest, OkShowsItsTooltipAndLeadsToTheHubOnEveryCategory) {
    StartInTown();
    for (uint32_t state = STATE_ENTERPRISE_0; state <= STATE_ENTERPRISE_5; ++state) {
        ASSERT_TRUE(Enter(state));
        EXPECT_TRUE(Holds(TooltipsOver(OkButton.X() + 12, OkButton.Y() + 12), TOOLTIP_OK)) << state;
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES)) << state;
    }
}

TEST_F(EnterpriseScreenTest, TheHubKeepsTheLoopWithinItsScreensAndStopsItOutside) {
    StartInTown();
    StateTable[STATE_OPTIONS] = [] {
        ScreenNeedsInit = 0;
        return CurrentState;
    };
    Click(RingX(3), RingY(3));  // the town's enterprises place
    ASSERT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));
    EXPECT_TRUE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP))) << "entering from the town starts it";

    for (int place : {0, 6}) {
        Click(RingX(place), RingY(place));
        ASSERT_NE(CurrentState, uint32_t(STATE_ENTERPRISES));
        runner_.RunFor(100);
        ClickOn(OkButton);
        ASSERT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));
        EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP))) << "back from place " << place + 1;
        EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
    }

    ClickOn(PanelOptionsButton);
    ASSERT_EQ(CurrentState, uint32_t(STATE_OPTIONS));
    EXPECT_FALSE(SoundPlaying(SOUND_CITY_LOOP));
    TakeSoundTrace();
    ASSERT_TRUE(Enter(STATE_ENTERPRISES));  // as the options screen goes back
    EXPECT_TRUE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP)));
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
}

TEST_F(EnterpriseScreenTest, TheRingLeadsToTheCategoriesTheSettingsAndTheTownAndARightClickBack) {
    StartOn(STATE_ENTERPRISES);
    const struct {
        uint32_t tooltip, state;
    } ring[] = {{50, 31}, {51, 32}, {52, 33}, {53, 34}, {54, 35}, {55, 36}, {3, 37}, {20, STATE_TOWN}};
    for (int place = 0; place < RING_PLACES; ++place) {
        EXPECT_TRUE(Holds(TooltipsOver(RingX(place), RingY(place)), ring[place].tooltip)) << place + 1;
        Click(RingX(place), RingY(place));
        EXPECT_EQ(CurrentState, ring[place].state) << place + 1;
        ASSERT_TRUE(Enter(STATE_ENTERPRISES));
    }
    RightClick(ContentXAt(300), 300);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
}

TEST_F(EnterpriseScreenTest, TheSettingsArrowsAndOkStoreTheSlidersAndNothingElseDoes) {
    StartInTown();
    const int32_t first = Own(0), second = Own(3);
    At(second).minSellPrice = 100000;  // beyond today's range: kept until dragged
    At(second).sellThresholdPercent = 40;
    City().SetBasePrice(At(first).category, At(first).good, 37);
    City().saleFactor[At(first).category][At(first).good] = 1.0f;
    Show(STATE_ENTERPRISE_SETTINGS);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 41)) << "no limits: no sale";
    EXPECT_FALSE(Holds(LastFrameTrace().texts, 39));

    // The knobs run from x 198 over 141 pixels, the minimum price's on y 425, the threshold's on y 535.
    const int32_t trackX = ContentXAt(198);
    DragTo(trackX + 2, trackX + 71, 437);  // half the track: 74 of 0..148
    DragTo(trackX + 2, trackX + 36, 547);  // a quarter: 25 %
    runner_.RunFor(100);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 39));
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 40));
    ClickOn(NextButton);
    EXPECT_EQ(At(first).minSellPrice, 74) << "the right arrow stores the first's";
    EXPECT_EQ(At(first).sellThresholdPercent, 25);
    EXPECT_EQ(Trade.enterprise, second);
    ClickOn(NextButton);
    EXPECT_EQ(Trade.enterprise, second) << "no wrap";
    EXPECT_EQ(At(second).minSellPrice, 100000) << "an untouched slider stores back what was there";
    EXPECT_EQ(At(second).sellThresholdPercent, 40);

    ClickOn(PrevButton);
    ASSERT_EQ(Trade.enterprise, first);
    DragTo(trackX + 2, trackX + 141, 547);
    FleetPicked = 0;
    Press(PanelXAt(60 + 5), 745);  // the panel's first fleet slot sets the screen up again
    Release(PanelXAt(60 + 5), 745);
    runner_.RunFor(100);
    EXPECT_EQ(At(first).sellThresholdPercent, 25) << "the side panel stores nothing";

    ClickOn(NextButton);
    DragTo(trackX + 2, trackX + 141, 547);
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));
    EXPECT_EQ(At(second).sellThresholdPercent, 100) << "OK stores the second's";
    EXPECT_EQ(At(second).minSellPrice, 100000);
    EXPECT_EQ(At(first).sellThresholdPercent, 25) << "the set-up again dropped the dragged 100";
}

TEST_F(EnterpriseScreenTest, TheSettingsOfOneEnterpriseOrNoneOfferNoArrows) {
    StartOn(STATE_ENTERPRISE_SETTINGS);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 38));
    TakeSoundTrace();
    ClickOn(PrevButton);
    ClickOn(NextButton);
    EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_BUTTON_PRESS)));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));

    const int32_t slot = Own(2);
    At(slot).minSellPrice = 9;
    Show(STATE_ENTERPRISE_SETTINGS);
    EXPECT_FALSE(PrevButton.IsEnabled());
    EXPECT_FALSE(NextButton.IsEnabled());
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 39));
    ClickOn(OkButton);
    EXPECT_EQ(At(slot).minSellPrice, 9);
}
