#pragma once
#include <cstdint>

#include "engine/QavButton.h"

// What one button did at this update under the pointer.
enum class ButtonResult {
    Missed,   // not under the pointer (the hit test put it back to normal)
    Held,     // pressed frame while the left button is held
    Clicked,  // released over it after being held: the caller runs its action
    Hovered,  // hover frame: the caller shows its tooltip, if it has one
};

// The button handling every screen shares: hit-tests the button at the pointer; held shows the pressed
// frame and, once per press, plays the click sound (when the button has one); a release over a pressed
// button sets it back to normal and reports the click; otherwise the hover frame.
ButtonResult UpdateButton(QAV_BUTTON& button, bool clickSound = true);

// Binds the button afresh to picture `image` of the image table at (x, y), in its normal state; false for
// a picture number outside the table or without a surface.
bool InitButton(QAV_BUTTON& button, int32_t x, int32_t y, uint32_t image);
