/*
 * Turns the pointer and the left mouse button into button results and slider movement.
 * UpdateButton keeps no memory of its own: the button's state from the previous update tells a
 * release from a mere hover, and MouseState.LeftReleased is shared by all buttons.
 */
#include "shell/ButtonHandling.h"

#include "engine/QavMouse.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ScreenState.h"

ButtonResult UpdateButton(QAV_BUTTON& button, bool clickSound) {
    TraceButton(button.HitArea());
    if (QAV_SLIDER::PressTaken(MouseState.LeftDown)) {
        button.SetState(QAV_BUTTON::kNormal);
        return ButtonResult::Missed;
    }
    if (!button.HitTest(MouseState.MouseX, MouseState.MouseY)) return ButtonResult::Missed;
    if (MouseState.LeftDown) {
        button.SetState(QAV_BUTTON::kPressed);
        // LeftReleased is cleared at the first held update, so the sound does not repeat while the
        // button stays down.
        if (clickSound && MouseState.LeftReleased) {
            MouseState.LeftReleased = 0;
            PlaySound(SOUND_BUTTON_PRESS, 0);
        }
        return ButtonResult::Held;
    }
    // Still in the pressed state with the left button up: this is the update of the release.
    if (button.State() == QAV_BUTTON::kPressed) {
        button.SetState(QAV_BUTTON::kNormal);
        return ButtonResult::Clicked;
    }
    button.SetState(QAV_BUTTON::kHover);
    return ButtonResult::Hovered;
}

void DragSlider(QAV_SLIDER& slider) {
    if (!QuitDialogOpen) slider.Drag(MouseState.MouseX, MouseState.MouseY, MouseState.LeftDown);
}

void FollowSlider(QAV_SLIDER& slider) {
    DragSlider(slider);
    slider.Draw(BackBuffer);
}

bool InitButton(QAV_BUTTON& button, int32_t x, int32_t y, uint32_t image) {
    button.Release();
    // The range is tested first, as the picture number indexes ImageTable directly.
    if (image >= MAX_QAV_IMAGES || !button.Init(&ImageTable[image])) return false;
    button.SetPos(x, y);
    button.SetState(QAV_BUTTON::kNormal);
    return true;
}
