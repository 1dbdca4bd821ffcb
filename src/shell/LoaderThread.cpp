/*
 * Runs one image load on a worker thread and passes its outcome to the main thread.
 * StartLoaderThread stores the follow-up state and releases the worker, which reports through
 * `finished`; ApplyLoaderHandOver, called before each state step, then joins it and switches
 * state. A joinable thread marks a run not yet applied.
 */
#include "shell/LoaderThread.h"

#include <thread>

#include "platform/Event.h"
#include "shell/GameImages.h"
#include "shell/ScreenState.h"

QAV_IMAGELIST* LoadList = nullptr;
QAV_IMAGELIST* LoadList2 = nullptr;
QAV_IMAGELIST* SwitchFromList = nullptr;
uint32_t ListFreeMode = 0;
std::atomic<uint32_t> LoadProgress{0};
uint32_t LoadTotal = 0;
uint8_t LoaderDone = 0;

namespace {

// The run in progress. The main thread writes the hand-over values and the lists before the thread starts
// and reads them after `finished`; the thread writes only `loadedAll` and `finished`.
struct LoaderThreadRecord {
    std::thread thread;
    platform::AutoResetEvent startEvent;
    uint32_t nextState = 0;
    uint8_t initValue = 0;
    bool loadedAll = true;
    std::atomic<bool> finished{false};
};

LoaderThreadRecord loader;

void LoaderThreadProc() {
    loader.startEvent.Wait();
    bool loaded = SwitchFromList != nullptr
                      ? SwitchFromList->SwitchSet(Display, *LoadList, ListFreeMode, &LoadProgress)
                      : LoadList->LoadAll(Display, &LoadProgress);
    // LoadList2 is loaded even after the first group failed; either failure makes the run count as
    // incomplete.
    if (LoadList2 != nullptr && !LoadList2->LoadAll(Display, &LoadProgress)) loaded = false;
    loader.loadedAll = loaded;
    // Must stay the last write: its release pairs with the acquire in ApplyLoaderHandOver, making
    // `loadedAll` visible there.
    loader.finished.store(true, std::memory_order_release);
}

}  // namespace

bool StartLoaderThread(uint32_t nextState, uint8_t initValue) {
    if (loader.thread.joinable() || LoadList == nullptr) return false;
    loader.nextState = nextState;
    loader.initValue = initValue;
    loader.finished.store(false, std::memory_order_relaxed);
    LoaderDone = 0;
    loader.thread = std::thread(LoaderThreadProc);
    loader.startEvent.Set();
    return true;
}

bool ApplyLoaderHandOver() {
    if (!loader.thread.joinable() || !loader.finished.load(std::memory_order_acquire)) return false;
    loader.thread.join();
    CurrentState = loader.nextState;
    ScreenNeedsInit = loader.initValue;
    LoaderDone = 1;
    return true;
}

bool LoaderRunning() { return loader.thread.joinable(); }

bool LoaderLoadedAll() { return loader.loadedAll; }

void WaitForLoader() {
    // Joining leaves the thread unjoinable, so a later ApplyLoaderHandOver returns false and the
    // stored state is dropped.
    if (loader.thread.joinable()) loader.thread.join();
}
