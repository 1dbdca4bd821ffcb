// Glyph strips of the bitmap fonts and the digit strips.
#include <algorithm>
#include <map>

#include "GlyphCodes.h"
#include "Painters.h"

namespace art {

namespace {

struct GlyphStyle {
    Face face;
    int size;
    Rgb colour;
    bool halo;
    Rgb haloColour;
};

const GlyphStyle* FindGlyphStyle(const std::string& name) {
    static const std::map<std::string, GlyphStyle> kStyles = {
        {"small-red", {Face::SansCondensedBold, 11, {176, 24, 20}, true, {250, 242, 222}}},
        {"small-blue", {Face::SansCondensedBold, 11, {24, 46, 150}, true, {250, 242, 222}}},
        {"small-black", {Face::SansCondensedBold, 11, {24, 18, 10}, true, {250, 242, 222}}},
        {"small-white", {Face::SansCondensedBold, 11, {255, 250, 230}, true, {24, 18, 10}}},
        {"main", {Face::Sans, 13, {48, 28, 12}, true, {246, 234, 204}}},
        {"green", {Face::SansBold, 13, {24, 104, 30}, true, {246, 234, 204}}},
        {"light", {Face::SansBold, 12, {255, 244, 196}, true, {20, 14, 8}}},
        {"title", {Face::SerifBold, 18, {126, 22, 16}, true, {246, 234, 204}}},
        {"chronicle", {Face::Serif, 15, {28, 30, 92}, true, {246, 234, 204}}},
        {"date", {Face::SerifBold, 17, {60, 34, 12}, true, {244, 226, 176}}},
        {"panel", {Face::SansBold, 13, {48, 28, 12}, true, {246, 234, 204}}},
        {"tiny", {Face::SansCondensedBold, 9, {30, 20, 10}, false, {}}},
    };
    auto it = kStyles.find(name);
    return it == kStyles.end() ? nullptr : &it->second;
}

// Draws a character into cell (cx, 0) of the strip: its bitmap from one column inside the cell's left edge
// (so numbers, which advance by the glyph width alone, keep a gap) on the strip's baseline, clipped to the cell.
void DrawCell(Canvas& c, TextRenderer& t, const GlyphStyle& s, char32_t ch, int cellX, int cellW, int cellH) {
    if (ch == 0) return;
    GlyphBitmap g = t.Render(s.face, s.size, ch);
    int pad = s.halo ? 2 : 1;
    int baseline = std::min(t.Ascender(s.face, s.size) + (s.halo ? 1 : 0), cellH - 3);
    int x0 = cellX + pad, y0 = baseline - g.top;
    auto inCell = [&](int x, int y) { return x >= cellX && x < cellX + cellW && y >= 0 && y < cellH; };
    if (s.halo) {
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                if (g.coverage[static_cast<size_t>(y) * g.width + x] < 60) continue;
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox)
                        if (inCell(x0 + x + ox, y0 + y + oy)) c.Set(x0 + x + ox, y0 + y + oy, s.haloColour);
            }
    }
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            int cov = g.coverage[static_cast<size_t>(y) * g.width + x];
            if (cov && inCell(x0 + x, y0 + y)) c.Blend(x0 + x, y0 + y, s.colour, cov + (cov >> 7));
        }
}

}  // namespace

void PaintFont(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const GlyphStyle* s = FindGlyphStyle(e.parameter);
    if (!s) return;
    for (int code = 0; code < e.across; ++code)
        DrawCell(c, ctx.text, *s, glyphs::CharacterOf(code), code * e.CellWidth(), e.CellWidth(), e.CellHeight());
}

void PaintDigits(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const GlyphStyle* s = FindGlyphStyle(e.parameter);
    if (!s) return;
    for (int d = 0; d < e.across; ++d) DrawCell(c, ctx.text, *s, U'0' + d, d * e.CellWidth(), e.CellWidth(), e.CellHeight());
}

}  // namespace art
