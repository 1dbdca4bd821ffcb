#include "RandomCourses.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>

#include "RandomActions.h"
#include "WorldRunner.h"
#include "shell/FrameTrace.h"
#include "shell/ScreenState.h"
#include "shell/StateNumbers.h"

namespace fs = std::filesystem;

namespace {

// Real time one command may take before its run counts as hung: a loading run under the sanitizers on a
// busy machine takes seconds.
constexpr unsigned kCommandSeconds = 180;

// What the courses count, in memory the forked courses share with the script's process.
struct SharedTally {
    std::atomic<int64_t> actions{0};
    std::atomic<int32_t> endedEarly{0};
    std::atomic<uint32_t> timesInState[STATE_COUNT] = {};
};

bool IsScreenshotLine(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line.starts_with("screenshot ") || line.starts_with("screenshot\t");
}

// The script's lines up to the given one, its screenshots left out (a replay needs none).
std::string LinesUpTo(std::string_view text, int lastLine, int& lines) {
    std::string prefix;
    for (lines = 0; lines < lastLine && !text.empty(); ++lines) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        prefix += (IsScreenshotLine(line) ? "# " : "") + std::string(line) + "\n";
    }
    return prefix;
}

// FNV-1a: courses from different screens with the same seed go different ways.
uint64_t NameHash(std::string_view name) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : name) hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

class Courses {
public:
    Courses(PlaytestRunner& runner, const RandomCourseOptions& options, SharedTally& shared)
        : runner_(runner), options_(options), shared_(shared) {}

    // At a screenshot of the script: a course for every seed, started from the game as it is now.
    void StartAt(const PlaytestCommand& shot);
    // Waits for every course still running.
    void WaitForAll() {
        while (!running_.empty()) Reap();
    }
    int32_t Started() const { return started_; }
    const std::vector<std::string>& Failed() const { return failed_; }

private:
    struct Running {
        fs::path log;
        fs::path folder;
    };

    // In the forked process: the course's actions, then the game's end; the process's exit status.
    int Play(const fs::path& log, uint32_t seed, int firstLine);
    void Reap();

    PlaytestRunner& runner_;
    const RandomCourseOptions& options_;
    SharedTally& shared_;
    std::map<pid_t, Running> running_;
    std::vector<std::string> failed_;
    int32_t started_ = 0;
};

void Courses::StartAt(const PlaytestCommand& shot) {
    const fs::path shotName = fs::path(shot.text).filename();
    if (!options_.from.empty() && shotName != options_.from) return;
    int lines = 0;
    const std::string prefix = LinesUpTo(options_.scriptText, shot.line, lines);
    for (uint32_t seed = options_.firstSeed; seed <= options_.lastSeed; ++seed) {
        while (int32_t(running_.size()) >= options_.jobs) Reap();
        const std::string name = options_.script.stem().string() + "-" + shotName.stem().string() + "-" +
                                 std::to_string(seed);
        const fs::path log = options_.logs / (name + ".playtest");
        // The script's lines keep their numbers; the actions follow the heading under them.
        std::ofstream(log) << prefix << "# Random input from " << shotName.string() << " of "
                           << options_.script.filename().string() << ", seed " << seed << ":\n";
        // The course's own folder, copied before the script goes on changing this one.
        std::error_code error;
        const fs::path folder =
            fs::temp_directory_path(error) / ("karvel-random-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder, error);
        fs::copy(fs::current_path(), folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (error) {
            std::fprintf(stderr, "karvel-random: cannot copy the game's folder for %s\n", name.c_str());
            failed_.push_back(log.string());
            continue;
        }
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ArmWatchdog();  // a forked process has none
            fs::current_path(folder, error);
            std::exit(error ? 2 : Play(log, seed, lines + 2));
        }
        if (pid < 0) {
            std::fprintf(stderr, "karvel-random: cannot start the course %s\n", name.c_str());
            fs::remove_all(folder, error);
            failed_.push_back(log.string());
            continue;
        }
        ++started_;
        running_[pid] = {log, folder};
    }
}

int Courses::Play(const fs::path& logPath, uint32_t seed, int firstLine) {
    std::ofstream log(logPath, std::ios::app);
    RandomActions random(uint64_t(seed) << 32 ^ NameHash(logPath.stem().string()));
    int line = firstLine;
    for (int32_t i = 0; i < options_.actions; ++i) {
        const FrameTraceRecord& frame = LastFrameTrace();
        const std::string action = random.Next(frame.buttons, frame.knobs);
        // Written before it runs: a course the sanitizers end keeps the action that ended it.
        log << action << '\n' << std::flush;
        std::vector<PlaytestCommand> commands;
        std::string failure;
        if (!ParsePlaytestScript(action, commands, failure)) {
            std::fprintf(stderr, "karvel-random: %s: cannot read %s\n", logPath.c_str(), action.c_str());
            return 2;
        }
        for (PlaytestCommand& c : commands) c.line += line - 1;  // the action's lines count from 1
        line += int(commands.size());
        // The state the action's input comes to.
        if (CurrentState < STATE_COUNT) ++shared_.timesInState[CurrentState];
        if (!runner_.Run(commands, failure)) {
            std::fprintf(stderr, "karvel-random: %s: %s\n", logPath.c_str(), failure.c_str());
            return 1;
        }
        ++shared_.actions;
        if (runner_.Ended()) {
            ++shared_.endedEarly;
            break;
        }
    }
    if (options_.keepAll && !runner_.Ended()) {
        log << "print-hash\n" << std::flush;
        std::printf("%s: ", logPath.c_str());
        PlaytestCommand hash;
        hash.kind = PlaytestCommand::Kind::PrintHash;
        hash.line = line;
        std::string unfailing;
        runner_.Run({hash}, unfailing);
    }
    const int status = runner_.Finish();
    if (status == 0) return 0;
    std::fprintf(stderr, "karvel-random: %s: the game ended with status %d\n", logPath.c_str(), status);
    return 1;
}

void Courses::Reap() {
    int status = 0;
    DisarmWatchdog();  // the courses have their own
    const pid_t pid = ::waitpid(-1, &status, 0);
    ArmWatchdog();
    if (pid < 0) {  // no course is left to wait for: none of those noted will end
        for (const auto& [lost, course] : running_) failed_.push_back(course.log.string());
        running_.clear();
        return;
    }
    const auto found = running_.find(pid);
    if (found == running_.end()) return;
    std::error_code ignored;
    fs::remove_all(found->second.folder, ignored);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (!options_.keepAll) fs::remove(found->second.log, ignored);
    } else {
        std::fprintf(stderr, "karvel-random: course failed (%s %d): %s\n",
                     WIFSIGNALED(status) ? "signal" : "status",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), found->second.log.c_str());
        failed_.push_back(found->second.log.string());
    }
    running_.erase(found);
}

}  // namespace

void ArmWatchdog() { ::alarm(kCommandSeconds); }

void DisarmWatchdog() { ::alarm(0); }

std::string CheckAfterCommand() {
    ArmWatchdog();
    const std::string broken = worldrunner::FindBrokenInvariant();
    return broken.empty() ? broken : "the world breaks an invariant: " + broken;
}

bool PlayRandomCourses(PlaytestRunner& runner, const std::vector<PlaytestCommand>& commands,
                       const RandomCourseOptions& options, RandomCourseTally& tally, std::string& failure) {
    void* memory = ::mmap(nullptr, sizeof(SharedTally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        failure = "cannot share memory with the courses";
        return false;
    }
    SharedTally* shared = new (memory) SharedTally;
    Courses courses(runner, options, *shared);
    // A course's own actions hold no screenshot: courses start from the script's process only.
    runner.afterCommand = [&](const PlaytestCommand& command) {
        std::string problem = CheckAfterCommand();
        if (problem.empty() && command.kind == PlaytestCommand::Kind::Screenshot) courses.StartAt(command);
        return problem;
    };
    const bool held = runner.Run(commands, failure);
    courses.WaitForAll();
    tally.courses = courses.Started();
    tally.actions = shared->actions;
    tally.endedEarly = shared->endedEarly;
    tally.timesInState.assign(STATE_COUNT, 0);
    for (uint32_t s = 0; s < STATE_COUNT; ++s) tally.timesInState[s] = shared->timesInState[s];
    tally.failed = courses.Failed();
    shared->~SharedTally();
    ::munmap(memory, sizeof(SharedTally));
    return held;
}
