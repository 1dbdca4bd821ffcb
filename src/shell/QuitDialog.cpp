/*
 * Runs the yes/no box for ending the program. Opening sets QuitDialogOpen, places the picture and
 * initialises both buttons; drawing does nothing unless that flag is set. Either answer clears the
 * flag, and yes also clears GameRunning and posts the quit request.
 */
#include "shell/QuitDialog.h"

#include "shell/ButtonHandling.h"
#include "shell/GameImages.h"
#include "shell/ProgramState.h"
#include "shell/ScreenState.h"
#include "worldview/GameFonts.h"

QAV_BUTTON QuitYesButton;
QAV_BUTTON QuitNoButton;

void ShowQuitDialog() {
    QuitDialogOpen = 1;
    ImageTable[QUIT_DIALOG_PICTURE].SetPosition(450, 340);
    InitButton(QuitYesButton, 536, 426, 125);
    InitButton(QuitNoButton, 478, 426, 126);
}

void OpenQuitDialog() {
    if (!QuitDialogOpen) ShowQuitDialog();
}

void QuitDialog_Update() {
    const ButtonResult yes = UpdateButton(QuitYesButton, false);
    if (yes != ButtonResult::Missed) {
        if (yes == ButtonResult::Clicked) {
            QuitDialogOpen = 0;
            GameRunning = 0;
            PostQuitMessage();
        }
        // The return below skips the other button's update, so its state is reset here; otherwise
        // it would keep the one from an earlier pass.
        QuitNoButton.SetState(QAV_BUTTON::kNormal);
        return;
    }
    const ButtonResult no = UpdateButton(QuitNoButton, false);
    if (no != ButtonResult::Missed) {
        if (no == ButtonResult::Clicked) QuitDialogOpen = 0;
        QuitYesButton.SetState(QAV_BUTTON::kNormal);
        return;
    }
}

void QuitDialog_Draw() {
    if (!QuitDialogOpen) return;
    ImageTable[QUIT_DIALOG_PICTURE].Blit(BackBuffer, -1, -1);
    QuitYesButton.Draw(BackBuffer);
    QuitNoButton.Draw(BackBuffer);
    TextFont10.DrawString(478, 373, QUIT_DIALOG_TEXT);
}
