#pragma once
#include <atomic>
#include <cstdint>

#include "engine/QavImageList.h"

// One loading run at a time loads image groups on a thread of its own while a screen keeps drawing:
// SwitchFromList (when set) is released by ListFreeMode while switching to LoadList, otherwise LoadList is
// loaded; then LoadList2 (when set). The run's end is handed back to the main thread, which applies it at
// its next state step: CurrentState and ScreenNeedsInit become what the run was started with, and
// LoaderDone becomes 1.
extern QAV_IMAGELIST* LoadList;
extern QAV_IMAGELIST* LoadList2;
extern QAV_IMAGELIST* SwitchFromList;
extern uint32_t ListFreeMode;  // 1 all, 2 video memory, 4 system memory, 8 those LoadList lacks, 16 none
extern std::atomic<uint32_t> LoadProgress;  // pictures handled in this run
extern uint32_t LoadTotal;                  // pictures to handle, set by the loading screen
extern uint8_t LoaderDone;                  // 1 once the main thread has applied a finished run

// Starts a run that ends with CurrentState := nextState and ScreenNeedsInit := initValue; false (nothing
// started) while another run has not been applied yet.
bool StartLoaderThread(uint32_t nextState, uint8_t initValue);
// Main thread: applies a finished run and ends its thread; true when it did.
bool ApplyLoaderHandOver();
// True while a run is started and not yet applied.
bool LoaderRunning();
// Whether the last finished run loaded every picture of its groups.
bool LoaderLoadedAll();
// Waits until a running run has finished and ends its thread, without applying it (engine stop).
void WaitForLoader();
