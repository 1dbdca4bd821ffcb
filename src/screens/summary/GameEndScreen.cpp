/*
 * Shows the closing page for a won or lost game and leads on to the high scores. Victory and
 * defeat share Init, Update and Draw, with an Outcome supplying the house, banner, sound and
 * message. Init takes the score and centres the page, keeping both results for Draw, so it must
 * run first. The house's name, points, money and rank are read anew on each drawn frame.
 */
#include "screens/summary/GameEndScreen.h"

#include "engine/QavButton.h"
#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/summary/GameEndRules.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/CountedTexts.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/Transitions.h"
#include "shell/TurnFlow.h"
#include "world/houses/HouseServices.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kBackground = 239;
constexpr uint32_t kBanner = 237;  // cell 0 victory, 1 defeat
constexpr uint32_t kPlate = 39;
constexpr uint32_t kIcons = 47;
constexpr int32_t kPointsIcon = 3, kMoneyIcon = 4;

// Texts and the tooltip.
constexpr int32_t kVictoryTexts[] = {3, 1, 2};  // by VictoryKind
constexpr int32_t kDefeatText = 121;
constexpr int32_t kPointsText = 104;
constexpr int32_t kRankText = 122, kScoreText = 123;
constexpr int32_t kFirstRankTitle = 131;  // + rank
constexpr uint32_t kOkTooltip = 126;
constexpr int32_t kTooltipDx = -30, kTooltipDy = -8;

// Places on the screen.
constexpr int32_t kBannerX = 324, kBannerY = 83;
constexpr int32_t kPlateDx = 30, kPlateDy = 450;  // from the page's corner
constexpr int32_t kArmsX = 263, kArmsY = 527;
constexpr int32_t kNameX = 315, kNameY = 635;
constexpr int32_t kIconY = 482, kFigureY = 518;
constexpr int32_t kPointsIconX = 410, kPointsX = 536, kPointsTextX = 548;
constexpr int32_t kMoneyIconX = 620, kMoneyX = 756, kMoneyTextX = 768;
constexpr int32_t kCaptionX = 448, kValueX = 592, kRankY = 590, kScoreY = 632;  // clear of the plate
constexpr int32_t kOkX = 750, kOkY = 638;

int32_t VictoryText() { return kVictoryTexts[size_t(VictoryKindNow())]; }
int32_t DefeatText() { return kDefeatText; }

// What tells the two outcomes apart. The victory's message tells what it was won by; the defeat has one.
struct Outcome {
    // A reference, not a copy: the Outcome constants are built at program start, long before a
    // house has finished, so the value must be read when the page is used.
    const uint8_t& house;  // the finished house
    int32_t bannerCell;
    uint32_t sound;
    // A function because the victory's text depends on the game's state at the time of drawing;
    // the defeat supplies a fixed number in the same form.
    int32_t (*message)();
    int32_t messageX, messageY;
};
const Outcome kVictory{WinnerHouse, 0, SOUND_WIN, VictoryText, 230, 392};
const Outcome kDefeat{LoserHouse, 1, SOUND_LOSE, DefeatText, 378, 416};

QAV_BUTTON OkButton;
uint32_t Score = 0;  // the finished house's, taken when the page opened
int32_t PageX = 0, PageY = 0;

void ToHighScores(int32_t) { GoToState(STATE_HIGH_SCORES); }

const ButtonRow kButtons[] = {{&OkButton, ToHighScores, 0, kOkTooltip, kTooltipDx, kTooltipDy}};

void Init(const Outcome& outcome) {
    BeginScreenInit();
    Score = ComputeScore(outcome.house);
    cQavImage& page = ImageTable[PICTURE_WIDE_PAGE];
    // Half the screen less half the picture, each rounded down: a screen 1024 wide and a page 701
    // wide would give 512 - 350 = 162. The corner is kept because the plate is placed from it.
    PageX = SCREEN_WIDTH / 2 - page.width / 2;
    PageY = SCREEN_HEIGHT / 2 - page.height / 2;
    page.SetPosition(PageX, PageY);
    InitButton(OkButton, kOkX, kOkY, PICTURE_OK);
    PlaySound(outcome.sound, 0);
    DrawCursor();
}

void Update() {
    UpdateButtons(kButtons);
}

// The caller must check that h is below HOUSE_COUNT, as it indexes Houses directly.
void DrawHouse(uint8_t h) {
    const PlayerRecord& house = Houses[h];
    DrawPictureCell(PICTURE_HOUSE_ARMS, house.picture, 0, kArmsX, kArmsY);
    MainFont.DrawGlyphsCentred(kNameX, kNameY, house.GetName(), PlayerRecord::kNameGlyphs);
    DrawPictureCell(kIcons, kPointsIcon, 0, kPointsIconX, kIconY);
    // The number ends at its x and the unit starts 12 further right, so figures of different
    // lengths keep the same gap. The money below is laid out the same way.
    MainFont.DrawNumberRight(kPointsX, kFigureY, house.points);
    MainFont.DrawString(kPointsTextX, kFigureY, TextForCount(kPointsText, house.points));
    DrawPictureCell(kIcons, kMoneyIcon, 0, kMoneyIconX, kIconY);
    MainFont.DrawNumberRight(kMoneyX, kFigureY, house.money);
    MainFont.DrawString(kMoneyTextX, kFigureY, TEXT_MONEY_UNIT);
    TextFont7.DrawString(kCaptionX, kRankY, kRankText);
    // The rank titles are consecutive texts, so rank 0 shows text 131 and rank 2 text 133.
    TextFont7.DrawString(kValueX, kRankY, kFirstRankTitle + int32_t(house.GetRank()));
}

void Draw(const Outcome& outcome) {
    if (!DrawTimer.Due()) return;
    // Drawn from back to front: background, page, then banner, plate and figures. Moving the page
    // later would cover what lies on it.
    ImageTable[kBackground].Blit(BackBuffer, -1, -1);
    ImageTable[PICTURE_WIDE_PAGE].Blit(BackBuffer, -1, -1);
    DrawPictureCell(kBanner, outcome.bannerCell, 0, kBannerX, kBannerY);
    TextFont7.DrawString(outcome.messageX, outcome.messageY, outcome.message());
    DrawPictureCell(kPlate, 0, 0, PageX + kPlateDx, PageY + kPlateDy);
    // Without a valid house, its arms, name, figures and rank are left out, while the message,
    // score and OK still appear.
    if (outcome.house < HOUSE_COUNT) DrawHouse(outcome.house);
    TextFont7.DrawString(kCaptionX, kScoreY, kScoreText);
    TextFont7.DrawNumber(kValueX, kScoreY, int32_t(Score));
    DrawButtons(kButtons);
    EndFrame();
}

}  // namespace

uint32_t VictoryScreen_Run() {
    return RunStandardScreen({VictoryScreen_Init, VictoryScreen_Update, VictoryScreen_Draw});
}
// These wrappers bind the shared functions to one Outcome, as RunStandardScreen passes no
// arguments. Update needs none, since OK leads to the high scores after either outcome.
void VictoryScreen_Init() { Init(kVictory); }
void VictoryScreen_Update() { Update(); }
void VictoryScreen_Draw() { Draw(kVictory); }

uint32_t DefeatScreen_Run() {
    return RunStandardScreen({DefeatScreen_Init, DefeatScreen_Update, DefeatScreen_Draw});
}
void DefeatScreen_Init() { Init(kDefeat); }
void DefeatScreen_Update() { Update(); }
void DefeatScreen_Draw() { Draw(kDefeat); }
