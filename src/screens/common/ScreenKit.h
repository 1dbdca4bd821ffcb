#pragma once
#include <cstdint>

#include "engine/QavButton.h"
#include "world/records/PlayerRecord.h"

// Small helpers every screen area uses.

// The house whose turn it is, always a valid index.
inline uint8_t CurrentHouse() { return CurrentPlayer % HOUSE_COUNT; }
// The city a screen shows for a city index: the city itself, or city 0 when the index names none.
int32_t CityShown(int32_t city);
// The city a screen shows for the house: its current city, or city 0 while that is none.
int32_t HouseCityShown(uint8_t house);

// One cell of a picture with its top-left corner at (x, y), into the back buffer.
void DrawPictureCell(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y);
// One cell of a picture scaled into the rectangle; the picture's own size is kept for its other users.
void DrawPictureCellScaled(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y, int32_t width,
                           int32_t height);
// Enables the button in its normal frame or disables it; a button already so is left as it is, so that
// its pressed and hover frames survive the drawing of every frame.
void SetButtonEnabled(QAV_BUTTON& button, bool enabled);
