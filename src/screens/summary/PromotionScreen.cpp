/*
 * Lets the current house spend its promotion points on its attributes. Init lays out the page and
 * calls BeginPromotion, which fills the working copies that the plus and minus buttons then
 * change. Draw reads those copies, the floors and the free points again for each frame, so a click
 * shows without further notice. The house's own record keeps its old attributes until Confirm
 * calls FinishPromotion and goes to the town.
 */
#include "screens/summary/PromotionScreen.h"

#include <array>

#include "engine/QavCursor.h"
#include "screens/common/AttributeEditing.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/summary/PromotionRules.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/GameState.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kPagePicture = 14;
constexpr uint32_t kIconsPicture = 47;
constexpr int32_t kPointsIconCell = 3;
constexpr uint32_t kOkPicture = 154;
constexpr int32_t kTitleText = 4;
constexpr int32_t kNextRankText = 5;  // the points of the next rank at its number

// Places from ContentX.
constexpr int32_t kMinusX = 336, kPlusX = 411, kValueX = 382;
constexpr int32_t kButtonY[PlayerRecord::kAttributes] = {265, 309, 354, 398, 442, 486};
constexpr int32_t kValueY[PlayerRecord::kAttributes] = {270, 314, 359, 403, 448, 492};
constexpr int32_t kFreePointsY = 545;
constexpr int32_t kOkX = 480, kOkY = 523;
constexpr int32_t kTitleX = 146, kTitleY = 170;
constexpr int32_t kIconX = 474, kIconY = 264;
constexpr int32_t kNextRankX = 482, kNextRankY = 350;

// The edits are stored before the state changes, since up to here they exist only in
// EditedAttributes.
void Confirm(int32_t) {
    FinishPromotion(CurrentHouse());
    GoToState(STATE_TOWN);
}
// The button row passes the attribute's index as the argument, so one pair of handlers serves the
// six attributes.
void Plus(int32_t attribute) { RaiseAttribute(CurrentHouse(), attribute); }
void Minus(int32_t attribute) { LowerAttribute(CurrentHouse(), attribute); }

QAV_BUTTON ConfirmButton;
std::array<QAV_BUTTON, 2 * PlayerRecord::kAttributes> AttributeButtons;  // per attribute plus, then minus

// In the order Update tests them: OK, then for each attribute plus and minus.
const auto kRows = [] {
    // Row 0 is OK, which shifts the attribute rows by one against AttributeButtons: attribute 2
    // has its plus in row 5 and its minus in row 6, but these are buttons 4 and 5.
    std::array<ButtonRow, 1 + 2 * PlayerRecord::kAttributes> rows{};
    rows[0] = {&ConfirmButton, Confirm, 0, TOOLTIP_OK};
    for (int32_t a = 0; a < PlayerRecord::kAttributes; ++a) {
        rows[1 + 2 * a] = {&AttributeButtons[2 * a], Plus, a};
        rows[2 + 2 * a] = {&AttributeButtons[2 * a + 1], Minus, a};
    }
    return rows;
}();

}  // namespace

uint32_t PromotionScreen_Run() {
    return RunStandardScreen({PromotionScreen_Init, PromotionScreen_Update, PromotionScreen_Draw});
}

void PromotionScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_TOWN);
    ResourceArchive.LoadImage(Display, ImageTable[kPagePicture], int32_t(kPagePicture));
    CenterImageInView(kPagePicture);
    for (int32_t a = 0; a < PlayerRecord::kAttributes; ++a) {
        InitButton(AttributeButtons[2 * a], ContentXAt(kPlusX), kButtonY[a], PICTURE_PLUS);
        InitButton(AttributeButtons[2 * a + 1], ContentXAt(kMinusX), kButtonY[a], PICTURE_MINUS);
    }
    InitButton(ConfirmButton, ContentXAt(kOkX), kOkY, kOkPicture);
    // Each call adds points to the house, so this belongs to the opening and not to Update or
    // Draw.
    BeginPromotion(CurrentHouse());
    PlaySound(SOUND_PROMOTION, 0);
    DrawCursor();
}

void PromotionScreen_Update() {
    UpdateButtons(kRows);
}

void PromotionScreen_Draw() {
    if (!DrawTimer.Due()) return;
    const uint8_t house = CurrentHouse();
    const PlayerRecord& record = Houses[house];
    DrawSidePanel();
    ImageTable[kPagePicture].Blit(BackBuffer, -1, -1);
    TextFont7.DrawString(ContentXAt(kTitleX), kTitleY, kTitleText);
    // The highest rank has no next one, so the icon and the points are left out. Otherwise the
    // threshold at the present rank's index is the one for the next rank: a house of rank 2 reads
    // threshold 2 to see what rank 3 takes.
    if (record.GetRank() < PlayerRecord::kMaxRank) {
        cQavImage& icon = ImageTable[kIconsPicture];
        icon.SetFrame(kPointsIconCell, 0);
        icon.SetPosition(ContentXAt(kIconX), kIconY);
        icon.Blit(BackBuffer, -1, -1);
        MainFont.DrawStringNumber(ContentXAt(kNextRankX), kNextRankY,
                                  int32_t(record.GetRankThreshold(record.GetRank())), kNextRankText);
    }
    // Skips row 0, the OK button, which is drawn last.
    DrawButtons(std::span(kRows).subspan(1));
    for (int32_t a = 0; a < PlayerRecord::kAttributes; ++a) {
        const uint32_t value = EditedAttributes[house][a];
        // The font marks changed values: with a floor of 4, a value of 5 is drawn in SmallFont0
        // and a value of 4 in SmallFont2.
        QAV_FONT& font = value != AttributeFloors[house][a] ? SmallFont0 : SmallFont2;
        font.DrawNumberRight(ContentXAt(kValueX), kValueY[a], int32_t(value));
    }
    SmallFont0.DrawNumberRight(ContentXAt(kValueX), kFreePointsY, int32_t(FreeAttributePoints[house]));
    ConfirmButton.Draw(BackBuffer);
    EndFrame();
}
