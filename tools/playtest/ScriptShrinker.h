#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// Shrinks a failing play-test script to a short one that fails the same way: it drops the halves of the
// script's lines, then ever smaller pieces down to single lines, and keeps every drop after which the
// script still fails with the same signature. Each try is a replay by the given program (`PROGRAM --data
// FOLDER SCRIPT`) in a process of its own, so that a sanitizer's end of a try ends only that try; several
// tries run at once.
struct ShrinkOptions {
    std::filesystem::path program;
    std::filesystem::path data;
    int32_t seconds = 600;  // tries start only within this time
    int32_t jobs = 1;
};

// What identifies a failure of a replay, from its exit status (as waitpid gives it) and what it wrote to
// the error output: the sanitizer's error kind and the first function of the game's code it names, the
// place of an undefined behaviour, the driver's failure without its line number, or the signal or status.
// Empty for a replay that passed.
std::string FailureSignature(int waitStatus, const std::string& errors);

// Writes the shortest failing script found to `shrunk` (after each step, so that an interrupted shrink
// keeps what it found). False, with a message, when the script does not fail to begin with.
bool ShrinkScript(const ShrinkOptions& options, const std::filesystem::path& failing,
                  const std::filesystem::path& shrunk, std::string& message);
