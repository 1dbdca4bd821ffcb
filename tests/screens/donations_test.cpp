/*
 * Tests the pages that take money from a house at the council and the church: gifts set with a
 * slider, and a collection whose sum is already fixed and waits to be paid. The tests set the
 * house's money, enter a page, move the slider or click a button, then compare money, points and
 * the per-house figures kept in global arrays. A gift earns 2 points per 100 and a paid collection
 * 20 per 100, both rounded down. A table of pages lets the council and the church go through the
 * same gift checks.
 */
#include <gtest/gtest.h>

#include "InstitutionPageFixture.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/DonationScreens.h"
#include "shell/GameAudio.h"
#include "world/GameState.h"
#include "world/actions/SeaOutcomeRules.h"

namespace {

// One donation page: its state, hub, title, OK and cancel tooltips, the total it raises and its slider's
// track.
struct Page {
    uint32_t state, hub;
    int32_t title;
    uint32_t okTooltip, cancelTooltip;
    // Points at the whole array, one entry per house, so a test has to index it with the house.
    int32_t* totals;
    // Content positions, turned into pointer ones by ContentXAt. Both tracks are 141 wide: 342 to
    // 483 and 329 to 470.
    int32_t trackFrom, trackTo;
};
// The order counts: GiftsAddUpInTheTotal takes entry 1 as the church, and entry 0 is the default
// of shown_.
const Page kPages[] = {
    {STATE_COUNCIL_DONATION, STATE_COUNCIL, 196, 48, 49, CouncilDonationTotal, 342, 483},
    {STATE_CHURCH_DONATION, STATE_CHURCH, 198, 73, 74, ChurchDonationTotal, 329, 470},
};
constexpr int32_t kTotalText = 25;

}  // namespace

// House 0 at home, with no gifts made yet.
class DonationPageTest : public InstitutionPageTest {
protected:
    // The totals are global and lie outside the house record, so they are cleared for every house
    // once the game has started. With the points at 0 as well, the tests can expect absolute
    // figures.
    void SetUp() override {
        InstitutionPageTest::SetUp();
        StartInTown();
        for (int h = 0; h < HOUSE_COUNT; ++h) CouncilDonationTotal[h] = ChurchDonationTotal[h] = 0;
        House().SetPoints(0);
    }
    // The money is set before entering because the slider's right end stands for all the money the
    // house has. shown_ keeps a pointer, so the page passed in must outlive the fixture, as the
    // entries of kPages do, and it must be the page on screen for the track helpers to aim right.
    void EnterPage(const Page& page, int32_t money) {
        House().SetMoney(money);
        ASSERT_TRUE(Enter(page.state));
        runner_.RunFor(100);
        shown_ = &page;
    }
    // Beyond the ends of the slider's track, still where the knob is taken.
    int32_t LeftOfTrack() const { return ContentXAt(shown_->trackFrom - 8); }
    // For the council this is 483 + 8 = 491 and for the church 470 + 8 = 478.
    int32_t RightOfTrack() const { return ContentXAt(shown_->trackTo + 8); }

    const Page* shown_ = &kPages[0];
};

TEST_F(DonationPageTest, EachPageOffersUpToTheMoneyAndNamesItsTooltips) {
    for (const Page& page : kPages) {
        EnterPage(page, 5000);
        EXPECT_TRUE(Shows(page.title)) << page.state;
        EXPECT_TRUE(Shows(kTotalText)) << page.state;
        EXPECT_EQ(DonationSlider.Value(), 0) << page.state;
        SlideTo(DonationSlider, RightOfTrack());
        EXPECT_EQ(DonationSlider.Value(), 5000) << page.state;
        // Coming back from the right end shows that the left one means 0, and not merely that the
        // knob started there.
        SlideTo(DonationSlider, LeftOfTrack());
        EXPECT_EQ(DonationSlider.Value(), 0) << page.state;
        EXPECT_TRUE(TooltipOver(OkButton, page.okTooltip)) << page.state;
        EXPECT_TRUE(TooltipOver(CancelButton, page.cancelTooltip)) << page.state;
    }
}

// Points are the sum times 2 divided by 100 in whole numbers: 49 gives 98 / 100 = 0, 50 gives 1
// and 5000 gives 100. A gift of 49 is still taken and added to the total although it earns
// nothing.
TEST_F(DonationPageTest, OkGivesTheSumForTwoPointsPerHundred) {
    const struct {
        int32_t money;  // the slider is taken to its right end, all the money
        int32_t points, total;
    } cases[] = {{49, 0, 49}, {50, 1, 50}, {5000, 100, 5000}, {0, 0, 0}};
    for (const Page& page : kPages) {
        for (const auto& c : cases) {
            // The totals add up from gift to gift, so each case has to start from 0 again.
            page.totals[kHouse] = 0;
            House().SetPoints(0);
            EnterPage(page, c.money);
            SlideTo(DonationSlider, RightOfTrack());
            EXPECT_EQ(DonationSlider.Value(), c.money) << page.state;
            // Drops what was heard while sliding, which leaves the sounds of the OK click alone.
            TakeSoundTrace();
            ClickOn(OkButton);
            const std::vector<uint32_t> sounds = TakeSoundTrace();
            EXPECT_EQ(CurrentState, page.hub) << page.state << " " << c.money;
            EXPECT_EQ(House().points, c.points) << page.state << " " << c.money;
            EXPECT_EQ(House().money, 0) << page.state << " " << c.money;
            EXPECT_EQ(page.totals[kHouse], c.total) << page.state << " " << c.money;
            // The sound is tied to points earned and not to money given, so it is absent for the
            // gift of 49 as well as for 0.
            EXPECT_EQ(Played(sounds, SOUND_POINTS_GAIN), c.points > 0) << page.state << " " << c.money;
        }
    }
    // The gifts belong in house 0's entry; its neighbour must not have moved.
    EXPECT_EQ(CouncilDonationTotal[1], 0);
}

TEST_F(DonationPageTest, NothingIsGivenAtZeroOnCancelOrOffTheButton) {
    for (const Page& page : kPages) {
        EnterPage(page, 3000);
        ClickOn(OkButton);  // the slider at 0
        EXPECT_EQ(CurrentState, page.hub);
        EXPECT_EQ(House().money, 3000);

        // OK has left the page even though nothing was given, so it is entered again.
        EnterPage(page, 3000);
        // With the whole 3000 on the slider, a gift made by one of the next steps would show in
        // the money.
        SlideTo(DonationSlider, RightOfTrack());
        PressAndSlideOff(OkButton);
        // The right click must not lead back to the hub here.
        RightClick(ContentXAt(200), 300);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, page.state);
        ClickOn(CancelButton);
        EXPECT_EQ(CurrentState, page.hub);
        EXPECT_EQ(House().money, 3000);
        EXPECT_EQ(House().points, 0);
        EXPECT_EQ(page.totals[kHouse], 0);
    }
}

TEST_F(DonationPageTest, GiftsAddUpInTheTotal) {
    const Page& church = kPages[1];
    EnterPage(church, 800);
    SlideTo(DonationSlider, RightOfTrack());
    ClickOn(OkButton);
    // Sets the money afresh, as the first gift took all of the 800.
    EnterPage(church, 1200);
    SlideTo(DonationSlider, RightOfTrack());
    ClickOn(OkButton);
    EXPECT_EQ(ChurchDonationTotal[kHouse], 2000);
    EXPECT_EQ(CouncilDonationTotal[kHouse], 0);
    // 800 earns 16 and 1200 earns 24, so the points add up to 40 along with the total.
    EXPECT_EQ(House().points, 16 + 24);
}

// ---------------------------------------------------------------------------------------------------------
// The church collection.

class CollectionPageTest : public InstitutionPageTest {
protected:
    void SetUp() override {
        InstitutionPageTest::SetUp();
        StartInTown();
        House().SetPoints(0);
    }
    // The collection the house's sea encounters ran up, as an encounter's outcome leaves it.
    static void Waiting(int32_t sum) {
        // Flag, sum and count belong together: paying clears the three and cancelling keeps the
        // three. The count does not multiply the sum, which is already the whole amount due.
        ChurchCollectionPending[kHouse] = 1;
        ChurchCollectionSum[kHouse] = sum;
        ChurchCollectionCount[kHouse] = 2;
    }
    void EnterPage(int32_t money) {
        House().SetMoney(money);
        ASSERT_TRUE(Enter(STATE_CHURCH_COLLECTION));
        runner_.RunFor(100);
    }
};

// The points follow the sum due and not what the house could pay: 150 gives 30, and 400 gives 80
// even with only 100 or 0 in money. The money stops at 0 instead of going negative.
TEST_F(CollectionPageTest, OkPaysTheWaitingSumForPoints) {
    const struct {
        int32_t sum, money;
        int32_t points, moneyAfter;
    } cases[] = {{150, 1000, 30, 850}, {400, 100, 80, 0}, {400, 0, 80, 0}};
    for (const auto& c : cases) {
        House().SetPoints(0);
        Waiting(c.sum);
        EnterPage(c.money);
        // 199 and 201 are shown while a sum waits; once it is paid, 200 takes the place of 201.
        EXPECT_TRUE(Shows(199)) << c.sum;
        EXPECT_TRUE(Shows(201)) << c.sum;
        EXPECT_FALSE(Shows(200)) << c.sum;
        EXPECT_TRUE(TooltipOver(OkButton, TOOLTIP_OK));
        EXPECT_TRUE(TooltipOver(CancelButton, TOOLTIP_CANCEL));
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, STATE_CHURCH);
        EXPECT_EQ(House().points, c.points) << c.sum;
        EXPECT_EQ(House().money, c.moneyAfter) << c.sum;
        EXPECT_EQ(ChurchCollectionPending[kHouse], 0);
        EXPECT_EQ(ChurchCollectionSum[kHouse], 0);
        EXPECT_EQ(ChurchCollectionCount[kHouse], 0);

        // Paid: the page says nothing is due, and OK books nothing.
        EnterPage(House().money);
        EXPECT_TRUE(Shows(200));
        EXPECT_FALSE(Shows(201));
        // Both figures have to stay as they are on the second OK, otherwise one collection would
        // be charged or rewarded twice.
        const int32_t money = House().money;
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, STATE_CHURCH);
        EXPECT_EQ(House().money, money);
        EXPECT_EQ(House().points, c.points);
    }
}

TEST_F(CollectionPageTest, CancelAndMissedReleasesLeaveTheCollectionWaiting) {
    Waiting(150);
    // 1000 is enough for the 150, so a payment booked by mistake would show as 850.
    EnterPage(1000);
    PressAndSlideOff(OkButton);
    RightClick(ContentXAt(200), 300);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_CHURCH_COLLECTION);
    ClickOn(CancelButton);
    EXPECT_EQ(CurrentState, STATE_CHURCH);
    EXPECT_EQ(House().money, 1000);
    EXPECT_EQ(ChurchCollectionPending[kHouse], 1);
    EXPECT_EQ(ChurchCollectionSum[kHouse], 150);
    EXPECT_EQ(ChurchCollectionCount[kHouse], 2);
}

// ---------------------------------------------------------------------------------------------------------
// Scripted play from a new game: gifts to the church and the council, and the collection after a sea
// encounter paid, every step a click.

class DonationPlayTest : public InstitutionPageTest {};

TEST_F(DonationPlayTest, GiftsAndTheCollectionAfterAnEncounterByClicks) {
    StartInTown();
    // Cleared so that the totals checked below equal the single gift made to each institution in
    // this game.
    for (int h = 0; h < HOUSE_COUNT; ++h) CouncilDonationTotal[h] = ChurchDonationTotal[h] = 0;
    const int32_t money = House().money;  // 3000 in a new game
    ASSERT_EQ(House().points, 0);

    // The church: the slider taken to the middle of its track.
    ClickRing(0, STATE_CHURCH);
    ClickRing(1, STATE_CHURCH_DONATION);
    // 141 / 2 is 70, so the slide ends at 399. The value there is read back from the slider
    // instead of being written out, and has to be above 0 for the checks after it to mean
    // anything.
    SlideTo(DonationSlider, ContentXAt(329 + 141 / 2));
    const int32_t gift = DonationSlider.Value();
    ASSERT_GT(gift, 0);
    ClickOn(OkButton);
    ASSERT_EQ(CurrentState, STATE_CHURCH);
    EXPECT_EQ(ChurchDonationTotal[kHouse], gift);
    EXPECT_EQ(House().money, money - gift);
    EXPECT_EQ(House().points, gift * 2 / 100);

    // Chance: a sea encounter's outcome leaves a collection waiting.
    AddToChurchCollection(kHouse);
    // The sum is read from what the encounter rule has written, so the test holds for whatever
    // amount above 0 it sets.
    const int32_t sum = ChurchCollectionSum[kHouse];
    ASSERT_GT(sum, 0);
    ClickRing(0, STATE_CHURCH_COLLECTION);
    EXPECT_TRUE(Shows(201));
    // Both are read after the gift, so the differences below belong to the collection alone.
    const int32_t points = House().points, left = House().money;
    ClickOn(OkButton);
    ASSERT_EQ(CurrentState, STATE_CHURCH);
    // This needs at least the sum in the house's money; with less, the page would take the money
    // to 0 and the difference would not match.
    EXPECT_EQ(House().money, left - sum);
    EXPECT_EQ(House().points, points + sum * 20 / 100);
    EXPECT_EQ(ChurchCollectionPending[kHouse], 0);

    // The council: what is left, all of it.
    ClickRing(7, STATE_TOWN);
    // After place 7 the ring is the town's again, so place 5 now opens the council and place 2 its
    // gift page.
    ClickRing(5, STATE_COUNCIL);
    ClickRing(2, STATE_COUNCIL_DONATION);
    const int32_t rest = House().money;
    SlideTo(DonationSlider, ContentXAt(483 + 8));
    EXPECT_EQ(DonationSlider.Value(), rest);
    ClickOn(OkButton);
    ASSERT_EQ(CurrentState, STATE_COUNCIL);
    // The council has had no other gift in this game, so its total is this one alone.
    EXPECT_EQ(CouncilDonationTotal[kHouse], rest);
    EXPECT_EQ(House().money, 0);
}
