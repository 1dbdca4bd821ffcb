/*
 * Feeds short scripts to ParsePlaytestScript and checks the list of PlaytestCommand records it
 * returns, or the error text when it returns false. No command is run here, so the tests need no
 * fixture and each starts from an empty list and an empty error. Tables of cases cover each
 * command's fields and the exact wording of the errors; two further tests cover line numbers and
 * the links between a repeat and its end.
 */
#include <gtest/gtest.h>

#include "PlaytestScript.h"

namespace {

using K = PlaytestCommand::Kind;
using C = PlaytestCompare;

// Optional arguments show up as defaults: "wait-state 55" gives b = 20000 and "hover 1 2" gives c
// = 500. An expect puts the number it compares with in a and the indexes before the operator in
// args, so "expect fleet.cargo 1 3 5 0 != -1" gives a = -1 and args {1, 3, 5, 0}. A set puts all
// its numbers in args.
TEST(PlaytestScript, ReadsEveryCommandWithItsArguments) {
    const struct {
        const char* line;
        K kind;
        // Only as many fields as are listed get compared, so a case without numbers says nothing
        // about a to d. More than four would read past the array built from the command below.
        std::vector<int32_t> numbers;  // a, b, c, d
        const char* text = "";
        std::vector<int32_t> args = {};
        // Checked for every case, so a command without an operator must leave compare at Equal.
        C compare = C::Equal;
    } cases[] = {
        {"wait 250", K::Wait, {250, 0}},
        {"wait-state 55", K::WaitState, {55, 20000}},
        {"wait-state 53 900   # with a limit", K::WaitState, {53, 900}},
        {"enter-state 14", K::EnterState, {14}},
        {"move 10 20", K::Move, {10, 20}},
        {"press", K::Press, {0, 0}},
        {"release", K::Release, {0, 0}},
        {"click 5 6", K::Click, {5, 6}},
        {"rclick 7 -8", K::RightClick, {7, -8}},
        {"hover 1 2", K::Hover, {1, 2, 500}},
        {"hover 1 2 30", K::Hover, {1, 2, 30}},
        {"drag 1 2 3 4", K::Drag, {1, 2, 3, 4}},
        {"key Escape", K::Key, {}, "Escape"},
        {"keydown Down", K::KeyDown, {}, "Down"},
        {"keyup 9", K::KeyUp, {}, "9"},
        {"type Hans 2", K::Type, {}, "Hans 2"},
        {"screenshot out.png", K::Screenshot, {}, "out.png"},
        {"expect-state 55", K::ExpectState, {55}},
        {"expect-sound 30", K::ExpectSound, {30}},
        {"expect-no-sound 4", K::ExpectNoSound, {4}},
        {"expect-tooltip 118", K::ExpectTooltip, {118}},
        {"expect-text 81", K::ExpectText, {81}},
        {"expect-no-text 81", K::ExpectNoText, {81}},
        {"expect-quit", K::ExpectQuit, {}},
        {"expect house.money 0 >= 3000", K::Expect, {3000}, "house.money", {0}, C::GreaterEqual},
        {"expect fleet.cargo 1 3 5 0 != -1", K::Expect, {-1}, "fleet.cargo", {1, 3, 5, 0}, C::NotEqual},
        {"expect date.week < 4", K::Expect, {4}, "date.week", {}, C::Less},
        {"expect message.kind 0 2 == 77", K::Expect, {77}, "message.kind", {0, 2}, C::Equal},
        {"expect warehouse.stock 0 12 1 2 <= 9",
         K::Expect,
         {9},
         "warehouse.stock",
         {0, 12, 1, 2},
         C::LessEqual},
        {"expect state > 50", K::Expect, {50}, "state", {}, C::Greater},
        {"set house.money 1 5000", K::Set, {}, "house.money", {1, 5000}},
        {"set panel.left 1", K::Set, {}, "panel.left", {1}},
        {"set message 0 77 1 0 -1 -1", K::Set, {}, "message", {0, 77, 1, 0, -1, -1}},
        {"set contract 0 2 1000 25", K::Set, {}, "contract", {0, 2, 1000, 25}},
        {"set enterprise.damage 0 48 4 30", K::Set, {}, "enterprise.damage", {0, 48, 4, 30}},
    };
    for (const auto& c : cases) {
        std::vector<PlaytestCommand> commands;
        std::string error;
        // An assertion rather than an expectation, because commands[0] below must exist; the first
        // line that fails to parse ends the whole test.
        ASSERT_TRUE(ParsePlaytestScript(c.line, commands, error)) << c.line << ": " << error;
        ASSERT_EQ(commands.size(), 1u) << c.line;
        const PlaytestCommand& got = commands[0];
        EXPECT_EQ(got.kind, c.kind) << c.line;
        const int32_t numbers[4] = {got.a, got.b, got.c, got.d};
        for (size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(numbers[i], c.numbers[i]) << c.line << " #" << i;
        EXPECT_EQ(got.text, c.text) << c.line;
        EXPECT_EQ(got.args, c.args) << c.line;
        EXPECT_EQ(got.compare, c.compare) << c.line;
    }
}

TEST(PlaytestScript, NumbersLinesAndSkipsCommentsAndBlankLines) {
    std::vector<PlaytestCommand> commands;
    std::string error;
    ASSERT_TRUE(
        ParsePlaytestScript("# a walk\nwait 250\n\n   \nclick 5 6 # the button\r\n", commands, error));
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].line, 5);
    EXPECT_EQ(commands[1].b, 6);
}

// The list holds repeat, wait, repeat, wait, end, end, wait at indexes 0 to 6. In b, a repeat and
// its end hold each other's index in this list, not a script line. A repeat of 0 times still keeps
// its body and its end.
TEST(PlaytestScript, PairsRepeatsWithTheirEndsAcrossNesting) {
    std::vector<PlaytestCommand> commands;
    std::string error;
    ASSERT_TRUE(
        ParsePlaytestScript("repeat 3\n wait 1\n repeat 0\n  wait 2\n end\nend\nwait 3\n", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].a, 3);
    EXPECT_EQ(commands[0].b, 5);  // its end
    EXPECT_EQ(commands[5].b, 0);  // its repeat
    EXPECT_EQ(commands[2].b, 4);
    EXPECT_EQ(commands[4].b, 2);
}

TEST(PlaytestScript, NamesTheLineOfAnError) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command jump"},
        {"move 1\n", "line 1: needs a number"},
        {"move 1 2 3\n", "line 1: too many arguments"},
        {"press 4\n", "line 1: too many arguments"},
        {"wait soon\n", "line 1: needs a number"},
        {"\n\nkey Space\n", "line 3: unknown key Space"},
        {"type\n", "line 1: needs an argument"},
        {"expect house.gold 0 == 1\n", "line 1: unknown value house.gold"},
        {"expect house.money == 1\n", "line 1: needs a number"},
        {"expect house.money 0 1\n", "line 1: needs a comparison (== != < <= > >=)"},
        {"expect house.money 0 =< 1\n", "line 1: needs a comparison (== != < <= > >=)"},
        {"expect house.money 0 ==\n", "line 1: needs a number"},
        {"expect house.money 0 == 1 2\n", "line 1: too many arguments"},
        {"expect\n", "line 1: needs a value's name"},
        {"set house.money 0\n", "line 1: needs a number"},
        {"set house.fleets 0 2\n", "line 1: unknown value house.fleets"},  // read only
        {"set panel.left 1 0\n", "line 1: too many arguments"},
        {"wait 1\nend\n", "line 2: end without repeat"},
        {"repeat 2\nwait 1\nrepeat 1\nend\n", "line 1: repeat without end"},
        {"repeat -1\nend\n", "line 1: repeat takes 0 to 10000 times"},
        {"repeat 10001\nend\n", "line 1: repeat takes 0 to 10000 times"},
        {"repeat 1000\nrepeat 100\nrepeat 2\nend\nend\nend\n",
         "line 3: repeats inside each other run more than 100000 times"},
        {"repeat 1\nrepeat 1\nrepeat 1\nrepeat 1\nrepeat 1\nrepeat 1\nrepeat 1\nrepeat 1\nrepeat 1\n",
         "line 9: repeats nested deeper than 8"},
    };
    for (const auto& c : cases) {
        std::vector<PlaytestCommand> commands;
        std::string error;
        // Expectations let the remaining cases run after a failure, since nothing here reads the
        // list.
        EXPECT_FALSE(ParsePlaytestScript(c.script, commands, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

}  // namespace
