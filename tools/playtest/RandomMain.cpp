// karvel-random: random input for the game from the screens a play-test script reaches, the replay of a
// script with the checks random input gets, and the shrinking of a failing script.
// Usage:
//   karvel-random --data FOLDER SCRIPT
//       replays SCRIPT, checking the world's invariants after every command
//   karvel-random --data FOLDER --seeds FIRST-LAST [--actions N] [--jobs J] [--from SHOT] [--logs FOLDER]
//                 [--keep] [--shrink-seconds S] SCRIPT
//       at each screenshot of SCRIPT (or only at the one named SHOT) one course of N random actions (300 by
//       default) per seed, J at a time; the scripts of failed courses (with --keep of all, each ended by
//       print-hash, whose line the course prints after its script's name) are kept in the logs folder (the
//       working directory by default) and, with S, the failed ones are shrunk in turn for S seconds in all
//   karvel-random --data FOLDER --shrink FAILED [--jobs J] [--shrink-seconds S]
//       shrinks the failing script FAILED into FAILED's name with "-shrunk" (600 s by default)
// Every run plays in a fresh folder linked to FOLDER's data. Exit status: 0 when everything held, 1 when a
// course or the replay failed, 2 for a wrong call or script.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "PlaytestFolder.h"
#include "PlaytestRunner.h"
#include "RandomCourses.h"
#include "ScriptShrinker.h"

namespace fs = std::filesystem;

namespace {

struct Call {
    fs::path data;
    fs::path script;
    fs::path shrink;
    bool seeded = false;
    RandomCourseOptions courses;
    int32_t shrinkSeconds = 0;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: karvel-random --data FOLDER [--seeds FIRST-LAST [--actions N] [--from SHOT] [--logs "
                 "FOLDER] [--keep]] [--jobs J] [--shrink FAILED] [--shrink-seconds S] [SCRIPT]\n");
    return 2;
}

bool ToCount(const char* text, int32_t& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < 0 || number > 1000000) return false;
    value = int32_t(number);
    return true;
}

bool ReadSeeds(const char* text, Call& call) {
    unsigned first = 0, last = 0;
    if (std::sscanf(text, "%u-%u", &first, &last) != 2 || first > last) return false;
    call.courses.firstSeed = first;
    call.courses.lastSeed = last;
    call.seeded = true;
    return true;
}

bool ReadCall(int argc, char** argv, Call& call) {
    call.courses.logs = fs::current_path();
    int32_t jobs = 1;
    bool shrinkTimed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (!option.starts_with("--")) {
            if (!call.script.empty()) return false;
            call.script = argv[i];
            continue;
        }
        if (option == "--keep") {
            call.courses.keepAll = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        bool read = true;
        if (option == "--data") call.data = value;
        else if (option == "--seeds") read = ReadSeeds(value, call);
        else if (option == "--actions") read = ToCount(value, call.courses.actions);
        else if (option == "--jobs") read = ToCount(value, jobs) && jobs > 0;
        else if (option == "--from") call.courses.from = value;
        else if (option == "--logs") call.courses.logs = fs::absolute(value);
        else if (option == "--shrink") call.shrink = value;
        else if (option == "--shrink-seconds") read = ToCount(value, call.shrinkSeconds) && (shrinkTimed = true);
        else read = false;
        if (!read) return false;
    }
    call.courses.jobs = jobs;
    if (!call.shrink.empty() && !shrinkTimed) call.shrinkSeconds = 600;
    return !call.data.empty() && call.script.empty() != call.shrink.empty();
}

ShrinkOptions ShrinkingBy(const Call& call) {
    ShrinkOptions options;
    options.program = fs::read_symlink("/proc/self/exe");
    options.data = fs::absolute(call.data);
    options.seconds = call.shrinkSeconds;
    options.jobs = call.courses.jobs;
    return options;
}

int Shrink(const Call& call, const fs::path& failed) {
    const fs::path shrunk = fs::path(failed).replace_filename(failed.stem().string() + "-shrunk.playtest");
    std::string message;
    if (!ShrinkScript(ShrinkingBy(call), failed, shrunk, message)) {
        std::fprintf(stderr, "karvel-random: %s\n", message.c_str());
        return 1;
    }
    std::ifstream in(shrunk);
    std::stringstream text;
    text << in.rdbuf();
    std::printf("shrunk %s into %s: %s\n%s", failed.c_str(), shrunk.c_str(), message.c_str(), text.str().c_str());
    return 0;
}

void Report(const RandomCourseTally& tally) {
    int32_t states = 0;
    std::string met;
    for (size_t s = 0; s < tally.timesInState.size(); ++s)
        if (tally.timesInState[s] > 0) {
            ++states;
            met += " " + std::to_string(s);
        }
    std::printf("%d courses, %lld actions, %d quit before their last action, %zu failed; random input met %d "
                "states:%s\n",
                tally.courses, static_cast<long long>(tally.actions), tally.endedEarly, tally.failed.size(),
                states, met.c_str());
}

// Plays the script (with its courses when seeded) in a fresh folder; the exit status.
int Play(Call& call) {
    std::ifstream in(call.script);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<PlaytestCommand> commands;
    std::string error;
    if (!in || !ParsePlaytestScript(text.str(), commands, error)) {
        std::fprintf(stderr, "karvel-random: %s: %s\n", call.script.c_str(), in ? error.c_str() : "cannot read");
        return 2;
    }
    call.courses.data = fs::absolute(call.data);
    call.courses.script = call.script;
    call.courses.scriptText = text.str();
    fs::path work;
    if (!MakeWorkFolder(call.data, "karvel-random-", work)) {
        std::fprintf(stderr, "karvel-random: cannot prepare a folder for %s\n", call.data.c_str());
        return 2;
    }
    fs::current_path(work);
    PlaytestRunner runner;
    ArmWatchdog();  // for the start-up
    bool held = false;
    int status = 1;
    RandomCourseTally tally;
    if (runner.Start(1)) {
        std::string failure;
        if (call.seeded) {
            held = PlayRandomCourses(runner, commands, call.courses, tally, failure);
        } else {
            runner.afterCommand = [](const PlaytestCommand&) { return CheckAfterCommand(); };
            held = runner.Run(commands, failure);
        }
        if (!held) std::fprintf(stderr, "karvel-random: %s: %s\n", call.script.c_str(), failure.c_str());
        status = runner.Finish();
        if (status != 0)
            std::fprintf(stderr, "karvel-random: %s: the game ended with status %d\n", call.script.c_str(), status);
    } else {
        std::fprintf(stderr, "karvel-random: the game did not start\n");
    }
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(ignored), ignored);
    fs::remove_all(work, ignored);
    DisarmWatchdog();
    if (call.seeded) {
        Report(tally);
        // The failed courses in turn, while the time for shrinking lasts.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(call.shrinkSeconds);
        for (const std::string& failed : tally.failed) {
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            call.shrinkSeconds = int32_t(left.count());
            Shrink(call, failed);
        }
    }
    return held && status == 0 && tally.failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Call call;
    if (!ReadCall(argc, argv, call)) return Usage();
    if (!call.shrink.empty()) return Shrink(call, fs::absolute(call.shrink));
    return Play(call);
}
