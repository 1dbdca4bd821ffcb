/*
 * Plays the tavern's trade tip, mission and workers pages in a started game and checks their
 * texts, tooltips, buttons and the records they change. TavernPageTest holds the shared steps:
 * start the game, open a page, click, or make input that must have no effect. Each derived fixture
 * then clears the world state its page depends on, so that a test sets up just the offer, prices
 * or enterprises it is about. Random results are handled by choosing a seed for the tip and by
 * checking a range for the mission fee.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "engine/QavRandom.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/TavernRules.h"
#include "screens/institutions/TavernWorkersScreen.h"
#include "shell/FrameTrace.h"
#include "shell/InfoBoxes.h"
#include "shell/SidePanel.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/actions/WorkerHiring.h"
#include "world/cities/TradeTip.h"
#include "world/houses/HouseServices.h"
#include "world/houses/TavernMissions.h"
#include "world/records/CityRecord.h"

namespace {

// Text numbers run in blocks of six goods per category: category 4, good 0 is 524 + 24 + 0 = 548.
// City names follow 385 in the same way, so city 60 is 445.
int32_t GoodName(int32_t category, int32_t good) { return 524 + 6 * category + good; }
int32_t CityName(int32_t city) { return 385 + city; }

// The first seed whose first Chance(90) gives the outcome: the tip page's Init draws that chance first.
uint32_t SeedWithChance(bool outcome) {
    // Tries seeds upwards until one fits; the loop has no upper bound and relies on both outcomes
    // being possible. The trial draw has already moved GameRandom on, so the caller must seed it
    // again with the result.
    for (uint32_t seed = 1;; ++seed) {
        GameRandom.Seed(seed);
        if (GameRandom.Chance(kTradeTipChance) == outcome) return seed;
    }
}

}  // namespace

// House 0 in the tavern of its home city, in a game of house 0 (human) and houses 1 and 3 (computer).
class TavernPageTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;
    static PlayerRecord& House() { return Houses[kHouse]; }
    // Looked up at each call, so Town() follows the house if its current city changes.
    static int32_t Here() { return House().currentCity; }
    static CityRecord& Town() { return Cities[Here()]; }

    void StartTavern() {
        InGameSetup setup;
        // House 2 is left out on purpose: the rivals then have a gap, and the mission arrows must
        // go from house 1 straight to house 3.
        setup.controls = {kControlHuman, kControlComputer, kControlNone, kControlComputer};
        ASSERT_TRUE(StartGame(STATE_TAVERN, setup));
    }
    void ClickOn(const QAV_BUTTON& button) {
        Click(button.X() + 12, button.Y() + 12);
        runner_.RunFor(100);
    }
    // Enters the page and lets it draw.
    void Open(uint32_t page) {
        ASSERT_TRUE(Enter(page));
        runner_.RunFor(100);
    }
    static bool Shows(int32_t text) { return Holds(LastFrameTrace().texts, text); }
    std::vector<uint32_t> TooltipsOver(const QAV_BUTTON& button) {
        // Resting away from the button first makes the tooltip come from a new hover and not from
        // where the pointer was left before.
        Hover(ContentXAt(300), 150, 300);
        Hover(button.X() + 12, button.Y() + 12, 50);
        return LastFrameTrace().tooltips;
    }
    // Presses on the button, moves off it and lets go; then a click where nothing answers; then a held
    // digit key (the pages are no hub views). The page stays.
    void MissedInput(const QAV_BUTTON& button, uint32_t page) {
        const int32_t x = button.X() + 12, y = button.Y() + 12;
        MoveTo(x, y);
        Press(x, y);
        runner_.RunFor(100);
        // The release falls 150 pixels right of and 100 below the press, off the button, so the
        // press must not count as a click.
        MoveTo(x + 150, y + 100);
        Release(x + 150, y + 100);
        runner_.RunFor(100);
        Click(ContentXAt(40), 120);
        RightClick(ContentXAt(300), 300);
        KeyDown(Digit(1));
        runner_.RunFor(300);
        KeyUp(Digit(1));
        runner_.RunFor(50);
        EXPECT_EQ(CurrentState, page);
    }
};

// ---------------------------------------------------------------------------------------------------------
// The trade tip: one other city known, Riga.

class TavernTipTest : public TavernPageTest {
protected:
    static constexpr int32_t kOther = 60;
    void SetUp() override {
        TavernPageTest::SetUp();
        StartTavern();
        // If the home city were this one, the list below would name a single city twice and no
        // other city would be known.
        ASSERT_NE(Here(), kOther);
        KnowOnly({Here(), kOther});
    }
    static void KnowOnly(std::initializer_list<int32_t> cities) {
        // Knowledge is cleared everywhere first, since a started game may already know other
        // cities that would add rival prices to the tip.
        for (CityRecord& city : Cities) city.ClearKnown(kHouse);
        for (int32_t city : cities) Cities[city].SetKnown(kHouse);
    }
};

TEST_F(TavernTipTest, EachViewAndOkTakesTheWeeksTip) {
    // Each row changes one condition against the told tip, which needs the week's flag, the chance
    // and a second known city. A failed chance and a missing city give the same text, 181.
    const struct {
        const char* what;
        bool tip, chance, otherKnown;
        int32_t text;
    } cases[] = {
        {"no tip this week", false, true, true, 179},
        {"a tip told", true, true, true, 180},
        {"the chance failed", true, false, true, 181},
        {"no other city known", true, true, false, 181},
    };
    for (const auto& c : cases) {
        Town().SetTradeTipFlag(c.tip ? 1 : 0);
        if (c.otherKnown) {
            KnowOnly({Here(), kOther});
        } else {
            KnowOnly({Here()});
        }
        // Seeding comes directly before Open: a draw in between would use up the chosen chance.
        // SeedWithChance is evaluated first, so its own trial draws do no harm.
        GameRandom.Seed(SeedWithChance(c.chance));
        Open(STATE_TAVERN_TIP);
        EXPECT_TRUE(Shows(c.text)) << c.what;
        EXPECT_EQ(Shows(178), c.tip) << c.what;
        EXPECT_TRUE(Holds(TooltipsOver(OkButton), TOOLTIP_OK)) << c.what;
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, STATE_TAVERN) << c.what;
        // The flag is cleared by OK even when the chance failed, so that visit uses up the week's
        // tip as well.
        EXPECT_EQ(Town().tradeTip, 0) << c.what;
    }
}

TEST_F(TavernTipTest, TieNamesTheLaterGoodAndTheNearestPrice) {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            // All goods start at 100 here and 150 there. Goods (1, 2) and (4, 0) then tie at 180,
            // 80 above the home price, and the later one must be named. Good (0, 3) at 105 is just
            // 5 away from the home price, which makes it the nearest.
            Town().SetBasePrice(c, g, 100);
            Cities[kOther].SetBasePrice(c, g, 150);
        }
    Cities[kOther].SetBasePrice(1, 2, 180);
    Cities[kOther].SetBasePrice(4, 0, 180);
    Cities[kOther].SetBasePrice(0, 3, 105);
    Town().SetTradeTipFlag(1);
    GameRandom.Seed(SeedWithChance(true));
    Open(STATE_TAVERN_TIP);
    ASSERT_TRUE(Shows(180));
    for (int32_t name : {GoodName(4, 0), CityName(Here()), CityName(kOther), GoodName(0, 3)})
        EXPECT_TRUE(Shows(name)) << name;
    EXPECT_FALSE(Shows(GoodName(1, 2))) << "the earlier of the two dearest goods";
    MissedInput(OkButton, STATE_TAVERN_TIP);
    EXPECT_EQ(Town().tradeTip, 1) << "only OK takes the tip";
}

// ---------------------------------------------------------------------------------------------------------
// The mission. House 0 has 5,000 and, unless a test says otherwise, a score of 1,000.

class TavernMissionPageTest : public TavernPageTest {
protected:
    void SetUp() override {
        TavernPageTest::SetUp();
        StartTavern();
        // Without warehouses an offer against goods finds no rival to aim at; tests that need one
        // put it back. Missions are cleared too, so that a mission found later was hired by the
        // test.
        for (CityRecord& city : Cities)
            for (WarehouseRecord& store : city.warehouses) store.exists = 0;
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h) TavernMissionKind[h] = kMissionNone;
        SetMoneyAndScore(5000);
    }
    // The points are chosen so that the score comes to 1000 with the money.
    static void SetMoneyAndScore(int32_t money) {
        // The order matters: with the points at 0 the score comes from the rest, the money
        // included, and the gap to 1000 is then filled at two points for one of score. If the rest
        // gave 100, 2 * 900 = 1800 points would be set.
        House().SetMoney(money);
        House().SetPoints(0);
        House().SetPoints(2 * (1000 - int32_t(ComputeScore(kHouse))));
        ASSERT_EQ(ComputeScore(kHouse), 1000u);
    }
    static void Offer(bool goods, bool fleet) {
        Town().SetCityMissionFlag(goods ? 1 : 0);
        Town().SetFleetMissionFlag(fleet ? 1 : 0);
    }
    // Checks both flags, so an offer that changed its kind is told apart from one that was taken.
    static bool Offers(bool goods, bool fleet) {
        return Town().cityMission == (goods ? 1 : 0) && Town().fleetMission == (fleet ? 1 : 0);
    }
};

TEST_F(TavernMissionPageTest, OkHiresTheMissionAgainstTheChosenRivalForAFeeFromTheScore) {
    Offer(false, true);
    Open(STATE_TAVERN_MISSION);
    EXPECT_TRUE(Shows(187));
    EXPECT_TRUE(Holds(TooltipsOver(OkButton), 63u));
    EXPECT_TRUE(Holds(TooltipsOver(CancelButton), 64u));
    Click(ContentXAt(196) + 10, 499);  // the next rival: house 3
    runner_.RunFor(100);
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_TAVERN);
    EXPECT_EQ(TavernMissionKind[kHouse], kMissionFleet);
    EXPECT_EQ(TavernMissionTarget[kHouse], 3u);
    EXPECT_EQ(TavernMissionCountdown[kHouse], 6u);
    EXPECT_TRUE(Offers(false, false));
    // With a score of 1000 the fee lies between 0.8 and 1.6 times the score. The money of 5000
    // covers it in full, so the difference is the whole fee.
    const int32_t fee = 5000 - House().money;
    EXPECT_GE(fee, 800);
    EXPECT_LE(fee, 1600);
}

TEST_F(TavernMissionPageTest, FeeIsDrawnAfreshOnEachVisit) {
    std::set<int32_t> fees;
    for (int visit = 0; visit < 8; ++visit) {
        // Both are restored on each visit: the last fee lowered the money, and with it the score
        // the next fee is based on, and hiring took the offer away. The mission still running from
        // the visit before does not keep a new one from being hired.
        SetMoneyAndScore(5000);
        Offer(false, true);
        Open(STATE_TAVERN_MISSION);
        ClickOn(OkButton);
        const int32_t fee = 5000 - House().money;
        ASSERT_GE(fee, 800) << visit;
        ASSERT_LE(fee, 1600) << visit;
        fees.insert(fee);
    }
    // Eight draws may repeat a value by chance, so more than four different fees are enough to
    // rule out a fixed one.
    EXPECT_GT(fees.size(), 4u);
}

TEST_F(TavernMissionPageTest, ArrowsStepRoundTheRivalsInPlay) {
    // Just houses 1 and 3 are in play, so each step swaps them and two steps lead back. Each visit
    // starts at house 1 again: "nn" comes after a hire against house 3 and still ends at 1. The
    // money is not topped up between the cases, which is fine because a short purse still hires.
    const struct {
        std::string steps;  // n next, p previous
        uint32_t target;
    } cases[] = {{"", 1}, {"n", 3}, {"nn", 1}, {"p", 3}, {"pp", 1}, {"np", 1}};
    for (const auto& c : cases) {
        Offer(false, true);
        Open(STATE_TAVERN_MISSION);
        for (char step : c.steps) {
            Click(ContentXAt(step == 'n' ? 196 : 58) + 10, 499);
            runner_.RunFor(100);
        }
        ClickOn(OkButton);
        EXPECT_EQ(TavernMissionTarget[kHouse], c.target) << c.steps;
    }
}

TEST_F(TavernMissionPageTest, OfferAgainstGoodsBecomesOneAgainstAFleetWithoutARivalWarehouse) {
    Offer(true, false);
    Open(STATE_TAVERN_MISSION);
    EXPECT_TRUE(Shows(187));
    EXPECT_FALSE(Shows(186));
    EXPECT_TRUE(Offers(false, true)) << "for good";
    // Leaving and opening again shows that the changed offer was stored in the city and not just
    // displayed.
    ASSERT_TRUE(Enter(STATE_TAVERN));
    Open(STATE_TAVERN_MISSION);
    EXPECT_TRUE(Shows(187));

    // House 3 owns a warehouse, house 1 none: the goods offer stands and names house 3 only.
    Cities[Houses[3].homeCity].warehouses[3].exists = 1;
    Offer(true, false);
    ASSERT_TRUE(Enter(STATE_TAVERN));
    Open(STATE_TAVERN_MISSION);
    EXPECT_TRUE(Shows(186));
    // With house 3 the sole owner of a warehouse, the arrow has nowhere else to go and the target
    // stays 3.
    Click(ContentXAt(196) + 10, 499);
    runner_.RunFor(100);
    ClickOn(OkButton);
    EXPECT_EQ(TavernMissionKind[kHouse], kMissionCity);
    EXPECT_EQ(TavernMissionTarget[kHouse], 3u);
    EXPECT_TRUE(Offers(false, false));
}

TEST_F(TavernMissionPageTest, ShortMoneyPaysWhatThereIs) {
    // The lowest fee at this score is 800, so 300 cannot cover it. The house pays its 300, ends at
    // 0 and not below, and still gets the mission.
    SetMoneyAndScore(300);
    Offer(false, true);
    Open(STATE_TAVERN_MISSION);
    ClickOn(OkButton);
    EXPECT_EQ(House().money, 0);
    EXPECT_EQ(TavernMissionKind[kHouse], kMissionFleet);
}

TEST_F(TavernMissionPageTest, CancelAndMissedInputHireNothing) {
    Offer(false, true);
    Open(STATE_TAVERN_MISSION);
    MissedInput(OkButton, STATE_TAVERN_MISSION);
    ClickOn(CancelButton);
    EXPECT_EQ(CurrentState, STATE_TAVERN);
    EXPECT_EQ(TavernMissionKind[kHouse], kMissionNone);
    EXPECT_EQ(House().money, 5000);
    EXPECT_TRUE(Offers(false, true));
}

TEST_F(TavernMissionPageTest, WithoutAnOfferOkLeavesAHiredMissionAlone) {
    // A mission hired earlier is put in place directly, so that any write by the page without an
    // offer would show.
    TavernMissionKind[kHouse] = kMissionFleet;
    TavernMissionTarget[kHouse] = 1;
    Offer(false, false);
    Open(STATE_TAVERN_MISSION);
    EXPECT_TRUE(Shows(185));
    EXPECT_TRUE(Holds(TooltipsOver(OkButton), TOOLTIP_OK));
    Click(ContentXAt(196) + 10, 499);  // no arrows on this view
    runner_.RunFor(100);
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_TAVERN);
    EXPECT_EQ(TavernMissionKind[kHouse], kMissionFleet);
    EXPECT_EQ(TavernMissionTarget[kHouse], 1u);
    EXPECT_EQ(House().money, 5000);

    // An offer looked at and declined elsewhere leaves the hired mission's target as it was.
    Offer(false, true);
    Open(STATE_TAVERN_MISSION);
    // The arrow moves the choice to house 3, but the choice reaches TavernMissionTarget on OK
    // alone; after Cancel it is still 1.
    Click(ContentXAt(196) + 10, 499);
    runner_.RunFor(100);
    ClickOn(CancelButton);
    EXPECT_EQ(TavernMissionTarget[kHouse], 1u);
}

// ---------------------------------------------------------------------------------------------------------
// The workers page, with the house's enterprises in its home city only.

class TavernWorkersPageTest : public TavernPageTest {
protected:
    void SetUp() override {
        TavernPageTest::SetUp();
        StartTavern();
        // Enterprises are emptied in every city, so the page finds exactly those a test founds and
        // the slots returned by Found are known.
        for (CityRecord& city : Cities)
            for (int32_t s = 0; s < CityRecord::kEnterpriseSlots; ++s)
                city.PutEnterprise(kHouse, s, EnterpriseRecord{});
        House().SetMoney(5000);
    }
    // Founds an enterprise of the kind's first type here; its slot.
    static int32_t Found(int32_t kind) {
        // EXPECT is used because an ASSERT needs a function returning void. The slot is read back
        // as the last of its kind, which is the one just founded.
        EXPECT_TRUE(Town().FoundEnterprise(kHouse, EnterpriseTypeTables[kind][0]));
        return Town().LastEnterpriseOfKind(kHouse, kind);
    }
    static EnterpriseRecord& Slot(int32_t slot) { return *Town().GetEnterpriseSlot(kHouse, slot); }
    // Takes the workers' knob and lets go at the x given.
    void SlideTo(int32_t x) { InGameTest::SlideTo(WorkersSlider, x); }
    // Lies beyond the end of the slider's track, so a knob dragged here stops at the highest value
    // allowed.
    static int32_t RightOfTrack() { return ContentXAt(350); }
};

TEST_F(TavernWorkersPageTest, WithoutAnEnterpriseThePageSaysSo) {
    Open(STATE_TAVERN_WORKERS);
    EXPECT_TRUE(Shows(189));
    EXPECT_FALSE(Shows(188));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_TAVERN);
}

TEST_F(TavernWorkersPageTest, HiresTheFreePlacesAtTheirCost) {
    const int32_t slot = Found(0);
    const EnterpriseRecord& farm = Slot(slot);
    // Both figures are read before hiring, since farm refers to the live record and its free
    // places drop to 0 afterwards.
    const int32_t most = MostWorkers(farm), free = FreeWorkerPlaces(farm);
    ASSERT_GT(free, 1);
    // Exactly the price of all free places, so after hiring them the money must come to 0.
    House().SetMoney(free * RuleConstants.WorkerPrice);
    Open(STATE_TAVERN_WORKERS);
    for (int32_t text : {188, 42, 43, 44}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(PrevButton.IsEnabled()) << "one enterprise here";
    EXPECT_FALSE(NextButton.IsEnabled());
    EXPECT_TRUE(ActionButton.IsEnabled()) << "nothing picked costs nothing";

    SlideTo(RightOfTrack());
    EXPECT_EQ(WorkersSlider.Value(), free);
    ClickOn(ActionButton);
    EXPECT_EQ(CurrentState, STATE_TAVERN_WORKERS);
    EXPECT_EQ(farm.workers, most);
    EXPECT_EQ(House().money, 0);
    EXPECT_EQ(WorkersSlider.Value(), 0);
    EXPECT_FALSE(ActionButton.IsEnabled()) << "no place left";
    SlideTo(RightOfTrack());
    EXPECT_EQ(WorkersSlider.Value(), 0) << "the range is 0..0";
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_TAVERN);
}

TEST_F(TavernWorkersPageTest, ShortMoneyAndNoPlacesDisableHiring) {
    const int32_t slot = Found(0);
    EnterpriseRecord& farm = Slot(slot);
    const int32_t workers = farm.workers, free = FreeWorkerPlaces(farm);
    // The first and last rows differ by a single coin around the price of all free places, which
    // fixes the limit as "enough", not "more than enough". The second has no place left, and the
    // third sets both workers and maximum to 0.
    const struct {
        const char* what;
        int32_t money, workers, most;
        bool hires;
    } cases[] = {
        {"one worker short", free * RuleConstants.WorkerPrice - 1, workers, MostWorkers(farm), false},
        {"a full enterprise", 5000, MostWorkers(farm), MostWorkers(farm), false},
        {"a level without workers", 5000, 0, 0, false},
        {"the money exactly", free * RuleConstants.WorkerPrice, workers, MostWorkers(farm), true},
    };
    const int32_t savedMost = MostWorkers(farm);
    for (const auto& c : cases) {
        farm.workers = c.workers;
        farm.maxWorkers[farm.level] = c.most;
        House().SetMoney(c.money);
        Open(STATE_TAVERN_WORKERS);
        SlideTo(RightOfTrack());
        EXPECT_EQ(ActionButton.IsEnabled(), c.hires) << c.what;
        // The click is made in the disabled cases too, where workers and money must stay as set.
        ClickOn(ActionButton);
        EXPECT_EQ(farm.workers, c.hires ? c.most : c.workers) << c.what;
        EXPECT_EQ(House().money, c.hires ? 0 : c.money) << c.what;
        ASSERT_TRUE(Enter(STATE_TAVERN));
        // The third case writes 0 into the farm's own table of maxima, so the saved value goes
        // back before the next case.
        farm.maxWorkers[farm.level] = savedMost;
    }
}

TEST_F(TavernWorkersPageTest, ArrowsStepThroughTheEnterprisesHere) {
    const int32_t first = Found(0), second = Found(2);
    // Filling the second enterprise gives the two different button states, which shows that the
    // page recalculates on each step.
    Slot(second).workers = MostWorkers(Slot(second));
    Open(STATE_TAVERN_WORKERS);
    EXPECT_EQ(Trade.enterprise, first);
    ASSERT_TRUE(PrevButton.IsEnabled());
    ASSERT_TRUE(NextButton.IsEnabled());
    // The knob is moved off 0 first; otherwise finding it at 0 after the step would not show that
    // it is reset.
    SlideTo(RightOfTrack());
    ASSERT_GT(WorkersSlider.Value(), 0);

    ClickOn(NextButton);
    EXPECT_EQ(Trade.enterprise, second);
    EXPECT_EQ(WorkersSlider.Value(), 0);
    EXPECT_FALSE(ActionButton.IsEnabled()) << "the second is full";
    ClickOn(NextButton);
    EXPECT_EQ(Trade.enterprise, second) << "no wrap";
    ClickOn(PrevButton);
    EXPECT_EQ(Trade.enterprise, first);
    EXPECT_TRUE(ActionButton.IsEnabled());
    MissedInput(ActionButton, STATE_TAVERN_WORKERS);
    EXPECT_EQ(House().money, 5000);
}

// Plain arithmetic on a record, without a game. With 6 of 20 places taken, 14 are free, and 4 more
// workers make 10 of 20, or 50 percent. With 25 workers the difference would be -5 and is held at
// 0; a maximum of 0 must give 0 percent instead of a division by zero.
TEST(TavernRules, WorkersFiguresNeverGoBelowNothing) {
    EnterpriseRecord e;
    e.level = 1;
    e.maxWorkers[1] = 20;
    e.workers = 6;
    EXPECT_EQ(MostWorkers(e), 20);
    EXPECT_EQ(FreeWorkerPlaces(e), 14);
    EXPECT_EQ(StaffingPercent(e, 4), 50);
    e.workers = 25;  // more than the level takes, as a damaged record may hold
    EXPECT_EQ(FreeWorkerPlaces(e), 0);
    e.maxWorkers[1] = 0;
    EXPECT_EQ(StaffingPercent(e, 3), 0);
}
