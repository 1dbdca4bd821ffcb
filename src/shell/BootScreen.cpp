/*
 * Keeps the title picture on screen while the loader thread works, then hands over to the main
 * menu. The init starts that thread; the runs after it look at LoaderDone when the update timer is
 * due and set up the world once loading has finished. Drawing goes by its own timer.
 */
#include "shell/BootScreen.h"

#include "engine/QavCursor.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/ProgramState.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/Startup.h"
#include "shell/WorldSetup.h"

uint8_t BootNeedsInit = 1;

namespace {
constexpr uint32_t kTitlePicture = 21;
}

uint32_t BootScreen_Run() {
    if (BootNeedsInit) {
        BootNeedsInit = 0;
        BootScreen_Init();
    }
    if (UpdateTimer.Due() && LoaderDone) {
        if (RunWorldSetup()) {
            ScreenNeedsInit = 1;
            CurrentState = STATE_MAIN_MENU;
            // Armed again, so a later return to this state starts the loader afresh.
            BootNeedsInit = 1;
        } else {
            EndStartupAfterFailure();
        }
    }
    BootScreen_Draw();
    return CurrentState;
}

void BootScreen_Init() {
    BeginScreenInit();
    ReturnState = STATE_BOOT;
    SwitchFromList = nullptr;
    LoadList = &ResidentImageList;
    LoadList2 = &TitleImageList;
    LoadProgress = 0;
    StartLoaderThread(STATE_BOOT, 0);
    DrawCursor();
}

void BootScreen_Draw() {
    if (!DrawTimer.Due()) return;
    ImageTable[kTitlePicture].Blit(BackBuffer, -1, -1);
    Display.Flip(0);
}
