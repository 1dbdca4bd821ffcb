#pragma once
#include <cstdint>

#include "engine/QavButton.h"
#include "engine/QavSlider.h"

// What one button did at this update under the pointer.
enum class ButtonResult {
    Missed,   // not under the pointer (the hit test put it back to normal)
    Held,     // pressed frame while the left button is held
    Clicked,  // released over it after being held: the caller runs its action
    Hovered,  // hover frame: the caller shows its tooltip, if it has one
};

// The button handling every screen shares: hit-tests the button at the pointer; held shows the pressed
// frame and, once per press, plays the click sound (when the button has one); a release over a pressed
// button sets it back to normal and reports the click; otherwise the hover frame. A press a slider holds is
// no button's: every button misses it, in its normal frame, until the left button is let go.
ButtonResult UpdateButton(QAV_BUTTON& button, bool clickSound = true);

// The slider follows the pointer while the left button is held on it (QAV_SLIDER::Drag), except while the
// quit dialog is open, whose page takes no input; then it is drawn into the back buffer.
void FollowSlider(QAV_SLIDER& slider);

// Binds the button afresh to picture `image` of the image table at (x, y), in its normal state; false for
// a picture number outside the table or without a surface.
bool InitButton(QAV_BUTTON& button, int32_t x, int32_t y, uint32_t image);
