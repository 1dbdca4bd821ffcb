/*
 * Runs a whole table of buttons through UpdateButton, stopping at the first one hit. Row order
 * therefore decides which of two overlapping buttons wins, and the chosen row's action runs inside
 * the call, before the index is returned.
 */
#include "shell/ButtonTable.h"

#include "engine/QavMouse.h"
#include "shell/ButtonHandling.h"
#include "shell/FrameTrace.h"
#include "shell/GameImages.h"
#include "shell/Tooltips.h"

namespace {

// With kept null no row matches it, so every enabled button is reset.
void ResetAllBut(std::span<const ButtonRow> rows, const QAV_BUTTON* kept) {
    for (const ButtonRow& row : rows)
        if (row.button != kept && row.button->IsEnabled()) row.button->SetState(QAV_BUTTON::kNormal);
}

}  // namespace

int32_t UpdateButtons(std::span<const ButtonRow> rows, bool clickSound) {
    // Every row takes input, also those after the one under the pointer, which the loop does not reach.
    for (const ButtonRow& row : rows) TraceButton(row.button->HitArea());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ButtonRow& row = rows[i];
        const ButtonResult result = UpdateButton(*row.button, clickSound);
        if (result == ButtonResult::Missed) continue;
        // Rows after this one were not hit-tested. If the pointer moves from row 3 to row 1, row 3
        // would keep its hover frame without this.
        ResetAllBut(rows, row.button);
        if (result == ButtonResult::Clicked && row.action != nullptr) row.action(row.argument);
        if (result == ButtonResult::Hovered && row.tooltip != NO_TOOLTIP)
            ShowTooltip(row.tooltip, MouseState.MouseX + row.tooltipDx, MouseState.MouseY + row.tooltipDy);
        return int32_t(i);
    }
    return -1;
}

void DrawButtons(std::span<const ButtonRow> rows) {
    for (const ButtonRow& row : rows) row.button->Draw(BackBuffer);
}

void ResetButtons(std::span<const ButtonRow> rows) { ResetAllBut(rows, nullptr); }
