#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ScreenTestSupport.h"
#include "shell/GameAudio.h"
#include "shell/GameMusic.h"
#include "shell/Tooltips.h"

namespace {

// The process ends with the game still running (no quit, no shutdown), a sound and the title music
// playing and a tooltip's timer running: the program's objects are destroyed in whatever order the exit takes. Under the address
// sanitizer a use of an object already destroyed fails the exit status.
using ExitDeathTest = TitleMenuTest;

TEST_F(ExitDeathTest, LeavingWithTheGameRunningEndsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(MusicTracks[TITLE_TRACK].IsPlaying());
    ASSERT_TRUE(PlaySound(SOUND_BUTTON_PRESS, 0));
    ShowTooltip(126, 100, 100);
    // The exiting child has its own working folder, which no tear-down removes.
    const auto leave = [this] {
        std::filesystem::remove_all(dir_);
        std::exit(0);
    };
    EXPECT_EXIT(leave(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
