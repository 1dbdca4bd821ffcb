#pragma once
#include <cstdint>

// Input events on the main thread: from the window (SDL) with Pump(), or pushed by scripts and tests.
// Poll() hands events out in order and keeps Current() in step with what it has handed out.
namespace platform::input {

enum class EventType : uint8_t {
    MouseMotion,
    MouseButtonDown,
    MouseButtonUp,
    KeyDown,
    KeyUp,
    Text,
    Quit,
    Expose
};

enum MouseButton : uint8_t { kLeft = 0, kRight = 1 };

// Keyboard scan codes of set 1: the codes the game's key flags are read by.
using ScanCode = uint8_t;
namespace scan {
inline constexpr ScanCode kEscape = 0x01;
inline constexpr ScanCode kDigit1 = 0x02;  // digits 1..9 are 0x02..0x0A
inline constexpr ScanCode kBackspace = 0x0E;
inline constexpr ScanCode kTab = 0x0F;
inline constexpr ScanCode kReturn = 0x1C;
inline constexpr ScanCode kPadReturn = 0x9C;
inline constexpr ScanCode kF1 = 0x3B;  // F1..F8 are 0x3B..0x42
inline constexpr ScanCode kUp = 0xC8;
inline constexpr ScanCode kLeft = 0xCB;
inline constexpr ScanCode kRight = 0xCD;
inline constexpr ScanCode kDown = 0xD0;
// The scan code of digit key 1..9 and of function key F1..F8.
constexpr ScanCode Digit(int n) { return ScanCode(kDigit1 + n - 1); }
constexpr ScanCode F(int n) { return ScanCode(kF1 + n - 1); }
}  // namespace scan

struct Event {
    EventType type = EventType::MouseMotion;
    int x = 0;  // mouse events: position in the game's logical picture (0..width-1, 0..height-1)
    int y = 0;
    MouseButton button = kLeft;
    ScanCode scanCode = 0;   // key events
    bool repeat = false;     // KeyDown: sent again by the keyboard's auto-repeat while the key is held
    uint32_t codepoint = 0;  // Text: one typed character (Unicode)
};

struct State {
    int mouseX = 0;
    int mouseY = 0;
    bool leftDown = false;
    bool rightDown = false;
    bool keys[256] = {};  // indexed by scan code
};

// Moves the window's pending events into the queue (nothing in headless mode). Return, Backspace, Tab and
// Escape also type their control characters (13, 8, 9, 27) after the KeyDown, as a translated key press does.
void Pump();
// Waits at most maxMs for the window's next event (which the next Pump() moves into the queue); without a
// window it sleeps maxMs on the clock (platform/Clock.h), which on the fake clock advances it.
void Wait(uint32_t maxMs);
// True when Wait ends as soon as an event arrives (the window backend), so a caller may wait longer.
bool WaitEndsOnEvent();
bool Poll(Event& out);
void Push(const Event& event);
const State& Current();
// Empties the queue and resets the state (test isolation).
void Reset();

}  // namespace platform::input
