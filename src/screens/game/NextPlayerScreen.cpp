/*
 * Freezes the last picture and holds it under a box until the delay has passed, then hands the
 * turn on. Init copies the back buffer into WorkImage and notes the time; each due Draw puts that
 * copy back and writes the box and name over it. WorkImage must therefore stay untouched while the
 * screen is shown.
 */
#include "screens/game/NextPlayerScreen.h"

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "platform/Clock.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/TurnFlow.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kBoxPicture = 215;
constexpr int32_t kCaptionText = 99;
constexpr int32_t kCaptionX = 174;
constexpr int32_t kNameX = 414;
constexpr int32_t kTextY = 374;

uint32_t initMs = 0;

}  // namespace

uint32_t NextPlayerScreen_Run() {
    if (ScreenNeedsInit) NextPlayerScreen_Init();
    UpdateTimer.Due();  // no input, but the update pace is kept so that the main loop sleeps between passes
    // At 1,499 ms the screen still waits, at 1,500 it calls NextHouseTurn; the state is returned
    // afterwards, so a change made there takes effect.
    if (platform::clock::NowMs() - initMs >= HAND_OVER_DELAY_MS) NextHouseTurn();
    NextPlayerScreen_Draw();
    return CurrentState;
}

void NextPlayerScreen_Init() {
    BeginScreenInit();
    CenterImageInView(kBoxPicture);
    // The frozen frame is the last one drawn, without the cursor in it.
    MouseState.CursorHold = 1;
    RestoreUnderCursor();
    BackBuffer.SetDestRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    WorkImage.SetSourceRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    WorkImage.SetDestRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    BackBuffer.Blit(WorkImage, -1, -1);
    MouseState.CursorHold = 0;
    // Taken after the copy, so the time spent copying does not shorten the wait.
    initMs = platform::clock::NowMs();
    DrawCursor();
}

void NextPlayerScreen_Draw() {
    if (!DrawTimer.Due()) return;
    WorkImage.Blit(BackBuffer, -1, -1);
    ImageTable[kBoxPicture].Blit(BackBuffer, -1, -1);
    TextFont7.DrawString(ContentXAt(kCaptionX), kTextY, kCaptionText);
    TextFont7.DrawGlyphs(ContentXAt(kNameX), kTextY, Houses[WaitingHumanHouse].GetName(),
                         PlayerRecord::kNameGlyphs);
    EndFrame();
}
