// The screens at rest: a frame in which nothing changed draws and shows nothing, and a frame in which only the
// pointer moved shows only where the cursor was and is.
#include <gtest/gtest.h>


#include "InGameFixture.h"
#include "engine/QavCursor.h"
#include "engine/QavFrameRecord.h"
#include "platform/Video.h"
#include "screens/summary/WeekSummaryRules.h"
#include "screens/summary/WeekSummaryScreen.h"
#include "shell/MainMenuScreen.h"
#include "shell/TurnFlow.h"
#include "worldview/GamePictures.h"

namespace {

using platform::video::LastShownRects;

// A point over no button, menu entry or place, where no hover or tooltip shows.
constexpr int32_t kRestX = 40, kRestY = 300;

class ScreenRestTest : public InGameTest {
protected:
    // Runs until the game has drawn one more frame.
    bool NextFrame() {
        const uint64_t before = platform::video::PresentCount();
        return runner_.RunUntil([&] { return platform::video::PresentCount() > before; }, 1000);
    }
    static int DrawnLastFrame() { return Display.BackBufferImage().surface->Record()->DrawnLastFrame(); }

    // Over some frames each rectangle shown is at most one cell of an animation's strip.
    void ExpectOnlyCellsShown(int32_t cellWidth, int32_t cellHeight) {
        for (int frame = 0; frame < 10; ++frame) {
            ASSERT_TRUE(NextFrame());
            for (const platform::video::Rect& r : LastShownRects())
                EXPECT_TRUE(r.width <= cellWidth && r.height <= cellHeight)
                    << r.x << "," << r.y << " " << r.width << " x " << r.height;
        }
    }
    void ExpectOnlyCellsShown(const QAV_ANIM& animation) {
        ExpectOnlyCellsShown(animation.Image()->frameWidth, animation.Image()->height);
    }

    // At rest the screen's frames draw nothing; a pointer move shows only the cursor's old and new places.
    void ExpectRestAndPointerMove() {
        MoveTo(kRestX, kRestY);
        runner_.RunFor(600);
        ASSERT_TRUE(NextFrame());
        ASSERT_TRUE(NextFrame());
        EXPECT_TRUE(LastShownRects().empty()) << "a frame in which nothing changed shows nothing";
        EXPECT_EQ(DrawnLastFrame(), 0) << "and draws nothing";

        Push(platform::input::EventType::MouseMotion, kRestX + 3, kRestY + 2);
        ASSERT_TRUE(NextFrame());
        const QavRect cursor{kRestX, kRestY, kRestX + 3 + CursorState.saved.right - CursorState.saved.left,
                             kRestY + 2 + CursorState.saved.bottom - CursorState.saved.top};
        ASSERT_FALSE(LastShownRects().empty());
        for (const platform::video::Rect& r : LastShownRects()) {
            EXPECT_GE(r.x, cursor.left);
            EXPECT_GE(r.y, cursor.top);
            EXPECT_LE(r.x + r.width, cursor.right);
            EXPECT_LE(r.y + r.height, cursor.bottom);
        }
    }
};

TEST_F(ScreenRestTest, TheTitleMenuAndTheNewGameScreen) {
    {
        SCOPED_TRACE("title menu");
        // The entry's markers turn: a frame shows only the markers' cells.
        ExpectOnlyCellsShown(MenuMarkerLeft);
        MenuMarkerLeft.Stop();
        MenuMarkerRight.Stop();
        ExpectRestAndPointerMove();
    }
    SCOPED_TRACE("new game");
    ASSERT_TRUE(Enter(STATE_NEW_GAME));
    ExpectRestAndPointerMove();
}

TEST_F(ScreenRestTest, TheInGameScreens) {
    ASSERT_TRUE(StartGame(STATE_TOWN));
    for (uint32_t state : {STATE_TOWN, STATE_MARKET, STATE_MARKET_TRADE, STATE_ENTERPRISE_0}) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(Enter(state));
        ExpectRestAndPointerMove();
    }
}

TEST_F(ScreenRestTest, TheWorldMap) {
    ASSERT_TRUE(StartGame(STATE_TOWN));
    ASSERT_TRUE(Enter(STATE_WORLD_MAP));
    MoveTo(kRestX, kRestY);
    runner_.RunFor(300);
    // The selected fleet's flag waves in its 24 x 24 cell; the map quarters are not drawn again.
    ExpectOnlyCellsShown(24, 24);
    EXPECT_LE(DrawnLastFrame(), 2) << "the flag and the map under it";
}

TEST_F(ScreenRestTest, TheWeekSummaryWaitingForOk) {
    ASSERT_TRUE(StartGame(STATE_TOWN));
    CurrentState = EndTurn();
    ASSERT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    ASSERT_TRUE(runner_.RunUntil([] { return ScreenNeedsInit == 0 && SummaryOkTextShown == 1; }, 60000));
    runner_.RunFor(100);  // OK's caption shows
    // The fleets' flags wave: a frame shows only flags' cells.
    ExpectOnlyCellsShown(HouseFlagAnims[0]);
    for (QAV_ANIM& flag : HouseFlagAnims) flag.Stop();
    ExpectRestAndPointerMove();
}

}  // namespace
