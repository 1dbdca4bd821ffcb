#include <gtest/gtest.h>

#include "InstitutionPageFixture.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/town/WorldMapRules.h"
#include "shell/GameAudio.h"
#include "world/Calendar.h"
#include "world/GameState.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/ContractTaking.h"
#include "world/records/CityRecord.h"

namespace {

// One contract page: its state, hub, kind and texts.
struct Page {
    uint32_t state, hub;
    int32_t kind;
    int32_t noOfferText, runningText;
};
constexpr Page kPages[] = {
    {STATE_COUNCIL_CONTRACT, STATE_COUNCIL, kContractCouncil, 191, 192},
    {STATE_CHURCH_CONTRACT, STATE_CHURCH, kContractChurch, 203, 204},
    {STATE_TAVERN_CONTRACT, STATE_TAVERN, kContractTavern, 183, 184},
};
constexpr int32_t kPointsText = 104, kTermText = 28, kWeeksText = 113;
constexpr uint32_t kTakeTooltip = 61, kCancelTooltip = 62;
constexpr int32_t kRow = 4;

}  // namespace

// House 0 at home with its one fleet, no offer open and no contract running.
class ContractPageTest : public InstitutionPageTest {
protected:
    void SetUp() override {
        InstitutionPageTest::SetUp();
        StartInTown();
        for (int32_t kind = 0; kind < OFFER_KINDS; ++kind) *ContractOfferFlag(kHouse, kind) = 0;
        ContractOfferIndex[kHouse] = -1;
        for (ContractRecord& slot : House().contracts) EmptyContract(slot);
        for (FleetRecord& fleet : House().fleets)
            std::fill(std::begin(fleet.contractMarks), std::end(fleet.contractMarks), 0);
        home_ = House().homeCity;
        other_ = home_ == 10 ? 11 : 10;
    }

    // This week's offer of the kind, in row kRow: goods from `other_` brought home (direction 1) or from
    // home to `other_` (direction 0).
    ContractRecord& OpenOffer(int32_t kind, uint8_t direction = 1) {
        ContractRecord& offer = ContractOffers[kHouse][kRow][kind];
        offer = ContractRecord{};
        offer.open = 1;
        offer.kind = kind;
        offer.direction = direction;
        offer.origin = direction == 1 ? other_ : home_;
        offer.destination = direction == 1 ? home_ : other_;
        offer.pickedUp = direction == 1 ? 0 : 1;
        offer.weeksLeft = 9;
        offer.window = 3;
        offer.text = 280 + kRow;
        offer.amount = 40;
        offer.rewardMoney = 420;
        offer.rewardPoints = 17;
        offer.week = int32_t(DateBlock.CurrentWeek);
        offer.year = int32_t(DateBlock.CurrentYear);
        *ContractOfferFlag(kHouse, kind) = 1;
        ContractOfferIndex[kHouse] = kRow;
        return offer;
    }
    // A running contract of the kind with the weeks left.
    void RunContract(int32_t kind, int32_t weeksLeft) {
        ContractRecord contract = OpenOffer(kind);
        contract.weeksLeft = weeksLeft;
        ASSERT_TRUE(House().AddContract(contract, House().fleets[0]));
    }
    void EnterPage(const Page& page) {
        ASSERT_TRUE(Enter(page.state));
        runner_.RunFor(100);
    }
    static bool ShowsTerms() {
        return Shows(kPointsText) && Shows(TEXT_MONEY_UNIT) && Shows(kTermText) && Shows(kWeeksText);
    }

    int32_t home_ = 0, other_ = 0;
};

TEST_F(ContractPageTest, EachPageShowsThatNothingIsOfferedWithOkOnly) {
    for (const Page& page : kPages) {
        EnterPage(page);
        EXPECT_TRUE(Shows(page.noOfferText)) << page.state;
        EXPECT_FALSE(ShowsTerms()) << page.state;
        EXPECT_TRUE(TooltipOver(OkButton, TOOLTIP_OK)) << page.state;
        // No cancel on this view: a click where it would stand does nothing.
        ClickOn(CancelButton);
        EXPECT_EQ(CurrentState, page.state);
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, page.hub) << page.state;
    }
}

TEST_F(ContractPageTest, EachPageShowsItsOfferWithTheTownItNames) {
    for (const Page& page : kPages) {
        for (uint8_t direction : {uint8_t(1), uint8_t(0)}) {
            OpenOffer(page.kind, direction);
            EnterPage(page);
            EXPECT_TRUE(Shows(280 + kRow)) << page.state;
            EXPECT_TRUE(Shows(TEXT_FIRST_CITY_NAME + other_))
                << page.state << " direction " << int(direction);
            EXPECT_FALSE(Shows(TEXT_FIRST_CITY_NAME + home_))
                << page.state << " direction " << int(direction);
            EXPECT_TRUE(ShowsTerms()) << page.state;
            EXPECT_FALSE(Shows(page.noOfferText)) << page.state;
            EXPECT_TRUE(TooltipOver(OkButton, kTakeTooltip)) << page.state;
            EXPECT_TRUE(TooltipOver(CancelButton, kCancelTooltip)) << page.state;
            *ContractOfferFlag(kHouse, page.kind) = 0;
        }
    }
}

TEST_F(ContractPageTest, AnotherInstitutionsOfferIsNotShown) {
    OpenOffer(kContractChurch);
    EnterPage(kPages[0]);
    EXPECT_TRUE(Shows(191));
    EXPECT_FALSE(Shows(280 + kRow));
}

TEST_F(ContractPageTest, OkTakesTheOfferForTheFleetAndThePageThenShowsTheContract) {
    DateBlock.CurrentWeek = 9;
    for (const Page& page : kPages) {
        ContractRecord& offer = OpenOffer(page.kind);
        EnterPage(page);
        TakeSoundTrace();
        ClickOn(OkButton);
        EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_BUTTON_PRESS));
        EXPECT_EQ(CurrentState, page.hub) << page.state;
        EXPECT_EQ(*ContractOfferFlag(kHouse, page.kind), 0) << page.state;
        EXPECT_EQ(offer.open, 0) << page.state;
        EXPECT_EQ(offer.week, 9) << page.state;
        EXPECT_EQ(offer.year, int32_t(DateBlock.CurrentYear)) << page.state;
        const ContractRecord* taken = House().FindContractOfKind(page.kind);
        ASSERT_NE(taken, nullptr) << page.state;
        EXPECT_EQ(taken->rewardMoney, 420);
        EXPECT_EQ(taken->rewardPoints, 17);
        EXPECT_EQ(taken->weeksLeft, 9);
        EXPECT_EQ(taken->week, 9);
        EXPECT_EQ(House().fleets[0].contractMarks[page.kind], 1) << page.state;

        // Back on the page: the contract runs, with its terms, and OK only returns.
        EnterPage(page);
        EXPECT_TRUE(Shows(page.runningText)) << page.state;
        EXPECT_TRUE(ShowsTerms()) << page.state;
        EXPECT_FALSE(Shows(280 + kRow)) << page.state;
        EXPECT_TRUE(TooltipOver(OkButton, TOOLTIP_OK)) << page.state;
        ClickOn(CancelButton);
        EXPECT_EQ(CurrentState, page.state) << "no cancel on the running contract";
        ClickOn(OkButton);
        EXPECT_EQ(CurrentState, page.hub);
    }
    int used = 0;
    for (const ContractRecord& slot : House().contracts) used += slot.used;
    EXPECT_EQ(used, 3);
}

TEST_F(ContractPageTest, ARunningContractHidesTheOfferOfItsKind) {
    RunContract(kContractTavern, 5);
    ContractRecord& offer = OpenOffer(kContractTavern);
    EnterPage(kPages[2]);
    EXPECT_TRUE(Shows(184));
    EXPECT_FALSE(Shows(280 + kRow));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_TAVERN);
    EXPECT_EQ(offer.open, 1);
    EXPECT_EQ(TavernOfferOpen[kHouse], 1);
}

TEST_F(ContractPageTest, AContractWithoutWeeksLeftShowsNoTerms) {
    RunContract(kContractCouncil, 0);
    *ContractOfferFlag(kHouse, kContractCouncil) = 0;
    EnterPage(kPages[0]);
    EXPECT_TRUE(Shows(192));
    EXPECT_FALSE(Shows(kPointsText));
    EXPECT_FALSE(Shows(kTermText));
}

TEST_F(ContractPageTest, CancelAndMissedReleasesLeaveTheOfferOpen) {
    ContractRecord& offer = OpenOffer(kContractChurch);
    EnterPage(kPages[1]);
    PressAndSlideOff(OkButton);
    Click(ContentXAt(200), 300);
    RightClick(ContentXAt(200), 300);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_CHURCH_CONTRACT);
    ClickOn(CancelButton);
    EXPECT_EQ(CurrentState, STATE_CHURCH);
    EXPECT_EQ(offer.open, 1);
    EXPECT_EQ(ChurchOfferOpen[kHouse], 1);
    EXPECT_FALSE(House().HasContractOfKind(kContractChurch));
}

TEST_F(ContractPageTest, TheFleetInTheCityTakesTheContractAndWithoutOneNothingIsBooked) {
    // The selected fleet away at sea, another in port here: the one here carries the mark.
    FleetRecord second = House().fleets[0];
    ASSERT_TRUE(House().AddFleet(second));
    House().fleets[0].status = 1;
    House().fleets[0].weeksTotal = 3;
    House().fleets[0].weeksLeft = 2;
    SelectedFleet = 0;
    OpenOffer(kContractCouncil);
    EnterPage(kPages[0]);
    ClickOn(OkButton);
    EXPECT_TRUE(House().HasContractOfKind(kContractCouncil));
    EXPECT_EQ(House().fleets[1].contractMarks[kContractCouncil], 1);
    EXPECT_EQ(House().fleets[0].contractMarks[kContractCouncil], 0);

    // No fleet in the city at all: OK goes back and the offer stays.
    House().fleets[1].city = other_;
    ContractRecord& church = OpenOffer(kContractChurch);
    EnterPage(kPages[1]);
    EXPECT_TRUE(Shows(280 + kRow));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, STATE_CHURCH);
    EXPECT_FALSE(House().HasContractOfKind(kContractChurch));
    EXPECT_EQ(church.open, 1);
    EXPECT_EQ(ChurchOfferOpen[kHouse], 1);
}

TEST_F(ContractPageTest, HeldDigitKeysAndRightClicksLeaveEveryInstitutionPageAlone) {
    House().SetRank(5);
    for (uint32_t page :
         {STATE_CHURCH_COLLECTION, STATE_CHURCH_DONATION, STATE_CHURCH_CONTRACT, STATE_COUNCIL_VOTE,
          STATE_FLEET_UNITS, STATE_COUNCIL_DONATION, STATE_COUNCIL_CONTRACT, STATE_TAVERN_CONTRACT}) {
        ASSERT_TRUE(Enter(page));
        KeyDown(Digit(2));
        runner_.RunFor(300);
        KeyUp(Digit(2));
        RightClick(ContentXAt(200), 300);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, page);
        EXPECT_EQ(ScreenNeedsInit, 0) << page;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Scripted play from a new game: the house's first council contract taken, sailed, delivered and rewarded,
// every step a click.

class ContractPlayTest : public InstitutionPageTest {
protected:
    // A town's point on the world map as it is shown now.
    static void MapPoint(int32_t city, int32_t& x, int32_t& y) {
        Cities[city].GetPosition(x, y);
        x += 10 - MapViewLeft + 30;
        y += 10 - MapViewTop + 30;
    }
    void ClickOnMap(int32_t x, int32_t y) {
        MoveTo(x, y);
        runner_.RunFor(100);
        Press(x, y);
        runner_.RunFor(50);
        Release(x, y);
        runner_.RunFor(100);
    }
};

TEST_F(ContractPlayTest, TheFirstCouncilContractIsTakenSailedDeliveredAndRewarded) {
    StartInTown();
    const int32_t home = House().homeCity, destination = home + 1;
    ASSERT_TRUE(Cities[destination].IsKnown(kHouse));
    // Chance: no sea encounter on the way.
    EncounterChance[kHouse] = 0;
    // Long play: the council's first offer (row 0) opens next week instead of after 7 to 14 weeks; it is
    // prepared already, for goods taken from home to the next town within 10 weeks.
    const int32_t next = DateNumber(DateBlock) + 1;
    ContractRecord& offer = ContractOffers[kHouse][0][kContractCouncil];
    offer.week = next % kWeeksPerYear;
    offer.year = next / kWeeksPerYear;
    offer.window = 2;
    offer.direction = 0;
    offer.origin = home;
    offer.destination = destination;
    offer.pickedUp = 1;
    offer.delivered = 0;
    offer.weeksLeft = 10;
    const int32_t rewardMoney = offer.rewardMoney, rewardPoints = offer.rewardPoints;

    // The week passes: the offer is open and the house is told.
    EndWeekInTown();
    ASSERT_EQ(CouncilOfferOpen[kHouse], 1);
    EXPECT_EQ(ContractOfferIndex[kHouse], 0);
    const std::vector<int32_t> news = AnswerNews();
    EXPECT_NE(std::find(news.begin(), news.end(), int32_t(kMsgCouncilOffer)), news.end());

    // Town, council, its contract page: the offer names the destination; OK takes it.
    ClickRing(5, STATE_COUNCIL);
    ClickRing(3, STATE_COUNCIL_CONTRACT);
    EXPECT_TRUE(Shows(offer.text));
    EXPECT_TRUE(Shows(TEXT_FIRST_CITY_NAME + destination));
    ClickOn(OkButton);
    ASSERT_EQ(CurrentState, STATE_COUNCIL);
    ASSERT_TRUE(House().HasContractOfKind(kContractCouncil));
    EXPECT_EQ(House().fleets[0].contractMarks[kContractCouncil], 1);
    EXPECT_EQ(offer.open, 0);

    // The world map: the fleet sails to the destination.
    ClickRing(7, STATE_TOWN);
    ClickRing(4, STATE_WORLD_MAP);
    int32_t x = 0, y = 0;
    MapPoint(destination, x, y);
    ClickOnMap(x, y);
    ASSERT_EQ(House().fleets[0].destination, destination);
    ClickOnMap(963 + 12, 698 + 12);  // OK
    ASSERT_TRUE(runner_.RunUntil([] { return CurrentState == STATE_TOWN && ScreenNeedsInit == 0; }, 20000));

    // The weeks pass until the fleet has arrived; the delivery is reported, and its answer pays.
    EndWeekInTown();
    ASSERT_EQ(House().fleets[0].city, destination);
    const ContractRecord* running = House().FindContractOfKind(kContractCouncil);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->delivered, 1);
    const int32_t money = House().money, points = House().points;
    const std::vector<int32_t> answered = AnswerNews();
    EXPECT_NE(std::find(answered.begin(), answered.end(), int32_t(kMsgCouncilDelivered)), answered.end());
    EXPECT_EQ(House().money, money + rewardMoney);
    EXPECT_EQ(House().points, points + rewardPoints);
    EXPECT_FALSE(House().HasContractOfKind(kContractCouncil));
}
