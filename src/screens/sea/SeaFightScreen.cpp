/*
 * Plays out a sea fight that runs by itself, one step per drawn frame. Init has the fight set up
 * for the current player and EncounterFleet; Draw shows the shared SeaFight values, then calls
 * StepSeaFight and follows its result to the victory or defeat screen. Because the step sits
 * behind the DrawTimer test, the timer sets the pace of the fight as well as of the drawing.
 */
#include "screens/sea/SeaFightScreen.h"

#include <algorithm>

#include "engine/QavCursor.h"
#include "screens/common/ScreenKit.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/actions/SeaFightRules.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kScenePicture = 220;
constexpr uint32_t kOverlayPicture = 238;
constexpr uint32_t kBarFramePicture = 12;
constexpr uint32_t kIconsPicture = 47;
constexpr int32_t kFightIcon = 9;
constexpr int32_t kOverlayDx = 290, kOverlayDy = 88;  // from the scene's corner

// Texts.
constexpr int32_t kFightValueText = 20;
constexpr int32_t kTitleText = 128;

// One side's box, icon, fight value and strength bar; x from ContentX.
struct SidePlace {
    // The bar's frame and its filling have separate x values because the filling starts inside the
    // frame: 108 and 114 on the own side, 430 and 437 on the opponent's.
    int32_t boxX, iconX, valueTextX, valueX, barFrameX, barX;
};
constexpr SidePlace kOwnSide{70, 102, 182, 284, 108, 114};
constexpr SidePlace kOpponentSide{390, 424, 504, 606, 430, 437};
constexpr int32_t kBoxY = 280, kIconY = 473, kValueY = 510, kBarFrameY = 480, kBarY = 484;
constexpr int32_t kTitleX = 104, kTitleY = 256;

// The own strength bar: as long as the info boxes' strength bars, measured against the strength the
// fleet started the fight with (its hull and its units).
constexpr int32_t kBarLength = 146, kBarHeight = 4;

QAV_BUTTON* const kBoxArrows[] = {&PrevButton, &NextButton, &TargetPrevButton, &TargetNextButton};

// Gives null for a slot below 0. The test must come before the cast, since -1 as uint32_t would
// become 4294967295.
FleetRecord* OwnFleet() {
    return EncounterFleet < 0 ? nullptr : Houses[CurrentPlayer].GetFleet(uint32_t(EncounterFleet));
}

void DrawOwnStrengthBar(int32_t x, int32_t y, int32_t strength, int32_t startStrength) {
    // Without a starting strength there is nothing to measure against, and the division below
    // would be by zero.
    if (startStrength <= 0) return;
    // The product is formed in 64 bits because a strength above 21474836 times 100 no longer fits
    // in 32. The clamp keeps the bar inside its frame: 45 left of 60 gives 75 percent, and 75 *
    // 146 / 100 a length of 109.
    const int32_t percent = int32_t(std::clamp<int64_t>(int64_t(strength) * 100 / startStrength, 0, 100));
    const int32_t length = percent * kBarLength / 100;
    if (length <= 0) return;
    const BarColour colour = ConditionColour(percent);
    QavFillRecord fill;
    fill.rect = QavRect{x, y, x + length, y + kBarHeight};
    fill.red = colour.r;
    fill.green = colour.g;
    fill.blue = colour.b;
    BackBuffer.FillRect(BackBuffer, fill);
}

void DrawSideValues(const SidePlace& side, int32_t value) {
    DrawPictureCell(kIconsPicture, kFightIcon, 0, ContentXAt(side.iconX), kIconY);
    MainFont.DrawString(ContentXAt(side.valueTextX), kValueY, kFightValueText);
    MainFont.DrawNumber(ContentXAt(side.valueX), kValueY, value);
}

}  // namespace

uint32_t SeaFightScreen_Run() {
    return RunStandardScreen({SeaFightScreen_Init, SeaFightScreen_Update, SeaFightScreen_Draw});
}

void SeaFightScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_SEA_FIGHT);
    CenterImageInView(kScenePicture);
    for (QAV_BUTTON* arrow : kBoxArrows) arrow->Disable();
    PlaySound(SOUND_STORM_LOOP, 1);
    PlaySound(SOUND_FIGHT, 0);
    // Must come before the first Draw, which shows these values and steps them.
    SetUpSeaFight(CurrentPlayer, EncounterFleet);
    DrawCursor();
}

// The fight cannot be left but through the quit dialog.
void SeaFightScreen_Update() { return; }

void SeaFightScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    cQavImage& scene = ImageTable[kScenePicture];
    scene.Blit(BackBuffer, -1, -1);
    // The overlay is placed from the scene's current corner, so it follows wherever Init centred
    // the scene.
    ImageTable[kOverlayPicture].SetPosition(scene.GetX() + kOverlayDx, scene.GetY() + kOverlayDy);
    ImageTable[kOverlayPicture].Blit(BackBuffer, -1, -1);

    DrawFleetBox(ContentXAt(kOwnSide.boxX), kBoxY, OwnFleet());
    DrawSideValues(kOwnSide, SeaFightOwnValue);
    DrawFleetDetailBox(ContentXAt(kOpponentSide.boxX), kBoxY, EncounterRecords[CurrentPlayer]);
    DrawSideValues(kOpponentSide, SeaFightOpponentValue);

    MainFont.DrawString(ContentXAt(kTitleX), kTitleY, kTitleText);
    DrawPictureCell(kBarFramePicture, 0, 0, ContentXAt(kOwnSide.barFrameX), kBarFrameY);
    // The own bar needs the starting strength as its full length, while the opponent's bar below
    // is drawn from the current strength alone.
    DrawOwnStrengthBar(ContentXAt(kOwnSide.barX), kBarY, SeaFightOwnStrength, SeaFightOwnStartStrength);
    DrawPictureCell(kBarFramePicture, 0, 0, ContentXAt(kOpponentSide.barFrameX), kBarFrameY);
    DrawHouseBar(ContentXAt(kOpponentSide.barX), kBarY, SeaFightOpponentStrength);

    // Stepping comes after the drawing, so the first frame shows the strengths as they were set
    // up. A decided fight only requests the next state here; the frame is still completed by
    // EndFrame.
    switch (StepSeaFight(CurrentPlayer)) {
        case SeaFightResult::Won: GoToState(STATE_SEA_VICTORY); break;
        case SeaFightResult::Lost: GoToState(STATE_SEA_DEFEAT); break;
        case SeaFightResult::Going: break;
    }
    EndFrame();
}
