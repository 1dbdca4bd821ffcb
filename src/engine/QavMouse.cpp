/*
 * Copies the platform's pointer and buttons into MouseState, with the pointer held inside the
 * screen. InitMouse must have succeeded before ReadMouse does its work, and ShutdownMouse turns
 * reading off again without touching the last state.
 */
#include "engine/QavMouse.h"

#include "engine/QavCursor.h"
#include "platform/Input.h"

QavMouseState MouseState;
uint8_t PointerMoved = 0;

namespace {

bool mouseReady = false;

int32_t Clamp(int32_t v, int32_t hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// One button's flags from whether it is held; a read that finds it up marks it released.
void ReadButton(bool held, uint8_t& down, uint8_t& up, uint8_t& released) {
    down = held ? 1 : 0;
    up = held ? 0 : 1;
    if (!held) released = 1;
}

}  // namespace

bool InitMouse() {
    const platform::input::State& state = platform::input::Current();
    MouseState.MouseX = Clamp(state.mouseX, QAV_MOUSE_MAX_X);
    MouseState.MouseY = Clamp(state.mouseY, QAV_MOUSE_MAX_Y);
    MouseState.PrevMouseX = MouseState.MouseX;
    MouseState.PrevMouseY = MouseState.MouseY;
    if (!InitCursor()) return false;
    mouseReady = true;
    return true;
}

void ShutdownMouse() { mouseReady = false; }

bool ReadMouse() {
    if (!mouseReady) return false;
    const platform::input::State& state = platform::input::Current();
    // Taken on each read, moved or not, so the difference from the current position is the last
    // read's movement alone.
    MouseState.PrevMouseX = MouseState.MouseX;
    MouseState.PrevMouseY = MouseState.MouseY;
    const int32_t x = Clamp(state.mouseX, QAV_MOUSE_MAX_X);
    const int32_t y = Clamp(state.mouseY, QAV_MOUSE_MAX_Y);
    // Clamped positions are compared, so a pointer going from 1023 to 1100 stays at 1023 and does
    // not count as moved.
    if (x != MouseState.MouseX || y != MouseState.MouseY) {
        PointerMoved = 1;
        MouseState.MouseX = x;
        MouseState.MouseY = y;
    }
    ReadButton(state.leftDown, MouseState.LeftDown, MouseState.LeftUp, MouseState.LeftReleased);
    ReadButton(state.rightDown, MouseState.RightDown, MouseState.RightUp, MouseState.RightReleased);
    return true;
}
