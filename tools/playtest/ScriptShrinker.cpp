/*
 * Replays ever shorter copies of a failing script in child processes and keeps each cut that fails
 * in the same way as the whole. ShrinkScript hands TryAll a batch of candidates; StartTry writes
 * each to a file and forks the program on it, and FinishTry waits for it and has FailureSignature
 * turn its wait status and captured error output into a signature. An empty signature means the
 * replay passed, and equal signatures are the only test of whether a cut counts.
 */
#include "ScriptShrinker.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, so a try without an errors file is judged by
// its wait status alone.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The script's commands, one a line; comments and blank lines are dropped first.
std::vector<std::string> CommandLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t");
        // Kept lines retain their indentation, and a # further along a line does not make it a
        // comment.
        if (start != std::string::npos && line[start] != '#') lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The rest of the line after `marker`, from the first line that holds it; empty when none does.
std::string After(const std::string& text, std::string_view marker) {
    const size_t at = text.find(marker);
    if (at == std::string::npos) return {};
    const size_t from = at + marker.size();
    // On a last line without a newline find gives npos; the count is then far past the end, and
    // substr takes all that is left.
    return text.substr(from, text.find('\n', from) - from);
}

// The first stack frame's function that is the game's own (not the sanitizer's nor the C library's).
std::string FirstOwnFrame(const std::string& errors) {
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
        const size_t hash = line.find_first_not_of(' ');
        const size_t name = line.find(" in ");
        // From a frame line such as "#1 0x4f2a in Fleet::Land(int) Land.cpp:9" the name taken is
        // "Fleet::Land", cut at the first blank or bracket.
        if (hash == std::string::npos || line[hash] != '#' || name == std::string::npos) continue;
        const std::string function = line.substr(name + 4, line.find_first_of(" (", name + 4) - (name + 4));
        if (function.starts_with("__") || function.starts_with("mem") || function.starts_with("str")) continue;
        return function;
    }
    return "?";
}

struct Try {
    pid_t pid = 0;
    fs::path script;
    fs::path errors;
};

Try StartTry(const ShrinkOptions& options, const std::vector<std::string>& lines, const fs::path& script) {
    Try run{0, script, fs::path(script) += ".errors"};
    // The temporary stream is flushed and closed at the end of this statement, before the fork, so
    // the child finds the whole script.
    std::ofstream(script) << Joined(lines);
    const pid_t pid = ::fork();
    // The child's error output goes to the file and its normal output is dropped. _exit is reached
    // only when execl could not start the program, and it leaves without flushing stdio buffers
    // copied from the parent.
    if (pid == 0) {
        const int errors = ::open(run.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(errors, 2);
        ::dup2(nothing, 1);
        ::execl(options.program.c_str(), options.program.c_str(), "--data", options.data.c_str(),
                script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    run.pid = pid;
    return run;
}

std::string FinishTry(const Try& run) {
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    const std::string signature = FailureSignature(status, ReadAll(run.errors));
    std::error_code ignored;
    fs::remove(run.script, ignored);
    fs::remove(run.errors, ignored);
    return signature;
}

// The signatures of the scripts, replayed up to `jobs` at once.
std::vector<std::string> TryAll(const ShrinkOptions& options, const std::vector<std::vector<std::string>>& scripts,
                                const fs::path& shrunk) {
    std::vector<Try> runs;
    // All are started before the first is waited for, so the length of `scripts` sets how many run
    // at once. The index keeps their files apart: for "a.txt" the second try uses "a.try1" and
    // "a.try1.errors".
    for (size_t i = 0; i < scripts.size(); ++i)
        runs.push_back(StartTry(options, scripts[i], fs::path(shrunk).replace_extension(".try" + std::to_string(i))));
    std::vector<std::string> signatures;
    for (const Try& run : runs) signatures.push_back(FinishTry(run));
    return signatures;
}

}  // namespace

std::string FailureSignature(int waitStatus, const std::string& errors) {
    // Sanitizer reports come before the wait status, which alone would make different faults look
    // alike. "heap-use-after-free on address ..." is cut at the first blank, as addresses can
    // differ between runs.
    if (const std::string kind = After(errors, "ERROR: AddressSanitizer: "); !kind.empty())
        return "AddressSanitizer " + kind.substr(0, kind.find(' ')) + " in " + FirstOwnFrame(errors);
    if (errors.find("ERROR: LeakSanitizer:") != std::string::npos) return "leak from " + FirstOwnFrame(errors);
    if (const size_t at = errors.find(": runtime error: "); at != std::string::npos) {
        const size_t start = errors.rfind('\n', at) + 1;  // npos + 1 is the text's start
        // "src/sea/Wind.cpp:12:5: runtime error: ..." gives "src/sea/Wind.cpp:12:5" here and
        // "Wind.cpp:12:5" in the signature.
        const std::string place = errors.substr(start, at - start);
        return "undefined behaviour at " + fs::path(place).filename().string();
    }
    if (const std::string failure = After(errors, "karvel-random: "); !failure.empty()) {
        // "SCRIPT: [line N: ]what failed (details)": what failed, which does not move with the lines.
        std::string what = failure.substr(failure.find(": ") + 2);
        if (what.starts_with("line ")) what = what.substr(what.find(": ") + 2);
        return "failed: " + what.substr(0, what.find(" ("));
    }
    if (WIFSIGNALED(waitStatus)) return "signal " + std::to_string(WTERMSIG(waitStatus));
    if (WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) != 0) return "status " + std::to_string(WEXITSTATUS(waitStatus));
    return {};
}

bool ShrinkScript(const ShrinkOptions& options, const fs::path& failing, const fs::path& shrunk,
                  std::string& message) {
    const auto start = std::chrono::steady_clock::now();
    auto timeLeft = [&] {
        return std::chrono::steady_clock::now() - start < std::chrono::seconds(options.seconds);
    };
    std::vector<std::string> lines = CommandLines(ReadAll(failing));
    const std::string signature = TryAll(options, {lines}, shrunk)[0];
    if (signature.empty()) {
        // A fault whose effect hangs on where memory lies may not come back in a fresh process.
        message = failing.string() + " does not fail when replayed (under the sanitizers it may)";
        return false;
    }
    // Written before any cut, so that `shrunk` holds a failing script even if no cut succeeds.
    std::ofstream(shrunk) << Joined(lines);
    int32_t tries = 1;
    // Ten lines give pieces of 5, 2 and 1; a single line gives 0 and no pass at all. The clock is
    // read between batches, so a batch under way is always waited for.
    for (size_t piece = lines.size() / 2; piece >= 1 && timeLeft(); piece /= 2) {
        for (size_t at = 0; at < lines.size() && timeLeft();) {
            // The next pieces to drop, one try each, the first that still fails the same way kept.
            std::vector<size_t> starts;
            std::vector<std::vector<std::string>> scripts;
            // options.jobs must be at least 1, as starts.back() below needs an entry.
            for (size_t from = at; from < lines.size() && int32_t(starts.size()) < options.jobs; from += piece) {
                std::vector<std::string> without(lines.begin(), lines.begin() + std::ptrdiff_t(from));
                without.insert(without.end(), lines.begin() + std::ptrdiff_t(std::min(from + piece, lines.size())),
                               lines.end());
                starts.push_back(from);
                scripts.push_back(std::move(without));
            }
            const std::vector<std::string> signatures = TryAll(options, scripts, shrunk);
            tries += int32_t(scripts.size());
            size_t kept = 0;
            while (kept < signatures.size() && signatures[kept] != signature) ++kept;
            if (kept == signatures.size()) {
                at = starts.back() + piece;
                continue;
            }
            lines = scripts[kept];
            at = starts[kept];
            std::ofstream(shrunk) << Joined(lines);
        }
    }
    message = std::to_string(lines.size()) + " lines after " + std::to_string(tries) + " tries, failing with " +
              signature + (timeLeft() ? "" : " (time was up)");
    return true;
}
