/*
 * Drives two council pages by clicks and slides and checks what they leave in the game records:
 * the vote on the home city's tax rate, and the buying and selling of fleet units. A Start helper
 * begins a game and writes the record fields a case needs, EnterPage opens the page, and the
 * checks then read the shown texts, CurrentState, the house's money and the city or fleet records.
 * The records have to be in place before the page is entered. The last test walks through both
 * pages in one game by way of the ring buttons.
 */
#include <gtest/gtest.h>

#include "InstitutionPageFixture.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/CouncilVoteScreen.h"
#include "screens/institutions/FleetUnitsScreen.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "world/Calendar.h"
#include "world/RuleConstants.h"
#include "world/actions/SeaFightRules.h"
#include "world/records/CityRecord.h"
#include "worldview/WorldSetup.h"

// ---------------------------------------------------------------------------------------------------------
// The vote on the home city's tax rate.

class VotePageTest : public InstitutionPageTest {
protected:
    // House 0 at the rank, in its home city or away in the next city, its home's vote date `weeksAhead`
    // weeks from today.
    void StartVote(uint32_t rank, bool atHome, int32_t weeksAhead, uint8_t voted = 0) {
        // The setup has to be filled before StartInTown, which takes it; rank, vote date and rate
        // are written afterwards, onto the running game.
        InGameSetup setup;
        if (!atHome) setup.fleetCity = Houses[kHouse].homeCity + 1;
        StartInTown(setup);
        House().SetRank(rank);
        CityRecord& home = Cities[House().homeCity];
        // The date is one count of weeks, split back into year and week below, so weeks ahead
        // carry over the end of a year: a remainder of kWeeksPerYear - 1 plus 1 gives remainder 0
        // and a year one higher.
        const int32_t date = DateNumber(DateBlock) + weeksAhead;
        home.SetVoteDate(uint32_t(date / kWeeksPerYear), uint32_t(date % kWeeksPerYear));
        home.voted = voted;
        // 6.5 is neither end of the slider's range, so a rate left alone cannot be mistaken for
        // one that a vote has set.
        home.SetRate3(6.5f);
    }
    void EnterPage() {
        // A failed ASSERT leaves only this helper, not the test that called it. The run after it
        // gives the page time to draw before texts and buttons are checked.
        ASSERT_TRUE(Enter(STATE_COUNCIL_VOTE));
        runner_.RunFor(100);
    }
    static CityRecord& Home() { return Cities[Houses[kHouse].homeCity]; }
    // A slide to either point takes the knob to an end of its range, which gives a rate of 2.0 on
    // the left and 25.0 on the right.
    static int32_t LeftOfTrack() { return ContentXAt(330); }
    static int32_t RightOfTrack() { return ContentXAt(505); }
};

// Each case breaks one condition and keeps the others, so the text shown can be put down to that
// condition: being away, too low a rank, the wrong week, or a vote already cast. Rank 4 is refused
// here and rank 5 is accepted in the next test, which fixes the threshold between them.
TEST_F(VotePageTest, ThePageSaysWhyTheHouseMayNotVote) {
    const struct {
        const char* what;
        uint32_t rank;
        bool atHome;
        int32_t weeksAhead;
        uint8_t voted;
        int32_t text;
    } cases[] = {
        {"away, at rank 6", 6, false, 0, 0, 33},
        {"rank 4 at home", 4, true, 0, 0, 197},
        {"a week before the date", 5, true, 1, 0, 34},
        {"voted already", 6, true, 0, 1, 35},
    };
    for (const auto& c : cases) {
        // A new game for each case keeps the rank, place and voted mark of the case before out of
        // this one.
        StartVote(c.rank, c.atHome, c.weeksAhead, c.voted);
        EnterPage();
        EXPECT_TRUE(Shows(c.text)) << c.what;
        // Text 32 belongs to the page that does take a vote, as the next test shows.
        EXPECT_FALSE(Shows(32)) << c.what;
        EXPECT_TRUE(TooltipOver(OkButton, TOOLTIP_OK)) << c.what;
        // The refusal page has no cancel, so a click where that button would stand must leave the
        // state as it is.
        ClickOn(CancelButton);
        EXPECT_EQ(CurrentState, STATE_COUNCIL_VOTE) << c.what << ": no cancel";
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, STATE_COUNCIL) << c.what;
        EXPECT_FLOAT_EQ(Home().taxRate, 6.5f) << c.what;
        EXPECT_EQ(Home().voted, c.voted) << c.what;
    }
}

// The slider counts in tenths: its 20 becomes a rate of 2.0 and its 250 a rate of 25.0.
TEST_F(VotePageTest, OnTheDateTheSliderEndsSetTheRateOnce) {
    const struct {
        bool right;
        float rate;
    } cases[] = {{false, 2.0f}, {true, 25.0f}};
    for (const auto& c : cases) {
        StartVote(5, true, 0);
        EnterPage();
        for (int32_t text : {32, 26, 111}) EXPECT_TRUE(Shows(text)) << text;
        // The slider starts at its lowest value and not at the city's present rate, which would
        // read 65.
        EXPECT_EQ(VoteSlider.Value(), 20);
        EXPECT_TRUE(TooltipOver(CancelButton, TOOLTIP_CANCEL));
        // The knob starts at the left end, so the left case goes right first; otherwise its slide
        // would move nothing and prove nothing.
        SlideTo(VoteSlider, RightOfTrack());
        EXPECT_EQ(VoteSlider.Value(), 250);
        if (!c.right) SlideTo(VoteSlider, LeftOfTrack());
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, STATE_COUNCIL);
        EXPECT_FLOAT_EQ(Home().taxRate, c.rate);
        EXPECT_EQ(Home().voted, 1);

        // Back the same week: voted.
        EnterPage();
        // The voted mark set by the first OK turns the second visit into the refusal page, whose
        // OK only leaves.
        EXPECT_TRUE(Shows(35));
        ClickOn(OkButton);
        EXPECT_FLOAT_EQ(Home().taxRate, c.rate);
    }
}

TEST_F(VotePageTest, CancelAndMissedReleasesCastNoVote) {
    StartVote(5, true, 0);
    EnterPage();
    // With the knob moved first, a vote cast by mistake would show as 25.0 instead of 6.5.
    SlideTo(VoteSlider, RightOfTrack());
    // A button acts on a release over it, so a press that slides off casts nothing. The right
    // click does not leave this page either.
    PressAndSlideOff(OkButton);
    RightClick(ContentXAt(200), 300);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_COUNCIL_VOTE);
    ClickOn(CancelButton);
    EXPECT_EQ(CurrentState, STATE_COUNCIL);
    EXPECT_FLOAT_EQ(Home().taxRate, 6.5f);
    EXPECT_EQ(Home().voted, 0);
}

// ---------------------------------------------------------------------------------------------------------
// The fleet units.

class UnitsPageTest : public InstitutionPageTest {
protected:
    void StartUnits(uint32_t rank, int32_t money) {
        StartInTown();
        House().SetRank(rank);
        House().SetMoney(money);
    }
    void EnterPage() {
        ASSERT_TRUE(Enter(STATE_FLEET_UNITS));
        runner_.RunFor(100);
    }
    // Gives a reference into the house's record, so a test can read a fleet and also move it to
    // another city through it.
    static FleetRecord& Fleet(uint32_t slot = 0) { return House().fleets[slot]; }
    // The house pays a discounted price, so the expected sums go through the discount rule and not
    // by the bare template price.
    static int32_t Price(int32_t kind) { return DiscountedPrice(kHouse, FleetUnitTemplates[kind].price); }
    // Adds up the three kinds, since the limit of 24 applies to this sum and not to one kind.
    static int32_t Aboard(const FleetRecord& fleet) {
        return fleet.unitCounts[0] + fleet.unitCounts[1] + fleet.unitCounts[2];
    }
};

TEST_F(UnitsPageTest, BelowRankTwoThePageOnlySaysSo) {
    for (uint32_t rank : {0u, 1u}) {
        // Money is plentiful here, so only the rank can be what stops a purchase.
        StartUnits(rank, 100000);
        EnterPage();
        EXPECT_TRUE(Shows(195)) << rank;
        EXPECT_FALSE(Shows(209)) << rank;
        // Where the buy buttons of the units page stand.
        for (int32_t x : {200, 400, 603}) Click(ContentXAt(x + 12), 309);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, STATE_FLEET_UNITS);
        EXPECT_EQ(House().money, 100000) << rank;
        EXPECT_EQ(Aboard(Fleet()), 0) << rank;
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, STATE_COUNCIL) << rank;
    }
}

TEST_F(UnitsPageTest, BuyingAndSellingAUnit) {
    StartUnits(2, 5000);
    EnterPage();
    for (int32_t text : {209, 211, 20, 23, 22}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(TooltipOver(FleetUnitsBuyButtons[0], 0));

    ClickOn(FleetUnitsBuyButtons[0]);
    ClickOn(FleetUnitsBuyButtons[2]);
    EXPECT_EQ(CurrentState, STATE_FLEET_UNITS);
    EXPECT_EQ(House().money, 5000 - Price(0) - Price(2));
    EXPECT_EQ(Fleet().unitCounts[0], 1);
    EXPECT_EQ(Fleet().unitCounts[2], 1);
    // The mark is 1 while units are aboard and goes back to 0 when the last is sold, which is
    // checked further down.
    EXPECT_EQ(Fleet().unitsMark, 1);
    // The units' own fight values are simply added to the base, one of kind 0 and one of kind 2.
    EXPECT_EQ(OwnFightValue(House(), 0), RuleConstants.FleetFightBase + FleetUnitTemplates[0].fightValue +
                                             FleetUnitTemplates[2].fightValue);
    runner_.RunFor(100);
    EXPECT_TRUE(Shows(21));
    EXPECT_FALSE(Shows(22));
    EXPECT_TRUE(TooltipOver(FleetUnitsSellButtons[0], 1));

    // No unit of kind 1 aboard: its sell button is not there.
    const int32_t money = House().money;
    ClickOn(FleetUnitsSellButtons[1]);
    EXPECT_EQ(House().money, money);

    // Empties the trace, so that the sound found next can only come from the sale.
    TakeSoundTrace();
    ClickOn(FleetUnitsSellButtons[0]);
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_MONEY_GAIN));
    // The proceeds are written out as numbers, 37 for kind 0 here and 127 for kind 2 below, 164
    // together.
    EXPECT_EQ(House().money, money + 37);
    EXPECT_EQ(Fleet().unitCounts[0], 0);
    // The fleet still carries a unit of kind 2, so this shows that a sale goes by the count of its
    // own kind and not by the whole load.
    ClickOn(FleetUnitsSellButtons[0]);
    EXPECT_EQ(House().money, money + 37) << "the last of the kind is gone";
    ClickOn(FleetUnitsSellButtons[2]);
    EXPECT_EQ(House().money, money + 37 + 127);
    EXPECT_EQ(Fleet().unitsMark, 0);
    runner_.RunFor(100);
    EXPECT_TRUE(Shows(22));

    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_COUNCIL);
}

TEST_F(UnitsPageTest, NoUnitPastTwentyFourOrTheMoney) {
    StartUnits(3, 1000000);
    // Works on a copy and hands it back through SetFleet, with counts, unit list and mark agreeing
    // with each other. The list is filled without gaps, kind by kind: slots 0 to 9 for kind 0, 10
    // to 17 for kind 1 and 18 to 23 for kind 2.
    FleetRecord full = Fleet();
    const int32_t counts[] = {10, 8, 6};
    int32_t slot = 0;
    for (int32_t kind = 0; kind < 3; ++kind) {
        full.unitCounts[kind] = counts[kind];
        for (int32_t n = 0; n < counts[kind]; ++n) full.units[slot++] = FleetUnitTemplates[kind];
    }
    full.unitsMark = 1;
    ASSERT_TRUE(House().SetFleet(full, 0));
    EnterPage();
    // The money would cover these purchases, so it is the full load of 24 that refuses them.
    for (const QAV_BUTTON& buy : FleetUnitsBuyButtons) ClickOn(buy);
    EXPECT_EQ(House().money, 1000000);
    EXPECT_EQ(Aboard(Fleet()), 24);

    // The sale makes room, leaving 23 aboard. It comes before SetMoney because its proceeds would
    // otherwise upset the exact sum.
    ClickOn(FleetUnitsSellButtons[1]);
    House().SetMoney(Price(2) - 1);
    ClickOn(FleetUnitsBuyButtons[2]);
    EXPECT_EQ(Fleet().unitCounts[2], 6) << "one short of the price";
    // The exact price is enough: the count goes from 6 to 7, the load is 24 again and the money
    // ends at 0.
    House().SetMoney(Price(2));
    ClickOn(FleetUnitsBuyButtons[2]);
    EXPECT_EQ(Fleet().unitCounts[2], 7);
    EXPECT_EQ(House().money, 0);
}

TEST_F(UnitsPageTest, TheArrowsStepThroughTheFleetsHere) {
    StartUnits(2, 5000);
    // The copy keeps the first fleet's city, so there are two fleets here to step between.
    FleetRecord second = Fleet();
    ASSERT_TRUE(House().AddFleet(second));
    SelectedFleet = 0;
    EnterPage();
    ASSERT_TRUE(NextButton.IsEnabled());
    ClickOn(NextButton);
    EXPECT_EQ(SelectedFleet, 1);
    // A purchase goes to the selected fleet, so the first one's count has to stay 0.
    ClickOn(FleetUnitsBuyButtons[1]);
    EXPECT_EQ(Fleet(1).unitCounts[1], 1);
    EXPECT_EQ(Fleet(0).unitCounts[1], 0);
    ClickOn(PrevButton);
    EXPECT_EQ(SelectedFleet, 0);

    // With one fleet here the arrows do nothing.
    Fleet(1).city = House().homeCity + 1;
    // The page is entered again so that its arrows are set for the one fleet left here.
    EnterPage();
    EXPECT_FALSE(PrevButton.IsEnabled());
    EXPECT_FALSE(NextButton.IsEnabled());
}

TEST_F(UnitsPageTest, WithoutAFleetHereNothingIsBoughtOrStepped) {
    StartUnits(2, 5000);
    Fleet().city = House().homeCity + 1;
    EnterPage();
    for (const QAV_BUTTON& buy : FleetUnitsBuyButtons) {
        EXPECT_FALSE(buy.IsEnabled());
        // Clicks a disabled button on purpose: money and fleet must not change.
        ClickOn(buy);
    }
    EXPECT_FALSE(PrevButton.IsEnabled());
    EXPECT_FALSE(NextButton.IsEnabled());
    EXPECT_EQ(House().money, 5000);
    EXPECT_EQ(Aboard(Fleet()), 0);
    // Text 22 also appears when no fleet is here, not just for an empty one.
    EXPECT_TRUE(Shows(22));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_COUNCIL);
}

// ---------------------------------------------------------------------------------------------------------
// Scripted play from a new game: the vote on the home city's tax rate and fleet units bought and sold,
// every step a click.

class VotePlayTest : public InstitutionPageTest {};

TEST_F(VotePlayTest, TheVoteAndUnitsBoughtAndSoldByClicks) {
    StartInTown();
    CityRecord& home = Cities[House().homeCity];
    // Long play: the points of rank 5, and the home city's vote date today.
    House().SetRank(5);
    // Today's date, rank 5, a cleared mark and a house at home are together what the page needs to
    // take a vote.
    home.SetVoteDate(DateBlock.CurrentYear, DateBlock.CurrentWeek);
    home.voted = 0;

    ClickRing(5, STATE_COUNCIL);
    ClickRing(0, STATE_COUNCIL_VOTE);
    EXPECT_TRUE(Shows(32));
    // Eight pixels past 483 takes the knob to the right end, hence the 25.0 below.
    SlideTo(VoteSlider, ContentXAt(483 + 8));
    ClickOn(OkButton);
    ASSERT_EQ(CurrentState, STATE_COUNCIL);
    EXPECT_FLOAT_EQ(home.taxRate, 25.0f);
    EXPECT_EQ(home.voted, 1);
    ClickRing(0, STATE_COUNCIL_VOTE);
    EXPECT_TRUE(Shows(35));
    ClickOn(OkButton);

    // Two archers and a knight for the fleet; an archer sold back.
    const int32_t money = House().money;
    ClickRing(1, STATE_FLEET_UNITS);
    ClickOn(FleetUnitsBuyButtons[0]);
    ClickOn(FleetUnitsBuyButtons[0]);
    ClickOn(FleetUnitsBuyButtons[2]);
    // A reference, so the checks after the sale see the changed counts without fetching the fleet
    // again.
    const FleetRecord& fleet = House().fleets[0];
    EXPECT_EQ(fleet.unitCounts[0], 2);
    EXPECT_EQ(fleet.unitCounts[2], 1);
    const int32_t paid = 2 * DiscountedPrice(kHouse, FleetUnitTemplates[0].price) +
                         DiscountedPrice(kHouse, FleetUnitTemplates[2].price);
    EXPECT_EQ(House().money, money - paid);
    ClickOn(FleetUnitsSellButtons[0]);
    EXPECT_EQ(fleet.unitCounts[0], 1);
    EXPECT_EQ(House().money, money - paid + 37);
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_COUNCIL);

    // The units go to sea with the fleet and count in its fight.
    EXPECT_EQ(OwnFightValue(House(), 0), RuleConstants.FleetFightBase + FleetUnitTemplates[0].fightValue +
                                             FleetUnitTemplates[2].fightValue);
}
