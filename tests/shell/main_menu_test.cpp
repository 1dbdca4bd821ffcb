#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "shell/GameAudio.h"
#include "shell/MainMenuScreen.h"
#include "shell/PictureScreen.h"
#include "shell/QuitDialog.h"

namespace {

using MainMenu = TitleMenuTest;

struct Point {
    int32_t x, y;
};
// A point inside each entry's pointer area, and where its markers stand.
constexpr Point kInside[4] = {{500, 260}, {500, 340}, {500, 420}, {500, 495}};
constexpr Point kLeftMarker[4] = {{378, 235}, {373, 320}, {410, 395}, {402, 471}};
constexpr Point kRightMarker[4] = {{732, 235}, {734, 320}, {684, 395}, {690, 471}};

void ExpectMarkersAt(uint32_t entry) {
    int32_t x = 0, y = 0;
    MenuMarkerLeft.GetPos(x, y);
    EXPECT_EQ(x, kLeftMarker[entry].x);
    EXPECT_EQ(y, kLeftMarker[entry].y);
    MenuMarkerRight.GetPos(x, y);
    EXPECT_EQ(x, kRightMarker[entry].x);
    EXPECT_EQ(y, kRightMarker[entry].y);
    EXPECT_TRUE(MenuMarkerLeft.IsPlaying());
    EXPECT_TRUE(MenuMarkerRight.IsPlaying());
}

TEST_F(MainMenu, AHeldArrowStepsAtMostNineTimesASecondAndWraps) {
    EXPECT_EQ(SelectedIndex, 0);
    ExpectMarkersAt(0);
    KeyDown(kDown);
    std::vector<int32_t> seen;
    const uint32_t start = runner_.ElapsedMs();
    while (runner_.ElapsedMs() - start < 1000) {
        runner_.RunFor(5);
        if (seen.empty() || seen.back() != SelectedIndex) seen.push_back(SelectedIndex);
    }
    KeyUp(kDown);
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_TRUE(SoundSlots[SOUND_MENU_MOVE].sample.HasBuffer());
    ExpectMarkersAt(1);
}

// The menu reads the arrows at its key tick, 111 ms apart; a tap that begins and ends between two ticks
// still steps once, and only once however short it is.
TEST_F(MainMenu, AnArrowTapShorterThanAMenuTickStepsOnce) {
    struct Tap {
        uint32_t pauseMs, holdMs;
    };
    constexpr Tap kTaps[] = {{0, 12}, {37, 12}, {5, 30}, {61, 30}, {20, 50}, {83, 50}, {44, 3}, {97, 80}};
    int32_t expected = SelectedIndex;
    for (const Tap& tap : kTaps) {
        runner_.RunFor(tap.pauseMs);
        KeyDown(kDown);
        runner_.RunFor(tap.holdMs);
        KeyUp(kDown);
        runner_.RunFor(250);  // two more ticks: the tap is not counted again
        expected = (expected + 1) % MENU_ENTRY_COUNT;
        EXPECT_EQ(SelectedIndex, expected) << tap.pauseMs << " + " << tap.holdMs << " ms";
    }
    // Press and release queued together, as from a busy frame.
    Push(platform::input::EventType::KeyDown, 0, 0, kUp);
    Push(platform::input::EventType::KeyUp, 0, 0, kUp);
    runner_.RunFor(250);
    EXPECT_EQ(SelectedIndex, (expected + MENU_ENTRY_COUNT - 1) % MENU_ENTRY_COUNT);
    ExpectMarkersAt(SelectedIndex);
}

TEST_F(MainMenu, UpFromTheFirstEntryGoesToTheLastAndWinsOverDown) {
    KeyDown(kUp);
    KeyDown(kDown);
    runner_.RunFor(150);
    KeyUp(kDown);
    KeyUp(kUp);
    EXPECT_EQ(SelectedIndex, 3);
    ExpectMarkersAt(3);
}

TEST_F(MainMenu, AMovedPointerSelectsAndARestingOneDoesNot) {
    MoveTo(kInside[2].x, kInside[2].y);
    runner_.RunFor(150);
    EXPECT_EQ(SelectedIndex, 2);
    ExpectMarkersAt(2);
    Key(kUp);
    runner_.RunFor(300);
    EXPECT_EQ(SelectedIndex, 1);
    MoveTo(kInside[2].x + 1, kInside[2].y);
    runner_.RunFor(150);
    EXPECT_EQ(SelectedIndex, 2);
    MoveTo(10, 10);  // over no entry: the selection stays
    runner_.RunFor(150);
    EXPECT_EQ(SelectedIndex, 2);
}

TEST_F(MainMenu, ReturnOnQuitOpensTheQuitDialogAndNoKeepsTheSelection) {
    KeyDown(kUp);
    runner_.RunFor(120);  // the first step comes 111 ms after the menu began
    KeyUp(kUp);
    ASSERT_EQ(SelectedIndex, 3);
    Key(kReturn);
    EXPECT_EQ(QuitDialogOpen, 1);
    const int32_t x = QuitNoButton.X() + 10, y = QuitNoButton.Y() + 10;
    MoveTo(x, y);
    Press(x, y);
    runner_.RunFor(50);
    Release(x, y);
    runner_.RunFor(150);
    EXPECT_EQ(QuitDialogOpen, 0);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
    EXPECT_EQ(SelectedIndex, 3);
}

// A click on "Beenden" moves the markers there, also when the arrows had moved the selection away from the
// resting pointer.
TEST_F(MainMenu, TheMarkersFollowAClickOnQuit) {
    const Point p = kInside[3];
    MoveTo(p.x, p.y);
    runner_.RunFor(150);
    Key(kDown);
    runner_.RunFor(150);
    ASSERT_EQ(SelectedIndex, 0);
    Press(p.x, p.y);
    runner_.RunFor(50);
    Release(p.x, p.y);
    runner_.RunFor(50);
    EXPECT_EQ(QuitDialogOpen, 1);
    EXPECT_EQ(SelectedIndex, 3);
    ExpectMarkersAt(3);
}

// Return acts also while the quit dialog is open; an entry that leaves the menu takes the dialog down, so
// the screen it opens answers its own buttons.
TEST_F(MainMenu, ReturnWithTheQuitDialogOpenLeavesNoDialogBehind) {
    MoveTo(kInside[2].x, kInside[2].y);
    runner_.RunFor(150);
    Key(kEscape);
    ASSERT_EQ(QuitDialogOpen, 1);
    Key(kReturn);
    ASSERT_EQ(CurrentState, uint32_t(STATE_PICTURE));
    EXPECT_EQ(QuitDialogOpen, 0);
    const int32_t bx = PictureBackButton.X() + 10, by = PictureBackButton.Y() + 10;
    MoveTo(bx, by);
    Press(bx, by);
    runner_.RunFor(50);
    Release(bx, by);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
}

TEST_F(MainMenu, APressOnThePictureEntryOpensThePictureScreenAndItsButtonLeadsBack) {
    const Point p = kInside[2];
    MoveTo(p.x, p.y);
    Press(p.x, p.y);
    runner_.RunFor(20);
    EXPECT_EQ(CurrentState, uint32_t(STATE_PICTURE));  // at the press
    EXPECT_TRUE(SoundSlots[SOUND_MENU_LAUNCH].sample.PlayingFlag());
    Release(p.x, p.y);
    runner_.RunFor(100);

    const int32_t bx = PictureBackButton.X() + 10, by = PictureBackButton.Y() + 10;
    MoveTo(bx, by);
    Press(bx, by);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_PICTURE));  // not before the release
    Release(bx, by);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
    EXPECT_EQ(SelectedIndex, 0);
    ExpectMarkersAt(0);
}

TEST_F(MainMenu, AQuickTapWhosePressAndReleaseArriveTogetherStillClicks) {
    MoveTo(kInside[2].x, kInside[2].y);
    runner_.RunFor(150);
    Key(kReturn);
    ASSERT_EQ(CurrentState, uint32_t(STATE_PICTURE));
    const int32_t bx = PictureBackButton.X() + 10, by = PictureBackButton.Y() + 10;
    MoveTo(bx, by);
    runner_.RunFor(50);
    // A touchpad tap, or a click during a busy frame: both events are queued before the screen runs.
    Push(platform::input::EventType::MouseButtonDown, bx, by);
    Push(platform::input::EventType::MouseButtonUp, bx, by);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
}

TEST_F(MainMenu, EscapeOnThePictureScreenLeadsToTheMainMenu) {
    MoveTo(kInside[2].x, kInside[2].y);
    runner_.RunFor(150);
    Key(kReturn);
    ASSERT_EQ(CurrentState, uint32_t(STATE_PICTURE));
    Key(kEscape);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
    EXPECT_EQ(QuitDialogOpen, 0);
    // On the main menu Escape opens the quit dialog.
    Key(kEscape);
    EXPECT_EQ(QuitDialogOpen, 1);
}

}  // namespace
