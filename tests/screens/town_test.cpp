/*
 * Drives the town screen with simulated mouse and key input and checks the global game state, the
 * last frame's trace and the sounds played. A test first puts fleets, messages or screen table
 * entries in place, then calls Enter(STATE_TOWN), because the town chooses its fleet and shows its
 * news icon on opening. Input takes effect as runner_ runs frames, so the helpers pair presses
 * with short runs. TakeSoundTrace hands over the sounds since the last call, which is why it is
 * often called just before the action under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "engine/QavMouse.h"
#include "screens/common/ScreenIds.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/LoaderThread.h"
#include "shell/News.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "worldview/PanelPosition.h"

namespace {

// One row of a fleet layout. The slot is the index into the house's fleets, so gaps between slots
// can be tested too.
struct FleetPlacing {
    int32_t slot;
    uint8_t status;  // 0 in port, 1 at sea
    int32_t city;
};

// Leaves the house with exactly the listed fleets, each a copy of its present first fleet with
// slot, status, city and weeks replaced. The house must have a fleet when this is called, since
// the first one is dereferenced. For example {0, 1, 12} puts a fleet in slot 0 at sea for city 12
// with 2 of 4 weeks left.
void PlaceFleets(PlayerRecord& house, const std::vector<FleetPlacing>& fleets) {
    // A copy, not a reference: the next loop overwrites the very record it is taken from.
    const FleetRecord model = *house.GetFirstFleet();
    for (FleetRecord& fleet : house.fleets) fleet = FleetRecord{};
    for (const FleetPlacing& p : fleets) {
        FleetRecord& fleet = house.fleets[p.slot];
        fleet = model;
        fleet.slot = p.slot;
        fleet.status = p.status;
        fleet.city = p.city;
        // A fleet in port has no voyage, which both week counters express as -1.
        fleet.weeksTotal = p.status ? 4 : -1;
        fleet.weeksLeft = p.status ? 2 : -1;
    }
}

// Only these three fields are set; the others keep the record's defaults. The news test gives its
// messages the same sums as the contracts they settle.
ContractRecord Contract(int32_t kind, int32_t money, int32_t points) {
    ContractRecord contract;
    contract.kind = kind;
    contract.rewardMoney = money;
    contract.rewardPoints = points;
    return contract;
}

}  // namespace

// Adds the town's click points and the news dialog's steps to the shared fixture. The market gets
// a screen that stays put, so a test can leave the town and still read STATE_MARKET afterwards.
class TownTest : public TownGameTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the table entry written after it has the last word.
        TownGameTest::SetUp();
        StateTable[STATE_MARKET] = StayingScreen;
    }

    // A point of the news icon on which the dialog's OK comes to lie.
    static int32_t IconX() { return ContentXAt(652); }
    static constexpr int32_t kIconY = 658;
    // Places count from 0 here, while the failure texts print them from 1. The offset of 28 puts
    // the point inside the button, away from its corner.
    static int32_t RingX(int place) { return RingButtons[place].X() + 28; }
    static int32_t RingY(int place) { return RingButtons[place].Y() + 28; }
    // A spot of the town's view where nothing answers.
    static int32_t EmptyX() { return ContentXAt(300); }
    static constexpr int32_t kEmptyY = 300;

    // Opens the news dialog with a press on the icon held for a while.
    void OpenNews() {
        // The pointer moves there before the press, so the icon is already under it. At about 33
        // ms a frame, holding for 200 ms spans some six frames with the button down. The release
        // then falls where the OK button has appeared, which must not count as a click on it.
        MoveTo(IconX(), kIconY);
        Press(IconX(), kIconY);
        runner_.RunFor(200);
        Release(IconX(), kIconY);
        runner_.RunFor(100);
    }
    void ClickNewsOk() {
        // A full click inside the OK button, then about three frames for the answer to be handled
        // and the icon to return if messages are left.
        ClickAt(NewsOkButton.X() + 12, NewsOkButton.Y() + 12);
        runner_.RunFor(100);
    }
    void Rest() {
        // Parks the pointer where nothing reacts, so neither a hover nor an old tooltip reaches
        // the next check.
        MoveTo(EmptyX(), kEmptyY);
        runner_.RunFor(300);  // the last tooltip times out
    }
};

// Each row is a fleet layout with the selection before opening and the selection and city expected
// after it. A lone fleet is taken whether in port or at sea. With several, a fleet just picked on
// the panel is kept, otherwise the first one in port is taken. If none is in port, the city stays
// and the selection ends on slot 3, or on -1 when that slot is empty.
TEST_F(TownTest, OpeningChoosesTheFleetAndTheCity) {
    const struct {
        const char* what;
        std::vector<FleetPlacing> fleets;
        uint32_t picked;
        int32_t selectedBefore;
        int32_t selected;
        // The house stands in city 3 before each opening. So with three fleets at sea a 3 means
        // the city was left alone, although the fleet in slot 3 belongs to city 15.
        int32_t city;
    } cases[] = {
        {"one fleet at sea: its city", {{0, 1, 12}}, 0, -1, 0, 12},
        {"one fleet, picked or not", {{2, 0, 14}}, 1, 0, 2, 14},
        {"two at sea: the city stays, slot 3 empty", {{0, 1, 12}, {1, 1, 13}}, 0, 0, -1, 3},
        {"three at sea: the selection ends on slot 3", {{0, 1, 12}, {1, 1, 13}, {3, 1, 15}}, 0, 0, 3, 3},
        {"the first in port", {{0, 1, 12}, {1, 0, 20}, {2, 0, 21}}, 0, -1, 1, 20},
        {"just picked on the panel", {{0, 0, 12}, {1, 0, 3}}, 1, 1, 1, 3},
        {"not picked: the first in port", {{0, 0, 12}, {1, 0, 3}}, 0, 1, 0, 12},
    };
    PlayerRecord& house = Houses[0];
    for (const auto& c : cases) {
        // The layout is built from the first fleet of the previous row, which works because every
        // row has at least one fleet. The globals are set again as well, since opening the town
        // changes them.
        PlaceFleets(house, c.fleets);
        house.SetCurrentCity(3);
        SelectedFleet = c.selectedBefore;
        FleetPicked = c.picked;
        Enter(STATE_TOWN);
        EXPECT_EQ(SelectedFleet, c.selected) << c.what;
        EXPECT_EQ(house.currentCity, c.city) << c.what;
    }
}

// The choice of the first fleet in port belongs to the opening. Once the player picks another on
// the panel, the open town must follow that fleet and not fall back to the first.
TEST_F(TownTest, PickingAFleetOnThePanelKeepsItsCity) {
    PlayerRecord& house = Houses[0];
    PlaceFleets(house, {{0, 0, 12}, {1, 0, 20}});
    Enter(STATE_TOWN);
    ASSERT_EQ(house.currentCity, 12);

    const int32_t slot1X = PanelXAt(60 + 34 + 10), slotY = 750;
    // The press is held for a few frames and released on the same slot. Rest then runs the town
    // for another 300 ms, time enough for a wrong return to city 12 to show.
    MoveTo(slot1X, slotY);
    Press(slot1X, slotY);
    runner_.RunFor(100);
    Release(slot1X, slotY);
    Rest();
    EXPECT_EQ(house.currentCity, 20);
    EXPECT_EQ(SelectedFleet, 1);
    EXPECT_EQ(CurrentState, STATE_TOWN);
}

TEST_F(TownTest, NewsShowsAndAnswersMessagesOldestFirst) {
    PlayerRecord& house = Houses[0];
    house.SetMoney(2000);
    house.SetPoints(100);
    // Both contracts must exist beforehand, because answering the delivery and the failure is
    // expected to remove the matching one and leave the other.
    ASSERT_TRUE(house.AddContract(Contract(kContractChurch, 500, 10), house.fleets[0]));
    ASSERT_TRUE(house.AddContract(Contract(kContractCouncil, 1000, 25), house.fleets[0]));
    const int32_t city = TEXT_FIRST_CITY_NAME + 7;
    // The posting order is the order in which the dialog must show them. They are posted before
    // the town opens, so the icon and its sound are there from the start.
    PostHouseMessage(0, MakeMessage(kMsgChurchDelivered, 500, 10, -1, -1));
    PostHouseMessage(0, MakeMessage(kMsgCouncilFailed, 1000, 25, -1, -1));
    PostHouseMessage(0, MakeMessage(kMsgLoanPaidOff, 0, 0, city, -1));

    Enter(STATE_TOWN);
    EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_NEWS));
    EXPECT_EQ(NewsFlags.iconShown, 1);

    // Expected totals after each OK, starting from 2000 money and 100 points. The delivery adds
    // 500 and 10, giving 2500 and 110. The failed contract costs a tenth of 1000 and of 25,
    // rounded down to 100 and 2, giving 2400 and 108. The loan message changes neither.
    const struct {
        uint32_t kind;
        int32_t text;  // inserted into the message
        int32_t money, points;
        bool councilKept, churchKept;
    } steps[] = {
        {kMsgChurchDelivered, -1, 2500, 110, true, false},
        {kMsgCouncilFailed, -1, 2400, 108, false, false},
        {kMsgLoanPaidOff, city, 2400, 108, false, false},
    };
    uint32_t left = 3;
    for (const auto& step : steps) {
        OpenNews();
        EXPECT_EQ(NewsFlags.dialogOpen, 1) << step.kind;
        EXPECT_EQ(MessageCounts[0], left) << "the opening press answers nothing";
        EXPECT_EQ(MessageQueues[0][0].kind, step.kind);
        // These checks come before the pointer moves on and more frames run, so they look at the
        // frame that drew the open dialog.
        const std::vector<int32_t>& texts = LastFrameTrace().texts;
        EXPECT_TRUE(Holds(texts, int32_t(step.kind))) << step.kind;
        // -1 marks a message without an inserted text.
        if (step.text >= 0) {
            EXPECT_TRUE(Holds(texts, step.text)) << step.kind;
        }

        MoveTo(NewsOkButton.X() + 12, NewsOkButton.Y() + 12);
        runner_.RunFor(50);
        EXPECT_TRUE(Holds(LastFrameTrace().tooltips, TOOLTIP_OK));
        // Drops the sounds of opening and hovering, so the ones taken after the click belong to
        // the answer.
        TakeSoundTrace();
        ClickNewsOk();
        --left;
        // Kept in a variable because several checks need the same sounds and a second call would
        // not return them again.
        const std::vector<uint32_t> sounds = TakeSoundTrace();
        EXPECT_EQ(MessageCounts[0], left) << step.kind;
        EXPECT_EQ(NewsFlags.dialogOpen, 0);
        EXPECT_EQ(house.money, step.money) << step.kind;
        EXPECT_EQ(house.points, step.points) << step.kind;
        EXPECT_EQ(house.HasContractOfKind(kContractChurch), step.churchKept) << step.kind;
        EXPECT_EQ(house.HasContractOfKind(kContractCouncil), step.councilKept) << step.kind;
        EXPECT_TRUE(Holds(sounds, SOUND_BUTTON_PRESS));
        EXPECT_EQ(Holds(sounds, SOUND_NEWS), left > 0) << "the icon plays again while messages wait";
        EXPECT_EQ(NewsFlags.iconShown, left > 0 ? 1 : 0);
        // The gain sounds are checked for the delivery alone, the one step that raises money and
        // points.
        if (step.kind == kMsgChurchDelivered) {
            EXPECT_TRUE(Holds(sounds, SOUND_MONEY_GAIN));
            EXPECT_TRUE(Holds(sounds, SOUND_POINTS_GAIN));
        }
    }
    EXPECT_EQ(CurrentState, STATE_TOWN);

    // No icon left: a press where it stood opens nothing.
    OpenNews();
    EXPECT_EQ(NewsFlags.dialogOpen, 0);
}

// Each kind shows its own text with the text inserts its parameters name; a kind without a text shows none.
TEST_F(TownTest, EveryMessageKindShowsItsText) {
    // Two different names, so a wrongly shown second insert could not pass for the first.
    const int32_t city = TEXT_FIRST_CITY_NAME + 20, other = TEXT_FIRST_CITY_NAME + 21;
    // The texts are the complete list expected in the frame, in order: the message's kind serves
    // as its text number, followed by the insert if there is one. For the singular twins the shown
    // number decides: penalties of 10 and 19 points both give 1 after dividing by ten, while 20
    // gives 2 and keeps the plural.
    const struct {
        MessageRecord message;
        std::vector<int32_t> texts;
    } cases[] = {
        // The game's text has one place for a text: the second insert finds none.
        {MakeMessage(kMsgMissionCityStruck, 0, 0, city, other), {kMsgMissionCityStruck, city}},
        {MakeMessage(kMsgMissionFleetStruck, 0, 0, -1, 0), {kMsgMissionFleetStruck}},
        {MakeMessage(kMsgStoreFull, -1, 0, city, -1), {kMsgStoreFull, city}},
        {MakeMessage(kMsgUpkeepUnpaid, -1, 0, -1, 0), {kMsgUpkeepUnpaid}},
        {MakeMessage(kMsgInvestmentPaid, 2150, 0, city, 0), {kMsgInvestmentPaid, city}},
        {MakeMessage(kMsgLoanPaidOff, 0, 0, city, -1), {kMsgLoanPaidOff, city}},
        {MakeMessage(kMsgInDebt, 2, 0, 402, 0), {kMsgInDebt}},
        {MakeMessage(kMsgBankrupt, 1, 0, -1, -1), {kMsgBankrupt}},
        {MakeMessage(kMsgChurchOffer, 3, 0, -1, 0), {kMsgChurchOffer}},
        {MakeMessage(kMsgTavernOffer, 3, 0, -1, 0), {kMsgTavernOffer}},
        {MakeMessage(kMsgCouncilOffer, 3, 0, -1, 0), {kMsgCouncilOffer}},
        {MakeMessage(kMsgChurchDelivered, 500, 10, -1, -1), {kMsgChurchDelivered}},
        {MakeMessage(kMsgCouncilDelivered, 500, 10, -1, -1), {kMsgCouncilDelivered}},
        {MakeMessage(kMsgTavernDelivered, 500, 10, -1, -1), {kMsgTavernDelivered}},
        {MakeMessage(kMsgChurchFailed, 500, 20, -1, -1), {kMsgChurchFailed}},
        {MakeMessage(kMsgCouncilFailed, 500, 20, -1, -1), {kMsgCouncilFailed}},
        {MakeMessage(kMsgTavernFailed, 500, 20, -1, -1), {kMsgTavernFailed}},
        // One week, one point (the penalty is a tenth): the texts' singular twins.
        {MakeMessage(kMsgInDebt, 1, 0, 402, 0), {573}},
        {MakeMessage(kMsgCouncilOffer, 1, 0, -1, 0), {576}},
        {MakeMessage(kMsgChurchFailed, 500, 10, -1, -1), {577}},
        {MakeMessage(kMsgTavernFailed, 500, 19, -1, -1), {579}},
        {MakeMessage(100, 0, 0, city, city), {}},
    };
    for (const auto& c : cases) {
        // The queue holds just this row's message, so it is surely the one the dialog shows. The
        // town is entered anew for each row to bring up the icon.
        ClearMessageQueue(0);
        PostHouseMessage(0, c.message);
        Enter(STATE_TOWN);
        OpenNews();
        ASSERT_EQ(NewsFlags.dialogOpen, 1) << c.message.kind;
        // Whole lists are compared, so a superfluous text fails as well as a missing one. For the
        // kind without a text the dialog still opens, empty, and OK still removes the message.
        EXPECT_EQ(LastFrameTrace().texts, c.texts) << c.message.kind;
        ClickNewsOk();
        EXPECT_EQ(MessageCounts[0], 0u) << c.message.kind;
    }
}

// While the dialog is open, neither the digit keys nor the ring may lead out of the town, and both
// must leave the message unanswered.
TEST_F(TownTest, TheNewsDialogHoldsTheTown) {
    PostHouseMessage(0, MakeMessage(kMsgChurchOffer, 3, 0, -1, 0));
    Enter(STATE_TOWN);
    OpenNews();
    ASSERT_EQ(NewsFlags.dialogOpen, 1);

    // A short tap and a key held for half a second are tried separately, as either could slip past
    // the dialog.
    Key(Digit(1));
    KeyDown(Digit(1));
    runner_.RunFor(500);
    KeyUp(Digit(1));
    EXPECT_EQ(CurrentState, STATE_TOWN) << "the digits wait for the dialog";

    ClickAt(RingX(7), RingY(7));
    EXPECT_EQ(CurrentState, STATE_TOWN) << "the ring waits for the dialog";
    // Normal rather than hover: under the dialog the ring does not even react to the pointer.
    EXPECT_EQ(RingButtons[7].State(), QAV_BUTTON::kNormal);
    ClickNewsOk();
    EXPECT_EQ(NewsFlags.dialogOpen, 0);
    EXPECT_EQ(MessageCounts[0], 0u);

    // The same key works once the dialog is gone, which shows that the dialog held it back before
    // and not a dead key.
    Key(Digit(1));
    EXPECT_EQ(CurrentState, STATE_MARKET);
}

TEST_F(TownTest, RingPlacesShowTheirTooltipsAndLeadOnRelease) {
    Enter(STATE_TOWN);
    for (int place = 0; place < RING_PLACES; ++place) {
        MoveTo(RingX(place), RingY(place));
        runner_.RunFor(50);
        const std::vector<uint32_t>& tooltips = LastFrameTrace().tooltips;
        // Tooltip numbers run against the places: place 0 shows 19, place 7 shows 12. Comparing
        // the whole list also proves that no second tooltip is drawn.
        EXPECT_EQ(tooltips, std::vector<uint32_t>{uint32_t(19 - place)}) << "place " << place + 1;
        EXPECT_EQ(RingButtons[place].State(), QAV_BUTTON::kHover);
        Rest();
    }

    // Pressed on the market, released off it: nothing.
    MoveTo(RingX(7), RingY(7));
    // A ring place acts on release, and only if the pointer is still on it.
    Press(RingX(7), RingY(7));
    runner_.RunFor(50);
    MoveTo(EmptyX(), kEmptyY);
    Release(EmptyX(), kEmptyY);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_TOWN);

    // A hub still to be built: the place presses and clicks only.
    StateTable[STATE_CHURCH] = nullptr;
    TakeSoundTrace();
    ClickAt(RingX(0), RingY(0));
    // A null entry in StateTable means there is no screen to go to, so the click must not change
    // the state.
    EXPECT_EQ(CurrentState, STATE_TOWN);
    EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_BUTTON_PRESS));

    // Makes sure the loop is running first; otherwise its silence after leaving would prove
    // nothing.
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
    ClickAt(RingX(7), RingY(7));
    EXPECT_EQ(CurrentState, STATE_MARKET);
    EXPECT_FALSE(SoundPlaying(SOUND_CITY_LOOP)) << "the city's loop ends with the town";
}

TEST_F(TownTest, TheWorldMapPlaceLoadsOnlyWhenTheMapHasAScreen) {
    StateTable[STATE_WORLD_MAP] = nullptr;
    Enter(STATE_TOWN);
    // Remembered so the check after the click can show that no load was requested, not merely that
    // none has finished.
    const uint32_t afterLoad = AfterLoadState;
    TakeSoundTrace();
    ClickAt(RingX(4), RingY(4));
    EXPECT_EQ(CurrentState, STATE_TOWN);
    EXPECT_EQ(AfterLoadState, afterLoad);
    EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_BUTTON_PRESS));

    // Set while the town is open and without entering it again: the table is consulted at the
    // click.
    StateTable[STATE_WORLD_MAP] = StayingScreen;
    ClickAt(RingX(4), RingY(4));
    // The map is reached through the loading step, so the state changes some time after the click;
    // the run gives up after 5000 ms.
    ASSERT_TRUE(runner_.RunUntilState(STATE_WORLD_MAP, 5000));
    // The click must leave a complete load order: where it came from, where to go next, where to
    // return, one image list to load, no second list and none to switch from.
    EXPECT_EQ(LoadFromState, STATE_TOWN);
    EXPECT_EQ(AfterLoadState, STATE_WORLD_MAP);
    EXPECT_EQ(ReturnState, STATE_TOWN);
    EXPECT_EQ(LoadList, &WorldMapImageList);
    EXPECT_EQ(LoadList2, nullptr);
    EXPECT_EQ(SwitchFromList, nullptr);
    EXPECT_EQ(ListFreeMode, uint32_t(QAV_FREE_VIDEOMEM));
}

TEST_F(TownTest, TheCityLoopPlaysWheneverTheTownOpensWithoutIt) {
    Enter(STATE_TOWN);
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
    // Back from a system screen or the hand-over (ReturnState is already the town): silent no more.
    StopSound(SOUND_CITY_LOOP);
    // With ReturnState already the town, a change of that value cannot be what starts the loop.
    // Opening has to start it because it is not playing.
    ASSERT_EQ(ReturnState, STATE_TOWN);
    Enter(STATE_TOWN);
    EXPECT_TRUE(SoundPlaying(SOUND_CITY_LOOP));
}

TEST_F(TownTest, AmbientSoundsComeAtRandom) {
    Enter(STATE_TOWN);
    // Drops the sounds of the opening, so only those of the long run are counted.
    TakeSoundTrace();
    runner_.RunFor(60000);  // about 1800 drawn frames: each sound about 9 times
    const std::vector<uint32_t> sounds = TakeSoundTrace();
    // Three sounds with consecutive numbers. About 9 times in 1800 frames is roughly one chance in
    // 200 per frame, and the bounds of 2 and 25 leave wide room for luck.
    for (uint32_t id = SOUND_CITY_AMBIENT_FIRST; id < SOUND_CITY_AMBIENT_FIRST + 3; ++id) {
        const auto times = std::count(sounds.begin(), sounds.end(), id);
        EXPECT_GE(times, 2) << id;
        EXPECT_LE(times, 25) << id;
    }
}

// Clicks beside the controls, an interrupted press, an overfull queue and an emptied one must
// neither answer a message by accident nor open a dialog without one.
TEST_F(TownTest, StrayInputLosesNothing) {
    PostHouseMessage(0, MakeMessage(kMsgTavernOffer, 2, 0, -1, 0));
    Enter(STATE_TOWN);
    for (const auto& at :
         {std::pair{5, 5}, std::pair{EmptyX(), kEmptyY}, std::pair{1020, 760}, std::pair{0, 767}})
        ClickAt(at.first, at.second);
    EXPECT_EQ(CurrentState, STATE_TOWN);
    EXPECT_EQ(MessageCounts[0], 1u);
    EXPECT_EQ(NewsFlags.dialogOpen, 0);
    EXPECT_EQ(NewsFlags.iconShown, 1);

    // A press held over the icon, then off it and back: one dialog, nothing answered until a new press.
    MoveTo(IconX(), kIconY);
    Press(IconX(), kIconY);
    runner_.RunFor(100);
    MoveTo(EmptyX(), kEmptyY);
    runner_.RunFor(100);
    MoveTo(IconX(), kIconY);
    runner_.RunFor(100);
    Release(IconX(), kIconY);
    runner_.RunFor(100);
    // The last release happened over the OK button, yet the message is still waiting: OK needs a
    // press of its own.
    EXPECT_EQ(NewsFlags.dialogOpen, 1);
    EXPECT_EQ(MessageCounts[0], 1u);

    // A full queue is worked off one OK at a time, the news coming back after each.
    ClickNewsOk();
    // The queue is empty after the OK above and holds 32 messages. Of the 33 posted with i from 0
    // to 32, the one with 0 is pushed out and 1 becomes the oldest.
    for (int i = 0; i < 33; ++i) PostHouseMessage(0, MakeMessage(kMsgInDebt, i, 0, 402, 0));
    Enter(STATE_TOWN);
    // Three rounds, with 32, 31 and 30 messages waiting. The sound trace is emptied in each, so
    // the news sound must come from that round.
    for (uint32_t left = 32; left > 29; --left) {
        TakeSoundTrace();
        OpenNews();
        ClickNewsOk();
        EXPECT_EQ(MessageCounts[0], left - 1);
        EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_NEWS));
    }
    // The front starts at 1, and the three answers remove 1, 2 and 3.
    EXPECT_EQ(MessageQueues[0][0].params[0], 4) << "the oldest made room for the 33rd";

    // The queue emptied elsewhere (a computer turn, a loaded game): the town opens without an icon, and a
    // press where it stood opens no empty dialog.
    ClearMessageQueue(0);
    Enter(STATE_TOWN);
    EXPECT_EQ(NewsFlags.iconShown, 0);
    OpenNews();
    EXPECT_EQ(NewsFlags.dialogOpen, 0);
}
