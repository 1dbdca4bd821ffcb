/*
 * Draws text from a small bitmap font held in the code, so no font has to be loaded first.
 * DrawVersionText looks up each character with Find and sets one white pixel per set bit of its
 * rows; clear bits are skipped, which keeps the picture beneath visible.
 */
#include "shell/VersionText.h"

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// One empty column separates the glyphs, so character n, counted from 0, starts at x + 6n.
constexpr int kAdvance = kGlyphWidth + 1;

// Rows of each glyph, the top row first, the leftmost column in bit 4.
struct Glyph {
    char character;
    uint8_t rows[kGlyphHeight];
};

constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'v', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04}},
};

const Glyph* Find(char c) {
    for (const Glyph& glyph : kGlyphs)
        if (glyph.character == c) return &glyph;
    return nullptr;
}

}  // namespace

bool DrawVersionText(cQavImage& picture, int32_t x, int32_t y, const char* text) {
    if (picture.surface == nullptr) return false;
    const QavPixelFormat& f = picture.pixelFormat;
    // All channel bits together are white in the surface's own layout: masks 0xF800, 0x07E0 and
    // 0x001F give 0xFFFF.
    const uint32_t white = f.redMask | f.greenMask | f.blueMask;
    for (int32_t pen = x; *text != '\0'; ++text, pen += kAdvance) {
        const Glyph* glyph = Find(*text);
        // A character without a glyph draws nothing, but the loop header still moves the pen, so
        // it leaves a gap.
        if (glyph == nullptr) continue;
        // The mask runs from 0x10 for column 0 to 0x01 for column 4.
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph->rows[row] & (0x10 >> column)) picture.PutPixel(pen + column, y + row, white);
    }
    return true;
}
