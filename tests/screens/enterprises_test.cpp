/*
 * Drives the enterprise hub, the category pages and the sale settings through the running main
 * loop and compares what they draw and play with the enterprise, house and city records. A test
 * starts in a town cleared of house 0's enterprises, founds what it needs, shows a state and acts.
 * Some change records while a page is open and then run the loop briefly, so that the buttons
 * catch up before they are checked. Trade.enterprise holds the slot a page works on and
 * SelectedIndex the marker's place, and the two need not be equal.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "world/WorldTables.h"
#include "world/actions/EnterpriseCategoryRules.h"
#include "world/houses/HouseServices.h"

// ---------------------------------------------------------------------------------------------------------
// The hub, the category screens and the sale settings driven click by click through the main loop.

class EnterpriseScreenTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[House().currentCity]; }
    // Gives a reference into the current city's record, so writing through it changes the
    // enterprise the page is showing.
    static EnterpriseRecord& At(int32_t slot) { return *City().GetEnterpriseSlot(kHouse, slot); }

    // The game in the town of house 0 with no enterprise there, 100,000 in money and rank 2.
    void StartInTown() {
        ASSERT_TRUE(StartGame(STATE_TOWN));
        // Overwriting the slots with empty records lets the tests count their enterprises from
        // none.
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
        // Founding goes straight to the city record, past the build page. The slot is looked up
        // afterwards as the last one of the category, so found before closing any: an enterprise
        // put into a gap would not be the last.
        EXPECT_TRUE(City().FoundEnterprise(kHouse, EnterpriseTypeTables[kind][type]));
        return City().LastEnterpriseOfKind(kHouse, kind);
    }

    // A category page opens on building; tab 1 shows and closes what is owned, tab 2 upgrades and
    // repairs.
    void ClickTab(int tab) { ClickOn(CategoryButtons[tab]); }
    static int32_t RingX(int place) { return RingButtons[place].X() + 28; }
    static int32_t RingY(int place) { return RingButtons[place].Y() + 28; }
    // The tooltips of the last frame drawn while the pointer rests at the point, after the previous one went.
    std::vector<uint32_t> TooltipsOver(int32_t x, int32_t y) {
        // Resting far off first lets the tooltip of an earlier call go, so that what the last
        // frame holds belongs to this point.
        Hover(ContentXAt(30), 700, 300);
        Hover(x, y, 50);
        return LastFrameTrace().tooltips;
    }
    // Holds the button down from one point to the other on a slider's row, resting at both ends.
    void DragTo(int32_t fromX, int32_t toX, int32_t y) {
        // The pauses keep press, move and release apart, so that the main loop sees the knob taken
        // before the pointer travels, and its new place before the button is let go.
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
    // The button's rule goes by the full price and the payment by the discounted one, so the test
    // needs the two to differ. With price - 1 in money the house could pay the discounted price
    // and is refused all the same; with the full price it may build and keeps price - discounted.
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
    // The points go by the full price too, 4 per 1000 rounded down.
    EXPECT_EQ(House().points, points + price * 4 / 1000);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 247));

    // Three more make four, the limit for a category. The money is raised as well, so that only
    // the count can be what disables the button.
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
    // The two were founded behind the page's back, so the tab is clicked again; that click selects
    // the first of them.
    ClickTab(1);
    EXPECT_EQ(Trade.enterprise, first);
    for (int32_t text : {248, 249, 250, 251, 252}) EXPECT_TRUE(Holds(LastFrameTrace().texts, text)) << text;

    ClickOn(NextButton);
    ASSERT_EQ(Trade.enterprise, second);
    At(second).condition = At(second).maxCondition[0] / 2;
    // The value is asked for before the click, since closing empties the slot. It takes the place
    // within the category, which is second % 4 because a category has four slots.
    const int32_t value = City().GetEnterpriseSaleValue(kHouse, 1, second % 4);
    // Starting from 0, the money after the click is the sale value itself.
    House().SetMoney(0);
    ClickOn(ActionButton);
    EXPECT_EQ(House().money, value);
    EXPECT_FALSE(City().EnterpriseAt(kHouse, second).used);
    EXPECT_EQ(Trade.enterprise, first) << "back on the first";
    EXPECT_EQ(SelectedIndex, 0);

    // The first is selected now, so the same button closes the last one left and the page changes
    // to the empty form.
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
    // The arrows skip the closed slot and wrap at both ends, while the marker counts the
    // enterprises present: slot 3 is the third of them, hence marker 2.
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
    // The steps ended on slot 1, so standing on 0 here can only come from the tab click.
    ClickTab(2);
    EXPECT_EQ(Trade.enterprise, 0) << "a tab starts on the first again";
    EXPECT_EQ(SelectedIndex, 0);

    // On the build tab the arrows step through the types on offer. This category has two, so going
    // right gives 1, 0, 1 and one step left ends on 0.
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
    // value[0] is the price of building and value[1] that of going up to level 1.
    const int32_t price = EnterpriseTypeTables[0][0].value[1];
    House().SetMoney(price);
    const int32_t points = House().points;
    runner_.RunFor(100);
    ASSERT_TRUE(ActionButton.IsEnabled());
    EXPECT_FALSE(RepairButton.IsEnabled()) << "no damage";
    ClickOn(ActionButton);
    EXPECT_EQ(At(slot).level, 1);
    // An upgrade also brings the condition up to the maximum of the new level.
    EXPECT_EQ(At(slot).condition, At(slot).maxCondition[1]);
    EXPECT_EQ(House().points, points + EnterpriseUpgradePoints(price));
    runner_.RunFor(100);
    EXPECT_FALSE(ActionButton.IsEnabled()) << "rank 2 reaches level 1 of category 0 only";

    House().GetAttributes()[1] = 10;
    House().GetAttributes()[2] = 10;  // a share of 30 %
    At(slot).condition = 50;          // 100 points of damage cost 30
    // Unlike the build button, the repair button stays enabled when the money is short, here 29
    // against 30; the click itself is refused.
    House().SetMoney(29);
    runner_.RunFor(100);
    ASSERT_TRUE(RepairButton.IsEnabled());
    EXPECT_TRUE(Holds(TooltipsOver(RepairButton.X() + 12, RepairButton.Y() + 12), 56u));
    ClickOn(RepairButton);
    EXPECT_EQ(At(slot).condition, 50) << "refused";
    House().SetMoney(30);
    // The exact cost is enough: the condition goes from 50 up to its maximum of 150 and the money
    // to 0.
    ClickOn(RepairButton);
    EXPECT_EQ(At(slot).condition, 150);
    EXPECT_EQ(House().money, 0);
}

TEST_F(EnterpriseScreenTest, WithoutAnEnterpriseOfTheCategoryOnlyOkAndTheTabsAnswer) {
    StartOn(STATE_ENTERPRISE_0 + 2);
    Own(0);  // of another category
    for (int tab : {1, 2}) {
        ClickTab(tab);
        // Taken after the tab click, so that only the four buttons below can add a press sound.
        TakeSoundTrace();
        for (const QAV_BUTTON* b : {&ActionButton, &RepairButton, &PrevButton, &NextButton}) ClickOn(*b);
        // A disabled button stays silent, so the missing sound shows that the clicks were not
        // taken at all, beyond having no effect on the money.
        EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_BUTTON_PRESS))) << "tab " << tab;
        EXPECT_EQ(House().money, 100000);
        EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISE_0 + 2));
        EXPECT_TRUE(Holds(LastFrameTrace().texts, 253));
    }
}

TEST_F(EnterpriseScreenTest, OkShowsItsTooltipAndLeadsToTheHubOnEveryCategory) {
    StartInTown();
    // Counting up from the first category to the last relies on their states being numbered
    // without gaps.
    for (uint32_t state = STATE_ENTERPRISE_0; state <= STATE_ENTERPRISE_5; ++state) {
        ASSERT_TRUE(Enter(state));
        EXPECT_TRUE(Holds(TooltipsOver(OkButton.X() + 12, OkButton.Y() + 12), TOOLTIP_OK)) << state;
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES)) << state;
    }
}

TEST_F(EnterpriseScreenTest, TheHubKeepsTheLoopWithinItsScreensAndStopsItOutside) {
    StartInTown();
    // Puts a minimal handler in place of the options screen: it clears the init flag and returns
    // the current state, so the loop stays in that state until the test enters another.
    StateTable[STATE_OPTIONS] = [] {
        ScreenNeedsInit = 0;
        return CurrentState;
    };
    Click(RingX(3), RingY(3));  // the town's enterprises place
    ASSERT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));
    EXPECT_TRUE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP))) << "entering from the town starts it";

    // Place 0 opens a category page and place 6 the settings, and the city loop has to run on
    // through both.
    for (int place : {0, 6}) {
        Click(RingX(place), RingY(place));
        ASSERT_NE(CurrentState, uint32_t(STATE_ENTERPRISES));
        runner_.RunFor(100);
        ClickOn(OkButton);
        ASSERT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));
        // The check before has emptied the trace, so a new start would show up here. Together with
        // SoundPlaying this tells a loop that ran on from one that was stopped and started again.
        EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP))) << "back from place " << place + 1;
        EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
    }

    ClickOn(PanelOptionsButton);
    ASSERT_EQ(CurrentState, uint32_t(STATE_OPTIONS));
    EXPECT_FALSE(SoundPlaying(SOUND_CITY_LOOP));
    // Emptied so that the start found next belongs to the return from the options.
    TakeSoundTrace();
    ASSERT_TRUE(Enter(STATE_ENTERPRISES));  // as the options screen goes back
    EXPECT_TRUE(Holds(TakeSoundTrace(), uint32_t(SOUND_CITY_LOOP)));
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
}

TEST_F(EnterpriseScreenTest, TheRingLeadsToTheCategoriesTheSettingsAndTheTownAndARightClickBack) {
    StartOn(STATE_ENTERPRISES);
    // One row per ring place, in ring order. The states 31 to 37 are written as numbers, so
    // renumbering those screens means changing this table too.
    const struct {
        uint32_t tooltip, state;
    } ring[] = {{50, 31}, {51, 32}, {52, 33}, {53, 34}, {54, 35}, {55, 36}, {3, 37}, {20, STATE_TOWN}};
    for (int place = 0; place < RING_PLACES; ++place) {
        EXPECT_TRUE(Holds(TooltipsOver(RingX(place), RingY(place)), ring[place].tooltip)) << place + 1;
        Click(RingX(place), RingY(place));
        EXPECT_EQ(CurrentState, ring[place].state) << place + 1;
        // The click has left the hub, so it is entered again for the next place.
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
    // A price of 37 at factor 1 fixes the range of the minimum price slider at 0 to 148, four
    // times the price, whatever the town's own price would have been.
    City().SetBasePrice(At(first).category, At(first).good, 37);
    City().saleFactor[At(first).category][At(first).good] = 1.0f;
    Show(STATE_ENTERPRISE_SETTINGS);
    // With neither limit set, text 41 is shown; setting both below brings up 39 and 40.
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 41)) << "no limits: no sale";
    EXPECT_FALSE(Holds(LastFrameTrace().texts, 39));

    // The knobs run from x 198 over 141 pixels, the minimum price's on y 425, the threshold's on y 535.
    const int32_t trackX = ContentXAt(198);
    // The pointer's rows lie 12 below the knobs' y, 425 + 12 and 535 + 12. Both limits of a new
    // enterprise are 0, so the drags take the knobs 2 pixels in from the left end.
    DragTo(trackX + 2, trackX + 71, 437);  // half the track: 74 of 0..148
    DragTo(trackX + 2, trackX + 36, 547);  // a quarter: 25 %
    runner_.RunFor(100);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 39));
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 40));
    // An arrow stores the sliders for the enterprise on show before it moves on, so no OK is
    // needed in between.
    ClickOn(NextButton);
    EXPECT_EQ(At(first).minSellPrice, 74) << "the right arrow stores the first's";
    EXPECT_EQ(At(first).sellThresholdPercent, 25);
    EXPECT_EQ(Trade.enterprise, second);
    // The second is the last enterprise, and here the right arrow stops there, unlike on the
    // category pages, where it goes round to the first.
    ClickOn(NextButton);
    EXPECT_EQ(Trade.enterprise, second) << "no wrap";
    EXPECT_EQ(At(second).minSellPrice, 100000) << "an untouched slider stores back what was there";
    EXPECT_EQ(At(second).sellThresholdPercent, 40);

    ClickOn(PrevButton);
    ASSERT_EQ(Trade.enterprise, first);
    // This drag to 100 is not stored: the fleet click below sets the screen up from the record
    // again, which puts the knob back to 25.
    DragTo(trackX + 2, trackX + 141, 547);
    FleetPicked = 0;
    Press(PanelXAt(60 + 5), 745);  // the panel's first fleet slot sets the screen up again
    Release(PanelXAt(60 + 5), 745);
    runner_.RunFor(100);
    EXPECT_EQ(At(first).sellThresholdPercent, 25) << "the side panel stores nothing";

    // Leaving the first by the arrow stores its sliders once more. That writes 25 only because the
    // knob was put back, which the last check of the test relies on.
    ClickOn(NextButton);
    DragTo(trackX + 2, trackX + 141, 547);
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));
    EXPECT_EQ(At(second).sellThresholdPercent, 100) << "OK stores the second's";
    // Only the threshold was dragged, so storing one slider must not pull the other's 100000 into
    // today's range.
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
    // With no enterprise to store anything for, OK still has to lead back to the hub.
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_ENTERPRISES));

    const int32_t slot = Own(2);
    // A minimum price alone is enough for text 39. OK then stores the same 9 again, as no slider
    // was dragged.
    At(slot).minSellPrice = 9;
    Show(STATE_ENTERPRISE_SETTINGS);
    EXPECT_FALSE(PrevButton.IsEnabled());
    EXPECT_FALSE(NextButton.IsEnabled());
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 39));
    ClickOn(OkButton);
    EXPECT_EQ(At(slot).minSellPrice, 9);
}
