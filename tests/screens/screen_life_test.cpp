#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InGameFixture.h"
#include "shell/GameAudio.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/SidePanelParts.h"
#include "worldview/PanelPosition.h"

namespace {

// A started game of house 0 (human) and house 1 (computer) in the town, the panel on the left.
class ScreenLifeTest : public InGameTest {
protected:
    // The options screen's OK and cancel, and its panel-side switch (on at its track's left end).
    static constexpr int32_t kOkX = 878, kCancelX = 748, kOptionsButtonY = 644;
    static constexpr int32_t kSwitchOnX = 483, kSwitchOffX = 513, kPanelSwitchY = 588;
    static constexpr int32_t kKnobDx = 12, kKnobDy = 15;
    static constexpr int32_t kStatisticsOkX = 583 + 12, kStatisticsOkY = 640 + 12;  // from ContentX

    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_TOWN));
        runner_.RunFor(100);
    }
    bool Reached(uint32_t state) {
        return runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, 5000);
    }
    // A hotkey, then the screen it leads to set up and drawn.
    bool Press(uint8_t key, uint32_t state) {
        Key(key);
        const bool reached = Reached(state);
        runner_.RunFor(100);
        return reached;
    }
    void TurnPanelSwitchOff() {
        const int32_t y = kPanelSwitchY + kKnobDy;
        Drag(kSwitchOnX + kKnobDx, y, kSwitchOffX + kKnobDx + 10, y);
        runner_.RunFor(100);
    }
};

// OK and cancel released at every moment of the screen's pace: updates every 16 ms and draws every 33 ms
// come together once in 528 ms, and a release taken in such a pass must not be followed by a frame drawn
// from the pictures it released, nor may a slider keep a knob whose surface is gone (the sanitizer build
// stops at a read of a released surface).
TEST_F(ScreenLifeTest, TheOptionsScreenDrawsNothingFromThePicturesItReleasedOnLeaving) {
    for (uint32_t moment = 0; moment <= 528; moment += 8) {
        ASSERT_TRUE(Press(kF1, STATE_OPTIONS));
        runner_.RunFor(moment);
        Click(moment % 16 == 0 ? kOkX : kCancelX, kOptionsButtonY);
        ASSERT_TRUE(Reached(STATE_TOWN)) << moment;
    }
}

// The statistics keep the side panel the screen before them set up; moved to the other side by the
// options, it comes back whole: ring, end of turn and the panel's buttons on the new side.
TEST_F(ScreenLifeTest, ThePanelMovedByTheOptionsComesBackWholeOnTheStatistics) {
    ASSERT_TRUE(Press(Digit(9), STATE_STATISTICS));
    ASSERT_TRUE(Press(kF1, STATE_OPTIONS));
    TurnPanelSwitchOff();
    Click(kOkX, kOptionsButtonY);
    ASSERT_TRUE(Reached(STATE_STATISTICS));
    ASSERT_EQ(SettingsBlock.PanelOnLeft, 0);
    ASSERT_EQ(PanelX, 743);
    EXPECT_EQ(EndTurnButton.X(), PanelXAt(92));
    EXPECT_EQ(PanelStatisticsButton.X(), PanelXAt(176));
    EXPECT_EQ(PanelChronicleButton.X(), PanelXAt(9));
    for (int32_t place = 0; place < RING_PLACES; ++place) {
        EXPECT_EQ(RingButtons[place].X(), PanelXAt(RING_PLACE_POSITIONS[place].x)) << place;
        EXPECT_EQ(RingPlaceImage(place), TOWN_RING_IMAGES[place]) << "the town's ring, kept";
    }
    runner_.RunFor(100);
    TakeSoundTrace();
    Click(EndTurnButton.X() + 30, EndTurnButton.Y() + 30);  // the end of turn answers where it is drawn
    EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_BUTTON_PRESS));
}

// The church, council and tavern greet a player coming from elsewhere, not one coming from the statistics
// or the chronicle, however the player got there (OK, a digit key, or a system screen opened from them).
TEST_F(ScreenLifeTest, TheInstitutionHubsAreQuietAfterTheStatisticsAndTheChronicle) {
    struct Hub {
        uint8_t key;
        uint32_t state, sound;
    };
    const Hub hubs[] = {{Digit(7), STATE_CHURCH, SOUND_CHURCH},
                        {Digit(3), STATE_COUNCIL, SOUND_COUNCIL},
                        {Digit(5), STATE_TAVERN, SOUND_TAVERN_LOOP}};
    for (const Hub& hub : hubs) {
        ASSERT_TRUE(Enter(STATE_TOWN));
        TakeSoundTrace();
        ASSERT_TRUE(Press(hub.key, hub.state));
        EXPECT_TRUE(Holds(TakeSoundTrace(), hub.sound)) << hub.state << ": from the town";

        for (uint8_t info : {Digit(9), Digit(8)}) {
            ASSERT_TRUE(Press(info, info == Digit(9) ? STATE_STATISTICS : STATE_CHRONICLE));
            TakeSoundTrace();
            ASSERT_TRUE(Press(hub.key, hub.state));
            EXPECT_FALSE(Holds(TakeSoundTrace(), hub.sound)) << hub.state << ": by its key";
        }

        ASSERT_TRUE(Press(Digit(9), STATE_STATISTICS));
        TakeSoundTrace();
        Click(ContentXAt(kStatisticsOkX), kStatisticsOkY);
        ASSERT_TRUE(Reached(hub.state));
        EXPECT_FALSE(Holds(TakeSoundTrace(), hub.sound)) << hub.state << ": by the statistics' OK";

        ASSERT_TRUE(Press(Digit(9), STATE_STATISTICS));
        ASSERT_TRUE(Press(kF1, STATE_OPTIONS));
        Click(kCancelX, kOptionsButtonY);
        ASSERT_TRUE(Reached(STATE_STATISTICS));
        TakeSoundTrace();
        ASSERT_TRUE(Press(hub.key, hub.state));
        EXPECT_FALSE(Holds(TakeSoundTrace(), hub.sound)) << hub.state << ": after the options";
        if (hub.state == STATE_TAVERN) {
            EXPECT_FALSE(SoundPlaying(SOUND_TAVERN_LOOP)) << "stopped by the statistics";
        }
    }
}

}  // namespace
