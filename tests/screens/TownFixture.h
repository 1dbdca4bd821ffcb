#pragma once
#include <algorithm>
#include <type_traits>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/QavButton.h"
#include "shell/FrameTrace.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/News.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "shell/Tooltips.h"
#include "shell/Transitions.h"
#include "world/houses/HouseMessages.h"
#include "world/records/PlayerRecord.h"
#include "worldview/WorldSetup.h"

// The game started on the built data, past its title menu with the in-game pictures loaded and the boot's
// houses: house 0, human, at home with its one fleet, has the turn and no messages. Input goes click by
// click through the main loop.
class TownGameTest : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        ASSERT_TRUE(GameImageList.LoadAll(Display, nullptr));
        ClearMessageQueues();
        CurrentPlayer = 0;
        // What an earlier game of this test program left behind: the start-up does not reset it.
        NewsFlags = {};
        TooltipVisible = 0;
        FleetPicked = 0;
        TakeSoundTrace();
    }

    // A screen that only stays: stands in for the screens a transition leads to.
    static uint32_t StayingScreen() {
        ScreenNeedsInit = 0;
        return CurrentState;
    }

    void Enter(uint32_t state) {
        ASSERT_TRUE(GoToState(state));
        runner_.RunFor(100);
    }

    // Presses and releases at one place, holding for a few updates.
    void ClickAt(int32_t x, int32_t y) {
        MoveTo(x, y);
        Press(x, y);
        runner_.RunFor(50);
        Release(x, y);
        runner_.RunFor(50);
    }

};
