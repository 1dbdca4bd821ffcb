/*
 * Shows the table of best results and offers three ways out of it. Opening the page loads the
 * stored table first and then inserts the finished house's result, so the insertion competes with
 * the stored entries. That house is kept in Finished, because the play-on button needs it long
 * after Init has returned. Changes stay in memory until a button handler runs, and the handlers
 * for quitting, the main menu and playing on lead to SaveHighScores. Drawing reads HighScoreTable
 * directly, one row per entry.
 */
#include "screens/summary/HighScoreScreen.h"

#include "engine/QavButton.h"
#include "engine/QavCursor.h"
#include "engine/QavImageList.h"
#include "screens/summary/GameEndRules.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/CountedTexts.h"
#include "shell/GameImages.h"
#include "shell/HighScores.h"
#include "shell/ImageGroups.h"
#include "shell/QuitDialog.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/Transitions.h"
#include "shell/TurnFlow.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kBackground = 239;
constexpr uint32_t kQuitPicture = 158, kMenuPicture = 156, kPlayOnPicture = 157;
constexpr int32_t kQuitX = 800, kMenuX = 856, kPlayOnX = 924, kButtonY = 695;
constexpr uint32_t kQuitTooltip = 75, kMenuTooltip = 76, kPlayOnTooltip = 77;
constexpr int32_t kTooltipDx = -30, kTooltipDy = -8;

// The rows of the table.
constexpr int32_t kFirstRowY = 171, kRowStep = 49;
constexpr int32_t kNameX = 272, kRankX = 447, kYearTextX = 584, kYearX = 644, kScoreX = 762,
                  kPointsTextX = 777;
// Text numbers of the titles follow the rank: rank 0 is text 131 and rank 3 is text 134.
constexpr int32_t kFirstRankTitle = 131;  // + rank
constexpr int32_t kYearText = 114, kPointsText = 106;

QAV_BUTTON QuitButton, MenuButton, PlayOnButton;
// Set by Init; it holds NO_HOUSE until the screen has been opened once.
uint8_t Finished = NO_HOUSE;  // the house whose result was entered

void ReturnToTitle() {
    StartLoadingTransition(
        {STATE_HIGH_SCORES, STATE_MAIN_MENU, &TitleImageList, nullptr, nullptr, QAV_FREE_UNSHARED});
    SaveHighScores();
}

void Quit(int32_t) {
    SaveHighScores();
    OpenQuitDialog();
}

void ToMainMenu(int32_t) { ReturnToTitle(); }

// PlayOn picks the next state and ContinueIn enters it. When there is no such state or it cannot
// be entered, ReturnToTitle takes over and saves the table itself, so either path saves once.
void PlayOnWithoutFinished(int32_t) {
    const uint32_t next = PlayOn(Finished);
    // PlayOn prepared the state it chose.
    if (next == NO_STATE || !ContinueIn(next)) return ReturnToTitle();
    SaveHighScores();
}

// In the order Update tests them.
const ButtonRow kButtons[] = {
    {&QuitButton, Quit, 0, kQuitTooltip, kTooltipDx, kTooltipDy},
    {&MenuButton, ToMainMenu, 0, kMenuTooltip, kTooltipDx, kTooltipDy},
    {&PlayOnButton, PlayOnWithoutFinished, 0, kPlayOnTooltip, kTooltipDx, kTooltipDy},
};

}  // namespace

uint32_t HighScoreScreen_Run() {
    return RunStandardScreen(
        {HighScoreScreen_Init, HighScoreScreen_Update, HighScoreScreen_Draw, ReleaseGameEndPictures});
}

void HighScoreScreen_Init() {
    BeginScreenInit();
    LoadHighScores();
    Finished = FinishedHouse();
    InsertHighScore(Finished);
    InitButton(QuitButton, kQuitX, kButtonY, kQuitPicture);
    InitButton(MenuButton, kMenuX, kButtonY, kMenuPicture);
    InitButton(PlayOnButton, kPlayOnX, kButtonY, kPlayOnPicture);
    DrawCursor();
}

void HighScoreScreen_Update() {
    UpdateButtons(kButtons);
}

void HighScoreScreen_Draw() {
    if (!DrawTimer.Due()) return;
    ImageTable[kBackground].Blit(BackBuffer, -1, -1);
    for (size_t i = 0; i < HighScoreTable.size(); ++i) {
        const HighScoreEntry& entry = HighScoreTable[i];
        // Rows are 49 pixels apart: entry 0 lies at 171, entry 2 at 269.
        const int32_t y = kFirstRowY + kRowStep * int32_t(i);
        TextFont11.DrawGlyphs(kNameX, y, entry.name, PlayerRecord::kNameGlyphs);
        TextFont11.DrawString(kRankX, y, kFirstRankTitle + int32_t(entry.rank));
        TextFont11.DrawString(kYearTextX, y, kYearText);
        TextFont11.DrawNumber(kYearX, y, int32_t(entry.date.CurrentYear));
        TextFont11.DrawNumberRight(kScoreX, y, entry.score);
        // The caption depends on the score, so that its wording fits the count.
        TextFont11.DrawString(kPointsTextX, y, TextForCount(kPointsText, entry.score));
    }
    DrawButtons(kButtons);
    EndFrame();
}
