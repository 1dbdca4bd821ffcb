#include <gtest/gtest.h>

#include "PlaytestScript.h"

namespace {

using K = PlaytestCommand::Kind;

TEST(PlaytestScript, ReadsEveryCommandWithItsArguments) {
    std::vector<PlaytestCommand> commands;
    std::string error;
    ASSERT_TRUE(
        ParsePlaytestScript("# a walk\n"
                            "wait 250\n"
                            "wait-state 55\n"
                            "wait-state 53 900   # with a limit\n"
                            "\n"
                            "move 10 20\npress\nrelease\nclick 5 6\n"
                            "key Escape\nkeydown Down\nkeyup Down\n"
                            "type Hans 2\nscreenshot out.png\nexpect-state 55\nexpect-quit\n",
                            commands, error))
        << error;
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(commands[0].kind, K::Wait);
    EXPECT_EQ(commands[0].a, 250);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].kind, K::WaitState);
    EXPECT_EQ(commands[1].b, 20000);
    EXPECT_EQ(commands[2].a, 53);
    EXPECT_EQ(commands[2].b, 900);
    EXPECT_EQ(commands[3].kind, K::Move);
    EXPECT_EQ(commands[3].b, 20);
    EXPECT_EQ(commands[6].kind, K::Click);
    EXPECT_EQ(commands[7].text, "Escape");
    EXPECT_EQ(commands[10].text, "Hans 2");
    EXPECT_EQ(commands[11].text, "out.png");
    EXPECT_EQ(commands[13].kind, K::ExpectQuit);
}

TEST(PlaytestScript, NamesTheLineOfAnError) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command jump"}, {"move 1\n", "line 1: needs a number"},
        {"move 1 2 3\n", "line 1: too many arguments"},       {"wait soon\n", "line 1: needs a number"},
        {"\n\nkey Space\n", "line 3: unknown key Space"},     {"type\n", "line 1: needs an argument"},
    };
    for (const auto& c : cases) {
        std::vector<PlaytestCommand> commands;
        std::string error;
        EXPECT_FALSE(ParsePlaytestScript(c.script, commands, error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
