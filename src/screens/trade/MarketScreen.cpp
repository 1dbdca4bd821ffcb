#include "screens/trade/MarketScreen.h"

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "engine/QavRandom.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameMusic.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"

namespace {

// The market's sound loop plays while the state is the hub or one of its market screens.
bool InMarketGroup(uint32_t state) { return state >= STATE_MARKET && state <= STATE_STOCK; }
bool IsMarketScreen(uint32_t state) { return state > STATE_MARKET && state <= STATE_STOCK; }

// Each random sound plays at a drawn frame when a draw of 0..range gives the hit.
struct RandomSound {
    int32_t range;
    uint32_t sound;
};
constexpr RandomSound kRandomSounds[] = {
    {375, SOUND_MARKET_FIRST},     {470, SOUND_MARKET_FIRST + 1}, {180, SOUND_MARKET_FIRST + 2},
    {190, SOUND_MARKET_FIRST + 3}, {190, SOUND_MARKET_FIRST + 4},
};
constexpr int32_t kRandomHit = 50;

void GoToRingTarget(int32_t state) { GoToState(uint32_t(state)); }

// The ring places the hub answers, 1 to 4 and 8; places 5 to 7 are empty.
constexpr ButtonRow kRing[] = {
    {&RingButtons[0], GoToRingTarget, STATE_MARKET_TRADE, 29},
    {&RingButtons[1], GoToRingTarget, STATE_WAREHOUSE, 30},
    {&RingButtons[2], GoToRingTarget, STATE_GOODS_TRANSFER, 31},
    {&RingButtons[3], GoToRingTarget, STATE_STOCK, 32},
    {&RingButtons[7], GoToRingTarget, STATE_TOWN, 20},
};
// The panel's buttons that a ring place sets back to normal.
constexpr ButtonRow kTurnButtons[] = {{&EndTurnButton}, {&PanelStatisticsButton}, {&PanelChronicleButton}};

}  // namespace

uint32_t MarketScreen_Run() {
    const uint32_t state = RunStandardScreen({MarketScreen_Init, MarketScreen_Update, MarketScreen_Draw});
    if (!InMarketGroup(state)) StopSound(SOUND_CITY_LOOP);
    return state;
}

bool MarketScreen_Init() {
    BeginScreenInit();
    // Back from a market screen the loop still plays.
    if (!IsMarketScreen(ReturnState)) PlaySound(SOUND_CITY_LOOP, 1);
    ApplyPanelLayout();
    SetupSidePanel(STATE_MARKET);
    if (!QuitDialogOpen) MusicKeepAlive();
    DrawCursor();
    return true;
}

bool MarketScreen_Update() {
    if (MouseState.RightDown && MouseState.RightReleased) {
        MouseState.RightReleased = 0;
        GoToState(STATE_TOWN);
        return true;
    }
    if (UpdateButtons(kRing) >= 0) {
        ResetButtons(kTurnButtons);
        return true;
    }
    if (UpdateTurnButtons(true) || UpdateMenuButtons()) return true;
    SidePanel_FleetButtons();
    return true;
}

bool MarketScreen_Draw() {
    if (!DrawTimer.Due()) return true;
    DrawSidePanel();
    for (const RandomSound& s : kRandomSounds)
        if (GameRandom.RandomRange(0, s.range) == kRandomHit) PlaySound(s.sound, 0);
    EndFrame();
    return true;
}
