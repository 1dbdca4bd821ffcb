/*
 * Draws shapes into an array of 32-bit pixels and turns the result into 5-6-5 for storage. The
 * drawing calls end in Set or Clear, which ignore points off the canvas, so shapes may hang over
 * its edges. The curved shapes, lines and polygons test pixel centres, at +0.5, and paint a pixel
 * wholly or not at all. Colours dithered here already sit on 5-6-5 levels, so the final conversion
 * keeps them exactly.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Each rank from 0 to 15 occurs once, with close ranks spread apart, so raised pixels scatter
// evenly over a cell.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Scales v to 0..top and rounds up when the fraction left over exceeds the threshold. For v = 128
// and top = 31 the scaled value is 15.56, so 9 of the 16 pattern cells give 16 and the rest 15.
// The test against top keeps full brightness from overflowing.
int Level(double v, int top, double threshold) {
    const double s = std::clamp(v, 0.0, 255.0) * top / 255.0;
    const int low = static_cast<int>(s);
    return low < top && s - low > threshold ? low + 1 : low;
}

}  // namespace

Rgb Dither(double r, double g, double b, int x, int y) {
    // The half step keeps thresholds between 1/32 and 31/32, so a colour exactly on a level is
    // never raised.
    const double t = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    const int r5 = Level(r, 31, t), g6 = Level(g, 63, t), b5 = Level(b, 31, t);
    // Copying the top bits into the low ones widens a level to eight bits, so 0 stays 0 and 31
    // becomes 255. Dropping the low bits later gives the same level back.
    return Rgb{static_cast<uint8_t>(r5 << 3 | r5 >> 2), static_cast<uint8_t>(g6 << 2 | g6 >> 4), static_cast<uint8_t>(b5 << 3 | b5 >> 2)};
}

Rgb DitherMix(Rgb a, Rgb b, double t, int x, int y) {
    t = std::clamp(t, 0.0, 1.0);
    // Mixing in doubles keeps the fractions that Dither needs; Mix would cut them off first.
    return Dither(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, x, y);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

bool Canvas::Opaque(int x, int y) const {
    return Inside(x, y) && pixels_[static_cast<size_t>(y) * width_ + x] != 0;
}

Rgb Canvas::At(int x, int y) const {
    if (!Inside(x, y)) return {};
    uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
    return Rgb{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

void Canvas::Set(int x, int y, Rgb c) {
    if (!Inside(x, y)) return;
    // The bit above red marks the pixel opaque; without it, black would be stored as 0 and read as
    // transparent.
    pixels_[static_cast<size_t>(y) * width_ + x] = 0x01000000u | (c.r << 16) | (c.g << 8) | c.b;
}

void Canvas::Clear(int x, int y) {
    if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = 0;
}

void Canvas::Blend(int x, int y, Rgb c, int alpha256) {
    if (!Inside(x, y) || alpha256 <= 0) return;
    if (alpha256 >= 256) { Set(x, y, c); return; }
    if (!Opaque(x, y)) {
        if (alpha256 >= 128) Set(x, y, c);
        return;
    }
    // Black at opacity 64 over white gives 255 * 192 / 256, cut to 191.
    Set(x, y, Mix(At(x, y), c, alpha256));
}

void Canvas::Fill(Rgb c) { FillRect(0, 0, width_, height_, c); }

void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) Set(xx, yy, c);
}

void Canvas::ClearRect(int x, int y, int w, int h) {
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) Clear(xx, yy);
}

void Canvas::VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
    // Dividing by h - 1 makes the last row exactly the bottom colour; a single row takes the top
    // one.
    for (int i = 0; i < h; ++i)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx)
            Set(xx, y + i, DitherMix(top, bottom, h > 1 ? i / double(h - 1) : 0.0, xx, y + i));
}

void Canvas::Bevel(int x, int y, int w, int h, int thickness, Rgb light, Rgb dark) {
    // Each pass draws a one-pixel ring further in. Dark goes on after light, so it wins the
    // top-right and bottom-left corners.
    for (int t = 0; t < thickness; ++t) {
        FillRect(x + t, y + t, w - 2 * t, 1, light);
        FillRect(x + t, y + t, 1, h - 2 * t, light);
        FillRect(x + t, y + h - 1 - t, w - 2 * t, 1, dark);
        FillRect(x + w - 1 - t, y + t, 1, h - 2 * t, dark);
    }
}

void Canvas::Frame(int x, int y, int w, int h, int thickness, Rgb c) { Bevel(x, y, w, h, thickness, c, c); }

void Canvas::FillRoundRect(int x, int y, int w, int h, int radius, Rgb c) {
    // A radius above half the shorter side would make opposite corners overlap.
    radius = std::min({radius, w / 2, h / 2});
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            int dx = 0, dy = 0;
            if (xx < radius) dx = radius - xx;
            else if (xx >= w - radius) dx = xx - (w - radius - 1);
            if (yy < radius) dy = radius - yy;
            else if (yy >= h - radius) dy = yy - (h - radius - 1);
            // Away from the corners dx or dy is 0, so the pixel always passes. With radius 4 the
            // outermost corner pixel has dx = dy = 4, and 32 > 16 leaves it out.
            if (dx * dx + dy * dy <= radius * radius) Set(x + xx, y + yy, c);
        }
    }
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) Set(x, y, c);
        }
    }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, double thickness, Rgb c) {
    for (int y = static_cast<int>(std::floor(cy - ry - 1)); y <= static_cast<int>(std::ceil(cy + ry + 1)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx - 1)); x <= static_cast<int>(std::ceil(cx + rx + 1)); ++x) {
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            double d = std::sqrt(nx * nx + ny * ny);
            double r = (rx + ry) / 2;
            // Turns the distance from the unit circle into pixels by the mean radius, which is
            // exact only for circles. With radii 20 and 10 and thickness 3, the stroke is about 4
            // pixels wide at the sides and 2 at the top and bottom.
            if (std::fabs(d - 1.0) * r <= thickness / 2) Set(x, y, c);
        }
    }
}

void Canvas::FillPolygon(const std::vector<Point>& pts, Rgb c) {
    if (pts.size() < 3) return;
    double minY = pts[0].y, maxY = pts[0].y;
    for (const Point& p : pts) { minY = std::min(minY, p.y); maxY = std::max(maxY, p.y); }
    std::vector<double> xs;
    for (int y = std::max(0, static_cast<int>(std::floor(minY))); y <= std::min(height_ - 1, static_cast<int>(std::ceil(maxY))); ++y) {
        double sy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point& a = pts[i];
            const Point& b = pts[(i + 1) % pts.size()];
            // Counting one end of an edge but not the other makes a corner on the scan line count
            // once where the outline passes through it. Level edges never match, so the division
            // cannot be by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are filled in pairs, so an area the outline encloses twice stays unpainted.
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Takes the pixels whose centres lie between the crossings: 2.3 and 5.7 give pixels 2
            // to 5.
            int x0 = static_cast<int>(std::ceil(xs[i] - 0.5)), x1 = static_cast<int>(std::floor(xs[i + 1] - 0.5));
            for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) Set(x, y, c);
        }
    }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double thickness, Rgb c) {
    double dx = x1 - x0, dy = y1 - y0;
    double len = std::sqrt(dx * dx + dy * dy);
    double r = thickness / 2;
    int minX = static_cast<int>(std::floor(std::min(x0, x1) - r)), maxX = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    int minY = static_cast<int>(std::floor(std::min(y0, y1) - r)), maxY = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // Finds the nearest point of the segment, as a fraction of its length. Clamping rounds
            // the ends off, and a line of no length becomes a dot.
            double t = len > 0 ? std::clamp((px * dx + py * dy) / (len * len), 0.0, 1.0) : 0.0;
            double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r * r) Set(x, y, c);
        }
    }
}

void Canvas::Paste(const Canvas& from, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (from.Opaque(sx + x, sy + y)) Set(dx + x, dy + y, from.At(sx + x, sy + y));
}

uint16_t ToRgb565(Rgb c) {
    return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

std::vector<uint16_t> Canvas::ToRgb565(uint16_t key) const {
    std::vector<uint16_t> out(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) {
        if (pixels_[i] == 0) { out[i] = key; continue; }
        uint32_t p = pixels_[i];
        uint16_t v = art::ToRgb565(Rgb{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
        // Flipping the lowest green bit cannot carry into another channel: key 0xF81F becomes
        // 0xF83F.
        out[i] = v == key ? static_cast<uint16_t>(v ^ 0x0020) : v;
    }
    return out;
}

}  // namespace art
