#include "PlaytestRunner.h"

#include <algorithm>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "screens/GameScreens.h"
#include "shell/GameImages.h"
#include "shell/MainLoop.h"
#include "shell/Startup.h"
#include "world/GameState.h"

namespace {

using platform::input::Event;
using platform::input::EventType;

constexpr uint32_t kFakeClockStart = 1000;
constexpr uint32_t kReturnCharacter = 13;

std::string LineOf(const PlaytestCommand& command) { return "line " + std::to_string(command.line) + ": "; }

bool Screenshot(const std::string& path) {
    QavSurface* surface = BackBuffer.surface;
    if (surface == nullptr) return false;
    return WritePicture565(path, reinterpret_cast<const uint16_t*>(surface->Row(0)), surface->Width(),
                           surface->Height(), int(surface->Pitch() / 2));
}

}  // namespace

bool PlaytestRunner::Start(uint32_t seed) {
    platform::SetMessageBoxesHeadless(true);
    platform::input::Reset();
    platform::clock::UseFake(kFakeClockStart);
    startMs_ = platform::clock::NowMs();
    ProgramPlatform headless;
    headless.video = platform::video::Backend::Headless;
    headless.audio = platform::audio::Backend::Null;
    headless.randomSeed = seed;
    headless.screens = GameScreenRows();
    started_ = StartProgram(headless);
    ended_ = !started_;
    return started_;
}

uint32_t PlaytestRunner::ElapsedMs() const { return platform::clock::NowMs() - startMs_; }

void PlaytestRunner::Pass(uint32_t maxSleepMs) {
    const PassResult pass = RunMainLoopPass();
    if (pass == PassResult::Quit) {
        ended_ = true;
        return;
    }
    if (pass == PassResult::Idle)
        platform::clock::SleepMs(std::clamp<uint32_t>(MainLoopSleepMs(), 1, maxSleepMs));
}

void PlaytestRunner::RunFor(uint32_t ms) {
    const uint32_t until = platform::clock::NowMs() + ms;
    for (int32_t left; !ended_ && (left = int32_t(until - platform::clock::NowMs())) > 0;)
        Pass(uint32_t(left));
    // Events still queued are handled before the script goes on.
    for (int i = 0; i < 64 && !ended_; ++i) {
        const PassResult pass = RunMainLoopPass();
        if (pass == PassResult::Quit) ended_ = true;
        if (pass != PassResult::Event) break;
    }
}

bool PlaytestRunner::RunUntilState(uint32_t state, uint32_t maxMs) {
    const uint32_t until = platform::clock::NowMs() + maxMs;
    while (!ended_ && CurrentState != state && int32_t(until - platform::clock::NowMs()) > 0) Pass(kHoldMs);
    return !ended_ && CurrentState == state;
}

void PlaytestRunner::PushMouse(platform::input::EventType type, int32_t x, int32_t y) {
    Event e;
    e.type = type;
    e.x = mouseX_ = x;
    e.y = mouseY_ = y;
    platform::input::Push(e);
}

void PlaytestRunner::PushKey(bool down, uint8_t code) {
    Event e;
    e.type = down ? EventType::KeyDown : EventType::KeyUp;
    e.scanCode = code;
    platform::input::Push(e);
    if (down && code == platform::input::scan::kReturn) {
        Event typed;
        typed.type = EventType::Text;
        typed.codepoint = kReturnCharacter;
        platform::input::Push(typed);
    }
}

bool PlaytestRunner::Execute(const PlaytestCommand& c, std::string& failure) {
    using K = PlaytestCommand::Kind;
    if (ended_ && c.kind != K::ExpectQuit) {
        failure = LineOf(c) + "the game has already ended";
        return false;
    }
    switch (c.kind) {
        case K::Wait: RunFor(uint32_t(std::max(c.a, 0))); break;
        case K::WaitState:
            if (!RunUntilState(uint32_t(c.a), uint32_t(std::max(c.b, 0)))) {
                failure = LineOf(c) + "state " + std::to_string(c.a) + " not reached (state " +
                          std::to_string(CurrentState) + ")";
                return false;
            }
            break;
        case K::Move:
            PushMouse(EventType::MouseMotion, c.a, c.b);
            RunFor(0);
            break;
        case K::Press:
            PushMouse(EventType::MouseButtonDown, mouseX_, mouseY_);
            RunFor(0);
            break;
        case K::Release:
            PushMouse(EventType::MouseButtonUp, mouseX_, mouseY_);
            RunFor(0);
            break;
        case K::Click:
            PushMouse(EventType::MouseMotion, c.a, c.b);
            PushMouse(EventType::MouseButtonDown, c.a, c.b);
            RunFor(kHoldMs);
            PushMouse(EventType::MouseButtonUp, c.a, c.b);
            RunFor(kHoldMs);
            break;
        case K::Key:
            PushKey(true, PlaytestKeyCode(c.text));
            RunFor(kHoldMs);
            PushKey(false, PlaytestKeyCode(c.text));
            RunFor(kHoldMs);
            break;
        case K::KeyDown:
        case K::KeyUp:
            PushKey(c.kind == K::KeyDown, PlaytestKeyCode(c.text));
            RunFor(0);
            break;
        case K::Type:
            for (unsigned char ch : c.text) {
                Event typed;
                typed.type = EventType::Text;
                typed.codepoint = ch;
                platform::input::Push(typed);
            }
            RunFor(0);
            break;
        case K::Screenshot:
            if (!Screenshot(c.text)) {
                failure = LineOf(c) + "cannot write " + c.text;
                return false;
            }
            break;
        case K::ExpectState:
            if (CurrentState != uint32_t(c.a)) {
                failure =
                    LineOf(c) + "state is " + std::to_string(CurrentState) + ", not " + std::to_string(c.a);
                return false;
            }
            break;
        case K::ExpectQuit:
            if (!ended_) RunFor(kHoldMs);
            if (!ended_) {
                failure = LineOf(c) + "the game still runs";
                return false;
            }
            break;
    }
    return true;
}

bool PlaytestRunner::Run(const std::vector<PlaytestCommand>& commands, std::string& failure) {
    for (const PlaytestCommand& command : commands)
        if (!Execute(command, failure)) return false;
    return true;
}

int PlaytestRunner::Finish() {
    if (!started_) return 1;
    if (!ended_) {
        Event quit;
        quit.type = EventType::Quit;
        platform::input::Push(quit);
        while (!ended_) Pass(kHoldMs);
    }
    started_ = false;
    const int status = FinishProgram();
    platform::input::Reset();
    platform::clock::UseReal();
    return status;
}
