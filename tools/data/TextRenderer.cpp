/*
 * Turns UTF-8 text into pixels on a canvas, using FreeType faces loaded by Open, which must
 * succeed before anything is measured or drawn. Text is decoded into code points, each is rendered
 * to a coverage bitmap, and Draw blends the bitmaps along a pen that moves in 1/64 pixels. Measure
 * adds up the same advances, so alignment and FitSize agree with what Draw paints. The faces are
 * shared and carry their current size, which is set again before each use.
 */
#include "TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>

#include "Utf8.h"

namespace art {

namespace {
// Indexed by the value of Face, so the order must match that enum.
constexpr std::array<const char*, 10> kFaceFiles = {
    "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
    "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf",
    "DejaVuSerifCondensed.ttf", "DejaVuSerifCondensed-Bold.ttf"};
}

struct TextRenderer::Impl {
    FT_Library library = nullptr;
    std::array<FT_Face, kFaceFiles.size()> faces{};

    // The size stays set on the shared face, so a later call with another size changes what an
    // earlier returned pointer gives. A width of 0 tells FreeType to use the height for both.
    FT_Face Use(Face face, int size) {
        FT_Face f = faces[static_cast<size_t>(face)];
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
        return f;
    }
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}

TextRenderer::~TextRenderer() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces still open in
    // it. After a failed Open some entries are null and are skipped.
    for (FT_Face f : impl_->faces)
        if (f) FT_Done_Face(f);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool TextRenderer::Open(const std::string& fontDir, std::string& error) {
    if (FT_Init_FreeType(&impl_->library) != 0) { error = "FreeType cannot start"; return false; }
    for (size_t i = 0; i < kFaceFiles.size(); ++i) {
        std::string path = fontDir + "/" + kFaceFiles[i];
        // Stops at the first face that fails; those opened before it stay in the array for the
        // destructor to free.
        if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->faces[i]) != 0) {
            impl_->faces[i] = nullptr;
            error = "font missing: " + path;
            return false;
        }
    }
    return true;
}

GlyphBitmap TextRenderer::Render(Face face, int size, char32_t c) {
    GlyphBitmap out;
    FT_Face f = impl_->Use(face, size);
    // A character that cannot be loaded gives an empty bitmap with zero advance, so it takes no
    // room in the text.
    if (FT_Load_Char(f, c, FT_LOAD_RENDER) != 0) return out;
    const FT_GlyphSlot g = f->glyph;
    out.width = static_cast<int>(g->bitmap.width);
    out.height = static_cast<int>(g->bitmap.rows);
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    // From 16.16 fixed point to 1/64 pixels: 8.5 pixels is 557056, and shifted by 10 gives 544,
    // which is 8.5 * 64.
    out.advance64 = static_cast<int>(g->linearHoriAdvance >> 10);
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    // Copied out because the next load overwrites the face's glyph slot. Source rows are pitch
    // bytes apart, which can differ from the width.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<size_t>(y) * out.width + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
    return out;
}

int TextRenderer::Ascender(Face face, int size) {
    FT_Face f = impl_->Use(face, size);
    return static_cast<int>(f->size->metrics.ascender >> 6);
}

int TextRenderer::LineHeight(Face face, int size) {
    FT_Face f = impl_->Use(face, size);
    return static_cast<int>(f->size->metrics.height >> 6);
}

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        if (!datafile::DecodeUtf8At(s, i, cp)) cp = static_cast<unsigned char>(s[i++]);  // a stray byte stands for itself
        out.push_back(cp);
    }
    return out;
}

int TextRenderer::Measure(const TextStyle& style, const std::string& utf8) {
    int w64 = 0;
    for (char32_t c : DecodeUtf8(utf8)) w64 += Render(style.face, style.size, c).advance64;
    // Rounds the summed advances to the nearest pixel, then adds one pixel each side for the halo:
    // two advances of 544 make 1088, so 17, or 19 with a halo.
    return (w64 + 32) / 64 + (style.halo ? 2 : 0);
}

void TextRenderer::Draw(Canvas& canvas, const TextStyle& style, const std::string& utf8, int x, int y, Align align) {
    int width = Measure(style, utf8);
    int pen = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    // Leaves room for the halo's left column inside the measured width.
    if (style.halo) pen += 1;
    int baseline = y + Ascender(style.face, style.size);
    std::vector<GlyphBitmap> glyphs;
    for (char32_t c : DecodeUtf8(utf8)) glyphs.push_back(Render(style.face, style.size, c));
    // Pass 0 lays the halos of the whole line and pass 1 the letters, so no halo covers a
    // neighbouring letter. Without a halo only pass 1 runs.
    for (int pass = style.halo ? 0 : 1; pass < 2; ++pass) {
        int pen64 = pen * 64;
        for (const GlyphBitmap& g : glyphs) {
            // Rounding the running sum, not each advance, keeps errors from building up: from 0,
            // advances of 544 put glyphs at 0, 9 and 17.
            const int px = (pen64 + 32) / 64;
            for (int gy = 0; gy < g.height; ++gy) {
                for (int gx = 0; gx < g.width; ++gx) {
                    int cov = g.coverage[static_cast<size_t>(gy) * g.width + gx];
                    if (cov == 0) continue;
                    int cx = px + g.left + gx, cy = baseline - g.top + gy;
                    if (pass == 0) {
                        // Spreads the pixel over its 3 x 3 neighbourhood. Coverage from 96 up
                        // counts as full, while fainter edges are doubled, 40 becoming 80.
                        for (int oy = -1; oy <= 1; ++oy)
                            for (int ox = -1; ox <= 1; ++ox) canvas.Blend(cx + ox, cy + oy, style.haloColour, cov >= 96 ? 256 : cov * 2);
                    } else {
                        // Stretches 0..255 to 0..256, so that 255 becomes 256 while 127 stays 127.
                        canvas.Blend(cx, cy, style.colour, cov + (cov >> 7));
                    }
                }
            }
            pen64 += g.advance64;
        }
    }
}

void TextRenderer::DrawLines(Canvas& canvas, const TextStyle& style, const std::string& utf8, int x, int y, Align align) {
    int lineHeight = LineHeight(style.face, style.size);
    size_t start = 0;
    // The <= lets an empty text or one ending in '\n' give a last, empty line; start then passes
    // the size and the loop ends.
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        Draw(canvas, style, utf8.substr(start, end - start), x, y, align);
        y += lineHeight;
        start = end + 1;
    }
}

int TextRenderer::FitSize(const TextStyle& style, const std::string& utf8, int width, int maxSize, int minSize) {
    TextStyle s = style;
    // Tries sizes downwards, measuring the whole text each time. minSize is returned unmeasured,
    // so at that size the text may still be wider than asked.
    for (s.size = maxSize; s.size > minSize; --s.size)
        if (Measure(s, utf8) <= width) break;
    return s.size;
}

}  // namespace art
