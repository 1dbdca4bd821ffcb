/*
 * Shows one chronicle entry at a time and lets the player leaf through the unlocked ones. The
 * position lives in ChronicleBrowsing: Init opens it at the newest entry, Step moves it, and Draw
 * looks the entry up afresh, so a step needs no redraw call. The arrows' enabled state is derived
 * from the position and must be refreshed after every change to it.
 */
#include "screens/summary/ChronicleScreen.h"

#include <algorithm>

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/summary/ChronicleBrowsing.h"
#include "screens/summary/InfoScreenReturn.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/Chronicle.h"
#include "world/GameState.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kPagePicture = 22;
constexpr uint32_t kPreviousPicture = 143, kNextPicture = 144, kOkPicture = 145;
constexpr uint32_t kPreviousTooltip = 20, kNextTooltip = 26;
constexpr int32_t kYearText = 114;

// Places from ContentX.
constexpr int32_t kPreviousX = 230, kNextX = 290, kArrowY = 628;
constexpr int32_t kOkX = 345, kOkY = 624;
constexpr int32_t kYearTextX = 311, kYearX = 370, kYearY = 212;
constexpr int32_t kEntryX = 138, kEntryY = 255;

QAV_BUTTON LeaveButton;
QAV_BUTTON EarlierButton;
QAV_BUTTON LaterButton;

// The arrows answer only while there is an entry in their direction.
void RefreshArrows() {
    SetButtonEnabled(EarlierButton, ChronicleEntry > 0);
    SetButtonEnabled(LaterButton, ChronicleEntry < ChronicleLimit);
}

// Back to the screen that opened the chronicle as it left it; to a fresh town when that cannot be.
void Leave(int32_t) {
    const uint32_t target = InfoScreenReturnState();
    // Only the state recorded in ReturnState can be continued as it was left; a different target
    // has to be entered through its normal setup.
    if (target == ReturnState)
        ContinueIn(target);
    else
        GoToState(target);
}

// The result of StepChronicle is not needed, since the arrows are refreshed either way. With limit
// 5, going back from 5 to 4 enables the later arrow again.
void Step(int32_t direction) {
    StepChronicle(direction);
    RefreshArrows();
}

constexpr ButtonRow kRows[] = {
    {&LeaveButton, Leave, 0, TOOLTIP_OK},
    {&EarlierButton, Step, -1, kPreviousTooltip},
    {&LaterButton, Step, 1, kNextTooltip},
};

}  // namespace

uint32_t ChronicleScreen_Run() {
    return RunStandardScreen({ChronicleScreen_Init, ChronicleScreen_Update, ChronicleScreen_Draw});
}

void ChronicleScreen_Init() {
    BeginScreenInit();
    PlaySound(SOUND_CHRONICLE, 0);
    ApplyPanelLayout();
    CenterImageInView(kPagePicture);
    InitButton(LeaveButton, ContentXAt(kOkX), kOkY, kOkPicture);
    InitButton(EarlierButton, ContentXAt(kPreviousX), kArrowY, kPreviousPicture);
    InitButton(LaterButton, ContentXAt(kNextX), kArrowY, kNextPicture);
    OpenChronicleAtNewest();
    // Needs both the buttons set up and the chronicle opened, because it compares the new position
    // with the new limit.
    RefreshArrows();
    ChronicleNewFlag = 0;  // the news of an entry of this week has been seen
    DrawCursor();
}

void ChronicleScreen_Update() {
    // A negative result means no row answered. The tests run in order of precedence, so a press
    // taken by the page does not also reach the turn, menu or fleet buttons.
    if (UpdateButtons(kRows) >= 0) return;
    if (UpdateTurnButtons(false) || UpdateMenuButtons()) return;
    SidePanel_FleetButtons();
}

void ChronicleScreen_Draw() {
    if (!DrawTimer.Due()) return;
    const HistoryEventRecord& entry =
        HistoryEvents[std::min<uint32_t>(ChronicleEntry, HISTORY_EVENT_COUNT - 1)];
    DrawSidePanel();
    ImageTable[kPagePicture].Blit(BackBuffer, -1, -1);
    TextFont11.DrawString(ContentXAt(kYearTextX), kYearY, kYearText);
    TextFont11.DrawNumber(ContentXAt(kYearX), kYearY, int32_t(entry.year));
    TextFont11.DrawString(ContentXAt(kEntryX), kEntryY, int32_t(entry.text));
    DrawButtons(kRows);
    EndFrame();
}
