#include "shell/Tooltips.h"

#include "engine/QavMouse.h"
#include "shell/FrameTrace.h"
#include "shell/MouseInRect.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "world/GameFonts.h"
#include "world/PlayerRecord.h"
#include "world/TextArchive.h"
#include "world/WorldTables.h"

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

void StartTimeout() {
    TooltipTimer.Stop();
    TooltipTimer.Start(TOOLTIP_TIMEOUT_MS, kTimerResolutionMs, 0, [](uint32_t) { TooltipTimerProc(nullptr); },
                       kPeriodic);
}

// The fleet slots' tooltips say where the fleet lies: at sea (or leaving), or the name of its port.
void DrawFleetSlotTooltip(uint32_t slot) {
    const FleetRecord* fleet = Houses[CurrentPlayer % HOUSE_COUNT].GetFleet(slot);
    if (fleet == nullptr) return;
    const int32_t where = fleet->status != 0 ? int32_t(TOOLTIP_AT_SEA) : int32_t(TOOLTIP_FIRST_CITY) + fleet->city;
    TextFont10.DrawStringTwoStrings(TooltipX, TooltipY, where, -1, int32_t(TooltipId));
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
        TextFont10.DrawStringTwoNumbers(TooltipX, TooltipY, GoodsWeights[category][good], 0, int32_t(id));
    } else if (id >= TOOLTIP_FIRST_FLEET_SLOT && id < TOOLTIP_FIRST_FLEET_SLOT + kFleetSlotTooltips) {
        DrawFleetSlotTooltip(id - TOOLTIP_FIRST_FLEET_SLOT);
    } else {
        TextFont10.DrawString(TooltipX, TooltipY, int32_t(id));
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

bool ShowCardTooltips(bool lower) {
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
    return true;
}
