#include <gtest/gtest.h>

#include <cstdlib>

#include "ScreenTestSupport.h"
#include "shell/GameMusic.h"

namespace {

// The process ends with the game still running (no quit, no shutdown): the program's objects are destroyed
// in whatever order the exit takes, while music streams and the audio output is open. Under the sanitizers
// a use of a destroyed object fails the exit status.
using ExitDeathTest = TitleMenuTest;

TEST_F(ExitDeathTest, LeavingWithTheGameRunningEndsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(MusicTracks[TITLE_TRACK].IsPlaying());
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

}  // namespace
