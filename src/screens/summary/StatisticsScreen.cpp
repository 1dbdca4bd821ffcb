/*
 * Draws the statistics page of the current house and handles its scrolling. Init takes the scores
 * and the graph's maxima once and opens the window on the latest weeks; Draw then reads these
 * stored values frame by frame. The scroll buttons move the shared window through ScrollWindow,
 * and the graph and its week labels follow at the next drawn frame. ScreenRows decides which
 * buttons exist, and Update and Draw both go through it. OK leaves for the state that
 * InfoScreenReturnState picks at that moment.
 */
#include "screens/summary/StatisticsScreen.h"

#include <algorithm>
#include <span>

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/summary/InfoScreenReturn.h"
#include "screens/summary/StatisticsWindow.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/CountedTexts.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/GameState.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kPagePicture = 15;
constexpr uint32_t kIconsPicture = 47;
// Rank 0 has text 131, rank 2 has text 133.
constexpr int32_t kFirstRankTitle = 131;  // + rank
constexpr int32_t kPointsText = 106;
constexpr int32_t kRankText = 122, kScoreText = 123;
constexpr int32_t kFirstWeekText = 6, kLastWeekText = 7;  // year and week at their numbers
constexpr uint8_t kAxisGlyph = 93;

// Places from ContentX.
constexpr int32_t kOkX = 583, kOkY = 640;
constexpr int32_t kBackX = 454, kForwardX = 482, kScrollY = 300;
constexpr int32_t kRivalStep = 208;  // per column
constexpr int32_t kArmsX = 90, kArmsY = 103, kTitleX = 130, kTitleY = 70, kNameX = 140, kNameY = 211;
constexpr int32_t kScoreX = 120, kPointsX = 132, kScoreY = 254;
constexpr int32_t kAxisX = 90, kAxisGlyphX = 100, kAxisStep = 60;
constexpr int32_t kMoneyAxisY = 570, kAxisGlyphY = 568, kPointsAxisY = 590;
constexpr int32_t kAxisMarks = 4;  // the maximum in quarters
constexpr int32_t kCaptionX = 70, kValueX = 234, kRankY = 620, kScoreLineY = 656;
constexpr int32_t kGraphX = 138, kGraphBottom = 583;
constexpr int32_t kFirstLabelX = 220, kLastLabelX = 338, kLabelY = 306;

// The legend: an icon and a line in the colour of its bars.
struct LegendEntry {
    int32_t cell, iconX, lineLeft, lineRight;
    uint8_t r, g, b;
};
constexpr int32_t kLegendIconY = 610, kLegendLineTop = 686, kLegendLineBottom = 689;
constexpr LegendEntry kLegend[] = {{7, 370, 394, 424, 16, 130, 16}, {8, 460, 487, 517, 140, 130, 0}};

// The drawing calls get 32-bit signed numbers, while scores are unsigned and the axis is computed
// in 64 bits. Values out of range stop at the limit instead of turning negative: 3,000,000,000 is
// shown as 2,147,483,647.
int32_t Shown(int64_t value) { return int32_t(std::clamp<int64_t>(value, 0, INT32_MAX)); }

void Leave(int32_t) { GoToState(InfoScreenReturnState()); }
void Scroll(int32_t direction) { ScrollWindow(direction); }

QAV_BUTTON LeaveButton;
QAV_BUTTON BackButton;
QAV_BUTTON ForwardButton;

// OK first, then the scroll buttons, which only a window that scrolls has.
constexpr ButtonRow kRows[] = {
    {&LeaveButton, Leave, 0, TOOLTIP_OK},
    {&BackButton, Scroll, -1},
    {&ForwardButton, Scroll, 1},
};
// Init sets up the scroll buttons only when the window scrolls, so they must be neither tested nor
// drawn otherwise. OK has to stay first in kRows for the shorter span to hold it.
std::span<const ButtonRow> ScreenRows() { return std::span(kRows).first(WindowScrolls() ? 3 : 1); }

void DrawRivals(uint8_t house) {
    int32_t column = 0;
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        const PlayerRecord& rival = Houses[h];
        if (h == house || !rival.active) continue;
        // The column moves on only for a rival that is drawn, so the current house and inactive
        // ones leave no gap. With house 1 playing and house 2 inactive, house 0 gets offset 0 and
        // house 3 gets offset 208.
        const int32_t x0 = ContentXAt(kRivalStep * column++);
        DrawPictureCell(PICTURE_HOUSE_ARMS, rival.picture, 0, x0 + kArmsX, kArmsY);
        MainFont.DrawStringCentred(x0 + kTitleX, kTitleY, kFirstRankTitle + int32_t(rival.GetRank()));
        MainFont.DrawGlyphsCentred(x0 + kNameX, kNameY, rival.GetName(), PlayerRecord::kNameGlyphs);
        const int32_t score = Shown(HouseScores[h]);
        MainFont.DrawNumberRight(x0 + kScoreX, kScoreY, score);
        MainFont.DrawString(x0 + kPointsX, kScoreY, TextForCount(kPointsText, score));
    }
}

void DrawAxis() {
    for (int32_t i = 0; i <= kAxisMarks; ++i) {
        // Marks climb from the bottom in steps of 60 pixels: the money mark 0 lies at 570 and mark
        // 4, the maximum, at 330.
        const int32_t step = kAxisStep * i;
        SmallFont1.DrawNumberRight(ContentXAt(kAxisX), kMoneyAxisY - step,
                                   Shown(int64_t(GraphMoneyMax) * i / kAxisMarks));
        MainFont.DrawGlyph(ContentXAt(kAxisGlyphX), kAxisGlyphY - step, kAxisGlyph);
        SmallFont0.DrawNumberRight(ContentXAt(kAxisX), kPointsAxisY - step,
                                   Shown(int64_t(GraphPointsMax) * i / kAxisMarks));
    }
}

void DrawLegend() {
    for (const LegendEntry& entry : kLegend) {
        DrawPictureCell(kIconsPicture, entry.cell, 0, ContentXAt(entry.iconX), kLegendIconY);
        QavFillRecord line;
        line.rect = QavRect{ContentXAt(entry.lineLeft), kLegendLineTop, ContentXAt(entry.lineRight),
                            kLegendLineBottom};
        line.red = entry.r;
        line.green = entry.g;
        line.blue = entry.b;
        BackBuffer.FillRect(BackBuffer, line);
    }
}

// Both weeks are derived from the window at each drawing, so the labels need no update after a
// scroll.
void DrawWindowLabels() {
    const CalendarWeek first = FirstWeekShown(), last = LastWeekShown();
    MainFont.DrawStringTwoNumbers(ContentXAt(kFirstLabelX), kLabelY, first.year, first.week, kFirstWeekText);
    MainFont.DrawStringTwoNumbers(ContentXAt(kLastLabelX), kLabelY, last.year, last.week, kLastWeekText);
}

// The page's picture is loaded by every Init and released once the screen is left.
void ReleasePage() { ImageTable[kPagePicture].Release(); }

}  // namespace

uint32_t StatisticsScreen_Run() {
    return RunStandardScreen(
        {StatisticsScreen_Init, StatisticsScreen_Update, StatisticsScreen_Draw, ReleasePage});
}

void StatisticsScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    ResourceArchive.LoadImage(Display, ImageTable[kPagePicture], int32_t(kPagePicture));
    CenterImageInView(kPagePicture);
    // The scores are computed on opening and not per frame; DrawRivals and the score line read
    // HouseScores as left here.
    ComputeHouseScores();
    // The maxima cover the recorded weeks as a whole and not just the window, so the axis keeps
    // its scale while scrolling.
    SetGraphMaxima(CurrentHouse());
    OpenLatestWindow();
    if (WindowScrolls()) {
        InitButton(BackButton, ContentXAt(kBackX), kScrollY, PICTURE_MINUS);
        InitButton(ForwardButton, ContentXAt(kForwardX), kScrollY, PICTURE_PLUS);
    }
    InitButton(LeaveButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    DrawCursor();
}

void StatisticsScreen_Update() {
    // A result of 0 or more means that one of the page's buttons was handled, which ends this
    // frame's input. The side panel's buttons come after the page's own, and the fleet buttons are
    // reached only if neither the turn nor the menu buttons answered.
    if (UpdateButtons(ScreenRows()) >= 0) return;
    if (UpdateTurnButtons(false) || UpdateMenuButtons()) return;
    SidePanel_FleetButtons();
}

void StatisticsScreen_Draw() {
    if (!DrawTimer.Due()) return;
    const uint8_t house = CurrentHouse();
    const PlayerRecord& record = Houses[house];
    DrawSidePanel();
    ImageTable[kPagePicture].Blit(BackBuffer, -1, -1);
    DrawRivals(house);
    DrawAxis();
    TextFont7.DrawString(ContentXAt(kCaptionX), kRankY, kRankText);
    TextFont7.DrawString(ContentXAt(kValueX), kRankY, kFirstRankTitle + int32_t(record.GetRank()));
    TextFont7.DrawString(ContentXAt(kCaptionX), kScoreLineY, kScoreText);
    TextFont7.DrawNumber(ContentXAt(kValueX), kScoreLineY, Shown(HouseScores[house]));
    DrawLegend();
    DrawHistoryGraph(ContentXAt(kGraphX), kGraphBottom);
    const std::span<const ButtonRow> rows = ScreenRows();
    // Without scrolling the span holds OK alone, so the rest is empty. OK itself is drawn after
    // the graph and the labels.
    DrawButtons(rows.subspan(1));
    DrawWindowLabels();
    LeaveButton.Draw(BackBuffer);
    EndFrame();
}
