// The runner's input operations: events pushed into the platform's queue as the window would send them.
#include <algorithm>
#include <cstdlib>

#include "PlaytestRunner.h"

namespace {

using platform::input::Event;
using platform::input::EventType;
using platform::input::MouseButton;
namespace scan = platform::input::scan;

// Keys whose press also types a control character, as the window's translated key press does.
constexpr struct {
    // Matched against the code given to KeyDown; the character goes out as a Text event of its
    // own.
    uint8_t code;
    uint32_t character;
} kTypedControls[] = {
    {scan::kReturn, 13}, {scan::kPadReturn, 13}, {scan::kBackspace, 8}, {scan::kTab, 9}, {scan::kEscape, 27},
};

// A drag moves the pointer in steps of at most this many pixels, one update tick or more apart.
constexpr int32_t kDragStepPixels = 16;
// Caps a drag at 64 steps, or 1280 ms of movement; beyond 1024 pixels the steps grow longer
// instead of more numerous.
constexpr int32_t kMaxDragSteps = 64;
constexpr uint32_t kDragStepMs = 20;

void QueueText(uint32_t character) {
    Event typed;
    typed.type = EventType::Text;
    typed.codepoint = character;
    platform::input::Push(typed);
}

}  // namespace

// Nothing is handled until a main loop pass runs, so a caller can queue several events and have
// them arrive together.
void PlaytestRunner::Queue(EventType type, int32_t x, int32_t y, uint8_t code, MouseButton button) {
    Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.scanCode = code;
    e.button = button;
    platform::input::Push(e);
}

// Remembers the point because the script's press and release commands carry none and act at the
// last pointer position.
void PlaytestRunner::QueueMouse(EventType type, int32_t x, int32_t y, MouseButton button) {
    mouseX_ = x;
    mouseY_ = y;
    Queue(type, x, y, 0, button);
}

void PlaytestRunner::MoveTo(int32_t x, int32_t y) {
    QueueMouse(EventType::MouseMotion, x, y, platform::input::kLeft);
    // A time of 0 lets no clock time pass but still runs passes for the queued events.
    RunFor(0);
}

void PlaytestRunner::Press(int32_t x, int32_t y, MouseButton button) {
    QueueMouse(EventType::MouseButtonDown, x, y, button);
    RunFor(0);
}

void PlaytestRunner::Release(int32_t x, int32_t y, MouseButton button) {
    QueueMouse(EventType::MouseButtonUp, x, y, button);
    RunFor(0);
}

// Motion and press are queued together so the pointer is in place before the button goes down. The
// second hold keeps the release apart from whatever input follows; a click takes 200 ms in all.
void PlaytestRunner::ClickWith(int32_t x, int32_t y, MouseButton button) {
    QueueMouse(EventType::MouseMotion, x, y, button);
    QueueMouse(EventType::MouseButtonDown, x, y, button);
    RunFor(kHoldMs);
    QueueMouse(EventType::MouseButtonUp, x, y, button);
    RunFor(kHoldMs);
}

void PlaytestRunner::Click(int32_t x, int32_t y) { ClickWith(x, y, platform::input::kLeft); }

void PlaytestRunner::RightClick(int32_t x, int32_t y) { ClickWith(x, y, platform::input::kRight); }

void PlaytestRunner::Hover(int32_t x, int32_t y, uint32_t ms) {
    QueueMouse(EventType::MouseMotion, x, y, platform::input::kLeft);
    RunFor(ms);
}

void PlaytestRunner::Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    QueueMouse(EventType::MouseMotion, x1, y1, platform::input::kLeft);
    QueueMouse(EventType::MouseButtonDown, x1, y1, platform::input::kLeft);
    RunFor(kHoldMs);
    // The longer axis sets the step count, so neither axis moves further per step than it.
    const int32_t distance = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // Rounded up: 100 pixels give (100 + 15) / 16 = 7 steps. A drag that ends where it began still
    // gets one motion.
    const int32_t steps = std::clamp((distance + kDragStepPixels - 1) / kDragStepPixels, 1, kMaxDragSteps);
    for (int32_t i = 1; i <= steps; ++i) {
        // Each point is computed from the start, so rounding does not add up and the last step, i
        // == steps, lands exactly on x2, y2.
        QueueMouse(EventType::MouseMotion, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps,
                   platform::input::kLeft);
        RunFor(kDragStepMs);
    }
    // Held at the end point for more than a drawn frame: sliders follow the mouse in Draw.
    RunFor(kHoldMs);
    QueueMouse(EventType::MouseButtonUp, x2, y2, platform::input::kLeft);
    RunFor(kHoldMs);
}

void PlaytestRunner::KeyDown(uint8_t code) {
    Queue(EventType::KeyDown, 0, 0, code);
    // The character is queued behind its key press and before any pass runs, so the two arrive in
    // that order.
    for (const auto& typed : kTypedControls)
        if (typed.code == code) QueueText(typed.character);
    RunFor(0);
}

void PlaytestRunner::KeyUp(uint8_t code) {
    Queue(EventType::KeyUp, 0, 0, code);
    RunFor(0);
}

void PlaytestRunner::Key(uint8_t code, uint32_t holdMs) {
    KeyDown(code);
    RunFor(holdMs);
    KeyUp(code);
    RunFor(holdMs);
}

bool PlaytestRunner::Key(std::string_view name, uint32_t holdMs) {
    const uint8_t code = PlaytestKeyCode(name);
    // Code 0 stands for an unknown name and is refused before any event is queued.
    if (code == 0) return false;
    Key(code, holdMs);
    return true;
}

void PlaytestRunner::Type(std::string_view text) {
    // Sends one event per byte; unsigned char keeps bytes above 127 from turning into huge code
    // points.
    for (unsigned char ch : text) {
        QueueText(ch);
        RunFor(0);
    }
}
