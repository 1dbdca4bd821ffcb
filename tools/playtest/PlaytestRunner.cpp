/*
 * Drives the real main loop from a script on a fake clock. Start sets up the headless program, Run
 * walks the commands and handles loops, Execute turns a command into input, waiting or a check,
 * and Finish shuts down. Game time moves through Pass, which runs one loop pass and sleeps on the
 * fake clock when idle. The flag ended_ stops the waiting loops once the game quits, and passes_
 * tells the sound checks whether the game has run in between.
 */
#include "PlaytestRunner.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <thread>

#include "PlaytestWorld.h"
#include "engine/QavRandom.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "screens/GameScreens.h"
#include "shell/FrameTrace.h"
#include "shell/GameHash.h"
#include "shell/GameImages.h"
#include "shell/LoaderThread.h"
#include "shell/MainLoop.h"
#include "shell/ScreenState.h"
#include "shell/Startup.h"
#include "shell/Transitions.h"
#include "world/GameState.h"

namespace {

using platform::input::Event;
using platform::input::EventType;

constexpr uint32_t kFakeClockStart = 1000;

std::string LineOf(const PlaytestCommand& command) { return "line " + std::to_string(command.line) + ": "; }

bool Screenshot(const std::string& path) {
    QavSurface* surface = BackBuffer.surface;
    if (surface == nullptr) return false;
    // The surface's pitch is in bytes, and a pixel takes two, so it is halved to the pixel pitch
    // the writer expects.
    return WritePicture565(path, reinterpret_cast<const uint16_t*>(surface->Row(0)), surface->Width(),
                           surface->Height(), int(surface->Pitch() / 2));
}

template <typename T>
bool Holds(const std::vector<T>& list, int32_t value) {
    // The script's signed number is converted to the element type first, so both sides compare in
    // the same type.
    return std::find(list.begin(), list.end(), T(value)) != list.end();
}

template <typename T>
std::string Listed(const std::vector<T>& list) {
    if (list.empty()) return "none";
    std::string text;
    for (const T& value : list) text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}

}  // namespace

bool PlaytestRunner::Start(uint32_t seed) {
    platform::SetMessageBoxesHeadless(true);
    platform::input::Reset();
    // The fake clock is in place before StartProgram, so start-up already runs on game time and
    // startMs_ is taken from the same clock.
    platform::clock::UseFake(kFakeClockStart);
    startMs_ = platform::clock::NowMs();
    ProgramPlatform headless;
    headless.video = platform::video::Backend::Headless;
    headless.audio = platform::audio::Backend::Null;
    headless.randomSeed = seed;
    headless.screens = GameScreenRows();
    started_ = StartProgram(headless);
    // A failed start counts as ended, which makes the waiting loops return at once.
    ended_ = !started_;
    return started_;
}

uint32_t PlaytestRunner::ElapsedMs() const { return platform::clock::NowMs() - startMs_; }

bool PlaytestRunner::Step() {
    // Counted for passes that handle nothing too; CheckSound compares this number to see whether
    // the game ran.
    ++passes_;
    const PassResult pass = RunMainLoopPass();
    if (pass == PassResult::Quit) ended_ = true;
    return pass == PassResult::Event;
}

void PlaytestRunner::Pass(uint32_t maxSleepMs) {
    // After an event the next pass follows without a sleep, so a queue of events is worked off at
    // one point of game time.
    if (Step() || ended_) return;
    // A loading run takes real time on its own thread. The game's clock stands still meanwhile, so that one
    // script gives one course of the game (the frames drawn, the random numbers they draw) however fast
    // the machine loads.
    if (LoaderRunning()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    // At least 1 ms passes even when the loop asks for none, so waits come to an end. maxSleepMs
    // must be 1 or more, or the clamp's bounds would cross; the callers pass a positive remainder
    // or kHoldMs.
    platform::clock::SleepMs(std::clamp<uint32_t>(MainLoopSleepMs(), 1, maxSleepMs));
}

void PlaytestRunner::RunFor(uint32_t ms) {
    const uint32_t until = platform::clock::NowMs() + ms;
    // The signed difference stays right when the millisecond counter wraps. Passing what is left
    // as the longest sleep keeps an idle pass from asking for more than the wait. While a load
    // holds the clock still, this loop goes on until the load is done.
    for (int32_t left; !ended_ && (left = int32_t(until - platform::clock::NowMs())) > 0;)
        Pass(uint32_t(left));
    // Events still queued are handled before the script goes on.
    for (int i = 0; i < 64 && !ended_; ++i)
        if (!Step()) break;
}

bool PlaytestRunner::RunUntil(const std::function<bool()>& done, uint32_t maxMs) {
    // The condition is tested before the first pass, so one that already holds costs no game time.
    const uint32_t until = platform::clock::NowMs() + maxMs;
    while (!ended_ && !done() && int32_t(until - platform::clock::NowMs()) > 0) Pass(kHoldMs);
    // Tested once more for a condition that came true in the last pass; a game that has ended
    // counts as a failure even if the condition holds.
    return !ended_ && done();
}

bool PlaytestRunner::RunUntilState(uint32_t state, uint32_t maxMs) {
    return RunUntil([state] { return CurrentState == state; }, maxMs);
}

// The sounds played since the last check, or, when the game has not run since, the same sounds again.
bool PlaytestRunner::CheckSound(const PlaytestCommand& c, std::string& problem) {
    // An unchanged pass count means no pass ran since the last check, so the log is kept: after
    // one click, checks for sounds 5 and 7 can both succeed.
    if (passes_ != soundsTakenAtPass_) soundLog_.clear();
    soundsTakenAtPass_ = passes_;
    for (uint32_t sound : TakeSoundTrace()) soundLog_.push_back(sound);
    const bool played = Holds(soundLog_, c.a);
    // One comparison serves both kinds: played must be true for ExpectSound and false for
    // ExpectNoSound.
    if (played == (c.kind == PlaytestCommand::Kind::ExpectSound)) return true;
    problem = "sound " + std::to_string(c.a) + (played ? " was played" : " was not played") +
              " (played: " + Listed(soundLog_) + ")";
    return false;
}

bool PlaytestRunner::Check(const PlaytestCommand& c, std::string& problem) {
    using K = PlaytestCommand::Kind;
    // Tooltip and text checks look at this one frame record, unlike the sound checks, which gather
    // over passes.
    const FrameTraceRecord& frame = LastFrameTrace();
    switch (c.kind) {
        case K::ExpectState:
            if (CurrentState == uint32_t(c.a)) return true;
            problem = "state is " + std::to_string(CurrentState) + ", not " + std::to_string(c.a);
            return false;
        case K::Expect: {
            int64_t value = 0;
            if (!ReadWorldValue(c.text, c.args, value, problem)) return false;
            if (PlaytestCompareHolds(value, c.compare, c.a)) return true;
            std::string named = c.text;
            for (int32_t arg : c.args) named += " " + std::to_string(arg);
            problem = named + " is " + std::to_string(value) + ", not " + PlaytestCompareName(c.compare) +
                      " " + std::to_string(c.a);
            return false;
        }
        case K::ExpectSound:
        case K::ExpectNoSound: return CheckSound(c, problem);
        case K::ExpectTooltip:
            if (Holds(frame.tooltips, c.a)) return true;
            problem = "tooltip " + std::to_string(c.a) + " not shown (shown: " + Listed(frame.tooltips) + ")";
            return false;
        case K::ExpectText:
        case K::ExpectNoText: {
            const bool drawn = Holds(frame.texts, c.a);
            if (drawn == (c.kind == K::ExpectText)) return true;
            problem = "text " + std::to_string(c.a) + (drawn ? " was drawn" : " was not drawn") +
                      " (drawn: " + Listed(frame.texts) + ")";
            return false;
        }
        case K::ExpectQuit:
            // Gives a quit still under way another 100 ms before the check fails.
            if (!ended_) RunFor(kHoldMs);
            if (ended_) return true;
            problem = "the game still runs";
            return false;
        default: return true;
    }
}

// Commands report failure by filling problem; the line number is put in front in one place at the
// end.
bool PlaytestRunner::Execute(const PlaytestCommand& c, std::string& failure) {
    using K = PlaytestCommand::Kind;
    // ExpectQuit is let through because an ended game is what it looks for.
    if (ended_ && c.kind != K::ExpectQuit) {
        failure = LineOf(c) + "the game has already ended";
        return false;
    }
    std::string problem;
    switch (c.kind) {
        // Negative times become 0; cast to unsigned they would turn into waits of weeks.
        case K::Wait: RunFor(uint32_t(std::max(c.a, 0))); break;
        case K::WaitState:
            if (!RunUntilState(uint32_t(c.a), uint32_t(std::max(c.b, 0))))
                problem = "state " + std::to_string(c.a) + " not reached (state " +
                          std::to_string(CurrentState) + ")";
            break;
        case K::EnterState:
            if (!GoToState(uint32_t(c.a))) problem = "state " + std::to_string(c.a) + " has no screen";
            break;
        case K::Move: MoveTo(c.a, c.b); break;
        // Uses the point of the last mouse event sent, so a move command comes first.
        case K::Press: Press(mouseX_, mouseY_); break;
        case K::Release: Release(mouseX_, mouseY_); break;
        case K::Click: Click(c.a, c.b); break;
        case K::RightClick: RightClick(c.a, c.b); break;
        case K::Hover: Hover(c.a, c.b, uint32_t(std::max(c.c, 0))); break;
        case K::Drag: Drag(c.a, c.b, c.c, c.d); break;
        case K::Key: Key(std::string_view(c.text)); break;
        case K::KeyDown: KeyDown(PlaytestKeyCode(c.text)); break;
        case K::KeyUp: KeyUp(PlaytestKeyCode(c.text)); break;
        case K::Type: Type(c.text); break;
        case K::Screenshot:
            if (!Screenshot(c.text)) problem = "cannot write " + c.text;
            break;
        case K::Set: SetWorldValue(c.text, c.args, problem); break;
        case K::Reseed: GameRandom.Seed(uint32_t(c.a)); break;
        case K::PrintHash:
            std::printf("hash: %016" PRIx64 "\n", HashGameState());
            std::fflush(stdout);
            break;
        // Run carries these out itself and does not pass them on to Execute.
        case K::Repeat:
        case K::End: break;
        default: Check(c, problem); break;
    }
    // Called only when the command itself succeeded, so its answer cannot replace an earlier
    // failure.
    if (problem.empty() && afterCommand) problem = afterCommand(c);
    if (problem.empty()) return true;
    failure = LineOf(c) + problem;
    return false;
}

bool PlaytestRunner::Run(const std::vector<PlaytestCommand>& commands, std::string& failure) {
    using K = PlaytestCommand::Kind;
    // Drops sounds from before the script, such as those of start-up, so they cannot satisfy its
    // first check.
    TakeSoundTrace();
    soundLog_.clear();
    soundsTakenAtPass_ = passes_;
    std::vector<int32_t> passesLeft;  // per repeat entered, the passes still to run after this one
    for (size_t at = 0; at < commands.size(); ++at) {
        const PlaytestCommand& c = commands[at];
        // For repeat and end, b is the index of the partner command. The range is tested before
        // the index is used, and the partner must be of the opposite kind.
        const bool pairOk = c.b >= 0 && size_t(c.b) < commands.size() &&
                            commands[size_t(c.b)].kind == (c.kind == K::Repeat ? K::End : K::Repeat);
        if ((c.kind == K::Repeat || c.kind == K::End) && !pairOk) {
            failure = LineOf(c) + "repeat and end do not pair";
            return false;
        }
        if (c.kind == K::Repeat) {
            // A count of 0 or less skips the body: at moves to the end command and the loop's ++at
            // steps past it, so nothing is pushed for it.
            if (c.a <= 0)
                at = size_t(c.b);  // past its end
            else
                passesLeft.push_back(c.a - 1);
        } else if (c.kind == K::End) {
            if (passesLeft.empty()) {
                failure = LineOf(c) + "end without repeat";
                return false;
            }
            // The innermost loop is on top of the stack. A repeat of 3 pushes 2; its end finds 2,
            // then 1, and jumps back, then finds 0 and pops, after three runs of the body.
            if (passesLeft.back() > 0) {
                --passesLeft.back();
                // Lands on the repeat itself, and ++at moves beyond it, so the count is not pushed
                // again.
                at = size_t(c.b);  // the loop goes on with the first command after the repeat
            } else {
                passesLeft.pop_back();
            }
        } else if (!Execute(c, failure)) {
            return false;
        }
    }
    return true;
}

int PlaytestRunner::Finish() {
    // A failed start gives status 1, and so does a second call, since started_ is cleared below.
    if (!started_) return 1;
    if (!ended_) {
        // The quit goes through the event queue like a window close, and passes run until the main
        // loop reports it.
        Queue(EventType::Quit);
        while (!ended_) Pass(kHoldMs);
    }
    started_ = false;
    // The program shuts down while the fake clock is still in use; input and the real clock are
    // restored afterwards.
    const int status = FinishProgram();
    platform::input::Reset();
    platform::clock::UseReal();
    return status;
}
