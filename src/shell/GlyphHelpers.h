#pragma once
#include <cstdint>

inline constexpr uint8_t GLYPH_NEWLINE = 200;
inline constexpr uint8_t GLYPH_IGNORED = 255;

// The glyph code of a typed character: digits 0..9, capitals 10..35, small letters 36..61. Return (13)
// gives 200 and ends the house-name entry; every other character gives 255, which callers ignore.
uint8_t KeyCharToGlyph(uint32_t character);

// The index of the last glyph that is not a blank, looking back from length - 1; 0 when all are blank.
int32_t LastGlyphIndex(const uint8_t* glyphs, int32_t length);

// True when the pointer lies strictly inside x1 < x < x2 and y1 < y < y2. The pointer is the mouse position
// plus the origin of the back buffer's destination rectangle.
bool MouseInRect(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
