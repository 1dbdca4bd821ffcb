#include "shell/ScreenProtocol.h"

#include <algorithm>
#include <iterator>

#include "engine/QavCursor.h"
#include "engine/QavKeyboard.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/QuitDialog.h"
#include "shell/ScreenState.h"

uint8_t EscapeNeedsRelease = 0;

namespace {

constexpr uint32_t kHubViews[] = {
    STATE_TOWN,   STATE_MARKET,  STATE_BANK,   STATE_COUNCIL,   STATE_ENTERPRISES,
    STATE_TAVERN, STATE_HARBOUR, STATE_CHURCH, STATE_CHRONICLE, STATE_STATISTICS,
};

// The view each digit key 1 to 9 leads to.
constexpr uint32_t kDigitViews[9] = {
    STATE_MARKET,  STATE_BANK,   STATE_COUNCIL,   STATE_ENTERPRISES, STATE_TAVERN,
    STATE_HARBOUR, STATE_CHURCH, STATE_CHRONICLE, STATE_STATISTICS,
};

void OpenOptionsFromHotkey() {
    OptionsImageList.LoadAll(Display, nullptr);
    ScreenNeedsInit = 1;
    ReturnState = CurrentState;
    CurrentState = STATE_OPTIONS;
    BackBuffer.SetDestRect(0, 0, SnapshotImage.width, SnapshotImage.height);
    BackBuffer.Blit(SnapshotImage, -1, -1);
}

}  // namespace

uint32_t RunStandardScreen(const ScreenRoutines& screen) {
    if (ScreenNeedsInit) screen.init();
    if (UpdateTimer.Due()) {
        if (HandleHotkeys() == HOTKEY_ESCAPE) OpenQuitDialog();
        if (QuitDialogOpen)
            QuitDialog_Update();
        else
            screen.update();
    }
    screen.draw();
    return CurrentState;
}

void BeginScreenInit() {
    ScreenNeedsInit = 0;
    DrawTimer.SetRate(DrawRate);
    UpdateTimer.SetRate(UpdateRate);
}

bool IsHubView(uint32_t state) {
    return std::find(std::begin(kHubViews), std::end(kHubViews), state) != std::end(kHubViews);
}

uint32_t HandleHotkeys() {
    ReadKeyboard(CurrentState);
    if (!KeyFlags.Escape) EscapeNeedsRelease = 0;
    if (KeyFlags.Escape && !EscapeNeedsRelease) return HOTKEY_ESCAPE;
    if (!IsHubView(CurrentState)) return CurrentState;
    if (KeyFlags.F[0]) {
        OpenOptionsFromHotkey();
        return CurrentState;
    }
    for (int digit = 0; digit < 9; ++digit) {
        if (KeyFlags.Digits[digit] && kDigitViews[digit] != CurrentState) {
            CurrentState = kDigitViews[digit];
            ScreenNeedsInit = 1;
            break;
        }
    }
    return CurrentState;
}

bool EndFrame() {
    QuitDialog_Draw();
    DrawCursor();
    Display.Flip(0);
    return true;
}
