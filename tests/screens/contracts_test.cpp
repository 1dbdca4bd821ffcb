#include <gtest/gtest.h>

#include "InstitutionPageFixture.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/trade/TradeWidgets.h"
#include "shell/GameAudio.h"
#include "world/Calendar.h"
#include "world/ContractOffers.h"
#include "world/ContractTaking.h"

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
