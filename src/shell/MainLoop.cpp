#include "shell/MainLoop.h"

#include <algorithm>

#include "engine/QavMouse.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Timers.h"
#include "shell/GameImages.h"
#include "shell/HouseNameEntry.h"
#include "shell/LoaderThread.h"
#include "shell/ProgramState.h"
#include "shell/ScreenState.h"
#include "shell/StateTable.h"

namespace {

// The longest sleep between passes while no timer is due sooner. Headless, the sleeps move the fake clock in
// these steps; a wait on the window ends with its next event, so it lasts until the next timer.
constexpr uint32_t kMaxSleepMs = 10;
constexpr uint32_t kMaxWindowWaitMs = 100;
constexpr platform::input::ScanCode kBackspace = 0x0E;
// The longest a press holds back the events after it (a state without a screen never ticks).
constexpr uint32_t kMaxPressHoldMs = 100;

// A button or key press holds back the events after it until the screen has had an update tick, so a press
// whose release arrives in the same pass (a touchpad tap, a click during a busy frame) is still seen.
struct PendingPress {
    bool waiting = false;
    uint32_t updateMark = 0;  // UpdateTimer's last tick at the press; it moves with every update tick
    uint32_t atMs = 0;
};
PendingPress pendingPress;

void NotePress() {
    pendingPress = {true, UpdateTimer.Last(), platform::clock::NowMs()};
}

bool PressStillUnseen() {
    if (!pendingPress.waiting) return false;
    pendingPress.waiting = GameRunning && UpdateTimer.Last() == pendingPress.updateMark &&
                           platform::clock::NowMs() - pendingPress.atMs < kMaxPressHoldMs;
    return pendingPress.waiting;
}

void RestoreIfLost(cQavImage& image) {
    if (image.surface != nullptr && image.surface->IsLost()) image.surface->Restore();
}

// A repaint: lost display surfaces get their memory back and, once the main menu has asked for it, lost
// archive pictures are reloaded (not while a loader run owns the pictures); then one state step.
void Paint() {
    if (!GameRunning) return;
    RestoreIfLost(PrimaryImage);
    RestoreIfLost(BackBuffer);
    if (RestoreImagesOnPaint && !LoaderRunning()) {
        uint32_t count = 0;
        if (ResourceArchive.GetCount(count) == QAV_OK)
            for (uint32_t i = 0; i < count && i < MAX_QAV_IMAGES; ++i) ImageTable[i].Restore(Display);
    }
    RunStateStep(true);
}

// The window procedure: one event. False for the request to quit.
bool HandleEvent(const platform::input::Event& event) {
    using platform::input::EventType;
    switch (event.type) {
        case EventType::Quit: return false;
        case EventType::Expose: Paint(); break;
        case EventType::MouseButtonDown:
            ReadMouse();
            NotePress();
            break;
        case EventType::MouseMotion:
        case EventType::MouseButtonUp: ReadMouse(); break;
        case EventType::KeyDown:
            if (!event.repeat) NotePress();
            if (event.scanCode == kBackspace) HouseNameBackspace();
            break;
        case EventType::Text:
            if (GameRunning) TypeHouseNameCharacter(event.codepoint);
            break;
        case EventType::KeyUp: break;
    }
    return true;
}

}  // namespace

void RunStateStep(bool fromPaint) {
    ApplyLoaderHandOver();
    if (!StateHasScreen(CurrentState)) return;
    const uint32_t next = StateTable[CurrentState]();
    if (fromPaint || next != 0) CurrentState = next;
}

PassResult RunMainLoopPass() {
    platform::timers::RunDue();
    platform::input::Pump();
    platform::input::Event event;
    if (!PressStillUnseen() && platform::input::Poll(event))
        return HandleEvent(event) ? PassResult::Event : PassResult::Quit;
    if (GameRunning) RunStateStep(false);
    return PassResult::Idle;
}

uint32_t MainLoopSleepMs() {
    const uint32_t timers =
        std::min({UpdateTimer.MsUntilDue(), DrawTimer.MsUntilDue(), platform::timers::MsUntilNextDue()});
    return std::min(timers, platform::input::WaitEndsOnEvent() ? kMaxWindowWaitMs : kMaxSleepMs);
}

void RunMainLoop() {
    for (;;) {
        const PassResult pass = RunMainLoopPass();
        if (pass == PassResult::Quit) return;
        if (pass == PassResult::Event) continue;
        const uint32_t sleep = MainLoopSleepMs();
        if (sleep > 0) platform::input::Wait(sleep);
    }
}
