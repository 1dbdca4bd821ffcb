/*
 * Runs a screen with one picture and a back button. Each pass sets the screen up if
 * ScreenNeedsInit asks for it, then only draws, or, when UpdateTimer is due, takes hotkeys,
 * updates and draws. The button and Escape leave by changing CurrentState, which the run function
 * returns.
 */
#include "shell/PictureScreen.h"

#include "engine/QavCursor.h"
#include "shell/ButtonHandling.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"

QAV_BUTTON PictureBackButton;

namespace {

constexpr uint32_t kPicture = 226;
constexpr uint32_t kBackButtonPicture = 146;

void BackToMainMenu() {
    ScreenNeedsInit = 1;
    LoadFromState = STATE_PICTURE;
    ReturnState = STATE_PICTURE;
    AfterLoadState = STATE_MAIN_MENU;
    CurrentState = STATE_MAIN_MENU;
}

}  // namespace

uint32_t PictureScreen_Run() {
    if (ScreenNeedsInit) PictureScreen_Init();
    if (!UpdateTimer.Due()) {
        PictureScreen_Draw();
    } else if (HandleHotkeys() != HOTKEY_ESCAPE) {
        PictureScreen_Update();
        // A click has already changed CurrentState by now, yet this picture may be drawn once more
        // before the new state is returned.
        PictureScreen_Draw();
    } else {
        // Escape leaves for the main menu, as the back button does; no frame is drawn in this pass.
        BackToMainMenu();
        EscapeNeedsRelease = 1;
    }
    return CurrentState;
}

void PictureScreen_Init() {
    BeginScreenInit();
    ReturnState = STATE_PICTURE;
    InitButton(PictureBackButton, 800, 600, kBackButtonPicture);
    DrawCursor();
}

void PictureScreen_Draw() {
    // Called more often than frames are wanted; DrawTimer sets the pace of drawing apart from
    // UpdateTimer.
    if (!DrawTimer.Due()) return;
    ImageTable[kPicture].Blit(BackBuffer, -1, -1);
    PictureBackButton.Draw(BackBuffer);
    EndFrame();
}

void PictureScreen_Update() {
    const ButtonResult result = UpdateButton(PictureBackButton);
    if (result == ButtonResult::Clicked) BackToMainMenu();
}
