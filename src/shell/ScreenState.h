#pragma once
#include <cstdint>

#include "engine/QavFrameTimer.h"
#include "shell/StateNumbers.h"

// The state machine's globals. A screen changes state by setting CurrentState and ScreenNeedsInit; the next
// step runs the new screen's Init.
extern uint32_t CurrentState;  // number of the running screen state
extern uint8_t ScreenNeedsInit;
extern uint8_t QuitDialogOpen;
extern uint32_t ReturnState;  // where the system screens go back to
// The last standard screen that handed over: the one the current screen was entered from (NO_STATE at
// the start). Kept by RunStandardScreen.
extern uint32_t PreviousState;
// A loading transition: one was started, from which state, and the state it leads to.
extern uint8_t LoadingActive;
extern uint32_t LoadFromState;
extern uint32_t AfterLoadState;

// Frame rates every screen's Init gives its timers.
extern uint32_t DrawRate;     // 30
extern uint32_t UpdateRate;   // 60
extern uint32_t MapDrawRate;  // 70, the world map's drawing

extern QAV_FRAMETIMER UpdateTimer;   // input and Update
extern QAV_FRAMETIMER DrawTimer;     // Draw
extern QAV_FRAMETIMER MenuKeyTimer;  // arrow-key steps and mouse picking in the menus, 9 a second
inline constexpr uint32_t MENU_KEY_RATE = 9;

// The selected entry of the menus that keep one.
extern int32_t SelectedIndex;
