#pragma once
#include <cstdint>
#include <span>

#include "engine/QavButton.h"

// A screen's buttons as one table, in the order its Update tests them: per row the button, the action its
// release runs with its argument, and its tooltip with where the tooltip stands from the pointer.
inline constexpr uint32_t NO_TOOLTIP = 0xFFFFFFFFu;

struct ButtonRow {
    QAV_BUTTON* button = nullptr;
    void (*action)(int32_t argument) = nullptr;  // none: the button only presses, clicks and shows its tooltip
    int32_t argument = 0;
    uint32_t tooltip = NO_TOOLTIP;
    int32_t tooltipDx = 0;
    int32_t tooltipDy = 0;
};

// The button handling of every screen over a table: the rows are tested in order and the first under the
// pointer is handled (pressed frame and the click sound once per press while held, its action on release
// over it, else the hover frame and its tooltip); every other enabled button of the table is set back to
// its normal frame. Returns the index of the row handled, -1 when no button is under the pointer.
int32_t UpdateButtons(std::span<const ButtonRow> rows, bool clickSound = true);
// Draws every button of the table into the back buffer in its current state.
void DrawButtons(std::span<const ButtonRow> rows);
// Sets every enabled button of the table to its normal frame.
void ResetButtons(std::span<const ButtonRow> rows);
