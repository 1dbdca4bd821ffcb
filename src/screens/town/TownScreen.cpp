#include "screens/town/TownScreen.h"

#include <iterator>

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "engine/QavRandom.h"
#include "screens/common/ScreenIds.h"
#include "screens/town/TownFleetChoice.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/InfoBoxes.h"
#include "shell/MouseInRect.h"
#include "shell/News.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/houses/HouseMessages.h"

namespace {

constexpr uint32_t kNewsIconPicture = 206;
constexpr uint32_t kNewsOkPicture = 81;
constexpr int32_t kNewsIconX = 580;  // from ContentX
constexpr int32_t kNewsIconY = 650;
// The news dialog: its frame (from ContentX) and the message inside it.
constexpr int32_t kNewsFrameX = 10;
constexpr int32_t kNewsFrameY = 642;
constexpr int32_t kNewsFrameHeight = 80;
constexpr int32_t kNewsTextX = 18;
constexpr int32_t kNewsTextY = 648;
// Each of the city's ambient sounds plays at a drawn frame when a draw of 0..190 gives this value.
constexpr int32_t kAmbientRange = 190;
constexpr int32_t kAmbientHit = 50;
constexpr uint32_t kAmbientSounds = 3;

// The press that opened the news dialog is still held: the dialog's OK takes only a later press (it lies
// where the icon was).
bool newsOkWaitsForRelease = false;

void GoToRingTarget(int32_t state) { GoToState(uint32_t(state)); }

void GoToWorldMap(int32_t) {
    StartLoadingTransition(
        {STATE_TOWN, STATE_WORLD_MAP, &WorldMapImageList, nullptr, nullptr, QAV_FREE_VIDEOMEM});
}

void AnswerNews(int32_t) {
    NewsFlags = {};
    AnswerMessage(CurrentPlayer);
    RemoveFirstMessage(CurrentPlayer);
    ScreenNeedsInit = 1;  // the set-up raises the news again while messages wait
}

// The ring, places 1 to 8.
constexpr ButtonRow kRing[RING_PLACES] = {
    {&RingButtons[0], GoToRingTarget, STATE_CHURCH, 19},
    {&RingButtons[1], GoToRingTarget, STATE_HARBOUR, 18},
    {&RingButtons[2], GoToRingTarget, STATE_TAVERN, 17},
    {&RingButtons[3], GoToRingTarget, STATE_ENTERPRISES, 16},
    {&RingButtons[4], GoToWorldMap, STATE_WORLD_MAP, 15},
    {&RingButtons[5], GoToRingTarget, STATE_COUNCIL, 14},
    {&RingButtons[6], GoToRingTarget, STATE_BANK, 13},
    {&RingButtons[7], GoToRingTarget, STATE_MARKET, 12},
};
// The panel's buttons that a ring place or the news dialog sets back to normal.
constexpr ButtonRow kTurnButtons[] = {{&EndTurnButton}, {&PanelStatisticsButton}, {&PanelChronicleButton}};
constexpr ButtonRow kNewsDialog[] = {{&NewsOkButton, AnswerNews, 0, TOOLTIP_OK}};

void UpdateNewsDialog() {
    ResetButtons(kRing);
    ResetButtons(kTurnButtons);
    if (newsOkWaitsForRelease) {
        if (MouseState.LeftDown) return;
        newsOkWaitsForRelease = false;
    }
    UpdateButtons(kNewsDialog);
}

}  // namespace

uint32_t TownScreen_Run() {
    const uint32_t state = RunStandardScreen({TownScreen_Init, TownScreen_Update, TownScreen_Draw});
    if (state != STATE_TOWN) StopSound(SOUND_CITY_LOOP);
    return state;
}

void TownScreen_Init() {
    BeginScreenInit();
    if (!SoundPlaying(SOUND_CITY_LOOP)) PlaySound(SOUND_CITY_LOOP, 1);
    SelectedFleet = ChooseTownFleet(Houses[CurrentPlayer], SelectedFleet, FleetPicked == 1);
    ApplyPanelLayout();
    SetupSidePanel(STATE_TOWN);
    SetCursorImage(ImageTable[PICTURE_ARROW_CURSOR], 1);
    // The set-up bound the icon afresh (not shown): the draw raises it again while messages wait.
    NewsFlags.iconShown = 0;
    if (MessageCounts[CurrentPlayer] > 0) NewsFlags.arrived = 1;
    if (!QuitDialogOpen) MusicKeepAlive();
    DrawCursor();
}

void TownScreen_Update() {
    if (NewsFlags.dialogOpen) {
        UpdateNewsDialog();
        return;
    }
    if (UpdateButtons(kRing) >= 0) {
        ResetButtons(kTurnButtons);
        return;
    }
    if (UpdateTurnButtons(true) || UpdateMenuButtons()) return;
    SidePanel_FleetButtons();
    if (NewsFlags.iconShown) TownScreen_ClickNewsIcon();
}

void TownScreen_ClickNewsIcon() {
    const cQavImage& icon = ImageTable[kNewsIconPicture];
    const int32_t x = ContentXAt(kNewsIconX);
    if (!MouseState.LeftDown ||
        !MouseInRect(x, x + icon.frameWidth, kNewsIconY, kNewsIconY + icon.frameHeight))
        return;
    NewsAnim.Clear();
    NewsFlags.iconShown = 0;
    NewsFlags.dialogOpen = 1;
    InitButton(NewsOkButton, ContentXAt(kNewsFrameX), kNewsFrameY, kNewsOkPicture);  // the frame places it
    newsOkWaitsForRelease = true;
}

void TownScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    if (NewsFlags.arrived) {
        NewsFlags.arrived = 0;
        NewsAnim.Play(1, 1);
        PlaySound(SOUND_NEWS, 0);
        NewsFlags.iconShown = 1;
    }
    if (NewsFlags.dialogOpen) {
        DrawScrollFrame(ContentXAt(kNewsFrameX), kNewsFrameY, kNewsFrameHeight, true);
        DrawMessageText(ContentXAt(kNewsTextX), kNewsTextY);
    }
    for (uint32_t i = 0; i < kAmbientSounds; ++i)
        if (GameRandom.RandomRange(0, kAmbientRange) == kAmbientHit)
            PlaySound(SOUND_CITY_AMBIENT_FIRST + i, 0);
    EndFrame();
}
