#include "engine/QavMouse.h"

#include "engine/QavCursor.h"
#include "platform/Input.h"

QavMouseState MouseState;
uint8_t PointerMoved = 0;

namespace {

bool mouseReady = false;

int32_t Clamp(int32_t v, int32_t hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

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

bool ShutdownMouse() {
    mouseReady = false;
    return true;
}

bool ReadMouse() {
    if (!mouseReady) return false;
    const platform::input::State& state = platform::input::Current();
    MouseState.PrevMouseX = MouseState.MouseX;
    MouseState.PrevMouseY = MouseState.MouseY;
    const int32_t x = Clamp(state.mouseX, QAV_MOUSE_MAX_X);
    const int32_t y = Clamp(state.mouseY, QAV_MOUSE_MAX_Y);
    if (x != MouseState.MouseX || y != MouseState.MouseY) {
        PointerMoved = 1;
        MouseState.MouseX = x;
        MouseState.MouseY = y;
    }
    if (state.leftDown) {
        MouseState.LeftUp = 0;
        MouseState.LeftDown = 1;
    } else {
        MouseState.LeftUp = 1;
        MouseState.LeftDown = 0;
        MouseState.LeftReleased = 1;
    }
    if (state.rightDown) {
        MouseState.RightDown = 1;
        MouseState.RightUp = 0;
    } else {
        MouseState.RightDown = 0;
        MouseState.RightUp = 1;
        MouseState.RightReleased = 1;
    }
    return true;
}
