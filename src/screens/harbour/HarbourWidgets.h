#pragma once
#include <cstdint>

#include "engine/QavButton.h"

// What the harbour's pages share besides the trade screens' widgets.

// Pictures of the repair and information pages: the harbour and the page they stand on.
inline constexpr uint32_t PICTURE_HARBOUR = 36;
inline constexpr uint32_t PICTURE_SMALL_PAGE = 217;

// One cell of a picture with its top-left corner at (x, y).
void DrawPictureCell(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y);
// Enables the button (in its normal frame) or disables it; a button already so is left as it is.
void SetButtonEnabled(QAV_BUTTON& button, bool enabled);
// The side panel's buttons that one of a page's own buttons sets back to normal.
void ResetPanelButtons();
