#pragma once
#include <cstdint>

// The protocol every screen follows. Its Run calls Init when ScreenNeedsInit is set; at each due update it
// reads the hotkeys (Escape opens the quit dialog) and runs its Update, or the quit dialog's while that is
// open; it always calls Draw, which draws only when DrawTimer is due and ends with EndFrame. A screen that
// has handed over to another state then runs its Leave: what it releases on leaving (its pictures) is
// released only after the last frame it draws. A screen that hands over, to another state or to itself
// afresh, becomes PreviousState.
struct ScreenRoutines {
    void (*init)();
    void (*update)();
    void (*draw)();
    void (*leave)() = nullptr;
};

// The standard Run; returns CurrentState as it stands afterwards.
uint32_t RunStandardScreen(const ScreenRoutines& screen);

// The start of every Init: ScreenNeedsInit cleared, DrawTimer at DrawRate and UpdateTimer at UpdateRate.
void BeginScreenInit();

// The ten views the digit keys and F1 work in: town, market, bank, council, enterprises, tavern, harbour,
// church, chronicle, statistics.
bool IsHubView(uint32_t state);

// Set when Escape has ended a screen: Escape is not answered again until the key has been let go, so that
// the screen that follows does not take the same press.
extern uint8_t EscapeNeedsRelease;

// Reads the keyboard; Escape held gives HOTKEY_ESCAPE (64). While the town's news dialog is open nothing
// else is answered. In a hub view F1 opens the options screen (its pictures loaded, ReturnState and a
// 184 x 132 snapshot of the last frame taken) and the digits 1 to 9 switch between the views. Returns
// CurrentState after its changes.
uint32_t HandleHotkeys();

// The end of every Draw: the quit dialog, the cursor sprite, the tooltip, then the page flip.
void EndFrame();
