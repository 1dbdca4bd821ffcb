#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"

// Text drawn with FreeType from the Debian DejaVu fonts: labels on pictures and the cells of the glyph strips.
namespace art {

enum class Face {
    Sans, SansBold, SansCondensed, SansCondensedBold, Serif, SerifBold, SerifItalic, SerifBoldItalic, SerifCondensed,
    SerifCondensedBold,
};

enum class Align { Left, Centre, Right };

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;     // pen x to the bitmap's left edge
    int top = 0;      // baseline to the bitmap's top edge (upwards)
    int advance64 = 0;  // 1/64 pixels, unhinted: pens that add these up space the letters evenly
    std::vector<uint8_t> coverage;  // width x height, 0..255
};

struct TextStyle {
    Face face = Face::Sans;
    int size = 14;  // pixels per em
    Rgb colour{};
    bool halo = false;  // a one-pixel outline in haloColour around every glyph
    Rgb haloColour{};
};

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Opens the faces from fontDir; false with a reason when a face is missing.
    bool Open(const std::string& fontDir, std::string& error);

    GlyphBitmap Render(Face face, int size, char32_t c);
    int Ascender(Face face, int size);
    int LineHeight(Face face, int size);
    int Measure(const TextStyle& style, const std::string& utf8);

    // Draws one line of UTF-8 text; y is the top of the line box, x its left edge, centre or right edge.
    void Draw(Canvas& canvas, const TextStyle& style, const std::string& utf8, int x, int y, Align align = Align::Left);
    // Draws text broken into lines at '\n', each line aligned the same way.
    void DrawLines(Canvas& canvas, const TextStyle& style, const std::string& utf8, int x, int y, Align align = Align::Left);
    // The largest size not above maxSize at which the text fits into width pixels.
    int FitSize(const TextStyle& style, const std::string& utf8, int width, int maxSize, int minSize = 7);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The characters of a UTF-8 text; a byte that starts no well-formed sequence stands for itself.
std::u32string DecodeUtf8(const std::string& s);

}  // namespace art
