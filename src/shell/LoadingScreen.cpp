/*
 * Starts the loader run on init, then redraws the share of pictures handled until the hand-over
 * changes CurrentState. LoadProgress and LoadTotal are set before the worker starts, because it
 * counts up from there.
 */
#include "shell/LoadingScreen.h"

#include <algorithm>

#include "engine/QavCursor.h"
#include "shell/GameImages.h"
#include "shell/LoaderThread.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"

namespace {
constexpr uint32_t kLoadingCursorPicture = 25;
}

uint32_t LoadingScreen_Run() {
    if (ScreenNeedsInit) LoadingScreen_Init();
    // The result is not needed, but the tick moves the timer that the main loop's sleep and press
    // hold read.
    UpdateTimer.Due();
    LoadingScreen_Draw();
    return CurrentState;
}

void LoadingScreen_Init() {
    BeginScreenInit();
    SetCursorImage(ImageTable[kLoadingCursorPicture], 1);
    StartCursorAnimation(0, 0);
    LoadProgress = 0;
    LoadTotal = LoadList != nullptr ? LoadList->Count() : 0;
    if (LoadList2 != nullptr) LoadTotal += LoadList2->Count();
    StartLoaderThread(AfterLoadState, 1);
}

void LoadingScreen_Draw() {
    if (!DrawTimer.Due()) return;
    ImageTable[LOADING_PICTURE].Blit(BackBuffer, -1, -1);
    cQavImage& bar = ImageTable[LOADING_BAR_PICTURE];
    if (LoadTotal > 0) {
        const uint64_t done = std::min<uint64_t>(LoadProgress.load(), LoadTotal);
        // Multiplies before dividing to keep the fraction: 40 of 160 pictures give 100 columns of
        // a 400 pixel bar.
        const auto width = int32_t(uint64_t(std::max(bar.width, 0)) * done / LoadTotal);
        if (width > 0) {
            bar.SetSourceRect(0, 0, width, bar.height);
            bar.SetDestRect(LOADING_BAR_X, LOADING_BAR_Y, width, bar.height);
            bar.Blit(BackBuffer, -1, -1);
        }
    }
    EndFrame();
}
