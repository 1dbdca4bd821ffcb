/*
 * Checks how the options screen takes, shows and stores its settings. One test hands choices
 * straight to the storing function; the others open the screen from the town, drag knobs and leave
 * by a button, then look at the settings in memory, the settings file and the place of the side
 * panel. The last test writes a settings file first and starts the game on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InGameFixture.h"
#include "engine/QavVolume.h"
#include "screens/system/OptionsScreen.h"
#include "shell/GameMusic.h"
#include "shell/ImageGroups.h"
#include "shell/SaveSlots.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "worldview/PanelPosition.h"

namespace {

TEST(OptionsChoiceTest, OkStoresTheSlidersAndSwitches) {
    struct Case {
        OptionsChoice choice;
        uint32_t music, sound;
        uint8_t musicOn, soundOn;
        uint32_t scrollSpeed, scrollStep;
        bool moved;
    };
    // A music or sound volume of 0 switches that kind off, and a volume of 1 already leaves it on.
    // Only the third case puts the panel on the other side than the defaults, so only there does
    // the call report a move.
    const Case cases[] = {
        {{8, 8, 1, 1, 1}, 8, 8, 1, 1, 12, 4, false},
        {{0, 16, 0, 1, 1}, 0, 16, 0, 1, 4, 10, false},
        {{16, 0, 1, 0, 0}, 16, 0, 1, 0, 12, 4, true},
        {{1, 1, 0, 1, 1}, 1, 1, 1, 1, 4, 10, false},
    };
    for (const Case& c : cases) {
        // The move is judged against the side set before, so each case has to begin from the
        // defaults.
        SetDefaultSettings();
        EXPECT_EQ(StoreOptions(c.choice), c.moved);
        EXPECT_EQ(SettingsBlock.MusicVolume, c.music);
        EXPECT_EQ(SettingsBlock.SoundVolume, c.sound);
        EXPECT_EQ(SettingsBlock.MusicOn, c.musicOn);
        EXPECT_EQ(SettingsBlock.SoundOn, c.soundOn);
        EXPECT_EQ(SettingsBlock.FastScroll, c.choice.fastScroll);
        EXPECT_EQ(SettingsBlock.TooltipsOn, c.choice.tooltips);
        EXPECT_EQ(SettingsBlock.PanelOnLeft, c.choice.panelOnLeft);
        EXPECT_EQ(MapScrollMaxSpeed, c.scrollSpeed);
        EXPECT_EQ(MapScrollStepFrames, c.scrollStep);
    }
    SetDefaultSettings();
}

// The options opened from the town, the panel on the left.
class OptionsTest : public InGameTest {
protected:
    // Knob centres: the knob is 24 x 30 and its left edge runs along the track.
    static constexpr int32_t kKnobDx = 12, kKnobDy = 15;
    static constexpr int32_t kTrackLeft = 419, kTrackRight = 576;
    static constexpr int32_t kMusicY = 188, kGammaY = 392, kPanelY = 588;
    static constexpr int32_t kOkX = 878, kCancelX = 748, kButtonY = 644;

    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_TOWN));
        ASSERT_TRUE(OpenOptions());
    }
    bool OpenOptions() {
        Click(510, 749);
        return Reached(STATE_OPTIONS);
    }
    // The state changes before the new screen is set up; waiting for ScreenNeedsInit to clear as
    // well keeps clicks from coming too early.
    bool Reached(uint32_t state) {
        return runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, 5000);
    }
    // The knob at a value of a range: whole percent steps of the track.
    static int32_t KnobX(int32_t value, int32_t min, int32_t max) {
        // Both divisions drop the remainder, so the order counts: gamma 16 in 4 to 32 gives 1200 /
        // 28 = 42 percent, then 42 * 157 / 100 = 65 pixels, and the knob's left edge is at 484.
        return kTrackLeft + (value - min) * 100 / (max - min) * (kTrackRight - kTrackLeft) / 100;
    }
    // Takes left edges of the knob, as KnobX returns them, and adds the offset to its centre for
    // the mouse.
    void DragKnob(int32_t fromX, int32_t y, int32_t toX) {
        Drag(fromX + kKnobDx, y + kKnobDy, toX + kKnobDx, y + kKnobDy);
        runner_.RunFor(100);
    }
};

TEST_F(OptionsTest, MusicAtZeroPlaysQuietWhileOpenAndOkSwitchesTheMusicOff) {
    // Pulled 20 pixels beyond the track's left end, where the value stops at 0.
    DragKnob(KnobX(8, 0, 16), kMusicY, kTrackLeft - 20);
    EXPECT_EQ(SettingsBlock.MusicVolume, 8u);  // not stored before OK
    // Without music there is no track volume to compare; the rest of the test holds either way.
    if (MusicAvailable) {
        EXPECT_EQ(MusicTracks[0].Volume(), qav_volume::ToHundredthsDb(0.02f));
    }
    Click(kOkX, kButtonY);
    ASSERT_TRUE(Reached(STATE_TOWN));
    EXPECT_EQ(SettingsBlock.MusicVolume, 0u);
    EXPECT_EQ(SettingsBlock.MusicOn, 0);
    EXPECT_EQ(OpenedFromOptions, 0);
    const std::vector<uint8_t> file = ReadData(SETTINGS_FILE_NAME);
    // Has to stop the test on a wrong size, because the lines below index into the file. Counted
    // from byte 64, the volume is at 12 and the switch at 4.
    ASSERT_EQ(file.size(), SETTINGS_FILE_SIZE);
    EXPECT_EQ(U32(file, 64 + 12), 0u);
    EXPECT_EQ(file[64 + 4], 0);
}

TEST_F(OptionsTest, CancelKeepsTheDraggedGammaWhichTheEngineStopWrites) {
    DragKnob(KnobX(16, 4, 32), kGammaY, kTrackRight + 20);
    // Gamma takes effect during the drag, unlike the music volume. Dragged past the right end it
    // stops at 32, and 16 stands for a factor of 1, so the display reports 32 / 16 = 2.
    EXPECT_EQ(SettingsBlock.Gamma, 32u);
    float r = 0, g = 0, b = 0;
    ASSERT_EQ(Display.GetGamma(r, g, b), QAV_OK);
    EXPECT_FLOAT_EQ(r, 2.0f);
    Click(kCancelX, kButtonY);
    ASSERT_TRUE(Reached(STATE_TOWN));
    EXPECT_EQ(SettingsBlock.Gamma, 32u);
    // The file is read only after this, since stopping the engine is what writes the kept gamma.
    Finish();
    const std::vector<uint8_t> file = ReadData(SETTINGS_FILE_NAME);
    ASSERT_EQ(file.size(), SETTINGS_FILE_SIZE);
    EXPECT_EQ(U32(file, 64 + 16), 32u);
}

TEST_F(OptionsTest, ThePanelSwitchMovesThePanelOnlyWhenOkFindsItChanged) {
    const int32_t on = 483, off = 513;
    DragKnob(on, kPanelY, off + 10);
    DragKnob(off, kPanelY, on - 10);  // and back: nothing changes
    Click(kOkX, kButtonY);
    ASSERT_TRUE(Reached(STATE_TOWN));
    EXPECT_EQ(SettingsBlock.PanelOnLeft, 1);
    EXPECT_EQ(PanelX, 39);

    ASSERT_TRUE(OpenOptions());
    DragKnob(on, kPanelY, off + 10);
    Click(kOkX, kButtonY);
    ASSERT_TRUE(Reached(STATE_TOWN));
    EXPECT_EQ(SettingsBlock.PanelOnLeft, 0);
    // With the panel on the right, the content moves to 39, the place the panel had on the left.
    EXPECT_EQ(PanelX, 743);
    EXPECT_EQ(ContentX, 39);
}

TEST_F(OptionsTest, QuitGoesThroughTheLoadingScreenToTheTitleWithTheHousesReset) {
    Houses[0].SetMoney(77);
    Click(218, 536);
    // Checked before the loading screen has finished: the houses are already reset at the click.
    EXPECT_EQ(LoadFromState, uint32_t(STATE_OPTIONS));
    EXPECT_EQ(AfterLoadState, uint32_t(STATE_MAIN_MENU));
    EXPECT_EQ(Houses[0].money, 3000);
    EXPECT_TRUE(Reached(STATE_MAIN_MENU));
}

TEST_F(OptionsTest, LoadAndSaveGoBackToTheScreenBeforeTheOptions) {
    Click(151, 642);
    ASSERT_TRUE(Reached(STATE_LOAD));
    // The dialog is centred here, its left edge at 166; the cancel button begins 380 further on
    // and the click goes 50 into it.
    Click(166 + 380 + 50, 415);  // cancel
    ASSERT_TRUE(Reached(STATE_TOWN));
    ASSERT_TRUE(OpenOptions());
    Click(281, 642);
    ASSERT_TRUE(Reached(STATE_SAVE));
    EXPECT_EQ(ReturnState, uint32_t(STATE_TOWN));
}

// Settings written by one start are in force at the next: panel side, gamma and scroll speed.
class OptionsSecondStartTest : public GameDataTest {};

TEST_F(OptionsSecondStartTest, TheSavedSettingsAreInForce) {
    SetDefaultSettings();
    SettingsBlock.PanelOnLeft = 0;
    SettingsBlock.Gamma = 24;
    SettingsBlock.FastScroll = 0;
    SaveSettings();
    // Puts the defaults back in memory after saving, so the values found below can only have come
    // from the file.
    SetDefaultSettings();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
    EXPECT_EQ(SettingsBlock.PanelOnLeft, 0);
    float r = 0, g = 0, b = 0;
    ASSERT_EQ(Display.GetGamma(r, g, b), QAV_OK);
    // 24 / 16 = 1.5.
    EXPECT_FLOAT_EQ(g, 1.5f);
    EXPECT_EQ(MapScrollMaxSpeed, 4u);
    EXPECT_EQ(MapScrollStepFrames, 10u);
    ApplyPanelLayout();
    EXPECT_EQ(PanelX, 743);
}

}  // namespace
