#pragma once
#include <cstdint>

#include "engine/QavButton.h"

// Widgets and small drawing helpers the enterprise, warehouse and transfer pages share.

// The warehouse's upgrade, and the repair of the warehouse and of an enterprise.
extern QAV_BUTTON UpgradeButton;
extern QAV_BUTTON RepairButton;

// One cell of a picture with its top-left corner at (x, y), into the back buffer.
void DrawPictureCell(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y);
// One cell of a picture scaled into the rectangle; the picture's own size is kept for its other users.
void DrawPictureCellScaled(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y, int32_t width,
                           int32_t height);
// Enables the button in its normal frame or disables it; a button already so is left as it is, so that
// its pressed and hover frames survive the drawing of every frame.
void SetButtonEnabled(QAV_BUTTON& button, bool enabled);
