/*
 * Tests the parts that random play relies on: the trace of clickable places in a frame, the short
 * signature that tells one failure from another, and the shrinker that cuts a failing script down.
 * The signature leaves out what varies between replays, so the shrinker can tell whether a shorter
 * script still fails in the same way. For the shrinker a small shell script takes the place of the
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "InGameFixture.h"
#include "ScriptShrinker.h"
#include "ShellTempDir.h"
#include "screens/common/TradeWidgets.h"

namespace {

// Random input aims at the places the last frame traced: every button of the screen's table and every
// slider knob, whichever button the pointer rests on (the table's loop stops at that one).
using RandomInputPlacesTest = InGameTest;

TEST_F(RandomInputPlacesTest, TheFrameTracesEveryButtonAndKnobWhereverThePointerRests) {
    ASSERT_TRUE(StartGame(STATE_MARKET_TRADE));
    // These areas serve twice: each is a place to rest the pointer, and all of them are expected
    // in the trace for every such place.
    std::vector<QavRect> buttons = {OkButton.HitArea(), ActionButton.HitArea(), BuySellButton.HitArea()};
    for (const QAV_BUTTON& category : CategoryButtons) buttons.push_back(category.HitArea());
    for (const QavRect& under : buttons) {
        Hover((under.left + under.right) / 2, (under.top + under.bottom) / 2, 100);
        const FrameTraceRecord& frame = LastFrameTrace();
        for (const QavRect& area : buttons)
            EXPECT_TRUE(Holds(frame.buttons, area)) << "button at " << area.left << "," << area.top
                                                    << " missing with the pointer at " << under.left;
        // Knobs are matched by left edge and width alone; their height and vertical place are not
        // compared.
        for (const QAV_SLIDER& slider : GoodsSliders)
            EXPECT_TRUE(std::any_of(frame.knobs.begin(), frame.knobs.end(), [&](const QavRect& knob) {
                return knob.left == slider.KnobX() && knob.Width() == slider.Knob().width;
            }));
    }
}

// The text decides before the wait status: the first case ends with signal 6, yet its signature
// comes from the sanitizer's report, naming the first frame that is not an interceptor, without
// its arguments. Script path, line number and the details in brackets are dropped, so house 0 with
// -5 and house 2 with -1 give the same signature.
TEST(FailureSignatureTest, NamesTheFailureApartFromWhereTheScriptHasIt) {
    const struct {
        // The raw status as waitpid gives it: a signal's number in the low bits, an exit code
        // shifted up by 8. So 14 is a signal and 3 << 8 is exit code 3.
        int waitStatus;
        const char* errors;
        const char* signature;
    } cases[] = {
        {0, "", ""},
        {6,
         "==7==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020 at pc 0x55\n"
         "    #0 0x55 in __interceptor_memcpy (/bin/karvel-random+0x1)\n"
         "    #1 0x55 in QavSurface::IsLost() const /src/engine/QavSurface.cpp:40\n"
         "    #2 0x55 in cQavImage::Blit(cQavImage&, int, int) /src/engine/QavImage.cpp:9\n",
         "AddressSanitizer heap-use-after-free in QavSurface::IsLost"},
        {1 << 8, "/src/world/Calendar.cpp:77:12: runtime error: signed integer overflow: 2147483647 + 1\n",
         "undefined behaviour at Calendar.cpp:77:12"},
        {1 << 8,
         "karvel-random: /tmp/a.playtest: line 412: the world breaks an invariant: money in range (house 0: -5)\n",
         "failed: the world breaks an invariant: money in range"},
        {1 << 8, "karvel-random: /tmp/b.try3: line 9: the world breaks an invariant: money in range (house 2: -1)\n",
         "failed: the world breaks an invariant: money in range"},
        {1 << 8, "karvel-random: /tmp/b.try3: the game ended with status 1\n",
         "failed: the game ended with status 1"},
        {14, "", "signal 14"},
        {3 << 8, "", "status 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureSignature(c.waitStatus, c.errors), c.signature) << c.errors;
}

using ScriptShrinkerTest = ShellTempDirTest;

// A stand-in for the replaying program: fails as a broken invariant while the script holds both key
// lines, and otherwise, while it holds the wait, with a failure of another kind.
constexpr const char* kReplay = R"sh(#!/bin/sh
if grep -qx 'key F1' "$3" && grep -qx 'click 890 655' "$3"; then
    echo "karvel-random: $3: line 7: the world breaks an invariant: money in range (house 0: -1)" >&2
    exit 1
fi
if grep -qx 'wait 230' "$3"; then
    echo "karvel-random: $3: line 3: the game ended with status 1" >&2
    exit 1
fi
exit 0
)sh";

// Without either key line the script still fails through its wait, but with another signature. A
// shrinker that looked only for some failure could end with the wait alone.
TEST_F(ScriptShrinkerTest, KeepsOnlyTheLinesTheFailureNeedsAndNoDropThatChangesIt) {
    // The temporary stream closes the file at the end of the statement, so it is complete before
    // anything runs it; the permission added next lets it be started as a program.
    std::ofstream("replay.sh") << kReplay;
    std::filesystem::permissions("replay.sh", std::filesystem::perms::owner_all);
    // The script has 44 lines: this comment, 40 harmless clicks and three that matter, set far
    // apart so that no single block of lines holds both key lines.
    std::string script = "# a course\n";
    for (int i = 0; i < 40; ++i) {
        script += "click " + std::to_string(i) + " 10\n";
        if (i == 11) script += "key F1\n";
        if (i == 25) script += "wait 230\n";
        if (i == 38) script += "click 890 655\n";
    }
    std::ofstream("failing.playtest") << script;
    // Several replays at once must give the same result as one after another.
    for (int32_t jobs : {1, 4}) {
        ShrinkOptions options;
        // The files are written by relative name but the program is found through dir_, so the
        // working directory has to be dir_.
        options.program = dir_ / "replay.sh";
        options.data = dir_;
        options.jobs = jobs;
        std::string message;
        ASSERT_TRUE(ShrinkScript(options, "failing.playtest", "shrunk.playtest", message));
        std::ifstream in("shrunk.playtest");
        std::stringstream shrunk;
        shrunk << in.rdbuf();
        EXPECT_EQ(shrunk.str(), "key F1\nclick 890 655\n") << message;
    }
    std::ofstream("passing.playtest") << "click 1 1\n";
    ShrinkOptions options;
    options.program = dir_ / "replay.sh";
    std::string message;
    EXPECT_FALSE(ShrinkScript(options, "passing.playtest", "none.playtest", message));
}

}  // namespace
