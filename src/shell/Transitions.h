#pragma once
#include <cstdint>

#include "engine/QavImageList.h"

// The ways a screen hands over to another. Each refuses a state that has no screen in the state table
// (one still to be built), so that a button leading there only presses, clicks and shows its tooltip.

// CurrentState := state and ScreenNeedsInit := 1; false, with nothing changed, when the state has no screen.
bool GoToState(uint32_t state);
// Goes on in a state as it stands: CurrentState := state, ScreenNeedsInit left as it is (clear for a screen
// that was left without being closed, which goes on as it was; set when the caller prepared a fresh start).
// False, with nothing changed, when the state has no screen.
bool ContinueIn(uint32_t state);

// Leaves for a system screen (options, save, load), which comes back to ReturnState: its pictures are
// loaded at once on the main thread, ReturnState := the current state, and SnapshotImage gets a 184 x 132
// copy of the last drawn frame. False, with nothing changed, when the screen does not exist.
bool GoToSystemScreen(uint32_t state, QAV_IMAGELIST& pictures);

// A transition through the loading screen: the loader thread loads `load` (releasing `switchFrom` by
// `freeMode` when that is set) and then `load2`, and hands over to `to`.
struct LoadingTransition {
    uint32_t from = 0;
    uint32_t to = 0;
    QAV_IMAGELIST* load = nullptr;
    QAV_IMAGELIST* load2 = nullptr;
    QAV_IMAGELIST* switchFrom = nullptr;
    uint32_t freeMode = 0;
};
// Sets the loading globals (LoadFromState and ReturnState := from, AfterLoadState := to) and enters the
// loading screen; false, with nothing changed, when the target has no screen.
bool StartLoadingTransition(const LoadingTransition& transition);

// SnapshotImage := the last drawn frame scaled to 184 x 132.
void TakeSnapshot();
