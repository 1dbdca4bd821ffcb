#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PlaytestRunner.h"
#include "PlaytestScript.h"

// Random input from the screens a play-test script reaches: at each screenshot of the script (the
// screens the contact sheet shows), one course per seed plays random actions from there, each in a process
// of its own forked from the script's, with its own copy of the game's folder, while the script goes on.
// A course fails when the sanitizers or a signal end it, when the world breaks an invariant, when a
// command fails, or when the game ends with a failure status. Each course is written down as a script (the
// script's lines up to the screenshot, then its actions) that replays it from a fresh start.
struct RandomCourseOptions {
    std::filesystem::path data;    // the game's data folder
    std::filesystem::path script;  // the script the courses start from
    std::string scriptText;
    uint32_t firstSeed = 1;
    uint32_t lastSeed = 1;
    int32_t actions = 300;
    int32_t jobs = 1;              // courses running at once
    std::string from;              // only the screenshot of this name, when set
    std::filesystem::path logs;    // where the scripts of failed courses are kept
    bool keepAll = false;          // keep every course's script, each ended by print-hash (for replays)
};

struct RandomCourseTally {
    int32_t courses = 0;
    int64_t actions = 0;
    int32_t endedEarly = 0;        // courses in which the game was quit before the last action
    std::vector<uint32_t> timesInState;  // per state, the actions whose input came to it
    std::vector<std::string> failed;     // the scripts of the failed courses
};

// Runs the script's commands with the courses at its screenshots; false with a message when the script
// itself failed.
bool PlayRandomCourses(PlaytestRunner& runner, const std::vector<PlaytestCommand>& commands,
                       const RandomCourseOptions& options, RandomCourseTally& tally, std::string& failure);

// What every command is checked for, besides its own result: the world's invariants. It also arms the
// watchdog again, which ends the process when a command takes more than a few minutes of real time (a hang).
std::string CheckAfterCommand();
void ArmWatchdog();
void DisarmWatchdog();
