/*
 * Shows what a sea encounter brought or cost and books it when OK is pressed. The three public
 * screens share Init, Update and Draw and differ in the OutcomeScreen they pass. Init prepares the
 * losses in the current player's encounter record, Draw reads that record, and Finish books the
 * outcome and leaves. Finish is a button handler and gets no OutcomeScreen, so Init leaves the
 * outcome in shownOutcome for it.
 */
#include "screens/sea/SeaOutcomeScreens.h"

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/CountedTexts.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "shell/Transitions.h"
#include "world/actions/SeaOutcomeRules.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kParchmentPicture = 221;
constexpr uint32_t kBannerPicture = 237;  // frame 0 victory, 1 defeat and evasion
constexpr uint32_t kIconsPicture = 47;
constexpr int32_t kPointsIcon = 3, kMoneyIcon = 4;
constexpr uint32_t kGoodsPicture = 50;  // cell good, row category

// Texts.
constexpr int32_t kPointsText = 104;
constexpr int32_t kMoneyText = 100;
constexpr int32_t kUnitsText = 105;

// Places, x from ContentX.
constexpr int32_t kBannerX = 158, kBannerY = 83;
constexpr int32_t kPointsIconX = 140, kMoneyIconX = 380, kIconY = 482;
constexpr int32_t kPointsRightX = 260, kPointsTextX = 272, kMoneyRightX = 510, kMoneyTextX = 522, kSumsY = 520;
constexpr int32_t kOkX = 566, kOkY = 638;

// One of the two goods: its icon, its amount ending at amountRightX and the units text.
struct GoodsPlace {
    int32_t iconX, amountRightX, textX;
};
constexpr GoodsPlace kGoodsA{144, 260, 272};
constexpr GoodsPlace kGoodsB{384, 508, 520};
constexpr int32_t kGoodsIconY = 574, kGoodsY = 608;

// What sets the three outcome screens apart.
struct OutcomeScreen {
    // The state sets up the side panel, the outcome steers the rules, and the remaining fields
    // only affect the drawing.
    uint32_t state;
    SeaOutcome outcome;
    int32_t bannerFrame;
    int32_t titleText;
    int32_t titleX, titleY;
};
constexpr OutcomeScreen kVictory{STATE_SEA_VICTORY, SeaOutcome::Victory, 0, 129, 140, 396};
constexpr OutcomeScreen kDefeat{STATE_SEA_DEFEAT, SeaOutcome::Defeat, 1, 130, 140, 396};
constexpr OutcomeScreen kEvasion{STATE_SEA_EVADE, SeaOutcome::Evasion, 1, 24, 138, 394};

QAV_BUTTON SeaOkButton;
SeaOutcome shownOutcome = SeaOutcome::Victory;
// A press held since the fight (whose frames take no input) does not reach OK: it answers only a press
// made on this screen.
bool okWaitsForRelease = false;

// Returns a reference, so what Init has chosen for the losses lands in the record that Draw reads.
EncounterRecord& Encounter() { return EncounterRecords[CurrentPlayer]; }

// Books the outcome and goes back to the week summary as it stands: it goes on with the next house.
void Finish(int32_t) {
    // Tested before the booking: if the week summary cannot be entered the player stays here, and
    // booking first would let another press of OK book the same outcome again.
    if (!StateHasScreen(STATE_WEEK_SUMMARY)) return;
    BookSeaOutcome(shownOutcome, CurrentPlayer, EncounterFleet);
    StopSound(SOUND_STORM_LOOP);
    ContinueIn(STATE_WEEK_SUMMARY);
    // The reverse of the crossfade that the encounter screen started.
    MusicCrossfade(MUSIC_SEA_ENCOUNTER, MUSIC_WEEK_SUMMARY);
}

const ButtonRow kOk[] = {{&SeaOkButton, Finish, 0, TOOLTIP_OK}};

void DrawGoods(const GoodsPlace& place, int32_t amount, int32_t category, int32_t good) {
    // An amount of 0 means this place has no goods, so icon, number and unit are all left out.
    if (amount <= 0) return;
    // Category and good select the picture cell, so a pair outside the goods table gets no icon;
    // its amount is still shown.
    if (IsGoodsIndex(category, good)) DrawPictureCell(kGoodsPicture, good, category, ContentXAt(place.iconX), kGoodsIconY);
    MainFont.DrawNumberRight(ContentXAt(place.amountRightX), kGoodsY, amount);
    MainFont.DrawString(ContentXAt(place.textX), kGoodsY, kUnitsText);
}

void Init(const OutcomeScreen& screen) {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(screen.state);
    CenterImageInView(kParchmentPicture);
    InitButton(SeaOkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    shownOutcome = screen.outcome;
    // Takes the button's state on entry: if it is up, OK answers from the first update on.
    okWaitsForRelease = MouseState.LeftDown != 0;
    // Rolled here and not in Draw, so the damage is settled once per visit and not once per frame.
    if (screen.outcome == SeaOutcome::Evasion) RollEvadeDamage();
    // A victory skips this and shows the goods already in the record. Defeat and evasion choose
    // goods from the own fleet, each with its own loss percentage; the fleet is null when
    // EncounterFleet is below 0.
    if (screen.outcome != SeaOutcome::Victory) {
        const int32_t percent = screen.outcome == SeaOutcome::Defeat ? DEFEAT_LOSS_PERCENT : EVASION_LOSS_PERCENT;
        const FleetRecord* fleet =
            EncounterFleet < 0 ? nullptr : Houses[CurrentPlayer].GetFleet(uint32_t(EncounterFleet));
        ChooseGoodsToLose(Encounter(), fleet, percent);
    }
    DrawCursor();
}

void Update() {
    if (okWaitsForRelease) {
        // While the old press lasts, the buttons are not updated at all. The first call that finds
        // the button up clears the flag and goes straight on to UpdateButtons.
        if (MouseState.LeftDown) return;
        okWaitsForRelease = false;
    }
    UpdateButtons(kOk);
}

void Draw(const OutcomeScreen& screen) {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[kParchmentPicture].Blit(BackBuffer, -1, -1);
    DrawPictureCell(kBannerPicture, screen.bannerFrame, 0, ContentXAt(kBannerX), kBannerY);
    MainFont.DrawString(ContentXAt(screen.titleX), screen.titleY, screen.titleText);

    const EncounterRecord& encounter = Encounter();
    // Only a victory shows the record's points, the other outcomes show 0. Money and goods come
    // from the record in all three cases.
    const int32_t points = screen.outcome == SeaOutcome::Victory ? encounter.prizePoints : 0;
    DrawPictureCell(kIconsPicture, kPointsIcon, 0, ContentXAt(kPointsIconX), kIconY);
    MainFont.DrawNumberRight(ContentXAt(kPointsRightX), kSumsY, points);
    // The unit's text is picked by the same number that is drawn, so the wording fits the count.
    MainFont.DrawString(ContentXAt(kPointsTextX), kSumsY, TextForCount(kPointsText, points));
    DrawPictureCell(kIconsPicture, kMoneyIcon, 0, ContentXAt(kMoneyIconX), kIconY);
    MainFont.DrawNumberRight(ContentXAt(kMoneyRightX), kSumsY, encounter.prizeMoney);
    MainFont.DrawString(ContentXAt(kMoneyTextX), kSumsY, kMoneyText);
    DrawGoods(kGoodsA, encounter.amountA, encounter.categoryA, encounter.goodA);
    DrawGoods(kGoodsB, encounter.amountB, encounter.categoryB, encounter.goodB);

    DrawButtons(kOk);
    EndFrame();
}

}  // namespace

uint32_t SeaVictoryScreen_Run() {
    return RunStandardScreen({SeaVictoryScreen_Init, SeaVictoryScreen_Update, SeaVictoryScreen_Draw});
}
// RunStandardScreen takes functions without parameters, so each screen has thin wrappers that bind
// its own OutcomeScreen.
void SeaVictoryScreen_Init() { Init(kVictory); }
void SeaVictoryScreen_Update() { Update(); }
void SeaVictoryScreen_Draw() { Draw(kVictory); }

uint32_t SeaDefeatScreen_Run() {
    return RunStandardScreen({SeaDefeatScreen_Init, SeaDefeatScreen_Update, SeaDefeatScreen_Draw});
}
void SeaDefeatScreen_Init() { Init(kDefeat); }
void SeaDefeatScreen_Update() { Update(); }
void SeaDefeatScreen_Draw() { Draw(kDefeat); }

uint32_t SeaEvadeScreen_Run() {
    return RunStandardScreen({SeaEvadeScreen_Init, SeaEvadeScreen_Update, SeaEvadeScreen_Draw});
}
void SeaEvadeScreen_Init() { Init(kEvasion); }
void SeaEvadeScreen_Update() { Update(); }
void SeaEvadeScreen_Draw() { Draw(kEvasion); }
