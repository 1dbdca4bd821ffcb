/*
 * Moves the shell between screens by writing the state globals. The functions that take a target
 * state ask StateHasScreen before they write anything, and system screens and the loading screen
 * are both entered through GoToState, which sets ScreenNeedsInit for them.
 */
#include "shell/Transitions.h"

#include "shell/GameImages.h"
#include "shell/LoaderThread.h"
#include "shell/ScreenState.h"
#include "shell/StateTable.h"

bool GoToState(uint32_t state) {
    if (!StateHasScreen(state)) return false;
    CurrentState = state;
    ScreenNeedsInit = 1;
    return true;
}

bool ContinueIn(uint32_t state) {
    if (!StateHasScreen(state)) return false;
    CurrentState = state;
    return true;
}

bool GoToSystemScreen(uint32_t state, QAV_IMAGELIST& pictures) {
    if (!StateHasScreen(state)) return false;
    pictures.LoadAll(Display, &LoadProgress);
    // Has to come before GoToState, which overwrites CurrentState; the other way round the system
    // screen would name itself as the place to return to.
    ReturnState = CurrentState;
    GoToState(state);
    TakeSnapshot();
    return true;
}

bool StartLoadingTransition(const LoadingTransition& transition) {
    if (!StateHasScreen(transition.to)) return false;
    LoadingActive = 1;
    LoadFromState = transition.from;
    ReturnState = transition.from;
    AfterLoadState = transition.to;
    LoadList = transition.load;
    LoadList2 = transition.load2;
    SwitchFromList = transition.switchFrom;
    ListFreeMode = transition.freeMode;
    return GoToState(STATE_LOADING);
}

void TakeSnapshot() {
    BackBuffer.SetDestRect(0, 0, SnapshotImage.width, SnapshotImage.height);
    BackBuffer.Blit(SnapshotImage, -1, -1);
}
