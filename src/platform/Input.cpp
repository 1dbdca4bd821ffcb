/*
 * Queues input events from Push in one deque and applies each to the shared state as Poll hands it
 * out. With a window, Pump asks the SDL side for events, and Wait blocks there first; otherwise
 * Wait sleeps on the clock and Pump does nothing.
 */
#include "platform/Input.h"

#include <deque>
#include <utility>

#include "platform/Clock.h"
#include "platform/SdlEvents.h"
#include "platform/Video.h"

namespace platform::input {
namespace {
std::deque<Event> queue;
State state;
// Set by Wait and cleared by the next Pump, so only one pump skips asking the display.
bool windowReadByWait = false;

void Apply(const Event& e) {
    switch (e.type) {
        case EventType::MouseMotion:
            state.mouseX = e.x;
            state.mouseY = e.y;
            break;
        case EventType::MouseButtonDown:
        case EventType::MouseButtonUp:
            // A click carries its own position, so the state is right even without a motion event
            // before it.
            state.mouseX = e.x;
            state.mouseY = e.y;
            (e.button == kLeft ? state.leftDown : state.rightDown) = e.type == EventType::MouseButtonDown;
            break;
        case EventType::KeyDown:
        case EventType::KeyUp: state.keys[e.scanCode] = e.type == EventType::KeyDown; break;
        default: break;
    }
}
}  // namespace

bool WaitEndsOnEvent() { return video::IsOpen() && video::CurrentBackend() == video::Backend::Window; }

void Pump() {
    if (!WaitEndsOnEvent()) return;
    // A wait has just read the window's events: the pump after it takes what SDL holds without asking the
    // display again.
    if (std::exchange(windowReadByWait, false))
        sdl::TakeQueued();
    else
        sdl::PumpEvents();
}

void Wait(uint32_t maxMs) {
    if (!WaitEndsOnEvent()) return clock::SleepMs(maxMs);
    sdl::WaitForEvent(maxMs);
    windowReadByWait = true;
}

bool Poll(Event& out) {
    if (queue.empty()) return false;
    out = queue.front();
    queue.pop_front();
    // Applied here and not in Push, so the state never runs ahead of the events the caller has
    // seen.
    Apply(out);
    return true;
}

void Push(const Event& event) { queue.push_back(event); }

const State& Current() { return state; }

void Reset() {
    queue.clear();
    windowReadByWait = false;
    state = State{};
}

}  // namespace platform::input
