#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "ScreenTestSupport.h"
#include "engine/QavButton.h"
#include "engine/QavKeyboard.h"
#include "engine/QavMouse.h"
#include "platform/Input.h"
#include "shell/ButtonHandling.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/HouseNameEntry.h"
#include "shell/ImageGroups.h"
#include "shell/News.h"
#include "shell/ProgramState.h"
#include "shell/QuitDialog.h"
#include "shell/ScreenProtocol.h"
#include "shell/StateTable.h"
#include "shell/Transitions.h"
#include "world/GlyphText.h"
#include "world/records/PlayerRecord.h"

namespace {

// A screen under the standard protocol in a slot of its own, counting its routines, with one button.
struct ProbeScreen {
    static inline int inits = 0, updates = 0, draws = 0, clicks = 0;
    static inline ButtonResult last = ButtonResult::Missed;
    static inline QAV_BUTTON button;

    static void Init() {
        ++inits;
        BeginScreenInit();
        InitButton(button, 100, 100, 125);
    }
    static void Update() {
        ++updates;
        last = UpdateButton(button);
        if (last == ButtonResult::Clicked) ++clicks;
    }
    static void Draw() {
        if (!DrawTimer.Due()) return;
        ++draws;
        button.Draw(BackBuffer);
        EndFrame();
    }
    static uint32_t Run() { return RunStandardScreen({Init, Update, Draw}); }
};

// A standard screen that stays, sets itself up again or hands over, as a test tells it, counting the calls
// of its Draw and noting how many there were when its Leave ran.
struct LeavingScreen {
    static inline int draws = 0, leaves = 0, drawsAtLeave = -1;
    static inline uint32_t next = STATE_TOWN;
    static inline bool again = false;

    static void Init() {
        BeginScreenInit();
    }
    static void Update() {
        if (next != CurrentState) GoToState(next);
        if (again) ScreenNeedsInit = 1;
    }
    static void Draw() {
        ++draws;
    }
    static void Leave() {
        ++leaves;
        drawsAtLeave = draws;
    }
    static uint32_t Run() { return RunStandardScreen({Init, Update, Draw, Leave}); }
};

class ScreenProtocol : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        ProbeScreen::inits = ProbeScreen::updates = ProbeScreen::draws = ProbeScreen::clicks = 0;
        StateTable[STATE_TOWN] = ProbeScreen::Run;
        CurrentState = STATE_TOWN;
        ScreenNeedsInit = 1;
        runner_.RunFor(0);
    }
    // The hub views and the options screen get the probe as their screen, so that the hotkeys may lead there.
    static void GiveTheViewsAScreen() {
        for (uint32_t state = 0; state < STATE_COUNT; ++state)
            if (IsHubView(state) || state == STATE_OPTIONS) StateTable[state] = ProbeScreen::Run;
    }
    // The button's centre.
    static constexpr int32_t kX = 110, kY = 110;
};

TEST_F(ScreenProtocol, InitRunsOnceAndTheTimersPaceUpdateAndDraw) {
    EXPECT_EQ(ProbeScreen::inits, 1);
    ProbeScreen::updates = ProbeScreen::draws = 0;
    runner_.RunFor(1000);
    EXPECT_EQ(ProbeScreen::inits, 1);
    EXPECT_NEAR(ProbeScreen::updates, 1000 / 16, 1);
    EXPECT_NEAR(ProbeScreen::draws, 1000 / 33, 1);

    // A transition to the same state runs Init again.
    ScreenNeedsInit = 1;
    runner_.RunFor(20);
    EXPECT_EQ(ProbeScreen::inits, 2);
}

// What a screen releases on leaving goes after the last frame it draws: Leave runs once, after the Draw of
// the pass that handed over, and neither while the screen stays nor when it sets itself up again. The
// screen left is known as the one the next was entered from.
TEST_F(ScreenProtocol, LeaveRunsAfterTheLastDrawOfAScreenThatHandedOver) {
    LeavingScreen::draws = LeavingScreen::leaves = 0;
    LeavingScreen::next = STATE_BANK;
    LeavingScreen::again = false;
    StateTable[STATE_BANK] = LeavingScreen::Run;
    ASSERT_TRUE(GoToState(STATE_BANK));
    runner_.RunFor(100);
    EXPECT_EQ(LeavingScreen::leaves, 0);

    LeavingScreen::again = true;
    runner_.RunFor(50);
    LeavingScreen::again = false;
    runner_.RunFor(50);
    EXPECT_EQ(LeavingScreen::leaves, 0) << "set up again, not left";
    EXPECT_EQ(PreviousState, uint32_t(STATE_BANK));

    LeavingScreen::next = STATE_TOWN;
    ASSERT_TRUE(runner_.RunUntilState(STATE_TOWN, 100));
    const int draws = LeavingScreen::draws;
    runner_.RunFor(100);
    EXPECT_EQ(LeavingScreen::leaves, 1);
    EXPECT_EQ(LeavingScreen::drawsAtLeave, draws) << "after the last Draw";
    EXPECT_EQ(LeavingScreen::draws, draws);
    EXPECT_EQ(PreviousState, uint32_t(STATE_BANK));
}

TEST_F(ScreenProtocol, ButtonActsOnReleaseOverItAndClicksOncePerPress) {
    MoveTo(kX, kY);
    runner_.RunFor(20);
    EXPECT_EQ(ProbeScreen::button.State(), QAV_BUTTON::kHover);

    Press(kX, kY);
    runner_.RunFor(20);
    EXPECT_EQ(ProbeScreen::button.State(), QAV_BUTTON::kPressed);
    QAV_SAMPLE& click = SoundSlots[SOUND_BUTTON_PRESS].sample;
    EXPECT_TRUE(click.PlayingFlag());
    click.Stop();
    runner_.RunFor(100);  // still held: no second click
    EXPECT_FALSE(click.PlayingFlag());
    EXPECT_EQ(ProbeScreen::clicks, 0);

    Release(kX, kY);
    runner_.RunFor(20);
    EXPECT_EQ(ProbeScreen::clicks, 1);
    runner_.RunFor(100);
    EXPECT_EQ(ProbeScreen::clicks, 1);
    EXPECT_EQ(ProbeScreen::button.State(), QAV_BUTTON::kHover);

    // Pressed, moved off and released elsewhere: nothing.
    Press(kX, kY);
    runner_.RunFor(20);
    MoveTo(400, 400);
    Release(400, 400);
    runner_.RunFor(50);
    MoveTo(kX, kY);
    runner_.RunFor(50);
    EXPECT_EQ(ProbeScreen::clicks, 1);
    EXPECT_EQ(ProbeScreen::button.State(), QAV_BUTTON::kHover);

    // The second press sounds again.
    click.Stop();
    Press(kX, kY);
    runner_.RunFor(20);
    EXPECT_TRUE(click.PlayingFlag());
    Release(kX, kY);
    runner_.RunFor(20);
    EXPECT_EQ(ProbeScreen::clicks, 2);
}

TEST_F(ScreenProtocol, EscapeOpensTheQuitDialogAndNoClosesIt) {
    KeyDown(kEscape);
    runner_.RunFor(50);
    EXPECT_EQ(QuitDialogOpen, 1);
    const int updates = ProbeScreen::updates, draws = ProbeScreen::draws;
    runner_.RunFor(200);
    EXPECT_EQ(ProbeScreen::updates, updates);  // the dialog's buttons instead of the screen's
    EXPECT_GT(ProbeScreen::draws, draws);
    KeyUp(kEscape);
    Key(kEscape);  // Escape again leaves it open
    EXPECT_EQ(QuitDialogOpen, 1);

    // With the dialog open the digit keys still switch views; the dialog stays over the new view.
    StateTable[STATE_MARKET] = ProbeScreen::Run;
    Key(Digit(1));
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));
    EXPECT_EQ(QuitDialogOpen, 1);

    const int32_t noX = QuitNoButton.X() + 10, noY = QuitNoButton.Y() + 10;
    MoveTo(noX, noY);
    Press(noX, noY);
    runner_.RunFor(50);
    EXPECT_EQ(QuitNoButton.State(), QAV_BUTTON::kPressed);
    Release(noX, noY);
    runner_.RunFor(50);
    EXPECT_EQ(QuitDialogOpen, 0);
    const int before = ProbeScreen::updates;
    runner_.RunFor(100);
    EXPECT_GT(ProbeScreen::updates, before);
    EXPECT_FALSE(runner_.Ended());
}

TEST_F(ScreenProtocol, YesEndsTheProgramThroughTheNormalShutdown) {
    Key(kEscape);
    Remove(SETTINGS_FILE_NAME);
    const int32_t yesX = QuitYesButton.X() + 10, yesY = QuitYesButton.Y() + 10;
    MoveTo(yesX, yesY);
    Press(yesX, yesY);
    runner_.RunFor(50);
    EXPECT_FALSE(runner_.Ended());
    Release(yesX, yesY);
    runner_.RunFor(50);
    EXPECT_TRUE(runner_.Ended());
    EXPECT_EQ(GameRunning, 0);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(ReadData(SETTINGS_FILE_NAME).size(), 116u);
}

TEST_F(ScreenProtocol, TheIntroVideoStatePlaysItsVideoAndOpensTheMainMenu) {
    const uint32_t before = runner_.ElapsedMs();
    CurrentState = STATE_INTRO_VIDEO;
    ASSERT_TRUE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
    EXPECT_GE(runner_.ElapsedMs() - before, 1000u);  // the video's length passed on the clock
    EXPECT_EQ(VideoPlaying, 0);
    runner_.RunFor(20);
    EXPECT_EQ(SelectedIndex, 0);  // the menu's Init ran
    EXPECT_EQ(ScreenNeedsInit, 0);
}

// HandleHotkeys on its own: the digits in the hub views, nothing elsewhere.
TEST_F(ScreenProtocol, DigitKeysSwitchBetweenTheHubViews) {
    struct Case {
        uint32_t state;
        std::vector<int> digits;
        uint32_t expected;
    };
    const Case cases[] = {
        {STATE_TOWN, {1}, STATE_MARKET},       {STATE_MARKET, {1}, STATE_MARKET},
        {STATE_SHIPYARD, {1}, STATE_SHIPYARD}, {STATE_TOWN, {1, 2}, STATE_MARKET},
        {STATE_MARKET, {1, 2}, STATE_BANK},    {STATE_BANK, {9}, STATE_STATISTICS},
        {STATE_CHRONICLE, {3}, STATE_COUNCIL}, {STATE_MAIN_MENU, {4}, STATE_MAIN_MENU},
    };
    GiveTheViewsAScreen();
    for (const Case& c : cases) {
        platform::input::Reset();
        for (int d : c.digits) Push(platform::input::EventType::KeyDown, 0, 0, Digit(d));
        platform::input::Event e;
        while (platform::input::Poll(e)) {
        }
        CurrentState = c.state;
        ScreenNeedsInit = 0;
        EXPECT_EQ(HandleHotkeys(), c.expected) << "state " << c.state;
        EXPECT_EQ(ScreenNeedsInit, c.expected != c.state ? 1 : 0) << "state " << c.state;
    }
    platform::input::Reset();
    Push(platform::input::EventType::KeyDown, 0, 0, kEscape);
    platform::input::Event e;
    platform::input::Poll(e);
    EXPECT_EQ(HandleHotkeys(), HOTKEY_ESCAPE);
    platform::input::Reset();
    CurrentState = STATE_TOWN;
}

TEST_F(ScreenProtocol, HotkeysPassOverViewsWithoutAScreenAndWaitWhileTheNewsDialogIsOpen) {
    const auto hold = [](std::initializer_list<uint8_t> codes) {
        platform::input::Reset();
        for (uint8_t code : codes) Push(platform::input::EventType::KeyDown, 0, 0, code);
        platform::input::Event e;
        while (platform::input::Poll(e)) {
        }
    };
    StateTable[STATE_MARKET] = nullptr;
    StateTable[STATE_BANK] = ProbeScreen::Run;
    StateTable[STATE_OPTIONS] = nullptr;
    CurrentState = STATE_TOWN;
    ScreenNeedsInit = 0;
    hold({Digit(1)});
    EXPECT_EQ(HandleHotkeys(), uint32_t(STATE_TOWN));  // the market is still to be built
    hold({kF1});
    EXPECT_EQ(HandleHotkeys(), uint32_t(STATE_TOWN));
    hold({Digit(1), Digit(2)});
    EXPECT_EQ(HandleHotkeys(), uint32_t(STATE_BANK));  // passed over to the next digit held
    CurrentState = STATE_TOWN;
    NewsFlags.dialogOpen = 1;
    EXPECT_EQ(HandleHotkeys(), uint32_t(STATE_TOWN));
    hold({kEscape});
    EXPECT_EQ(HandleHotkeys(), HOTKEY_ESCAPE);  // Escape still opens the quit dialog
    NewsFlags.dialogOpen = 0;
    platform::input::Reset();
    StateTable[STATE_BANK] = nullptr;
}

TEST_F(ScreenProtocol, F1InAHubViewOpensTheOptionsWithASnapshot) {
    // One colour on the left half of the last frame, another on the right.
    QavFillRecord fill;
    fill.rect = QavRect{0, 0, 512, 768};
    fill.red = 255;
    BackBuffer.FillRect(BackBuffer, fill);
    fill.rect = QavRect{512, 0, 1024, 768};
    fill.red = 0;
    fill.blue = 255;
    BackBuffer.FillRect(BackBuffer, fill);

    GiveTheViewsAScreen();
    platform::input::Reset();
    Push(platform::input::EventType::KeyDown, 0, 0, kF1);
    platform::input::Event e;
    platform::input::Poll(e);
    CurrentState = STATE_MARKET;
    EXPECT_EQ(HandleHotkeys(), uint32_t(STATE_OPTIONS));
    EXPECT_EQ(ReturnState, uint32_t(STATE_MARKET));
    EXPECT_EQ(ScreenNeedsInit, 1);
    EXPECT_NE(ImageTable[222].surface, nullptr);  // the options pictures are loaded
    ASSERT_EQ(SnapshotImage.width, 184);
    ASSERT_EQ(SnapshotImage.height, 132);
    uint32_t left = 0, right = 0;
    SnapshotImage.GetPixel(10, 66, left);
    SnapshotImage.GetPixel(170, 66, right);
    EXPECT_EQ(left, 0xF800u);
    EXPECT_EQ(right, 0x001Fu);

    // F1 in the options screen (not a hub view) does nothing.
    EXPECT_EQ(HandleHotkeys(), uint32_t(STATE_OPTIONS));
    EXPECT_EQ(ReturnState, uint32_t(STATE_MARKET));
    platform::input::Reset();
    CurrentState = STATE_TOWN;
}

// The window's typed characters and Backspace reach the house-name entry through the main loop, and only
// while the game runs.
TEST_F(ScreenProtocol, TypedCharactersAndBackspaceEditTheHouseName) {
    auto type = [](uint32_t character) {
        platform::input::Event e;
        e.type = platform::input::EventType::Text;
        e.codepoint = character;
        platform::input::Push(e);
    };
    HouseNameEntry = HouseNameEntryRecord{};
    std::fill(std::begin(HouseNameEntry.buffers[0]), std::end(HouseNameEntry.buffers[0]), QAV_GLYPH_BLANK);
    HouseNameEntry.buffers[0][0] = QAV_GLYPH_TEXT_CURSOR;
    HouseNameEntry.active = 1;
    CurrentPlayer = 0;

    type('K');
    type('a');
    Push(platform::input::EventType::KeyDown, 0, 0, 0x0E);  // Backspace, which also types 8
    type(8);
    Push(platform::input::EventType::KeyUp, 0, 0, 0x0E);
    type('x');
    runner_.RunFor(20);
    EXPECT_EQ(HouseNameEntry.cursor, 2u);
    EXPECT_EQ(HouseNameEntry.active, 1);

    GameRunning = 0;  // typed characters go nowhere while the game does not run
    type('z');
    runner_.RunFor(20);
    GameRunning = 1;
    EXPECT_EQ(HouseNameEntry.cursor, 2u);

    type(13);
    runner_.RunFor(20);
    EXPECT_EQ(HouseNameEntry.active, 0);
    const uint8_t expected[12] = {20, 59, 201, 201, 201, 201, 201, 201, 201, 201, 201, 201};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Houses[0].name[i], expected[i]) << i;
}

}  // namespace
