#include "shell/Tooltips.h"

#include <algorithm>

#include "engine/QavMouse.h"
#include "shell/FrameTrace.h"
#include "shell/GameImages.h"
#include "shell/MouseInRect.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "world/TextArchive.h"
#include "world/WorldTables.h"
#include "world/records/PlayerRecord.h"
#include "worldview/GameFonts.h"

uint8_t TooltipVisible = 0;
uint32_t TooltipId = 0;
int32_t TooltipX = 0;
int32_t TooltipY = 0;
QAV_MMTIMER TooltipTimer;

namespace {

constexpr uint32_t kTimerResolutionMs = 1;
constexpr uint32_t kPeriodic = 1;
constexpr uint32_t kGoodTooltips = 36;
constexpr uint32_t kFleetSlotTooltips = 4;
constexpr int32_t kTextOffsetX = 12;
constexpr int32_t kTextOffsetY = -10;
// The ground under the text: a dark plate with a gold rim reaching this far around it, so that the light
// text reads on any picture and stands apart from the buttons beside it. It stays whole on the screen.
constexpr int32_t kGroundMarginX = 5, kGroundMarginTop = 2, kGroundMarginBottom = 1;
constexpr int32_t kScreenRight = 1024;
constexpr QavFillRecord kGroundRim = {0, {}, 214, 176, 62};
constexpr QavFillRecord kGroundFace = {0, {}, 46, 30, 16};

void StartTimeout() {
    TooltipTimer.Stop();
    TooltipTimer.Start(TOOLTIP_TIMEOUT_MS, kTimerResolutionMs, 0, [](uint32_t) { TooltipTimerProc(nullptr); },
                       kPeriodic);
}

// A number's width as the font draws it: its digits side by side without a gap, a minus ahead.
int32_t NumberWidth(const QAV_FONT& font, int32_t value) {
    int32_t width = value < 0 ? int32_t(font.GlyphWidth(QAV_GLYPH_MINUS)) : 0;
    int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    do {
        width += int32_t(font.GlyphWidth(uint8_t(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    return width;
}

// The width of the widest line of a text as the font lays it out, with the string (unless -1) at its first
// insert mark and the numbers at its number marks in turn; 0 for a text it does not hold.
int32_t TextWidth(const QAV_FONT& font, int32_t text, int32_t inserted, const int32_t* numbers = nullptr,
                  int numberCount = 0) {
    uint8_t codes[256];
    if (!font.CopyString(codes, sizeof codes, text)) return 0;
    int32_t line = 0, widest = 0;
    int numbersTaken = 0;
    for (const uint8_t* code = codes; *code != QAV_GLYPH_END; ++code) {
        if (*code < QAV_GLYPH_NEWLINE) {
            line += int32_t(font.GlyphWidth(*code)) + 1;
        } else if (*code == QAV_GLYPH_NEWLINE) {
            widest = std::max(widest, line);
            line = 0;
        } else if (*code == QAV_GLYPH_BLANK) {
            line += int32_t(font.BlankWidth());
        } else if (*code == QAV_GLYPH_TAB) {
            line += int32_t(font.CellWidth() * font.TabCount());
        } else if (*code == QAV_GLYPH_INSERT_STRING && inserted >= 0) {
            line += TextWidth(font, inserted, -1);
            inserted = -1;
        } else if (*code == QAV_GLYPH_INSERT_NUMBER && numbersTaken < numberCount) {
            line += NumberWidth(font, numbers[numbersTaken++]);
        }
    }
    return std::max(widest, line);
}

// Draws the ground of a text of the width and returns where the text starts: at the tooltip's place, moved
// left as far as its ground needs to end inside the screen, but not so far that the ground leaves it on the left.
int32_t DrawGround(int32_t width) {
    const int32_t x = std::max(kGroundMarginX, std::min(TooltipX, kScreenRight - kGroundMarginX - width));
    QavFillRecord rim = kGroundRim, face = kGroundFace;
    rim.rect = QavRect{x - kGroundMarginX, TooltipY - kGroundMarginTop, x + width + kGroundMarginX,
                       TooltipY + int32_t(TextFont10.CellHeight()) + kGroundMarginBottom};
    face.rect = QavRect{rim.rect.left + 1, rim.rect.top + 1, rim.rect.right - 1, rim.rect.bottom - 1};
    BackBuffer.FillRect(BackBuffer, rim);
    BackBuffer.FillRect(BackBuffer, face);
    return x;
}

// The fleet slots' tooltips say where the fleet lies: at sea (or leaving), or the name of its port.
void DrawFleetSlotTooltip(uint32_t slot) {
    const FleetRecord* fleet = Houses[CurrentPlayer % HOUSE_COUNT].GetFleet(slot);
    if (fleet == nullptr) return;
    const int32_t where = fleet->status != 0 ? int32_t(TOOLTIP_AT_SEA) : int32_t(TOOLTIP_FIRST_CITY) + fleet->city;
    const int32_t x = DrawGround(TextWidth(TextFont10, int32_t(TooltipId), where));
    TextFont10.DrawStringTwoStrings(x, TooltipY, where, -1, int32_t(TooltipId));
}

}  // namespace

bool ShowTooltip(uint32_t tooltip, int32_t x, int32_t y) {
    if (!SettingsBlock.TooltipsOn) return false;
    if (!TooltipVisible) {
        TooltipVisible = 1;
        StartTimeout();
        TooltipId = tooltip;
        TooltipX = x + kTextOffsetX;
        TooltipY = y + kTextOffsetY;
    } else if (TooltipId == tooltip) {
        StartTimeout();
    }
    return true;
}

void TooltipTimerProc(void*) {
    TooltipVisible = 0;
    TooltipTimer.Stop();
}

void DrawTooltip() {
    TraceTooltip(TooltipId);
    PauseTextTrace(true);
    TextFont10.SetStringTable(TooltipTable, TooltipCount, TooltipData, TooltipDataSize);
    const uint32_t id = TooltipId;
    if (id >= TOOLTIP_FIRST_GOOD && id < TOOLTIP_FIRST_GOOD + kGoodTooltips) {
        const uint32_t category = (id - TOOLTIP_FIRST_GOOD) / 6, good = (id - TOOLTIP_FIRST_GOOD) % 6;
        const int32_t numbers[2] = {GoodsWeights[category][good], 0};
        const int32_t x = DrawGround(TextWidth(TextFont10, int32_t(id), -1, numbers, 2));
        TextFont10.DrawStringTwoNumbers(x, TooltipY, numbers[0], numbers[1], int32_t(id));
    } else if (id >= TOOLTIP_FIRST_FLEET_SLOT && id < TOOLTIP_FIRST_FLEET_SLOT + kFleetSlotTooltips) {
        DrawFleetSlotTooltip(id - TOOLTIP_FIRST_FLEET_SLOT);
    } else {
        TextFont10.DrawString(DrawGround(TextWidth(TextFont10, int32_t(id), -1)), TooltipY, int32_t(id));
    }
    TextFont10.SetStringTable(TextTable, TextCount, TextData, TextDataSize);
    PauseTextTrace(false);
}

bool ShowColumnTooltips(int32_t category) {
    constexpr int32_t kRows = 6, kRowHeight = 72, kTop = 264, kBottom = 328, kLeft = 47, kRight = 111;
    for (int32_t row = 0; row < kRows; ++row) {
        if (!MouseInRect(ContentXAt(kLeft), ContentXAt(kRight), kTop + kRowHeight * row,
                         kBottom + kRowHeight * row))
            continue;
        if (category >= 0 && category < kRows)
            ShowTooltip(TOOLTIP_FIRST_GOOD + uint32_t(6 * category + row), MouseState.MouseX - 60,
                        MouseState.MouseY);
        return true;
    }
    return false;
}

void ShowCardTooltips(bool lower) {
    constexpr int32_t kCardWidth = 80, kFirstCardX = 151;
    const int32_t top = lower ? 541 : 458, bottom = lower ? 621 : 538;
    PlayerRecord& house = Houses[CurrentPlayer % HOUSE_COUNT];
    int32_t left = ContentXAt(kFirstCardX);
    for (uint32_t slot = 0; slot < PlayerRecord::kLoanSlots; ++slot) {
        const LoanRecord* loan = house.GetLoan(slot);
        if (!loan->used) continue;
        if (MouseInRect(left, left + kCardWidth, top, bottom))
            ShowTooltip(TOOLTIP_FIRST_CITY + uint32_t(loan->city), MouseState.MouseX - 60, MouseState.MouseY);
        left += kCardWidth;
    }
}
