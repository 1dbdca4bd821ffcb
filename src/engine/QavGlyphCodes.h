#pragma once
#include <cstdint>

// The glyph codes of the game's bitmap font: digits 0..9 are codes 0..9, capitals 10..35, small letters
// 36..61; the codes from 200 on steer the pen instead of drawing.
enum : uint8_t {
    QAV_GLYPH_FIRST_CAPITAL = 10,
    QAV_GLYPH_FIRST_SMALL = 36,
    QAV_GLYPH_COMMA = 73,
    QAV_GLYPH_MINUS = 83,
    QAV_GLYPH_TEXT_CURSOR = 84,  // the cursor of the house-name entry
    QAV_GLYPH_PERCENT = 91,
    QAV_GLYPH_NEWLINE = 200,
    QAV_GLYPH_BLANK = 201,
    QAV_GLYPH_TAB = 202,
    QAV_GLYPH_INSERT_STRING = 203,
    QAV_GLYPH_INSERT_NUMBER = 204,
    QAV_GLYPH_END = 255,  // ends a glyph string; a typed character without a glyph maps to it too
};
