#pragma once
#include "engine/QavButton.h"

// The quit dialog any standard screen opens with Escape: box picture 209 with a yes and a no button and
// text 97. While it is open the screen runs QuitDialog_Update instead of its own Update; yes ends the
// program, no closes the dialog.
extern QAV_BUTTON QuitYesButton;
extern QAV_BUTTON QuitNoButton;

inline constexpr uint32_t QUIT_DIALOG_PICTURE = 209;
inline constexpr uint32_t QUIT_DIALOG_TEXT = 97;

// Opens the dialog unless it is open (Escape does not close it).
void OpenQuitDialog();
// Opens the dialog afresh, open or not.
void ShowQuitDialog();
// The dialog's buttons (no click sound, no tooltip); true when one is under the pointer.
void QuitDialog_Update();
// Draws the dialog when it is open; true.
void QuitDialog_Draw();
