/*
 * Runs the picture loader on its own thread and checks what the main thread sees of it. The thread
 * fills ImageTable and raises LoadProgress, while the new state takes effect once
 * ApplyLoaderHandOver runs on the main thread. A test therefore sets the shared globals (lists,
 * free mode, progress) before it starts a run, and waits for the hand-over before it judges states
 * or surfaces.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ScreenTestSupport.h"
#include "platform/Clock.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/LoadingScreen.h"
#include "shell/PictureScreen.h"

namespace {

class Loader : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        // Both groups start unloaded, so a surface found later was loaded during the test itself.
        OptionsImageList.FreeImages(Display, QAV_FREE_ALL);
        SaveLoadImageList.FreeImages(Display, QAV_FREE_ALL);
    }
    // Polls in real time until the condition holds; the limit only ends a test whose thread has hung.
    template <class Condition>
    static bool WaitFor(Condition done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The condition is also the action: the poll that returns true has applied the hand-over, and
    // a further call returns false.
    static bool WaitForHandOver() { return WaitFor(ApplyLoaderHandOver); }
};

TEST_F(Loader, TheMainThreadAppliesTheHandOverOfAFinishedRun) {
    SwitchFromList = nullptr;
    LoadList = &OptionsImageList;
    LoadList2 = nullptr;
    LoadProgress = 0;
    ScreenNeedsInit = 0;
    ASSERT_TRUE(StartLoaderThread(STATE_PICTURE, 1));
    EXPECT_FALSE(StartLoaderThread(STATE_PICTURE, 1));  // one run at a time
    EXPECT_EQ(LoaderDone, 0);
    ASSERT_TRUE(WaitFor([] { return LoadProgress.load() == OptionsImageList.Count(); }));
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));  // the thread, done loading, leaves the state alone
    ASSERT_TRUE(WaitForHandOver());
    EXPECT_EQ(CurrentState, uint32_t(STATE_PICTURE));
    EXPECT_EQ(ScreenNeedsInit, 1);
    EXPECT_EQ(LoaderDone, 1);
    EXPECT_EQ(LoadProgress.load(), OptionsImageList.Count());
    EXPECT_TRUE(LoaderLoadedAll());
    EXPECT_NE(ImageTable[222].surface, nullptr);
    EXPECT_FALSE(ApplyLoaderHandOver());
}

TEST_F(Loader, TheLoadingScreenCountsBothGroupsAndHandsOverToItsTarget) {
    SwitchFromList = nullptr;
    LoadList = &OptionsImageList;
    LoadList2 = &SaveLoadImageList;
    AfterLoadState = STATE_PICTURE;
    CurrentState = STATE_LOADING;
    ScreenNeedsInit = 1;
    // Released first, so that finding it initialised at the end proves the picture screen's Init
    // ran after the hand-over.
    PictureBackButton.Release();
    ASSERT_TRUE(runner_.RunUntilState(STATE_PICTURE, 5000));
    EXPECT_EQ(LoadTotal, 14u);
    EXPECT_EQ(LoadProgress.load(), 14u);
    runner_.RunFor(20);
    EXPECT_TRUE(PictureBackButton.IsInitialised());  // the target's Init ran
    EXPECT_NE(ImageTable[208].surface, nullptr);
}

TEST_F(Loader, SwitchingKeepsTheSharedPicturesByMode) {
    OptionsImageList.LoadAll(Display, nullptr);
    // Comparing the pointer shows that the picture was kept, not freed and loaded again.
    QavSurface* shared = ImageTable[140].surface;
    SwitchFromList = &OptionsImageList;
    LoadList = &SaveLoadImageList;
    LoadList2 = nullptr;
    ListFreeMode = QAV_FREE_UNSHARED;
    LoadProgress = 0;
    ASSERT_TRUE(StartLoaderThread(STATE_MAIN_MENU, 0));
    ASSERT_TRUE(WaitForHandOver());
    EXPECT_EQ(ImageTable[140].surface, shared);
    EXPECT_EQ(ImageTable[222].surface, nullptr);
    EXPECT_EQ(ImageTable[223].surface, nullptr);
    EXPECT_EQ(LoadProgress.load(), 5u);

    // The first run freed 222 and 223, so the group is loaded again to give the second mode
    // something to keep.
    OptionsImageList.LoadAll(Display, nullptr);
    ListFreeMode = QAV_FREE_NONE;
    ASSERT_TRUE(StartLoaderThread(STATE_MAIN_MENU, 0));
    ASSERT_TRUE(WaitForHandOver());
    EXPECT_NE(ImageTable[222].surface, nullptr);
}

TEST_F(Loader, TheBarGrowsWithTheProgress) {
    cQavImage& bar = ImageTable[LOADING_BAR_PICTURE];
    // At width 1 half the bar would be 0 pixels, and an empty bar would pass.
    ASSERT_GT(bar.width, 1);
    LoadTotal = 100;
    LoadProgress = 50;
    DrawTimer.SetRate(DrawRate);
    platform::clock::AdvanceFake(40);
    LoadingScreen_Draw();
    EXPECT_EQ(bar.destRect.left, LOADING_BAR_X);
    EXPECT_EQ(bar.destRect.top, LOADING_BAR_Y);
    // 50 of 100 shows half the bar, rounded down: a width of 301 would give 150. The source is cut
    // to the same width, so the picture is uncovered from the left, not stretched.
    EXPECT_EQ(bar.destRect.right - bar.destRect.left, bar.width / 2);
    EXPECT_EQ(bar.sourceRect.right - bar.sourceRect.left, bar.width / 2);
    LoadTotal = 0;
}

}  // namespace
