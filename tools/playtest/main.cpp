// karvel-playtest: plays the game headless from a script, for tests and for looking at screens by eye.
// Usage: karvel-playtest [--data FOLDER] [--work FOLDER] SCRIPT [SEED]
// Without --data it runs in the working directory, which must hold the game's data folders; with it, in a
// fresh folder that links to FOLDER's data, so that no settings file is left behind. With --work it runs
// in that folder instead and leaves it (and its settings and save games) behind, so that a second run can
// go on from what the first left; with --data too, the folder gets the links to the data it lacks.
// Screenshot names are taken relative to the working directory. Exit status: 0 when every command of the
// script held and the game ended normally, 1 otherwise, 2 for a wrong call or script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PlaytestFolder.h"
#include "PlaytestRunner.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: karvel-playtest [--data FOLDER] [--work FOLDER] SCRIPT [SEED]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int next = 1;
    const char* data = nullptr;
    const char* kept = nullptr;
    for (const char* option : {"--data", "--work"}) {
        if (next >= argc || std::string(argv[next]) != option) continue;
        if (next + 1 >= argc) return Usage();
        (std::string(option) == "--data" ? data : kept) = argv[next + 1];
        next += 2;
    }
    if (argc - next < 1 || argc - next > 2) return Usage();
    const char* scriptName = argv[next];
    std::ifstream in(scriptName);
    if (!in) {
        std::fprintf(stderr, "karvel-playtest: cannot read %s\n", scriptName);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<PlaytestCommand> commands;
    std::string error;
    if (!ParsePlaytestScript(text.str(), commands, error)) {
        std::fprintf(stderr, "karvel-playtest: %s: %s\n", scriptName, error.c_str());
        return 2;
    }
    for (PlaytestCommand& command : commands)
        if (command.kind == PlaytestCommand::Kind::Screenshot)
            command.text = fs::absolute(command.text).string();
    const uint32_t seed = argc - next == 2 ? uint32_t(std::strtoul(argv[next + 1], nullptr, 10)) : 1;

    fs::path work;
    if (kept != nullptr) {
        if (!PrepareKeptFolder(data, kept)) {
            std::fprintf(stderr, "karvel-playtest: cannot prepare the folder %s\n", kept);
            return 2;
        }
        fs::current_path(kept);
    } else if (data != nullptr) {
        if (!MakeWorkFolder(data, "karvel-playtest-", work)) {
            std::fprintf(stderr, "karvel-playtest: cannot prepare a folder for %s\n", data);
            return 2;
        }
        fs::current_path(work);
    }
    PlaytestRunner runner;
    bool held = false;
    int status = 1;
    if (runner.Start(seed)) {
        std::string failure;
        held = runner.Run(commands, failure);
        if (!held) std::fprintf(stderr, "karvel-playtest: %s: %s\n", scriptName, failure.c_str());
        status = runner.Finish();
        if (status != 0) std::fprintf(stderr, "karvel-playtest: the game ended with status %d\n", status);
    } else {
        std::fprintf(stderr, "karvel-playtest: the game did not start\n");
    }
    if (!work.empty()) {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(ignored), ignored);
        fs::remove_all(work, ignored);
    }
    return held && status == 0 ? 0 : 1;
}
