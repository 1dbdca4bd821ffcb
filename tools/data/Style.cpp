/*
 * Supplies the drawing vocabulary that painters share: wrapped palettes, boards and plates, smooth
 * noise, small symbols, ships and captions. Everything is painted back to front on the caller's
 * canvas, and nothing but constant tables is kept between calls. DrawShip and ShipHeight read the
 * same shape table, so a change to a ship's proportions reaches both. DrawSmooth wraps another
 * painter, running it enlarged and blending the reduced result, while Noise gives the plates their
 * mottled parchment.
 */
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// Any index is accepted, negative ones too: the remainder keeps its sign in C++, so 5 is added
// before the second one. 7 gives entry 2, and -1 gives -1 + 5 = 4, the last.
Rgb HouseColour(int i) {
    static const Rgb k[5] = {{200, 40, 36}, {40, 80, 190}, {40, 150, 60}, {230, 190, 30}, {140, 60, 170}};
    return k[((i % 5) + 5) % 5];
}

// Wraps like HouseColour, over six entries: 6 gives entry 0 and -1 gives entry 5.
Rgb CategoryColour(int i) {
    static const Rgb k[6] = {{196, 150, 60}, {150, 50, 90}, {110, 100, 80}, {70, 110, 150}, {170, 60, 160}, {150, 120, 100}};
    return k[((i % 6) + 6) % 6];
}

void DrawBoard(Canvas& c, int x, int y, int w, int h, Rgb face, int bevel) {
    c.FillRect(x, y, w, h, face);
    // A slightly darker line every seven rows, counted from the board's top: a height of 20 has
    // them at 0, 7 and 14. The bevel follows, so its edges lie over the line ends.
    for (int yy = y; yy < y + h; yy += 7) c.FillRect(x, yy, w, 1, Shade(face, 92));
    c.Bevel(x, y, w, h, bevel, Shade(face, 135), Shade(face, 60));
}

void DrawPlate(Canvas& c, int x, int y, int w, int h, int rim) {
    c.FillRect(x, y, w, h, colour::kWood);
    c.Bevel(x, y, w, h, 2, colour::kWoodLight, colour::kWoodDark);
    int ix = x + rim, iy = y + rim, iw = w - 2 * rim, ih = h - 2 * rim;
    // When the two rims use up the width or height there is no room for parchment, and the plate
    // stays plain bevelled wood.
    if (iw <= 0 || ih <= 0) return;
    c.FillRect(ix, iy, iw, ih, colour::kParchment);
    for (int yy = 0; yy < ih; ++yy)
        for (int xx = 0; xx < iw; ++xx) {
            // The noise is sampled from the field's own corner, not the canvas's, so a plate has
            // the same grain wherever it is placed. n stays within 0..1, which limits the mix
            // weight to 90.
            double n = Noise(xx, yy, 23, 7) * 0.6 + Noise(xx, yy, 7, 9) * 0.4;
            c.Set(ix + xx, iy + yy, Mix(colour::kParchment, colour::kParchmentDark, static_cast<int>(n * 90)));
        }
    c.Frame(ix, iy, iw, ih, 1, colour::kGoldDark);
    // The second line sits 3 pixels inside the first; a field of more than 8 pixels leaves it at
    // least 3 across.
    if (iw > 8 && ih > 8) c.Frame(ix + 3, iy + 3, iw - 6, ih - 6, 1, Shade(colour::kParchmentDark, 90));
}

namespace {

// Maps a grid point and seed to a repeatable value from 0 to 1, both ends included. The arithmetic
// is unsigned on purpose: overflow wraps by definition, and negative coordinates convert without
// trouble.
double Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

void Outline(Canvas& c, const std::vector<Point>& p, Rgb o) {
    for (size_t i = 0; i < p.size(); ++i) c.Line(p[i].x, p[i].y, p[(i + 1) % p.size()].x, p[(i + 1) % p.size()].y, 1.2, o);
}

// The outline has to follow the fill, which would otherwise paint over part of it.
void Poly(Canvas& c, const std::vector<Point>& p, Rgb f, Rgb o) {
    c.FillPolygon(p, f);
    Outline(c, p, o);
}

}  // namespace

// Value noise: hashes the four grid points around the place and blends them by distance. As a
// weighted average of values in 0..1 the result stays in 0..1. A larger cell gives broader
// patches, and cell must not be zero.
double Noise(double x, double y, double cell, uint32_t seed) {
    double fx = x / cell, fy = y / cell;
    // floor, unlike a plain cast, keeps the fractions in 0..1 left of zero: x = -5 with cell 10
    // gives ix = -1 and tx = 0.5, where a cast would give 0 and -0.5.
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    // Flattens the blend at both ends of a cell, so no crease shows where cells meet: 0.25 becomes
    // about 0.16, while 0.5 stays 0.5.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), cc = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (cc * (1 - tx) + d * tx) * ty;
}

// Shapes are placed in fractions of r, half the size, around the centre, so they scale together,
// while most line widths are fixed in pixels. f is the main colour and o the outline or detail,
// though some symbols take palette colours instead. Within a case, later calls cover earlier ones.
void DrawSymbol(Canvas& c, Symbol s, double cx, double cy, double size, Rgb f, Rgb o) {
    double r = size / 2;
    switch (s) {
    // The rim is a full disc in o with a disc 1.5 pixels smaller laid over it.
    case Symbol::Circle: c.FillEllipse(cx, cy, r, r, o); c.FillEllipse(cx, cy, r - 1.5, r - 1.5, f); break;
    case Symbol::Diamond: Poly(c, {{cx, cy - r}, {cx + r * .8, cy}, {cx, cy + r}, {cx - r * .8, cy}}, f, o); break;
    case Symbol::Triangle: Poly(c, {{cx, cy - r}, {cx + r, cy + r * .8}, {cx - r, cy + r * .8}}, f, o); break;
    case Symbol::Star: {
        std::vector<Point> p;
        // Ten corners 36 degrees apart, alternating between r and 0.45 r. The start at -90 degrees
        // points a tip upwards, since y grows downwards.
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * .45 : r;
            p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
        }
        Poly(c, p, f, o);
        break;
    }
    case Symbol::Cross: c.FillRect(static_cast<int>(cx - r * .25), static_cast<int>(cy - r), static_cast<int>(r * .5), static_cast<int>(2 * r), f);
        c.FillRect(static_cast<int>(cx - r * .8), static_cast<int>(cy - r * .45), static_cast<int>(r * 1.6), static_cast<int>(r * .5), f); break;
    case Symbol::Shield: Poly(c, {{cx - r * .8, cy - r * .9}, {cx + r * .8, cy - r * .9}, {cx + r * .8, cy}, {cx, cy + r}, {cx - r * .8, cy}}, f, o); break;
    case Symbol::House:
        Poly(c, {{cx - r * .7, cy}, {cx + r * .7, cy}, {cx + r * .7, cy + r * .8}, {cx - r * .7, cy + r * .8}}, f, o);
        Poly(c, {{cx - r * .9, cy}, {cx, cy - r * .8}, {cx + r * .9, cy}}, colour::kRed, o); break;
    case Symbol::Church:
        Poly(c, {{cx - r * .7, cy}, {cx + r * .3, cy}, {cx + r * .3, cy + r * .8}, {cx - r * .7, cy + r * .8}}, f, o);
        Poly(c, {{cx + r * .3, cy - r * .4}, {cx + r * .8, cy - r * .4}, {cx + r * .8, cy + r * .8}, {cx + r * .3, cy + r * .8}}, f, o);
        Poly(c, {{cx + r * .25, cy - r * .4}, {cx + r * .55, cy - r}, {cx + r * .85, cy - r * .4}}, colour::kRed, o);
        Poly(c, {{cx - r * .8, cy}, {cx - r * .2, cy - r * .5}, {cx + r * .35, cy}}, colour::kRed, o); break;
    case Symbol::Ship:
        // The sail goes on last so that it hides the mast behind it.
        Poly(c, {{cx - r, cy + r * .2}, {cx + r, cy + r * .2}, {cx + r * .6, cy + r * .7}, {cx - r * .6, cy + r * .7}}, colour::kWood, o);
        c.Line(cx, cy - r, cx, cy + r * .2, 1.5, o);
        Poly(c, {{cx - r * .6, cy - r * .8}, {cx + r * .6, cy - r * .8}, {cx + r * .5, cy + r * .05}, {cx - r * .5, cy + r * .05}}, f, o); break;
    // Drawn wholly in the palette's golds; f and o have no effect here.
    case Symbol::Coin: c.FillEllipse(cx, cy, r, r, colour::kGoldDark); c.FillEllipse(cx, cy, r * .8, r * .8, colour::kGold); c.Ellipse(cx, cy, r * .55, r * .55, 1.2, colour::kGoldDark); break;
    case Symbol::Anchor: c.Ellipse(cx, cy - r * .7, r * .2, r * .2, 1.5, f); c.Line(cx, cy - r * .5, cx, cy + r * .8, 2, f);
        c.Line(cx - r * .5, cy - r * .2, cx + r * .5, cy - r * .2, 2, f); c.Ellipse(cx, cy + r * .2, r * .7, r * .6, 2, f);
        // Wipes the upper part of the oval, from 0.45 r above the centre to 0.15 r below, leaving
        // the lower arc for the arms. The shank and the stock lose their share of that band too,
        // which is why both are drawn a second time.
        c.ClearRect(static_cast<int>(cx - r), static_cast<int>(cy - r * .45), static_cast<int>(2 * r), static_cast<int>(r * .6)); c.Line(cx, cy - r * .5, cx, cy + r * .8, 2, f);
        c.Line(cx - r * .5, cy - r * .2, cx + r * .5, cy - r * .2, 2, f); break;
    // Twelve rays, 30 degrees apart, run from the centre; the disc drawn afterwards hides where
    // they meet.
    case Symbol::Sun: for (int i = 0; i < 12; ++i) { double a = i * M_PI / 6; c.Line(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), 1.5, f); }
        c.FillEllipse(cx, cy, r * .6, r * .6, f); c.Ellipse(cx, cy, r * .6, r * .6, 1, o); break;
    case Symbol::Cloud: c.FillEllipse(cx - r * .4, cy + r * .1, r * .45, r * .4, f); c.FillEllipse(cx + r * .3, cy, r * .55, r * .5, f);
        c.FillEllipse(cx, cy - r * .25, r * .45, r * .4, f); c.FillRect(static_cast<int>(cx - r * .8), static_cast<int>(cy + r * .1), static_cast<int>(r * 1.6), static_cast<int>(r * .4), f); break;
    // Reuses the cloud at 0.8 of the size with a fixed grey, so f does not show. The bolt comes
    // second to hang in front of it.
    case Symbol::Storm: DrawSymbol(c, Symbol::Cloud, cx, cy - r * .3, size * .8, Rgb{90, 96, 110}, o);
        Poly(c, {{cx, cy}, {cx + r * .3, cy}, {cx + r * .05, cy + r * .4}, {cx + r * .35, cy + r * .4}, {cx - r * .2, cy + r}, {cx - r * .05, cy + r * .5}, {cx - r * .3, cy + r * .5}}, colour::kGold, colour::kGold); break;
    case Symbol::Flame: Poly(c, {{cx, cy - r}, {cx + r * .6, cy}, {cx + r * .5, cy + r * .7}, {cx, cy + r}, {cx - r * .5, cy + r * .7}, {cx - r * .6, cy}}, Rgb{230, 90, 20}, o);
        Poly(c, {{cx, cy - r * .3}, {cx + r * .3, cy + r * .3}, {cx, cy + r * .8}, {cx - r * .3, cy + r * .3}}, colour::kGold, colour::kGold); break;
    case Symbol::Wave:
        for (int k = 0; k < 3; ++k) {
            // Each of the three rows is made of short straight pieces along a sine. The angle runs
            // from -6 to 6, nearly two full waves across the symbol.
            for (double t = -1; t < 1; t += 0.05)
                c.Line(cx + t * r, cy + (k - 1) * r * .55 + std::sin(t * 6) * r * .12, cx + (t + .05) * r, cy + (k - 1) * r * .55 + std::sin((t + .05) * 6) * r * .12, 2, f);
        }
        break;
    case Symbol::Swords: c.Line(cx - r * .8, cy - r * .8, cx + r * .8, cy + r * .8, 2.5, f); c.Line(cx + r * .8, cy - r * .8, cx - r * .8, cy + r * .8, 2.5, f);
        c.Line(cx - r * .7, cy + r * .3, cx - r * .3, cy + r * .7, 2.5, o); c.Line(cx + r * .7, cy + r * .3, cx + r * .3, cy + r * .7, 2.5, o); break;
    case Symbol::Skull: c.FillEllipse(cx, cy - r * .15, r * .7, r * .65, f); c.FillRect(static_cast<int>(cx - r * .4), static_cast<int>(cy + r * .3), static_cast<int>(r * .8), static_cast<int>(r * .45), f);
        c.FillEllipse(cx - r * .28, cy - r * .15, r * .16, r * .18, o); c.FillEllipse(cx + r * .28, cy - r * .15, r * .16, r * .18, o); break;
    case Symbol::Arrow: Poly(c, {{cx - r, cy - r * .25}, {cx + r * .2, cy - r * .25}, {cx + r * .2, cy - r * .6}, {cx + r, cy}, {cx + r * .2, cy + r * .6}, {cx + r * .2, cy + r * .25}, {cx - r, cy + r * .25}}, f, o); break;
    case Symbol::Hammer: c.Line(cx - r * .6, cy + r * .8, cx + r * .3, cy - r * .2, 2.5, colour::kWood);
        Poly(c, {{cx - r * .1, cy - r * .7}, {cx + r * .5, cy - r * .9}, {cx + r * .8, cy - r * .2}, {cx + r * .3, cy}}, f, o); break;
    case Symbol::Person: c.FillEllipse(cx, cy - r * .55, r * .3, r * .3, f); Poly(c, {{cx - r * .55, cy + r}, {cx - r * .4, cy - r * .15}, {cx + r * .4, cy - r * .15}, {cx + r * .55, cy + r}}, f, o); break;
    case Symbol::Barrel: c.FillEllipse(cx, cy, r * .7, r, colour::kWood); c.FillRect(static_cast<int>(cx - r * .68), static_cast<int>(cy - r * .5), static_cast<int>(r * 1.36), 2, o);
        c.FillRect(static_cast<int>(cx - r * .68), static_cast<int>(cy + r * .5), static_cast<int>(r * 1.36), 2, o); break;
    case Symbol::Book: Poly(c, {{cx - r * .8, cy - r * .6}, {cx + r * .8, cy - r * .6}, {cx + r * .8, cy + r * .7}, {cx - r * .8, cy + r * .7}}, f, o); c.Line(cx, cy - r * .6, cx, cy + r * .7, 1.5, o); break;
    case Symbol::Scales: c.Line(cx, cy - r, cx, cy + r * .8, 2, f); c.Line(cx - r * .8, cy - r * .6, cx + r * .8, cy - r * .6, 2, f);
        c.FillEllipse(cx - r * .6, cy + r * .1, r * .35, r * .15, f); c.FillEllipse(cx + r * .6, cy + r * .1, r * .35, r * .15, f);
        c.FillRect(static_cast<int>(cx - r * .5), static_cast<int>(cy + r * .75), static_cast<int>(r), 3, f); break;
    case Symbol::Key: c.Ellipse(cx - r * .45, cy, r * .35, r * .35, 2.5, f); c.Line(cx - r * .1, cy, cx + r, cy, 2.5, f);
        c.Line(cx + r * .7, cy, cx + r * .7, cy + r * .4, 2.5, f); c.Line(cx + r * .4, cy, cx + r * .4, cy + r * .3, 2.5, f); break;
    case Symbol::Tower: Poly(c, {{cx - r * .5, cy - r * .6}, {cx + r * .5, cy - r * .6}, {cx + r * .6, cy + r}, {cx - r * .6, cy + r}}, f, o);
        // The battlements start 0.4 r apart and are 0.25 r wide, which leaves gaps of 0.15 r
        // between them.
        for (int i = 0; i < 3; ++i) c.FillRect(static_cast<int>(cx - r * .5 + i * r * .4), static_cast<int>(cy - r), static_cast<int>(r * .25), static_cast<int>(r * .4), f);
        c.FillRect(static_cast<int>(cx - r * .15), static_cast<int>(cy + r * .4), static_cast<int>(r * .3), static_cast<int>(r * .6), o); break;
    case Symbol::Lion: c.FillEllipse(cx, cy - r * .35, r * .5, r * .45, f); c.FillEllipse(cx, cy + r * .35, r * .6, r * .5, f);
        // Eight puffs 45 degrees apart on the head's rim make the mane. They share the face's
        // colour, so only the silhouette shows them.
        for (int i = 0; i < 8; ++i) { double a = i * M_PI / 4; c.FillEllipse(cx + r * .5 * std::cos(a), cy - r * .35 + r * .45 * std::sin(a), r * .16, r * .16, f); }
        c.FillEllipse(cx - r * .18, cy - r * .42, r * .07, r * .07, o); c.FillEllipse(cx + r * .18, cy - r * .42, r * .07, r * .07, o); break;
    case Symbol::Lily: c.FillEllipse(cx, cy - r * .3, r * .2, r * .6, f); c.FillEllipse(cx - r * .45, cy - r * .1, r * .2, r * .45, f);
        c.FillEllipse(cx + r * .45, cy - r * .1, r * .2, r * .45, f); c.FillRect(static_cast<int>(cx - r * .6), static_cast<int>(cy + r * .25), static_cast<int>(r * 1.2), static_cast<int>(r * .2), f);
        c.FillEllipse(cx, cy + r * .65, r * .15, r * .3, f); break;
    case Symbol::Crown: Poly(c, {{cx - r, cy + r * .5}, {cx - r, cy - r * .5}, {cx - r * .5, cy}, {cx, cy - r * .7}, {cx + r * .5, cy}, {cx + r, cy - r * .5}, {cx + r, cy + r * .5}}, f, o); break;
    case Symbol::Scroll: Poly(c, {{cx - r * .7, cy - r * .7}, {cx + r * .7, cy - r * .7}, {cx + r * .7, cy + r * .7}, {cx - r * .7, cy + r * .7}}, f, o);
        c.FillEllipse(cx - r * .7, cy - r * .7, r * .2, r * .2, o); c.FillEllipse(cx + r * .7, cy + r * .7, r * .2, r * .2, o);
        for (int i = 0; i < 3; ++i) { c.Line(cx - r * .45, cy - r * .3 + i * r * .3, cx + r * .45, cy - r * .3 + i * r * .3, 1, o); }
        break;
    case Symbol::Flag: c.Line(cx - r * .7, cy - r, cx - r * .7, cy + r, 2, o); Poly(c, {{cx - r * .6, cy - r}, {cx + r, cy - r * .7}, {cx - r * .6, cy - r * .1}}, f, o); break;
    // Two crossed lozenges: the darker horizontal one comes second and therefore covers the
    // crossing.
    case Symbol::Compass: c.Ellipse(cx, cy, r * .9, r * .9, 1.5, o); Poly(c, {{cx, cy - r}, {cx + r * .2, cy}, {cx, cy + r}, {cx - r * .2, cy}}, f, o);
        Poly(c, {{cx - r, cy}, {cx, cy - r * .2}, {cx + r, cy}, {cx, cy + r * .2}}, Shade(f, 70), o); break;
    case Symbol::Sack: c.FillEllipse(cx, cy + r * .25, r * .75, r * .7, f); Poly(c, {{cx - r * .3, cy - r * .4}, {cx + r * .3, cy - r * .4}, {cx + r * .5, cy - r * .8}, {cx - r * .5, cy - r * .8}}, f, o);
        c.Line(cx - r * .35, cy - r * .4, cx + r * .35, cy - r * .4, 1.5, o); break;
    case Symbol::Tree: c.FillRect(static_cast<int>(cx - r * .12), static_cast<int>(cy + r * .2), static_cast<int>(r * .24), static_cast<int>(r * .8), colour::kWood);
        c.FillEllipse(cx, cy - r * .2, r * .7, r * .65, f); break;
    case Symbol::Fish: c.FillEllipse(cx - r * .1, cy, r * .7, r * .4, f); Poly(c, {{cx + r * .5, cy}, {cx + r, cy - r * .45}, {cx + r, cy + r * .45}}, f, o);
        c.FillEllipse(cx - r * .45, cy - r * .08, r * .08, r * .08, o); break;
    case Symbol::Bottle: c.FillRect(static_cast<int>(cx - r * .15), static_cast<int>(cy - r), static_cast<int>(r * .3), static_cast<int>(r * .6), f);
        c.FillRoundRect(static_cast<int>(cx - r * .45), static_cast<int>(cy - r * .45), static_cast<int>(r * .9), static_cast<int>(r * 1.45), static_cast<int>(r * .2), f); break;
    // From here to Minus the stroke is 0.35 r instead of a fixed width, so these marks keep their
    // weight at every size.
    case Symbol::Check: c.Line(cx - r * .7, cy, cx - r * .2, cy + r * .6, r * .35, f); c.Line(cx - r * .2, cy + r * .6, cx + r * .8, cy - r * .6, r * .35, f); break;
    case Symbol::Xmark: c.Line(cx - r * .6, cy - r * .6, cx + r * .6, cy + r * .6, r * .35, f); c.Line(cx + r * .6, cy - r * .6, cx - r * .6, cy + r * .6, r * .35, f); break;
    case Symbol::Plus: c.Line(cx - r * .7, cy, cx + r * .7, cy, r * .35, f); c.Line(cx, cy - r * .7, cx, cy + r * .7, r * .35, f); break;
    case Symbol::Minus: c.Line(cx - r * .7, cy, cx + r * .7, cy, r * .35, f); break;
    case Symbol::Bell: Poly(c, {{cx - r * .3, cy - r * .7}, {cx + r * .3, cy - r * .7}, {cx + r * .5, cy + r * .3}, {cx + r * .8, cy + r * .6}, {cx - r * .8, cy + r * .6}, {cx - r * .5, cy + r * .3}}, f, o);
        c.FillEllipse(cx, cy + r * .8, r * .18, r * .18, f); break;
    // The centre is listed twice, so a single polygon forms two triangles that meet in a point.
    case Symbol::Hourglass: Poly(c, {{cx - r * .6, cy - r}, {cx + r * .6, cy - r}, {cx, cy}, {cx + r * .6, cy + r}, {cx - r * .6, cy + r}, {cx, cy}}, f, o); break;
    }
}

// Smooths edges by painting scale times larger and averaging each block of scale x scale pixels
// into one. paint draws on a canvas of its own with the origin at 0,0 and has to multiply its
// measures by the factor it is given.
void DrawSmooth(Canvas& c, int x, int y, int w, int h, const std::function<void(Canvas&, double)>& paint, int scale) {
    Canvas big(w * scale, h * scale);
    paint(big, scale);
    const int cells = scale * scale;
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            int n = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < scale; ++sy)
                for (int sx = 0; sx < scale; ++sx) {
                    const int bx = xx * scale + sx, by = yy * scale + sy;
                    // Unpainted pixels stay out of the mean, or they would tint the edges; they
                    // lower the alpha instead.
                    if (!big.Opaque(bx, by)) continue;
                    const Rgb p = big.At(bx, by);
                    ++n, r += p.r, g += p.g, b += p.b;
                }
            if (n == 0) continue;
            const Rgb mean{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n)};
            // Coverage becomes alpha: at scale 4, 8 painted pixels of 16 give 128, and a full
            // block gives 256.
            c.Blend(x + xx, y + yy, mean, n * 256 / cells);
        }
}

namespace {

// A ship type's hull and rig in hundredths of its length, y upwards from the waterline.
struct Mast {
    // x is counted from amidships, positive towards the bow; height is measured from the deck at
    // midH, not from the waterline.
    double x, height;
    enum Sail { Square, Lateen } sail;
    double width;
    // Read for square sails only; a lateen mast ignores it.
    bool topsail;
};
struct ShipShape {
    double sternH, midH, bowH;       // the sheer: height of the deck at the stern, amidships and the bow
    double sternRake, bowRake;       // how far the keel's ends lie inside the deck's ends
    double draft, belly;             // depth of the keel's ends and of its middle below the waterline
    double aftCastle, foreCastle;    // length of the castles (0: none), height 8 to 12
    double castleH;
    // Zero leaves out the ram as well as the oars.
    int oars;
    // The first mast carries the stays and the pennant, and DrawShip takes it without a check, so
    // the list must not be empty.
    std::vector<Mast> masts;
};

// The table is indexed by ship type and filled by position, so its values must follow the field
// order of ShipShape. Types wrap in both directions: 6 gives the first shape and -1 the last.
const ShipShape& ShapeOf(int type) {
    static const ShipShape k[6] = {
        // the cog: one mast, straight raked stems, a castle aft
        {16, 12, 16, 4, 11, 4, 2, 20, 0, 8, 0, {{2, 66, Mast::Square, 42, false}}},
        // the holk: a curved hull, castles fore and aft, a mizzen
        {21, 13, 21, 13, 15, 5, 4, 20, 15, 9, 0, {{0, 70, Mast::Square, 44, false}, {-32, 44, Mast::Square, 20, false}}},
        // the coaster: low, two masts, no castles
        {11, 9, 12, 6, 8, 3, 1, 0, 0, 0, 0, {{14, 52, Mast::Square, 30, false}, {-16, 44, Mast::Square, 24, false}}},
        // the carrack: three masts, the mizzen lateen, high castles
        {24, 12, 19, 6, 12, 5, 3, 26, 18, 12, 0,
         {{30, 52, Mast::Square, 22, false}, {0, 76, Mast::Square, 38, true}, {-28, 52, Mast::Lateen, 30, false}}},
        // the galley: long and low, oars, one lateen sail
        {9, 6, 7, 8, 2, 2, 1, 10, 0, 6, 9, {{8, 54, Mast::Lateen, 56, false}}},
        // the hulk: broad, the bow swept up, one big mast with a topsail
        {20, 17, 25, 14, 22, 7, 6, 18, 0, 9, 0, {{-2, 74, Mast::Square, 48, true}}},
    };
    return k[((type % 6) + 6) % 6];
}

// A quadratic Bezier curve: it starts at a and ends at c, while b only pulls it. At t = 0.5 the
// point is a / 4 + b / 2 + c / 4, a fact the hull's control points build on.
Point Quad(Point a, Point b, Point c, double t) {
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

}  // namespace

// Gives the height above the waterline as a fraction of the length: midships deck, tallest mast
// and 3 hundredths more. Type 0 gives (12 + 66 + 3) / 100 = 0.81, so a ship 200 long needs 162.
double ShipHeight(int type) {
    const ShipShape& s = ShapeOf(type);
    double mast = 0;
    for (const Mast& m : s.masts) mast = std::max(mast, m.height);
    return (s.midH + mast + 3) / 100;
}

// Paints the ship with its bow to the right, centred on cx, with waterY as height zero. The rig
// comes first, then the hull over the masts' feet, and the castles and oars over the hull.
void DrawShip(Canvas& c, int type, double cx, double waterY, double length, Rgb sail) {
    const ShipShape& s = ShapeOf(type);
    const double u = length / 100;
    // Turns hundredths of the length into pixels and flips y, which points up in the shape table
    // but down on the canvas: at length 200, P(10, 20) is 20 right of cx and 40 above the water.
    auto P = [&](double x, double y) { return Point{cx + x * u, waterY - y * u}; };
    const double line = std::max(1.0, u * 0.9);
    const Rgb hull = colour::kWood, dark = colour::kWoodDark, rope = Rgb{60, 44, 30};
    // the rig behind the hull: masts, stays, sails
    const Mast& main = s.masts.front();
    for (const Mast& m : s.masts) {
        const double top = s.midH + m.height;
        c.Line(P(m.x, s.midH).x, P(m.x, s.midH).y, P(m.x, top).x, P(m.x, top).y, line * 1.6, dark);
    }
    c.Line(P(main.x, s.midH + main.height).x, P(main.x, s.midH + main.height).y, P(50, s.bowH).x, P(50, s.bowH).y, line * 0.6, rope);
    c.Line(P(main.x, s.midH + main.height).x, P(main.x, s.midH + main.height).y, P(-50, s.sternH).x, P(-50, s.sternH).y, line * 0.6, rope);
    // A second walk over the masts, so that the sails cover all masts and stays, whichever mast
    // they belong to.
    for (const Mast& m : s.masts) {
        const double top = s.midH + m.height;
        if (m.sail == Mast::Square) {
            // The sail hangs from 6 below the masthead down to 30% of the mast's height above the
            // deck, at least 10. Type 0 gets 78 - 6 = 72 and 12 + 19.8 = 31.8.
            const double yTop = top - 6, yBottom = s.midH + std::max(10.0, m.height * 0.3);
            // The topsail takes the upper 38%: for type 5 the span from 85 to 39.2 is split near
            // 67.6.
            const double split = m.topsail ? yTop - (yTop - yBottom) * 0.38 : yTop;
            auto sailPart = [&](double hi, double lo, double half) {
                std::vector<Point> p;
                for (int i = 0; i <= 8; ++i) p.push_back(Quad(P(m.x - half, hi), P(m.x, hi + 1.5), P(m.x + half, hi), i / 8.0));
                // The foot runs back from right to left to close the outline begun by the head. It
                // is 5% wider, and its control point, lower and off centre, makes it belly towards
                // the bow.
                for (int i = 0; i <= 8; ++i) p.push_back(Quad(P(m.x + half * 1.05, lo), P(m.x + half * 0.3, lo - 5), P(m.x - half * 1.05, lo), i / 8.0));
                c.FillPolygon(p, sail);
                for (int k = 1; k < 4; ++k) {
                    const double x = m.x - half + 2 * half * k / 4;
                    c.Line(P(x, hi).x, P(x, hi).y, P(x, lo - 2).x, P(x, lo - 2).y, line * 0.5, Shade(sail, 82));
                }
                c.Line(P(m.x - half - 1, hi).x, P(m.x - half - 1, hi).y, P(m.x + half + 1, hi).x, P(m.x + half + 1, hi).y, line, dark);
            };
            if (m.topsail) {
                // Ends 2 above the split so a gap shows between the two sails, and is 64% as wide
                // as the lower one.
                sailPart(yTop, split + 2, m.width * 0.32);
                sailPart(split, yBottom, m.width / 2);
            } else {
                sailPart(yTop, yBottom, m.width / 2);
            }
        } else {
            // The yard slopes from low on the stern side to 4 above the masthead on the bow side.
            // The sail is the area between its slightly bulging upper edge and the foot point.
            const Point yardLow = P(m.x - m.width * 0.55, s.midH + 8), yardHigh = P(m.x + m.width * 0.45, top + 4);
            const Point foot = P(m.x + m.width * 0.2, s.midH + 6);
            std::vector<Point> p;
            for (int i = 0; i <= 10; ++i) p.push_back(Quad(yardLow, Point{(yardLow.x + yardHigh.x) / 2 - 2 * u, (yardLow.y + yardHigh.y) / 2 - 3 * u}, yardHigh, i / 10.0));
            p.push_back(foot);
            c.FillPolygon(p, sail);
            c.Line(yardLow.x, yardLow.y, yardHigh.x, yardHigh.y, line, dark);
        }
    }
    // a pennant at the main masthead
    const Point head = P(main.x, s.midH + main.height);
    // Streams towards the stern. These offsets are added to canvas coordinates, so a positive y
    // goes down here, unlike in P.
    c.FillPolygon({head, {head.x - 14 * u, head.y + 2.5 * u}, {head.x, head.y + 5 * u}}, colour::kRed);
    // the hull: the sheer line from stern to bow, the keel back from bow to stern
    std::vector<Point> hullPts;
    // The control height is chosen so that the curve passes exactly through midH amidships. For
    // type 0 it is 2 * 12 - 16 = 8, and 16 / 4 + 8 / 2 + 16 / 4 = 12.
    for (int i = 0; i <= 16; ++i) hullPts.push_back(Quad(P(-50, s.sternH), P(0, 2 * s.midH - (s.sternH + s.bowH) / 2), P(50, s.bowH), i / 16.0));
    // Doubling the belly in the control point lowers the middle by one belly: type 0 reaches 4 + 2
    // = 6 below the water. This run needs as many points as the sheer, since the wales pair them
    // up.
    for (int i = 0; i <= 16; ++i) hullPts.push_back(Quad(P(50 - s.bowRake, -s.draft), P(0, -s.draft - 2 * s.belly), P(-50 + s.sternRake, -s.draft), i / 16.0));
    c.FillPolygon(hullPts, hull);
    // wales along the hull and the planks' seams
    for (double f : {0.35, 0.7}) {
        std::vector<Point> w;
        for (size_t i = 0; i <= 16; ++i) {
            // The keel was laid from bow to stern, so counting from the back finds the point below
            // the same place: with 34 points, deck point 0 pairs with 33, both at the stern.
            const Point top = hullPts[i], bottom = hullPts[hullPts.size() - 1 - i];
            w.push_back({top.x + (bottom.x - top.x) * f, top.y + (bottom.y - top.y) * f});
        }
        for (size_t i = 0; i + 1 < w.size(); ++i) c.Line(w[i].x, w[i].y, w[i + 1].x, w[i + 1].y, line * (f < 0.5 ? 1.4 : 0.7), dark);
    }
    // Just the first 17 points belong to the sheer, so the pale rail stops at the bow and does not
    // run on along the keel.
    for (size_t i = 0; i + 1 < 17; ++i) c.Line(hullPts[i].x, hullPts[i].y, hullPts[i + 1].x, hullPts[i + 1].y, line * 1.3, colour::kWoodLight);
    // castles
    auto castle = [&](double x0, double x1, double deck) {
        // The box reaches down to 3 below the midships deck, so it overlaps the hull and leaves no
        // gap above the curved sheer.
        const Point a = P(x0, deck + s.castleH), b = P(x1, s.midH - 3);
        c.FillRect(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(a.y), static_cast<int>(std::fabs(b.x - a.x)), static_cast<int>(b.y - a.y), Shade(hull, 110));
        c.Frame(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(a.y), static_cast<int>(std::fabs(b.x - a.x)), static_cast<int>(b.y - a.y), static_cast<int>(std::max(1.0, line)), dark);
    };
    if (s.aftCastle > 0) castle(-50, -50 + s.aftCastle, s.sternH);
    if (s.foreCastle > 0) castle(50 - s.foreCastle - 2, 48, s.bowH);
    // oars from the rail into the water
    for (int k = 0; k < s.oars; ++k) {
        // Spreads the oars evenly from -36 to 36: nine of them stand 9 apart. max keeps a single
        // oar from dividing by zero. Each blade trails 6 towards the stern and dips 9 below the
        // waterline.
        const double x = -36 + k * 72.0 / std::max(1, s.oars - 1);
        c.Line(P(x, s.midH - 1).x, P(x, s.midH - 1).y, P(x - 6, -9).x, P(x - 6, -9).y, line * 0.9, dark);
    }
    if (s.oars > 0) c.FillPolygon({P(50, 1), P(60, -1), P(50 - s.bowRake, -s.draft)}, dark);  // the ram
}

void DrawCentredLabel(Canvas& c, TextRenderer& t, const std::string& text, int x, int y, int w, int h, Face face,
                      int maxSize, Rgb col, bool halo, Rgb haloColour) {
    if (text.empty()) return;
    TextStyle s{face, maxSize, col, halo, haloColour};
    // The box limits the size both ways: the text has to fit 2 pixels less than its width, and the
    // size may not exceed its height.
    s.size = t.FitSize(s, text, w - 2, std::min(maxSize, h));
    // Measured after the fit, as it depends on the size found; half of what is left of h goes
    // above the text, so 30 with a line of 20 starts 5 down.
    int lh = t.LineHeight(face, s.size);
    t.Draw(c, s, text, x + w / 2, y + (h - lh) / 2, Align::Centre);
}

// Splits entries such as "Hall@12,30" into the text "Hall" and the point 12,30. Entries without an
// @, or without a comma after it, are passed over, so the result can be shorter than the input and
// its indices need not match.
std::vector<std::pair<std::string, Point>> Captions(const std::vector<std::string>& items) {
    std::vector<std::pair<std::string, Point>> out;
    // Entry 0 is not read as a caption; an empty list simply gives an empty result.
    for (size_t i = 1; i < items.size(); ++i) {
        // The last @ is the separator, so the text itself may contain others.
        size_t at = items[i].rfind('@');
        if (at == std::string::npos) continue;
        std::string pos = items[i].substr(at + 1);
        size_t comma = pos.find(',');
        if (comma == std::string::npos) continue;
        out.push_back({items[i].substr(0, at), Point{std::stod(pos.substr(0, comma)), std::stod(pos.substr(comma + 1))}});
    }
    return out;
}

}  // namespace art
