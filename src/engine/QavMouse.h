#pragma once
#include <cstdint>

// The mouse as the game reads it. The main loop hands out the platform's input events and calls ReadMouse
// after each mouse event, so a press and its release between two frames are both seen; the screens read
// MouseState and never the device.
struct QavMouseState {
    uint8_t CursorHold = 0;     // while 1, DrawCursor draws nothing (set by the screens)
    uint8_t LeftReleased = 1;   // set by every read that finds the left button up; screens clear it
    uint8_t RightReleased = 1;  // the same for the right button
    uint8_t LeftDown = 0;
    uint8_t LeftUp = 1;
    uint8_t RightDown = 0;
    uint8_t RightUp = 1;
    int32_t MouseY = 0;  // 0 to 767
    int32_t MouseX = 0;  // 0 to 1023
    int32_t PrevMouseX = 0;
    int32_t PrevMouseY = 0;
};

extern QavMouseState MouseState;
// Set to 1 by every read in which the pointer moved; the screen that looks at it clears it.
extern uint8_t PointerMoved;

constexpr int32_t QAV_MOUSE_MAX_X = 1023;
constexpr int32_t QAV_MOUSE_MAX_Y = 767;

// Makes the mouse readable, starts the pointer at the platform's pointer position (clamped to the screen)
// and sets up the cursor (InitCursor); false when the cursor cannot be set up.
bool InitMouse();
void ShutdownMouse();
// One read of the pointer and the buttons from the platform's current input state. False (nothing
// changed) while the mouse is not initialised.
bool ReadMouse();
