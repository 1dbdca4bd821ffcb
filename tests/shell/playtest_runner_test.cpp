/*
 * Feeds short playtest scripts to the runner and compares the exact failure text, or an empty
 * string when the script holds. One group of tests works on the real title menu and the world
 * behind it. The other puts InputProbe into the state table as a small screen whose tooltip, text
 * and button counts depend just on the mouse, so each script command has a predictable effect. The
 * game goes on between scripts in a test: what one script changes, the next one finds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenTestSupport.h"
#include "engine/QavMouse.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/StateTable.h"
#include "shell/Tooltips.h"
#include "world/houses/HouseMessages.h"
#include "world/records/CityRecord.h"
#include "worldview/GameFonts.h"

namespace {

// Runs a script against the game as it stands; the failure message, empty when every command held.
std::string RunScript(PlaytestRunner& runner, const char* script) {
    std::vector<PlaytestCommand> commands;
    std::string error;
    // A script that does not parse is not run at all; the prefix tells such an error from a
    // command that failed.
    if (!ParsePlaytestScript(script, commands, error)) return "parse: " + error;
    std::string failure;
    return runner.Run(commands, failure) ? "" : failure;
}

using PlaytestRunnerTest = TitleMenuTest;

TEST_F(PlaytestRunnerTest, ReadsAndSetsWorldValuesAndRefusesIndicesOutOfRange) {
    // House 0 holds a warehouse in city 48 and an enterprise of category 1 at level 1 there (slot 4).
    ASSERT_NE(Cities[48].FoundWarehouse(0), 0u);
    // The values set here come back in the enterprise row of the table below: level 1, condition
    // out of 150, minimum price 7, threshold 40 and 5 stored.
    EnterpriseRecord workshop;
    workshop.kind = workshop.category = workshop.level = 1;
    // Indexed by level, so this is the maximum for level 1. Damage of 30 is taken off in points,
    // not percent: 150 - 30 = 120.
    workshop.maxCondition[1] = 150;
    ASSERT_TRUE(Cities[48].FoundEnterprise(0, workshop));
    ASSERT_TRUE(Cities[48].SetEnterpriseSellLimits(0, 7, 40, 4));
    Cities[48].GetEnterpriseSlot(0, 4)->storedAmount = 5;

    // The rows share one world and run in order. The checks for 3000 money must come before the
    // row that sets 5000, and the check for an empty message queue before the row that adds two.
    // Two kinds of refusal are told apart: an index outside its range is reported with the range,
    // while a value the game itself turns down, such as rank 7, reads "was refused". Fleet damage
    // is in percent: 40 percent of a hull of 130 is 52, which leaves 78.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"expect date.year == 1180\nexpect date.week == 3\nexpect state == 55\nexpect player == 0\n"
         "expect house.control 0 == 0\nexpect house.active 1 == 1\nexpect house.fleets 0 == 1\n"
         "expect fleet.exists 0 0 == 1\nexpect fleet.status 0 0 == 0\n",
         ""},
        {"expect house.money 0 == 1\n", "line 1: house.money 0 is 3000, not == 1"},
        {"expect house.money 0 >= 3000\nexpect house.money 0 <= 3000\nexpect house.money 0 != 1\n", ""},
        {"set house.money 0 5000\nexpect house.money 0 == 5000\nset house.money 0 -4\nexpect house.money 0 "
         "== 0\n",
         ""},
        {"expect house.money 4 == 0\n", "line 1: house.money: house 4 out of range (0 to 3)"},
        {"expect house.money -1 == 0\n", "line 1: house.money: house -1 out of range (0 to 3)"},
        {"expect fleet.city 0 4 == 0\n", "line 1: fleet.city: fleet slot 4 out of range (0 to 3)"},
        {"expect city.stock 98 0 0 >= 0\n", "line 1: city.stock: city 98 out of range (0 to 97)"},
        {"expect fleet.cargo 0 0 6 0 == 0\n", "line 1: fleet.cargo: goods category 6 out of range (0 to 5)"},
        {"expect warehouse.stock 0 5 0 6 == 0\n", "line 1: warehouse.stock: good 6 out of range (0 to 5)"},
        {"expect message.kind 0 0 == 77\n", "line 1: message.kind: message 0 out of range (there is none)"},
        {"set message 0 77 1 0 -1 -1\nset message 0 81 1000 25 -1 -1\nexpect messages 0 == 2\n"
         "expect message.kind 0 1 == 81\nexpect message.kind 0 2 == 0\n",
         "line 5: message.kind: message 2 out of range (0 to 1)"},
        {"set contract 0 2 1000 25\nexpect contract.kind 0 2 == 1\nexpect contract.kind 0 0 == 0\n", ""},
        {"set contract 0 3 1 1\n", "line 1: contract: contract kind 3 out of range (0 to 2)"},
        {"set house.rank 0 7\n", "line 1: set house.rank was refused"},
        {"set house.control 1 2\nexpect house.active 1 == 0\nexpect house.control 1 == 2\n", ""},
        {"set house.city 0 5\nexpect house.city 0 == 5\nset house.city 0 98\n",
         "line 3: house.city: city 98 out of range (0 to 97)"},
        {"set tooltips 2\n", "line 1: tooltips: switch (0 or 1) 2 out of range (0 to 1)"},
        {"expect fleet.exists 0 1 == 0\nexpect fleet.hull 0 1 == 0\nset fleet.damage 0 0 40\n"
         "expect fleet.hull 0 0 == 78\nexpect fleet.maxhull 0 0 == 130\nexpect fleet.ships 0 0 == 1\n"
         "expect fleet.capacity 0 0 == 180\nset fleet.damage 0 1 10\n",
         "line 8: set fleet.damage was refused"},
        {"set fleet.damage 0 0 101\n", "line 1: fleet.damage: percent 101 out of range (0 to 100)"},
        {"expect warehouse.exists 0 48 == 1\nexpect warehouse.level 0 48 == 0\n"
         "set warehouse.damage 0 48 30\nexpect warehouse.condition 0 48 == 70\n"
         "expect warehouse.exists 1 48 == 0\nset warehouse.damage 0 48 -5\n",
         "line 6: set warehouse.damage was refused"},
        {"expect enterprises 0 48 == 1\nexpect enterprise.level 0 48 4 == 1\n"
         "set enterprise.damage 0 48 4 30\n"
         "expect enterprise.condition 0 48 4 == 120\nexpect enterprise.stored 0 48 4 == 5\n"
         "expect enterprise.minprice 0 48 4 == 7\nexpect enterprise.threshold 0 48 4 == 40\n"
         "expect enterprise.level 0 48 0 == -1\nset enterprise.damage 0 48 0 1\n",
         "line 9: set enterprise.damage was refused"},
        {"expect enterprise.stored 0 48 24 == 0\n",
         "line 1: enterprise.stored: enterprise slot 24 out of range (0 to 23)"},
    };
    for (const auto& c : cases) EXPECT_EQ(RunScript(runner_, c.script), c.failure) << c.script;
    // Looks past the script commands at the records: the contract and message set by rows above
    // must have stored their arguments, not just their kinds.
    EXPECT_EQ(Houses[0].FindContractOfKind(kContractChurch)->rewardMoney, 1000);
    EXPECT_EQ(Houses[0].fleets[0].contractMarks[kContractChurch], 1);
    EXPECT_EQ(MessageQueues[0][0].params[0], 1);
}

TEST_F(PlaytestRunnerTest, SoundChecksInARowLookAtTheSoundsSinceTheGameLastRan) {
    // A check does not use up the sounds, so several in a row see the same ones. The wait after
    // them starts a new collection, and sound 1 is gone.
    EXPECT_EQ(RunScript(runner_,
                        "key Down\nexpect-sound 1\nexpect-no-sound 4\nexpect-sound 1\n"
                        "wait 50\nexpect-no-sound 1\n"),
              "");
    // With no check between the key and the wait, the sound is still there after the 50 ms.
    EXPECT_EQ(RunScript(runner_, "key Down\nwait 50\nexpect-sound 1\n"), "");
    EXPECT_EQ(RunScript(runner_, "key Down\nexpect-sound 4\n"), "line 2: sound 4 was not played (played: 1)");
    // Sound 1 was played in the script before this one, but a new script does not inherit it.
    EXPECT_EQ(RunScript(runner_, "expect-sound 1\n"), "line 1: sound 1 was not played (played: none)");
}

TEST_F(PlaytestRunnerTest, EntersAStateAsAButtonWouldAndRefusesOneWithoutAScreen) {
    EXPECT_EQ(RunScript(runner_, "enter-state 56\n"), "line 1: state 56 has no screen");
    EXPECT_EQ(RunScript(runner_, "enter-state 68\n"), "line 1: state 68 has no screen");
    EXPECT_EQ(RunScript(runner_, "enter-state -1\n"), "line 1: state -1 has no screen");
    // The three refusals left the game where it was.
    EXPECT_EQ(CurrentState, STATE_MAIN_MENU);
    EXPECT_EQ(RunScript(runner_, "enter-state 53\nwait 300\nexpect-state 53\n"), "");
    EXPECT_EQ(ScreenNeedsInit, 0);  // the picture screen has been set up
}

// A screen that shows tooltip 118 while the pointer lies in its square, draws game text 81 while the pointer
// is in the left half, and counts right-button presses and the left button's path.
struct InputProbe {
    // Static, because the state table calls Run without an object. The values outlive a test, so
    // the fixture clears them.
    static inline int rightPresses = 0;
    static inline bool rightHeld = false;
    static inline std::vector<int32_t> leftHeldAtX;
    static void Init() {
        BeginScreenInit();
    }
    static void Update() {
        // Counts the change from up to down, so a button held over many updates is one press.
        if (MouseState.RightDown && !rightHeld) ++rightPresses;
        rightHeld = MouseState.RightDown;
        // Notes x only when it differs from the last one, so the list holds the steps of the path
        // and not the number of updates.
        if (MouseState.LeftDown && (leftHeldAtX.empty() || leftHeldAtX.back() != MouseState.MouseX))
            leftHeldAtX.push_back(MouseState.MouseX);
        if (MouseState.MouseX >= 100 && MouseState.MouseX < 200 && MouseState.MouseY >= 100 &&
            MouseState.MouseY < 200)
            ShowTooltip(118, MouseState.MouseX, MouseState.MouseY);
    }
    static void Draw() {
        // Update runs on every pass, the drawing only when the timer is due; a text check
        // therefore needs time for a frame after the pointer has moved.
        if (!DrawTimer.Due()) return;
        if (MouseState.MouseX < 512) MainFont.DrawString(300, 300, 81);
        EndFrame();
    }
    static uint32_t Run() { return RunStandardScreen({Init, Update, Draw}); }
};

class PlaytestRunnerOnAProbe : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        InputProbe::rightPresses = 0;
        InputProbe::rightHeld = false;
        InputProbe::leftHeldAtX.clear();
        // Takes the place of the screen for this state, so the game loop runs the probe like any
        // other screen.
        StateTable[STATE_TOWN] = InputProbe::Run;
        CurrentState = STATE_TOWN;
        ScreenNeedsInit = 1;
        // Lets the probe's Init run before a script or drag starts.
        runner_.RunFor(50);
    }
};

TEST_F(PlaytestRunnerOnAProbe, ChecksTheLastFramesTooltipsAndTexts) {
    // The point 150, 150 lies both in the tooltip square and in the left half, so both appear.
    EXPECT_EQ(RunScript(runner_, "hover 150 150 100\nexpect-tooltip 118\nexpect-text 81\n"), "");
    EXPECT_EQ(RunScript(runner_, "hover 700 700 400\nexpect-no-text 81\nexpect-tooltip 118\n"),
              "line 3: tooltip 118 not shown (shown: none)");
    EXPECT_EQ(RunScript(runner_, "hover 150 150\nexpect-no-text 81\n"),
              "line 2: text 81 was drawn (drawn: 81)");
    // The script before drew text 81, yet it is reported as not drawn: what counts is the last
    // frame, not all that was drawn so far.
    EXPECT_EQ(RunScript(runner_, "move 700 700\nwait 100\nexpect-text 81\n"),
              "line 3: text 81 was not drawn (drawn: none)");
}

TEST_F(PlaytestRunnerOnAProbe, RightClicksRepeatedAndNestedArriveAsRightButtonPresses) {
    EXPECT_EQ(RunScript(runner_,
                        "repeat 2\n  rclick 600 600\n  repeat 3\n    rclick 600 600\n  end\nend\n"
                        "repeat 0\n  rclick 600 600\nend\n"),
              "");
    // Each outer round clicks 1 + 3 times, and two rounds give 8. The block repeated 0 times adds
    // nothing.
    EXPECT_EQ(InputProbe::rightPresses, 8);
    EXPECT_TRUE(InputProbe::leftHeldAtX.empty());
}

TEST_F(PlaytestRunnerOnAProbe, ADragHoldsTheLeftButtonAlongItsWay) {
    Drag(100, 100, 300, 100);
    // Three different positions mean at least one between the two ends, so the pointer does not
    // jump from start to target.
    ASSERT_GE(InputProbe::leftHeldAtX.size(), 3u);
    EXPECT_EQ(InputProbe::leftHeldAtX.front(), 100);
    EXPECT_EQ(InputProbe::leftHeldAtX.back(), 300);
    EXPECT_TRUE(std::is_sorted(InputProbe::leftHeldAtX.begin(), InputProbe::leftHeldAtX.end()));
    EXPECT_FALSE(MouseState.LeftDown);
}

}  // namespace
