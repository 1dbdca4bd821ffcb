/*
 * Walks the bank, church, council and tavern hubs and the bank's own pages through the game's main
 * loop, then checks what was drawn, what was played and what was booked. The tables at the top
 * hold the expected pictures, tooltips, targets and sounds, and the hub tests loop over them; the
 * bank tests first bring house 0 to a known worth and then compare its records after OK or Cancel.
 * A game has to be started in the town before a screen can be entered. Texts and tooltips come
 * from the last drawn frame, so time must run between an input and its check, and the sound trace
 * is emptied just before the action whose sounds count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InGameFixture.h"
#include "engine/QavMouse.h"
#include "screens/common/ScreenIds.h"
#include "screens/institutions/BankPages.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "shell/Tooltips.h"
#include "world/houses/BankRules.h"
#include "world/houses/HouseMessages.h"
#include "world/records/CityRecord.h"

namespace {

// T is deduced from both arguments, so the id must have exactly the trace's element type. That is
// why callers write uint32_t(SOUND_CHURCH) and do not pass the bare constant.
template <typename T>
int Count(const std::vector<T>& trace, T id) {
    return int(std::count(trace.begin(), trace.end(), id));
}

// Stands in for an institution page still to be built: it only stays.
uint32_t StayingPage() {
    // The waits in these tests take ScreenNeedsInit == 0 as the sign that a screen has been set
    // up. Without this line a wait for this page would run into its time limit.
    ScreenNeedsInit = 0;
    // Handing back the current state means that no change of screen is asked for.
    return CurrentState;
}

constexpr uint32_t kEmptyPlace = 80, kContractPlace = 88, kBackPlace = 108;
// Stands for "no tooltip" as well as "leads nowhere". It must be tested for before a state is used
// as an index into StateTable.
constexpr uint32_t kNone = 0xFFFFFFFFu;

// One ring place of a hub: its picture, its tooltip and where it leads (kNone for an empty place).
struct Place {
    uint32_t picture, tooltip, state;
};
struct Hub {
    uint32_t state;
    // The position in the array is the ring index, counted from 0.
    Place places[RING_PLACES];
};
constexpr Place kEmpty = {kEmptyPlace, kNone, kNone};
constexpr Place kBack = {kBackPlace, 20, STATE_TOWN};
// Each hub's row ends with the way back to the town. A place that moves within a row must also
// move in kContractPlaces if it is a contract place.
const Hub kHubs[] = {
    {STATE_BANK,
     {{92, 37, STATE_BANK_LOAN}, {93, 38, STATE_BANK_REPAY}, {91, 39, STATE_BANK_INVEST}, kEmpty, kEmpty, kEmpty,
      kEmpty, kBack}},
    {STATE_CHURCH,
     {{82, 69, STATE_CHURCH_COLLECTION}, {90, 71, STATE_CHURCH_DONATION},
      {kContractPlace, 70, STATE_CHURCH_CONTRACT}, kEmpty, kEmpty, kEmpty, kEmpty, kBack}},
    {STATE_COUNCIL,
     {{98, 47, STATE_COUNCIL_VOTE}, {89, 45, STATE_FLEET_UNITS}, {90, 46, STATE_COUNCIL_DONATION},
      {kContractPlace, 44, STATE_COUNCIL_CONTRACT}, kEmpty, kEmpty, kEmpty, kBack}},
    {STATE_TAVERN,
     {{86, 58, STATE_TAVERN_TIP}, {87, 59, STATE_TAVERN_MISSION}, {101, 60, STATE_TAVERN_WORKERS},
      {kContractPlace, 57, STATE_TAVERN_CONTRACT}, kEmpty, kEmpty, kEmpty, kBack}},
};
// The contract place of the church, council and tavern (index into the ring).
struct ContractPlace {
    uint32_t hub;
    int32_t index;
};
// The indices repeat the rows of kHubs: the church's contract is its third place, so 2, and the
// council's and the tavern's is the fourth, so 3. The bank has no contract place and is left out.
constexpr ContractPlace kContractPlaces[] = {{STATE_CHURCH, 2}, {STATE_COUNCIL, 3}, {STATE_TAVERN, 3}};

// The entry sound of each hub (0 for none) and a page of its own.
struct Entry {
    uint32_t hub, sound, page;
};
// The bank's 0 equals none of the ids in kEntrySounds, so all three of them are expected to stay
// silent there.
constexpr Entry kEntries[] = {
    {STATE_BANK, 0, STATE_BANK_LOAN},
    {STATE_CHURCH, SOUND_CHURCH, STATE_CHURCH_DONATION},
    {STATE_COUNCIL, SOUND_COUNCIL, STATE_COUNCIL_VOTE},
    {STATE_TAVERN, SOUND_TAVERN_LOOP, STATE_TAVERN_TIP},
};
// Every hub is checked against all of these, so a hub that plays another one's sound fails as
// well.
constexpr uint32_t kEntrySounds[] = {SOUND_CHURCH, SOUND_COUNCIL, SOUND_TAVERN_LOOP};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The hubs, in the game started in house 0's home city; the pages still to be built stand in as screens that
// only stay, so that every ring place shows where it leads.

class HubTest : public InGameTest {
protected:
    void StartHubs(int32_t fleetCity = -1) {
        InGameSetup setup;
        setup.fleetCity = fleetCity;
        ASSERT_TRUE(StartGame(STATE_TOWN, setup));
        for (const Hub& hub : kHubs)
            for (const Place& place : hub.places)
                if (place.state != kNone && StateTable[place.state] == nullptr) StateTable[place.state] = StayingPage;
        // Drops what the start of the game played, so that a test's first look at the trace begins
        // empty.
        TakeSoundTrace();
    }
    static int32_t RingX(int32_t index) { return RingButtons[index].X() + 28; }
    static int32_t RingY(int32_t index) { return RingButtons[index].Y() + 28; }
    // The side panel's statistics button, as the player leaves a hub for the statistics.
    void OpenStatistics() {
        Click(PanelStatisticsButton.X() + 20, PanelStatisticsButton.Y() + 15);
        // Waits for the set-up as well as the state, because callers go on to read ReturnState and
        // the sounds that the statistics leave behind.
        ASSERT_TRUE(runner_.RunUntil([] { return CurrentState == STATE_STATISTICS && ScreenNeedsInit == 0; }, 2000));
    }
    // The tooltips of the last frame drawn while the pointer rests at the point, after the previous one went.
    std::vector<uint32_t> TooltipsOver(int32_t x, int32_t y) {
        Hover(ContentXAt(300), 150, 300);
        Hover(x, y, 50);
        return LastFrameTrace().tooltips;
    }
};

TEST_F(HubTest, EveryRingPlaceShowsItsPictureAndTooltipAndLeadsToItsPage) {
    StartHubs();
    for (const Hub& hub : kHubs) {
        for (int32_t i = 0; i < RING_PLACES; ++i) {
            // Entered anew for each place, since the click on the place before may have led away
            // from the hub.
            ASSERT_TRUE(Enter(hub.state));
            const Place& place = hub.places[i];
            // The index plus one stays a single digit, so the number can be read back: a hub with
            // state 12 and index 3 gives 124.
            const uint32_t at = hub.state * 10 + uint32_t(i + 1);  // hub and place, for the messages
            EXPECT_EQ(RingPlaceImage(i), place.picture) << at;
            const std::vector<uint32_t> tips = TooltipsOver(RingX(i), RingY(i));
            if (place.tooltip != kNone) {
                EXPECT_TRUE(Holds(tips, place.tooltip)) << at;
            } else {
                EXPECT_TRUE(tips.empty()) << at;
            }
            // Forgets the sounds of entering the hub, so a button press found below can only come
            // from this click.
            TakeSoundTrace();
            Click(RingX(i), RingY(i));
            runner_.RunFor(50);
            // An empty place must leave the hub standing. The press sound in the next check is the
            // second sign that a place answered, and it must be absent for an empty one.
            EXPECT_EQ(CurrentState, place.state != kNone ? place.state : hub.state) << at;
            EXPECT_EQ(Holds(TakeSoundTrace(), uint32_t(SOUND_BUTTON_PRESS)), place.state != kNone) << at;
        }
    }
}

// The fleet lies one city on from home. The place that holds the contract at home must then be
// empty in every respect: picture 80, no tooltip, no press sound and no change of screen.
TEST_F(HubTest, ContractPlaceAnswersOnlyInTheHomeCity) {
    StartHubs(Houses[0].homeCity + 1);
    for (const ContractPlace& c : kContractPlaces) {
        ASSERT_TRUE(Enter(c.hub));
        EXPECT_EQ(RingPlaceImage(c.index), kEmptyPlace) << c.hub;
        EXPECT_TRUE(TooltipsOver(RingX(c.index), RingY(c.index)).empty()) << c.hub;
        TakeSoundTrace();
        Click(RingX(c.index), RingY(c.index));
        EXPECT_EQ(CurrentState, c.hub);
        EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_BUTTON_PRESS))) << c.hub;
    }
}

// Each hub is entered in three ways: from the town, where its sound plays once, back from its own
// page, where it stays silent, and back from the statistics, where it plays again.
TEST_F(HubTest, EntrySoundsPlayExceptBackFromTheHubsOwnPages) {
    StartHubs();
    for (const Entry& e : kEntries) {
        ASSERT_TRUE(Enter(STATE_TOWN));
        TakeSoundTrace();
        ASSERT_TRUE(Enter(e.hub));
        std::vector<uint32_t> sounds = TakeSoundTrace();
        // Compares exact counts, so a sound started twice on one entry fails too.
        for (uint32_t s : kEntrySounds) EXPECT_EQ(Count(sounds, s), s == e.sound ? 1 : 0) << e.hub << " " << s;

        // A page sets the panel up for itself, so its ReturnState names it when it goes back.
        ASSERT_TRUE(Enter(e.page));
        // Set by hand because Enter goes to the hub directly, without the page's own way back. The
        // hub has to see the page's state here to keep silent.
        ReturnState = e.page;
        TakeSoundTrace();
        ASSERT_TRUE(Enter(e.hub));
        sounds = TakeSoundTrace();
        for (uint32_t s : kEntrySounds) EXPECT_FALSE(Holds(sounds, s)) << e.hub << " back from its page";

        // The statistics leave ReturnState on the hub and go back to it with its Init: the sound again.
        OpenStatistics();
        // An ASSERT, because the next step enters whatever ReturnState holds.
        ASSERT_EQ(ReturnState, e.hub);
        TakeSoundTrace();
        ASSERT_TRUE(Enter(ReturnState));
        EXPECT_EQ(Count(TakeSoundTrace(), e.sound), e.sound != 0 ? 1 : 0) << e.hub << " back from the statistics";
    }
}

// The trace tells whether a sound was started and SoundPlaying whether it is still running. Only
// the two together show that the loop went on without a fresh start.
TEST_F(HubTest, TavernLoopPlaysWhileTheStateStaysWithTheTavern) {
    StartHubs();
    ASSERT_TRUE(Enter(STATE_TAVERN));
    EXPECT_TRUE(SoundPlaying(SOUND_TAVERN_LOOP));

    // Set up again in the tavern (a fleet picked on the panel): the loop goes on, not started afresh.
    TakeSoundTrace();
    // Makes the current screen run its set-up again without any change of state.
    ScreenNeedsInit = 1;
    runner_.RunFor(100);
    EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_TAVERN_LOOP)));
    EXPECT_TRUE(SoundPlaying(SOUND_TAVERN_LOOP));

    ASSERT_TRUE(Enter(STATE_TAVERN_MISSION));
    EXPECT_TRUE(SoundPlaying(SOUND_TAVERN_LOOP)) << "a tavern page keeps it";
    ASSERT_TRUE(Enter(STATE_TAVERN));

    OpenStatistics();
    EXPECT_FALSE(SoundPlaying(SOUND_TAVERN_LOOP));
    ASSERT_TRUE(Enter(ReturnState));
    EXPECT_TRUE(SoundPlaying(SOUND_TAVERN_LOOP)) << "started again back from the statistics";

    RightClick(ContentXAt(300), 300);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_TOWN);
    EXPECT_FALSE(SoundPlaying(SOUND_TAVERN_LOOP));
}

// A right click leaves each of the four hubs for the town, while the bank's pages stay open; the
// page tests below leave those by OK or Cancel.
TEST_F(HubTest, RightClickOnAHubLeadsToTheTownButNotOnABankPage) {
    StartHubs();
    for (const Hub& hub : kHubs) {
        ASSERT_TRUE(Enter(hub.state));
        RightClick(ContentXAt(300), 300);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, STATE_TOWN) << hub.state;
    }
    for (uint32_t page : {STATE_BANK_LOAN, STATE_BANK_REPAY, STATE_BANK_INVEST}) {
        ASSERT_TRUE(Enter(page));
        RightClick(ContentXAt(300), 300);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, page);
    }
}

TEST_F(HubTest, BankHubAndRepaymentPageUpdateAtTheDrawRate) {
    StartHubs();
    // The bank's screens alternate between 33 and 16, so a page that merely kept the interval of
    // the screen before it would fail. At 16 there are about two updates to one drawing, at 33 one
    // to one.
    const struct {
        uint32_t state, interval;
    } cases[] = {{STATE_BANK, 33}, {STATE_BANK_LOAN, 16}, {STATE_BANK_REPAY, 33}, {STATE_BANK_INVEST, 16},
                 {STATE_CHURCH, 16}, {STATE_COUNCIL, 16}, {STATE_TAVERN, 16}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Enter(c.state));
        EXPECT_EQ(UpdateTimer.Interval(), c.interval) << c.state;
        EXPECT_EQ(DrawTimer.Interval(), 33u) << c.state;
    }
}

// The key is held over many updates. A single church sound shows that the hub was entered once and
// not again for as long as the key stayed down.
TEST_F(HubTest, HeldDigitKeySwitchesHubsOnceAndNotFromABankPage) {
    StartHubs();
    ASSERT_TRUE(Enter(STATE_BANK));
    TakeSoundTrace();
    KeyDown(Digit(7));
    runner_.RunFor(500);
    KeyUp(Digit(7));
    runner_.RunFor(50);
    EXPECT_EQ(CurrentState, STATE_CHURCH);
    EXPECT_EQ(Count(TakeSoundTrace(), uint32_t(SOUND_CHURCH)), 1);

    ASSERT_TRUE(Enter(STATE_BANK_LOAN));
    Key(Digit(7));
    runner_.RunFor(50);
    EXPECT_EQ(CurrentState, STATE_BANK_LOAN);
}

// ---------------------------------------------------------------------------------------------------------
// The bank's pages for house 0 in its home city, at rank 4 and with its ships, cargo, warehouse and
// enterprises worth nothing: its net worth is its money, less its loans' rests.

class BankPageTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;
    static PlayerRecord& House() { return Houses[kHouse]; }
    // Read from the house at each call, so it follows the house's city and is not fixed when a
    // test starts.
    static int32_t Here() { return House().currentCity; }

    // Starts a new game at each call, which lets the table tests call it once per case. A failed
    // ASSERT in here returns only from this method, and the calling test goes on.
    void StartBank(int32_t money, uint32_t rank = 4) {
        ASSERT_TRUE(StartGame(STATE_TOWN));
        PlayerRecord& house = House();
        // The ships stay in the fleet and lose only their price, so the house still has its fleet
        // while the ships add nothing to its worth.
        for (FleetRecord& fleet : house.fleets) {
            for (ShipRecord& ship : fleet.ships) ship.price = 0;
            for (auto& row : fleet.cargo) std::fill(std::begin(row), std::end(row), 0);
        }
        for (CityRecord& city : Cities) {
            city.warehouses[kHouse].exists = 0;
            for (int32_t s = 0; s < CityRecord::kEnterpriseSlots; ++s)
                city.PutEnterprise(kHouse, s, EnterpriseRecord{});
        }
        house.SetMoney(money);
        house.SetPoints(0);
        house.SetRank(rank);
        house.attributes[2] = 0;
        // Fixed rates keep the expected sums predictable: 8.0 is the base of the 7.9 on the loan
        // page, and 5.0 gives the 500 earned on 10,000 invested.
        Cities[Here()].SetRate1(8.0f);
        Cities[Here()].SetRate2(5.0f);
    }
    // The rate of 9.0 differs from the 7.9 the page offers, so a test can tell an older loan from
    // one just taken. The rest is what lowers the net worth: 1,000 money with a rest of 100 makes
    // 900.
    static LoanRecord Loan(int32_t city, int32_t rest) {
        LoanRecord loan;
        loan.city = city;
        loan.rest = rest;
        loan.instalment = 50;
        loan.rate = 9.0f;
        return loan;
    }
    static InvestmentRecord Investment(int32_t city, int32_t sum) {
        InvestmentRecord investment;
        investment.city = city;
        investment.sum = sum;
        investment.weeksLeft = 2;
        return investment;
    }

    // Beyond the ends of the sliders' tracks, still where the knob is taken.
    static int32_t LeftOfTrack() { return ContentXAt(330); }
    static int32_t RightOfTrack() { return ContentXAt(505); }
    std::vector<uint32_t> TooltipsOver(int32_t x, int32_t y) {
        Hover(ContentXAt(300), 150, 300);
        Hover(x, y, 50);
        return LastFrameTrace().tooltips;
    }
    // A point on the k-th card of the upper or lower row.
    static int32_t CardX(int32_t k) { return ContentXAt(151 + 80 * k + 40); }
    // The loan page's offer and the repayment page with a loan here have their cards in the lower
    // row; the repayment page without one has them in the upper row. Cards are 80 apart and hit 40
    // in, so CardX(1) is content x 151 + 80 + 40 = 271.
    static constexpr int32_t kUpperCardY = 500, kLowerCardY = 580;
    static bool Shows(int32_t text) { return Holds(LastFrameTrace().texts, text); }
};

TEST_F(BankPageTest, LoanPageOffersTheTermsAndBooksTheLoanOnOk) {
    StartBank(10000);
    ASSERT_TRUE(Enter(STATE_BANK_LOAN));
    runner_.RunFor(100);
    // Net worth 10,000 at rank 4: the limit 7,000 for up to 3 years at 8.0 - 0.1 %.
    const float rate = 7.9f;
    EXPECT_EQ(SumSlider.Value(), 3600);
    EXPECT_EQ(TermSlider.Value(), 1);
    for (int32_t text : {157, 159, 160, 161, 162, 166}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(Holds(TooltipsOver(BankOkButton.X() + 12, BankOkButton.Y() + 12), 41u));
    EXPECT_TRUE(Holds(TooltipsOver(BankCancelButton.X() + 12, BankCancelButton.Y() + 12), 42u));

    // The limits: the sum's smallest at the track's left end, the longest term at the right end.
    SlideTo(SumSlider, LeftOfTrack());
    SlideTo(TermSlider, RightOfTrack());
    EXPECT_EQ(SumSlider.Value(), kSmallestLoan);
    EXPECT_EQ(TermSlider.Value(), 3);
    SlideTo(SumSlider, RightOfTrack());
    // The slider ends at the limit grown by one year's rate, although the term already stands at 3
    // years.
    const int32_t largest = GrowByRate(7000, rate, 1);
    EXPECT_EQ(SumSlider.Value(), largest);

    ClickOn(BankOkButton);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_BANK);
    // The sum paid out and the sum owed differ: the money rises by `largest`, while the rest is
    // that sum grown over the three years. The instalment is an integer division by the 36 months,
    // so its remainder is dropped, and offeredTotal holds the sum paid out, not the total.
    const int32_t total = GrowByRate(largest, rate, 3);
    EXPECT_EQ(House().money, 10000 + largest);
    EXPECT_EQ(House().points, LoanPoints(total));
    const LoanRecord* loan = House().FindLoan(Here());
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->rest, total);
    EXPECT_EQ(loan->instalment, total / 36);
    EXPECT_EQ(loan->monthsLeft, 36);
    EXPECT_EQ(loan->termLimit, 36);
    EXPECT_EQ(loan->offeredTotal, largest);
    // Compared with a tolerance, because a rate worked out as 8.0 - 0.1 need not match the literal
    // 7.9 to the last bit.
    EXPECT_FLOAT_EQ(loan->rate, rate);
}

TEST_F(BankPageTest, LoanPageCancelAndMissedReleasesBookNothing) {
    StartBank(10000);
    ASSERT_TRUE(Enter(STATE_BANK_LOAN));
    // Pressed on OK, let go beside it.
    const int32_t x = BankOkButton.X() + 12, y = BankOkButton.Y() + 12;
    MoveTo(x, y);
    Press(x, y);
    runner_.RunFor(100);
    // The pointer leaves the button before the release, so a page that booked on the press alone
    // would be caught.
    MoveTo(x + 200, y);
    Release(x + 200, y);
    runner_.RunFor(100);
    // A click on the page where nothing answers.
    Click(ContentXAt(200), 240);
    // Checked before Cancel is clicked; afterwards the state could no longer show that the two
    // earlier inputs did nothing.
    EXPECT_EQ(CurrentState, STATE_BANK_LOAN);
    ClickOn(BankCancelButton);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_BANK);
    EXPECT_EQ(House().money, 10000);
    EXPECT_EQ(House().CountLoans(), 0);
}

TEST_F(BankPageTest, LoanPageRefusesWithItsReason) {
    // Here() is read before StartBank runs, for these towns and for the cases below. The cases
    // hold only while the house's city is the same before and after the game starts.
    const int32_t elsewhere[] = {Here() + 1, Here() + 2, Here() + 3};
    const struct {
        const char* what;
        int32_t money;
        std::vector<LoanRecord> loans;
        int32_t text;
    } cases[] = {
        {"a loan here, net worth 900", 1000, {Loan(Here(), 100)}, 158},
        {"a loan here, net worth 450", 550, {Loan(Here(), 100)}, 156},
        {"three loans", 50000, {Loan(elsewhere[0], 0), Loan(elsewhere[1], 0), Loan(elsewhere[2], 0)}, 156},
        {"net worth 399", 399, {}, 156},
        {"the money at its cap", PlayerRecord::kMaxMoney - 100, {}, 156},
    };
    for (const auto& c : cases) {
        StartBank(c.money);
        for (const LoanRecord& loan : c.loans) ASSERT_TRUE(House().AddLoan(loan));
        // Taken after the loans are added, so the comparison below measures only what the page
        // does.
        const int32_t points = House().points;
        ASSERT_TRUE(Enter(STATE_BANK_LOAN));
        runner_.RunFor(100);
        EXPECT_TRUE(Shows(c.text)) << c.what;
        // Comparing two truth values checks both directions: text 36 must appear with 158 and must
        // be missing with 156.
        EXPECT_EQ(Shows(36), c.text == 158) << c.what;
        EXPECT_TRUE(Shows(165)) << c.what;
        EXPECT_TRUE(Holds(TooltipsOver(BankOkButton.X() + 12, BankOkButton.Y() + 12), uint32_t(TOOLTIP_OK)));
        // On a refusal OK only leads back to the bank; money, points and the number of loans must
        // all be as before.
        ClickOn(BankOkButton);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, STATE_BANK) << c.what;
        EXPECT_EQ(House().money, c.money) << c.what;
        EXPECT_EQ(House().points, points) << c.what;
        EXPECT_EQ(House().CountLoans(), int32_t(c.loans.size())) << c.what;
    }
}

TEST_F(BankPageTest, LoanCardsShowTheirTownsAndALoanElsewhereAllowsOneHere) {
    StartBank(50000);
    // Two towns away from the house's city, so two loans are running and neither is here. The
    // cards must follow the order in which the loans were added, with no third card.
    const int32_t first = Here() + 5, second = Here() + 7;
    ASSERT_TRUE(House().AddLoan(Loan(first, 100)));
    ASSERT_TRUE(House().AddLoan(Loan(second, 100)));
    ASSERT_TRUE(Enter(STATE_BANK_LOAN));
    runner_.RunFor(100);
    EXPECT_TRUE(Shows(165));
    EXPECT_TRUE(Holds(TooltipsOver(CardX(0), kLowerCardY), uint32_t(TOOLTIP_FIRST_CITY + first)));
    EXPECT_TRUE(Holds(TooltipsOver(CardX(1), kLowerCardY), uint32_t(TOOLTIP_FIRST_CITY + second)));
    EXPECT_TRUE(TooltipsOver(CardX(2), kLowerCardY).empty());
    ClickOn(BankOkButton);
    runner_.RunFor(100);
    // The two loans elsewhere and the new one here.
    EXPECT_EQ(House().CountLoans(), 3);
    EXPECT_FLOAT_EQ(House().FindLoan(first)->rate, 9.0f) << "the other loans keep their terms";
}

TEST_F(BankPageTest, RepaymentRangeFollowsTheRestAndTheMoney) {
    // The largest repayment is the smaller of rest and money: 149 of 149 and 1,000, then 1,200 of
    // 5,000 and 1,200, then 0 without money. The last two columns subtract the smallest from both:
    // 149 - 2 = 147 and 1,000 - 2 = 998 in the first case.
    const struct {
        const char* what;
        int32_t rest, money;
        int32_t smallest, largest;  // what the slider gives at its two ends; it starts at the largest
        int32_t restAfter, moneyAfter;  // after OK at the smallest
    } cases[] = {
        {"the money covers the rest 149", 149, 1000, 2, 149, 147, 998},
        {"the rest above the money", 5000, 1200, 1, 1200, 4999, 1199},
        {"no money: OK repays nothing", 5000, 0, 0, 0, 5000, 0},
    };
    for (const auto& c : cases) {
        StartBank(c.money);
        ASSERT_TRUE(House().AddLoan(Loan(Here(), c.rest)));
        ASSERT_TRUE(Enter(STATE_BANK_REPAY));
        runner_.RunFor(100);
        EXPECT_TRUE(Shows(168)) << c.what;
        EXPECT_EQ(SumSlider.Value(), c.largest) << c.what;
        SlideTo(SumSlider, LeftOfTrack());
        EXPECT_EQ(SumSlider.Value(), c.smallest) << c.what;
        EXPECT_TRUE(Holds(TooltipsOver(CardX(0), kLowerCardY), uint32_t(TOOLTIP_FIRST_CITY + Here()))) << c.what;
        ClickOn(BankOkButton);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, STATE_BANK) << c.what;
        // An ASSERT, because the next line reads through the loan that was found. The loan must
        // still be there, as the smallest repayment is below the rest in every case.
        ASSERT_TRUE(House().HasLoan(Here())) << c.what;
        EXPECT_EQ(House().FindLoan(Here())->rest, c.restAfter) << c.what;
        EXPECT_EQ(House().money, c.moneyAfter) << c.what;
    }
}

TEST_F(BankPageTest, RepayingTheWholeRestFreesTheLoanAndItsCard) {
    StartBank(10000);
    const int32_t other = Here() + 3;
    ASSERT_TRUE(House().AddLoan(Loan(Here(), 4000)));
    ASSERT_TRUE(House().AddLoan(Loan(other, 700)));
    ASSERT_TRUE(Enter(STATE_BANK_REPAY));
    // The slider is left alone: it starts at the largest repayment, here the whole rest of 4,000,
    // so the money falls from 10,000 to 6,000.
    ClickOn(BankOkButton);
    runner_.RunFor(100);
    EXPECT_EQ(House().money, 6000);
    EXPECT_FALSE(House().HasLoan(Here()));
    EXPECT_FALSE(House().loans[0].used);
    EXPECT_EQ(House().CountLoans(), 1);

    // Back on the page: no loan here; the remaining loan takes the first card.
    ASSERT_TRUE(Enter(STATE_BANK_REPAY));
    runner_.RunFor(100);
    for (int32_t text : {169, 164, 165}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows(168));
    // The remaining loan was added second but now has the first card, so cards count the loans
    // still running and do not keep a gap for a repaid one.
    EXPECT_TRUE(Holds(TooltipsOver(CardX(0), kUpperCardY), uint32_t(TOOLTIP_FIRST_CITY + other)));
    EXPECT_TRUE(TooltipsOver(CardX(1), kUpperCardY).empty());
    // With no loan here OK only goes back; the money and the other town's rest of 700 must not
    // change.
    ClickOn(BankOkButton);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_BANK);
    EXPECT_EQ(House().money, 6000);
    EXPECT_EQ(House().FindLoan(other)->rest, 700);
}

TEST_F(BankPageTest, InvestmentIsBookedAndPaysOutAfterItsTerm) {
    StartBank(10000, 3);
    ASSERT_TRUE(Enter(STATE_BANK_INVEST));
    runner_.RunFor(100);
    for (int32_t text : {171, 172, 160, 161, 173, 176}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_EQ(SumSlider.Value(), 6000);
    // The right end is the house's whole money, which is why nothing is left after OK.
    SlideTo(SumSlider, RightOfTrack());
    EXPECT_EQ(SumSlider.Value(), 10000);
    EXPECT_EQ(TermSlider.Value(), 1);
    ClickOn(BankOkButton);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_BANK);
    EXPECT_EQ(House().money, 0);
    const InvestmentRecord* investment = House().FindInvestment(Here());
    ASSERT_NE(investment, nullptr);
    EXPECT_EQ(investment->sum, 10000);
    // The payout holds only the gain, 5 % of 10,000 for one year. The sum itself comes back on top
    // of it, which gives the 10,500 at the end.
    EXPECT_EQ(investment->payout, 500);

    // Empties the queues so that the one message counted below must come from the payout.
    ClearMessageQueues();
    int weeks = 0;
    // Each call stands for one week, without playing the turns. The bound of 100 lets an
    // investment that never ends fail the count and not hang the test; the call that pays out is
    // counted among the 53.
    while (House().CountInvestments() > 0 && weeks < 100) {
        House().ProcessInvestments();
        ++weeks;
    }
    EXPECT_EQ(weeks, 53);
    EXPECT_EQ(House().money, 10500);
    ASSERT_EQ(MessageCounts[kHouse], 1u);
    EXPECT_EQ(MessageQueues[kHouse][0].kind, kMsgInvestmentPaid);
}

TEST_F(BankPageTest, InvestmentPageRefusesWithItsReason) {
    const int32_t elsewhere[] = {Here() + 1, Here() + 2, Here() + 3};
    const struct {
        const char* what;
        int32_t money;
        uint32_t rank;
        std::vector<InvestmentRecord> investments;
        int32_t text;
    } cases[] = {
        {"rank 2", 10000, 2, {}, 170},
        {"three investments", 10000, 3,
         {Investment(elsewhere[0], 10), Investment(elsewhere[1], 10), Investment(elsewhere[2], 10)}, 96},
        {"1999 money", 1999, 3, {}, 174},
        {"one here", 10000, 3, {Investment(Here(), 10)}, 174},
    };
    for (const auto& c : cases) {
        StartBank(c.money, c.rank);
        for (const InvestmentRecord& i : c.investments) ASSERT_TRUE(House().AddInvestment(i));
        ASSERT_TRUE(Enter(STATE_BANK_INVEST));
        runner_.RunFor(100);
        EXPECT_TRUE(Shows(c.text)) << c.what;
        EXPECT_TRUE(Shows(175)) << c.what;
        // Text 171 belongs to the page's offer, so its absence shows that the refusal replaces the
        // offer and does not just add a line to it.
        EXPECT_FALSE(Shows(171)) << c.what;
        ClickOn(BankOkButton);
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, STATE_BANK) << c.what;
        EXPECT_EQ(House().money, c.money) << c.what;
        EXPECT_EQ(House().CountInvestments(), int32_t(c.investments.size())) << c.what;
    }
}
