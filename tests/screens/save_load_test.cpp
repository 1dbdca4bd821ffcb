#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "BackBufferProbe.h"
#include "InGameFixture.h"
#include "screens/ScreenSaveVars.h"
#include "screens/common/TradeState.h"
#include "screens/system/SaveSlotScreens.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/GameHash.h"
#include "shell/ImageGroups.h"
#include "shell/SaveSlots.h"
#include "shell/SidePanel.h"
#include "world/GameState.h"

namespace {

template <typename T>
size_t CountOf(const std::vector<T>& trace, std::type_identity_t<T> id) {
    return size_t(std::count(trace.begin(), trace.end(), id));
}

// A press held long enough for the menu key timer (9 a second) to pick the row under it.
void HoldOn(PlaytestRunner& runner, int32_t x, int32_t y) {
    runner.MoveTo(x, y);
    runner.Press(x, y);
    runner.RunFor(150);
    runner.Release(x, y);
    runner.RunFor(100);
}

// The slot dialog in play with the side panel on the left: the dialog from ContentX 291, y 84.
class SaveSlotsTest : public InGameTest {
protected:
    static constexpr int32_t kContentX = 291;
    static constexpr int32_t kOkX = kContentX + 505 + 50, kCancelX = kContentX + 380 + 50, kButtonY = 415;
    static constexpr int32_t kEmptyText = 126, kYearText = 8;

    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_TOWN));
        WeeksPlayed = 2;
        std::filesystem::create_directories(dir_ / "save");
    }

    bool Open(uint32_t state) {
        if (!GoToSystemScreen(state, SaveLoadImageList)) return false;
        return runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, 5000);
    }
    bool Back(uint32_t state) {
        return runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, 5000);
    }
    // An arrow key held until the menu key timer (9 a second) has stepped the selection once.
    void Tap(uint8_t code) {
        const uint32_t before = SelectedSaveSlot();
        KeyDown(code);
        runner_.RunUntil([before] { return SelectedSaveSlot() != before; }, 300);
        KeyUp(code);
        runner_.RunFor(100);
    }
    void Pick(int32_t x, int32_t y) { HoldOn(runner_, x, y); }
    const FrameTraceRecord& Frame() {
        runner_.RunFor(100);
        return LastFrameTrace();
    }
};

TEST_F(SaveSlotsTest, LoadScanShowsTheSlotsWithAFileAndOffersOkOnlyForThem) {
    ASSERT_TRUE(SaveGameToSlot(0, GameScreenSaveVars()));
    Replace("save/save03.sav", std::vector<uint8_t>(100, 1));
    ASSERT_TRUE(SaveGameToSlot(9, GameScreenSaveVars()));
    std::filesystem::remove(dir_ / "save" / "save10.tga");

    ASSERT_TRUE(Open(STATE_LOAD));
    EXPECT_EQ(std::vector<uint8_t>(SaveSlotExists, SaveSlotExists + 10),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(CountOf(Frame().texts, kEmptyText), 8u);
    EXPECT_EQ(CountOf(Frame().texts, kYearText), 1u);  // slot 1 is selected and shows its date

    // Slot 3 has only 100 bytes: empty, no OK to press.
    Tap(kDown);
    Tap(kDown);
    ASSERT_EQ(SelectedSaveSlot(), 2u);
    EXPECT_EQ(CountOf(Frame().texts, kYearText), 0u);
    TakeSoundTrace();
    Click(kOkX, kButtonY);
    EXPECT_EQ(CurrentState, uint32_t(STATE_LOAD));
    EXPECT_TRUE(TakeSoundTrace().empty());

    // Slot 10 has no thumbnail: a dark frame in its place.
    for (int i = 0; i < 3; ++i) Tap(kUp);
    ASSERT_EQ(SelectedSaveSlot(), 9u);
    Frame();
    EXPECT_EQ(PixelAt(kContentX + 422 + 92, 227 + 66), Rgb565(28, 24, 20));
    EXPECT_EQ(PixelAt(kContentX + 422 + 1, 227 + 1), Rgb565(96, 84, 68));
    Click(kOkX, kButtonY);
    EXPECT_TRUE(Back(STATE_TOWN));
}

TEST_F(SaveSlotsTest, LoadKeysWrapWithTheMoveSoundAndTheGapSelectsNothing) {
    ASSERT_TRUE(Open(STATE_LOAD));
    TakeSoundTrace();
    Tap(kUp);
    EXPECT_EQ(SelectedSaveSlot(), 9u);
    EXPECT_EQ(CountOf(TakeSoundTrace(), SOUND_MENU_MOVE), 1u);
    Tap(kDown);
    EXPECT_EQ(SelectedSaveSlot(), 0u);
    EXPECT_EQ(CountOf(TakeSoundTrace(), SOUND_MENU_MOVE), 1u);

    // Rows lie strictly inside x 379..565 and y 164 + 50 i .. 204 + 50 i; a press picks without a sound.
    struct Press {
        int32_t x, y;
        uint32_t selected;
    };
    const Press presses[] = {
        {450, 230, 1}, {450, 254, 1}, {450, 204, 1}, {379, 280, 1},
        {380, 280, 2}, {565, 630, 2}, {564, 630, 9},
    };
    for (const Press& p : presses) {
        Pick(p.x, p.y);
        EXPECT_EQ(SelectedSaveSlot(), p.selected) << p.x << ", " << p.y;
    }
    EXPECT_EQ(CountOf(TakeSoundTrace(), SOUND_MENU_MOVE), 0u);
}

TEST_F(SaveSlotsTest, SaveFromTheSidePanelAndFromTheOptionsGoBackToTheViewBefore) {
    // From the side panel: the panel is drawn beside the dialog.
    // The panel's left edge, beside the ring, as the town drew it.
    runner_.RunFor(100);
    const std::vector<uint32_t> panel = Region(42, 300, 6, 100);
    Click(577, 749);
    ASSERT_TRUE(Back(STATE_SAVE));
    EXPECT_EQ(OpenedFromOptions, 0);
    Frame();
    EXPECT_EQ(Region(42, 300, 6, 100), panel);
    Tap(kDown);
    Click(kOkX, kButtonY);
    ASSERT_TRUE(Back(STATE_TOWN));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save" / "save02.sav"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save" / "save02.tga"));

    // From the options: no side panel; cancel leads to the town, not to the options.
    Click(510, 749);
    ASSERT_TRUE(Back(STATE_OPTIONS));
    Click(281, 642);
    ASSERT_TRUE(Back(STATE_SAVE));
    EXPECT_EQ(OpenedFromOptions, 1);
    Frame();
    EXPECT_NE(Region(42, 300, 6, 100), panel);
    const int32_t fromOptionsCancelX = 166 + 380 + 50;  // the options centre the dialog on the screen
    Click(fromOptionsCancelX, kButtonY);
    ASSERT_TRUE(Back(STATE_TOWN));
    EXPECT_EQ(OpenedFromOptions, 0);
}

TEST_F(SaveSlotsTest, SaveThatCannotBeWrittenStaysWithTheRefusalSound) {
    std::filesystem::create_directory(dir_ / "save" / "save01.sav.tmp");
    ASSERT_TRUE(Open(STATE_SAVE));
    TakeSoundTrace();
    Click(kOkX, kButtonY);
    EXPECT_EQ(CurrentState, uint32_t(STATE_SAVE));
    EXPECT_EQ(CountOf(TakeSoundTrace(), SOUND_WRONG), 1u);
    EXPECT_EQ(CountOf(Frame().texts, TEXT_SAVE_FAILED), 1u);
    EXPECT_EQ(SaveSlotExists[0], 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "save" / "save01.sav"));
}

TEST_F(SaveSlotsTest, LoadRefusesADamagedFileWithANoticeAndChangesNothing) {
    ASSERT_TRUE(SaveGameToSlot(0, GameScreenSaveVars()));
    std::vector<uint8_t> file = ReadData("save/save01.sav");
    file[SAVE_BLOCK_AT + 432] = 0;  // no week played
    file[SAVE_BLOCK_AT + 433] = 0;
    Replace("save/save01.sav", file);
    WeeksPlayed = 6;
    const uint64_t hash = HashGameState();

    ASSERT_TRUE(Open(STATE_LOAD));
    TakeSoundTrace();
    Click(kOkX, kButtonY);
    EXPECT_EQ(CurrentState, uint32_t(STATE_LOAD));
    EXPECT_EQ(CountOf(TakeSoundTrace(), SOUND_WRONG), 1u);
    EXPECT_EQ(CountOf(Frame().texts, TEXT_SAVE_REFUSED), 1u);
    EXPECT_EQ(HashGameState(), hash);
    EXPECT_EQ(WeeksPlayed, 6);
    Click(kCancelX, kButtonY);
    EXPECT_TRUE(Back(STATE_TOWN));
}

TEST_F(SaveSlotsTest, LoadFromTheTradeScreenReturnsThereInAGameWithNoFleetThere) {
    // The saved game: the only fleet at sea, the house's city without one.
    FleetRecord* fleet = Houses[0].GetFleet(0);
    ASSERT_NE(fleet, nullptr);
    const int32_t home = fleet->city;
    FleetRecord away = *fleet;
    away.status = 1;
    away.destination = (home + 1) % 98;
    away.weeksTotal = 4;
    away.weeksLeft = 2;
    ASSERT_TRUE(Houses[0].SetFleet(away, 0));
    ASSERT_TRUE(SaveGameToSlot(0, GameScreenSaveVars()));

    // The running game: the fleet back in port, the market trade screen on it.
    away.status = 0;
    away.destination = -1;
    away.weeksTotal = away.weeksLeft = -1;
    ASSERT_TRUE(Houses[0].SetFleet(away, 0));
    ASSERT_TRUE(Enter(STATE_MARKET_TRADE));
    ASSERT_EQ(Trade.fleet, 0);

    ASSERT_TRUE(Open(STATE_LOAD));
    EXPECT_EQ(ReturnState, uint32_t(STATE_MARKET_TRADE));
    Click(kOkX, kButtonY);
    ASSERT_TRUE(Back(STATE_MARKET_TRADE));
    EXPECT_EQ(Houses[0].GetFleet(0)->status, 1);
    EXPECT_EQ(Trade.fleet, -1);
    runner_.RunFor(500);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET_TRADE));
}

// The load menu of the title: a slot loaded leads through the loading screen and the slide-in to the town.
class LoadMenuTest : public TitleMenuTest {
protected:
    void Pick(int32_t x, int32_t y) { HoldOn(runner_, x, y); }
};

TEST_F(LoadMenuTest, LoadsTheSelectedSlotAndGoesOnInTheTown) {
    WeeksPlayed = 4;
    CurrentPlayer = 0;
    ASSERT_TRUE(SaveGameToSlot(1, GameScreenSaveVars()));
    WeeksPlayed = 0;

    Click(500, 340);
    ASSERT_TRUE(runner_.RunUntilState(STATE_LOAD_MENU, 2000));
    runner_.RunFor(200);
    EXPECT_EQ(ContentX, 512 - 692 / 2);
    TakeSoundTrace();
    Click(721, 415);  // slot 1 is empty: OK is off
    EXPECT_EQ(CurrentState, uint32_t(STATE_LOAD_MENU));
    EXPECT_TRUE(TakeSoundTrace().empty());
    Pick(400, 230);  // slot 2
    EXPECT_EQ(SelectedSaveSlot(), 1u);
    Click(721, 415);
    EXPECT_EQ(CountOf(TakeSoundTrace(), SOUND_MENU_LAUNCH), 1u);
    EXPECT_EQ(WeeksPlayed, 4);
    EXPECT_EQ(AfterLoadState, uint32_t(STATE_PANEL_SLIDE_IN));
    ASSERT_TRUE(runner_.RunUntilState(STATE_TOWN, 20000));
    EXPECT_EQ(WeeksPlayed, 4);
}

}  // namespace
