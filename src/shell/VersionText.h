#pragma once
#include <cstdint>

#include "engine/QavImage.h"

// Writes a short text in white with a built-in pixel font, top-left anchored at (x, y), into the picture's
// surface; the background shows through. Knows the characters of a version text: digits, '.', 'v' and the
// blank. False when the picture has no surface.
bool DrawVersionText(cQavImage& picture, int32_t x, int32_t y, const char* text);
