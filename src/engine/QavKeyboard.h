#pragma once
#include <cstdint>

#include "engine/QavFrameTimer.h"

// The keyboard as the game reads it: polled once per update tick into one flag per game key. The key state
// comes from the platform's input events, which the main loop hands out before the screens run.

// 1 while the key is down.
struct QavKeyFlags {
    uint8_t LeftArrow = 0;   // scan code 0xCB
    uint8_t RightArrow = 0;  // 0xCD
    uint8_t UpArrow = 0;     // 0xC8
    uint8_t DownArrow = 0;   // 0xD0
    uint8_t Escape = 0;      // 0x01
    uint8_t Return = 0;      // 0x1C
    uint8_t F[8] = {};       // F1 to F8: 0x3B to 0x42
    uint8_t Digits[9] = {};  // 1 to 9 on the main keyboard: 0x02 to 0x0A
};

extern QavKeyFlags KeyFlags;
// The last keyboard state read: bit 0x80 of byte k is set while key k is down.
extern uint8_t KeyState[256];
// The world map's scroll flags: while the world map is the current state, ReadKeyboard copies each arrow
// key's flag into its flag here.
extern uint8_t MapScrollLeft;
extern uint8_t MapScrollRight;
extern uint8_t MapScrollUp;
extern uint8_t MapScrollDown;

constexpr uint32_t QAV_WORLD_MAP_STATE = 52;

// Makes the keyboard readable and clears the flags.
void InitKeyboard();
void ShutdownKeyboard();
// One poll into KeyState and KeyFlags; currentState is the game's running state number. False (nothing
// changed) while the keyboard is not initialised.
bool ReadKeyboard(uint32_t currentState);

// The menus read the up and down arrows as held at the ticks of their key timer, which come far apart. With
// that timer bound here, an up or down arrow pressed since the timer's last tick stays set in KeyFlags until
// the next tick has passed, so a tap shorter than a tick still steps once; a key held longer steps once per
// tick as before. A press counts only while the timer is ticking (a menu is current), so the arrows of other
// screens read as plainly held.
void KeepArrowTapsFor(const QAV_FRAMETIMER* menuKeyTimer);
