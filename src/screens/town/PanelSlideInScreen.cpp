#include "screens/town/PanelSlideInScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/town/PanelComposition.h"
#include "shell/GameImages.h"
#include "shell/LoadingScreen.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"

PanelSlideRecord PanelSlide;

namespace {

// The screen frame: its edges drawn under the panel, its corners over it.
constexpr uint32_t kFrameEdges[] = {61, 62, 63, 64};
constexpr uint32_t kFrameCorners[] = {65, 66, 67, 68};
constexpr uint32_t kSpeedUpEvery = 4;  // drawn frames
constexpr int32_t kPanelTop = 37;
// Panel on the right: the edge comes in from the screen's right and stops at 772, the panel then standing
// at x 732. On the left: the panel grows out of the frame at x 39 to its full 252 columns.
constexpr int32_t kRightStart = SCREEN_WIDTH;
constexpr int32_t kRightEnd = 772;
constexpr int32_t kRightOffset = 40;
constexpr int32_t kLeftEnd = 252;
constexpr int32_t kLeftX = 39;
constexpr int32_t kPictureWidth = 264;

void Blit(uint32_t picture) { ImageTable[picture].Blit(BackBuffer, -1, -1); }

// One step of the slide, and the part of the panel picture it shows.
void StepSlide(cQavImage& panel) {
    if (!SettingsBlock.PanelOnLeft) {
        PanelSlide.position -= PanelSlide.speed;
        if (PanelSlide.position <= kRightEnd) {
            PanelSlide.position = kRightEnd;
            PanelSlide.running = 0;
        }
        const int32_t width = kRightStart - PanelSlide.position;
        panel.SetSourceRect(0, 0, width, panel.height);
        panel.SetDestRect(PanelSlide.position - kRightOffset, kPanelTop, width, panel.height);
    } else {
        PanelSlide.position += PanelSlide.speed;
        if (PanelSlide.position >= kLeftEnd) {
            PanelSlide.position = kLeftEnd;
            PanelSlide.running = 0;
        }
        panel.SetSourceRect(kPictureWidth - PanelSlide.position, 0, PanelSlide.position, panel.height);
        panel.SetDestRect(kLeftX, kPanelTop, PanelSlide.position, panel.height);
    }
}

// Drops everything composed into the panel picture: it is loaded again from the archive.
void RestorePanelPicture() {
    cQavImage& panel = ImageTable[PANEL_PICTURE];
    panel.Release();
    ResourceArchive.LoadImage(Display, panel, int32_t(PANEL_PICTURE));
}

}  // namespace

uint32_t PanelSlideInScreen_Run() {
    if (ScreenNeedsInit) PanelSlideInScreen_Init();
    if (PanelSlide.running) {
        PanelSlideInScreen_Draw();
    } else {
        GoToState(STATE_TOWN);
        RestorePanelPicture();
        SetCursorImage(ImageTable[PICTURE_ARROW_CURSOR], 1);
    }
    return CurrentState;
}

void PanelSlideInScreen_Init() {
    ScreenNeedsInit = 0;
    DrawTimer.SetRate(DrawRate);
    PanelSlide = {SettingsBlock.PanelOnLeft ? 0 : kRightStart, 1, 0, 0};
    ComposePanelPicture();
    PanelSlide.running = 1;
    DrawCursor();
}

void PanelSlideInScreen_Draw() {
    if (!DrawTimer.Due()) return;
    Blit(LOADING_PICTURE);
    Blit(LOADING_BAR_PICTURE);
    for (uint32_t picture : kFrameEdges) Blit(picture);
    if (++PanelSlide.frames % kSpeedUpEvery == 0) ++PanelSlide.speed;
    cQavImage& panel = ImageTable[PANEL_PICTURE];
    StepSlide(panel);
    panel.Blit(BackBuffer, -1, -1);
    for (uint32_t picture : kFrameCorners) Blit(picture);
    EndFrame();
}
