/*
 * Runs one step of a screen through its routines and turns held keys into changes of state.
 * RunStandardScreen reads the hotkeys on a due update tick, and whatever init, the keys or the
 * update did to CurrentState is judged only after the draw call. The old screen therefore still
 * gets that call before its leave routine runs.
 */
#include "shell/ScreenProtocol.h"

#include <algorithm>
#include <iterator>

#include "engine/QavCursor.h"
#include "engine/QavKeyboard.h"
#include "shell/FrameTrace.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/News.h"
#include "shell/QuitDialog.h"
#include "shell/ScreenState.h"
#include "shell/Tooltips.h"
#include "shell/Transitions.h"

uint8_t EscapeNeedsRelease = 0;

namespace {

// The nine targets of the digit keys plus the town, which no digit leads to.
constexpr uint32_t kHubViews[] = {
    STATE_TOWN,   STATE_MARKET,  STATE_BANK,   STATE_COUNCIL,   STATE_ENTERPRISES,
    STATE_TAVERN, STATE_HARBOUR, STATE_CHURCH, STATE_CHRONICLE, STATE_STATISTICS,
};

// The view each digit key 1 to 9 leads to.
constexpr uint32_t kDigitViews[9] = {
    STATE_MARKET,  STATE_BANK,   STATE_COUNCIL,   STATE_ENTERPRISES, STATE_TAVERN,
    STATE_HARBOUR, STATE_CHURCH, STATE_CHRONICLE, STATE_STATISTICS,
};

}  // namespace

uint32_t RunStandardScreen(const ScreenRoutines& screen) {
    const uint32_t own = CurrentState;
    if (ScreenNeedsInit) screen.init();
    if (UpdateTimer.Due()) {
        if (HandleHotkeys() == HOTKEY_ESCAPE) OpenQuitDialog();
        // A hotkey that has changed the state does not end the tick: the old screen's update still
        // runs once here.
        if (QuitDialogOpen)
            QuitDialog_Update();
        else
            screen.update();
    }
    screen.draw();
    if (CurrentState != own || ScreenNeedsInit) PreviousState = own;
    // A screen that restarts itself skips leave, so what leave would release is still there when
    // its init runs again.
    if (CurrentState != own && screen.leave != nullptr) screen.leave();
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

// In the market with 1 and 2 held, 1 is passed over as the current view and 2 opens the bank.
uint32_t HandleHotkeys() {
    ReadKeyboard(CurrentState);
    if (!KeyFlags.Escape) EscapeNeedsRelease = 0;
    if (KeyFlags.Escape && !EscapeNeedsRelease) return HOTKEY_ESCAPE;
    if (NewsFlags.dialogOpen) return CurrentState;
    if (!IsHubView(CurrentState)) return CurrentState;
    if (KeyFlags.F[0]) {
        GoToSystemScreen(STATE_OPTIONS, OptionsImageList);
        return CurrentState;
    }
    // The first digit held whose view is not the current one switches to it (a view still to be built
    // is passed over).
    for (int digit = 0; digit < 9; ++digit)
        if (KeyFlags.Digits[digit] && kDigitViews[digit] != CurrentState && GoToState(kDigitViews[digit])) break;
    return CurrentState;
}

// The tooltip is drawn over the cursor and both over the dialog; all three must be in place before
// the flip shows the frame.
void EndFrame() {
    QuitDialog_Draw();
    DrawCursor();
    if (TooltipVisible) DrawTooltip();
    Display.Flip(0);
    FinishFrameTrace();
}
