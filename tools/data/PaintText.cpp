// Glyph strips of the bitmap fonts and the digit strips.
#include <algorithm>
#include <map>

#include "GlyphCodes.h"
#include "Painters.h"
#include "Style.h"

namespace art {

namespace {

// What lies round the glyphs inside their cells.
enum class Edge {
    None,    // the glyph alone, its soft edge mixed with the parchment it is drawn on
    Halo,    // a one-pixel outline in the edge colour all round
    Shadow,  // the outline, one row deeper below: text that is drawn over any picture
};

struct GlyphStyle {
    Face face;
    int size;
    Rgb colour;
    Edge edge;
    Rgb edgeColour;
};

// The game measures a glyph by its rightmost drawn column and moves on by that width plus one, so the
// faces are condensed and the texts on parchment have no outline: the spacing is the glyph's own ink and
// one or two empty columns, narrow enough for the fields and columns the screens draw into.
const GlyphStyle* FindGlyphStyle(const std::string& name) {
    constexpr Rgb kCream{250, 242, 222};
    constexpr Rgb kDark{20, 14, 8};
    static const std::map<std::string, GlyphStyle> kStyles = {
        {"small-red", {face::kLabel, 10, {176, 24, 20}, Edge::Halo, kCream}},
        {"small-blue", {face::kLabel, 10, {24, 46, 150}, Edge::Halo, kCream}},
        {"small-black", {face::kLabel, 10, {24, 18, 10}, Edge::Halo, kCream}},
        {"small-white", {face::kLabel, 11, {255, 250, 230}, Edge::Halo, kDark}},
        {"main", {face::kText, 13, {48, 28, 12}, Edge::None, {}}},
        {"green", {face::kLabel, 13, {24, 104, 30}, Edge::None, {}}},
        {"light", {face::kLabel, 12, {255, 240, 170}, Edge::Shadow, kDark}},
        {"title", {face::kTitleNarrow, 14, {126, 22, 16}, Edge::None, {}}},
        {"chronicle", {face::kBook, 15, {28, 30, 92}, Edge::None, {}}},
        {"date", {face::kTitle, 17, {60, 34, 12}, Edge::Halo, {244, 226, 176}}},
        {"panel", {face::kLabel, 13, {48, 28, 12}, Edge::Halo, {246, 234, 204}}},
        {"tiny", {face::kLabel, 9, {30, 20, 10}, Edge::None, {}}},
    };
    auto it = kStyles.find(name);
    return it == kStyles.end() ? nullptr : &it->second;
}

// Coverage from which a glyph pixel gets an edge round it.
constexpr int kEdgeCoverage = 48;
// A glyph without an edge lies on the colour key: its soft pixels from this coverage on are mixed with the
// parchment of the pages, the fainter ones left out.
constexpr int kSoftCoverage = 64;
constexpr Rgb kPaper{234, 216, 172};

// The baseline of a strip: the top of its tallest glyph (a capital umlaut) at the cell's top, under the outline,
// and room for the descenders below.
int Baseline(const GlyphStyle& s, int tallest, int cellH) {
    const bool edged = s.edge != Edge::None;
    return std::min(tallest + (edged ? 1 : 0), cellH - (s.edge == Edge::Shadow ? 4 : 3));
}

// Draws a character into the cell at cellX of the strip, on the baseline and clipped to the cell. A glyph with
// an outline starts one column in, so that the outline fits to its left; a digit starts one column further,
// since numbers advance by the glyph width alone and their digits must not touch.
void DrawCell(Canvas& c, TextRenderer& t, const GlyphStyle& s, char32_t ch, int cellX, int cellW, int cellH, int baseline) {
    if (ch == 0) return;
    const bool edged = s.edge != Edge::None;
    const bool digit = ch >= U'0' && ch <= U'9';
    GlyphBitmap g = t.Render(s.face, s.size, ch);
    // The minus, a few soft pixels, reads as a ring inside an outline: it becomes a solid bar two rows high and
    // half an em wide.
    if (ch == U'-' && g.height > 0) {
        g.top -= (g.height - 2) / 2;
        g.width = std::max(g.width, s.size / 2);
        g.coverage.assign(static_cast<size_t>(g.width) * 2, 255);
        g.height = 2;
    }
    int pad = (edged ? 1 : 0) + (digit ? 1 : 0);
    int x0 = cellX + pad, y0 = baseline - g.top;
    auto inCell = [&](int x, int y) { return x >= cellX && x < cellX + cellW && y >= 0 && y < cellH; };
    if (edged) {
        const int below = s.edge == Edge::Shadow ? 2 : 1;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                if (g.coverage[static_cast<size_t>(y) * g.width + x] < kEdgeCoverage) continue;
                for (int oy = -1; oy <= below; ++oy)
                    for (int ox = -1; ox <= 1; ++ox)
                        if (inCell(x0 + x + ox, y0 + y + oy)) c.Set(x0 + x + ox, y0 + y + oy, s.edgeColour);
            }
    }
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            int cov = g.coverage[static_cast<size_t>(y) * g.width + x];
            if (!cov || !inCell(x0 + x, y0 + y)) continue;
            if (edged) c.Blend(x0 + x, y0 + y, s.colour, cov + (cov >> 7));
            else if (cov >= kSoftCoverage) c.Set(x0 + x, y0 + y, Mix(kPaper, s.colour, cov + (cov >> 7)));
        }
}

}  // namespace

void PaintFont(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const GlyphStyle* s = FindGlyphStyle(e.parameter);
    if (!s) return;
    int tallest = 0;
    for (int code = 0; code < e.across; ++code)
        if (char32_t ch = glyphs::CharacterOf(code)) tallest = std::max(tallest, ctx.text.Render(s->face, s->size, ch).top);
    const int baseline = Baseline(*s, tallest, e.CellHeight());
    for (int code = 0; code < e.across; ++code)
        DrawCell(c, ctx.text, *s, glyphs::CharacterOf(code), code * e.CellWidth(), e.CellWidth(), e.CellHeight(), baseline);
}

// The digit strips keep the font's ascender above the baseline, where the side panel's plates expect them.
void PaintDigits(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const GlyphStyle* s = FindGlyphStyle(e.parameter);
    if (!s) return;
    const int baseline = Baseline(*s, ctx.text.Ascender(s->face, s->size), e.CellHeight());
    for (int d = 0; d < e.across; ++d)
        DrawCell(c, ctx.text, *s, U'0' + d, d * e.CellWidth(), e.CellWidth(), e.CellHeight(), baseline);
}

}  // namespace art
