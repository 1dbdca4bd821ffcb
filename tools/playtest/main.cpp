// karvel-playtest: plays the game headless from a script, for tests and for looking at screens by eye.
// Usage: karvel-playtest SCRIPT [SEED]. It runs in the working directory, which must hold the game's
// data folders. Exit status: 0 when every command of the script held and the game ended normally.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "PlaytestRunner.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: karvel-playtest SCRIPT [SEED]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "karvel-playtest: cannot read %s\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<PlaytestCommand> commands;
    std::string error;
    if (!ParsePlaytestScript(text.str(), commands, error)) {
        std::fprintf(stderr, "karvel-playtest: %s: %s\n", argv[1], error.c_str());
        return 2;
    }
    const uint32_t seed = argc == 3 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 1;
    PlaytestRunner runner;
    if (!runner.Start(seed)) {
        std::fprintf(stderr, "karvel-playtest: the game did not start\n");
        return 1;
    }
    std::string failure;
    const bool held = runner.Run(commands, failure);
    if (!held) std::fprintf(stderr, "karvel-playtest: %s: %s\n", argv[1], failure.c_str());
    const int status = runner.Finish();
    if (status != 0) std::fprintf(stderr, "karvel-playtest: the game ended with status %d\n", status);
    return held && status == 0 ? 0 : 1;
}
