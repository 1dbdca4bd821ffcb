#pragma once
#include <cstdint>
#include <vector>

// An RGB picture with a transparency bit per pixel, the drawing surface of the game's pictures.
namespace art {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

constexpr Rgb Mix(Rgb a, Rgb b, int weight256) {
    return Rgb{static_cast<uint8_t>((a.r * (256 - weight256) + b.r * weight256) >> 8),
               static_cast<uint8_t>((a.g * (256 - weight256) + b.g * weight256) >> 8),
               static_cast<uint8_t>((a.b * (256 - weight256) + b.b * weight256) >> 8)};
}
constexpr Rgb Shade(Rgb c, int percent) {
    auto f = [percent](int v) { int s = v * percent / 100; return static_cast<uint8_t>(s > 255 ? 255 : s); };
    return Rgb{f(c.r), f(c.g), f(c.b)};
}

// The colour stored at (x, y) for an exact colour (0..255 a channel, fractions kept): each channel goes to
// the 5-6-5 level below or above it by a 4 x 4 ordered-dither pattern, so smooth shades show no bands.
Rgb Dither(double r, double g, double b, int x, int y);
inline Rgb Dither(Rgb c, int x, int y) { return Dither(c.r, c.g, c.b, x, y); }
// The exact mix of a and b at t (0..1), dithered at (x, y).
Rgb DitherMix(Rgb a, Rgb b, double t, int x, int y);

struct Point {
    double x = 0, y = 0;
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool Opaque(int x, int y) const;
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb c);
    void Clear(int x, int y);
    // Lays c over the pixel with the given opacity (0..256); a transparent pixel takes c when opacity is at
    // least half, so edges over the colour key stay crisp.
    void Blend(int x, int y, Rgb c, int alpha256);

    void Fill(Rgb c);
    void FillRect(int x, int y, int w, int h, Rgb c);
    void ClearRect(int x, int y, int w, int h);
    // Dithered from top to bottom (see Dither).
    void VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
    // A raised (or sunk) border of the given thickness just inside the rectangle.
    void Bevel(int x, int y, int w, int h, int thickness, Rgb light, Rgb dark);
    void Frame(int x, int y, int w, int h, int thickness, Rgb c);
    void FillRoundRect(int x, int y, int w, int h, int radius, Rgb c);
    void FillEllipse(double cx, double cy, double rx, double ry, Rgb c);
    void Ellipse(double cx, double cy, double rx, double ry, double thickness, Rgb c);
    void FillPolygon(const std::vector<Point>& points, Rgb c);
    void Line(double x0, double y0, double x1, double y1, double thickness, Rgb c);
    // Copies the opaque pixels of a part of another canvas.
    void Paste(const Canvas& from, int sx, int sy, int w, int h, int dx, int dy);

    // Pixels in 5-6-5 form, row by row; transparent pixels become key, and an opaque pixel that would equal
    // key is moved one step off it so that it stays visible.
    std::vector<uint16_t> ToRgb565(uint16_t key) const;

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;  // 0x01RRGGBB opaque, 0 transparent
};

uint16_t ToRgb565(Rgb c);

}  // namespace art
