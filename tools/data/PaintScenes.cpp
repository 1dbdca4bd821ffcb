// The main views of the town and its institutions and the full-screen pictures, composed from a few scene
// parts: dithered skies, whole clouds, textured water, ships of several types, town skylines and quays.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Painters.h"
#include "Style.h"

namespace art {

namespace {

// --- scene parts ---------------------------------------------------------------------------------------

struct Stop {
    double at;  // 0..1 down the band
    Rgb colour;
};

// A dithered vertical gradient through the stops.
void Gradient(Canvas& c, int x0, int y0, int w, int h, std::initializer_list<Stop> stops) {
    for (int y = y0; y < y0 + h; ++y) {
        const double t = h > 1 ? (y - y0) / double(h - 1) : 0.0;
        const Stop* lo = stops.begin();
        const Stop* hi = stops.end() - 1;
        for (const Stop* s = stops.begin(); s + 1 < stops.end(); ++s)
            if (t >= s->at && t <= (s + 1)->at) { lo = s; hi = s + 1; break; }
        const double f = hi->at > lo->at ? (t - lo->at) / (hi->at - lo->at) : 0.0;
        for (int x = std::max(0, x0); x < std::min(c.Width(), x0 + w); ++x) c.Set(x, y, DitherMix(lo->colour, hi->colour, f, x, y));
    }
}

// Lays colour over an ellipse, fading out towards its rim.
void Glow(Canvas& c, double cx, double cy, double rx, double ry, Rgb colour, int alpha) {
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const double nx = (x - cx) / rx, ny = (y - cy) / ry, d = nx * nx + ny * ny;
            if (d < 1 && c.Opaque(x, y)) c.Set(x, y, Dither(Mix(c.At(x, y), colour, int(alpha * (1 - d) * (1 - d))), x, y));
        }
}

// A cloud of puffs, whole: every puff lies inside the w x (w / 2.6) box centred on (cx, cy).
void Cloud(Canvas& c, double cx, double cy, double w, Random& rnd, Rgb light, Rgb shade) {
    const double h = w / 2.6;
    struct Puff { double x, y, r; };
    std::vector<Puff> puffs;
    const int n = 5 + rnd.Range(0, 3);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const double r = h * (0.28 + 0.22 * std::sin(t * M_PI)) * (0.85 + rnd.Range(0, 30) / 100.0);
        puffs.push_back({cx - w / 2 + r + t * (w - 2 * r), cy + h / 2 - r - rnd.Range(0, int(h * 0.25)), r});
    }
    for (const Puff& p : puffs) c.FillEllipse(p.x, p.y + p.r * 0.1, p.r, p.r * 0.9, shade);
    for (const Puff& p : puffs) c.FillEllipse(p.x - p.r * 0.06, p.y - p.r * 0.1, p.r * 0.94, p.r * 0.82, light);
    for (const Puff& p : puffs) Glow(c, p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.5, p.r * 0.4, colour::kWhite, 120);
}

struct CloudPlace {
    int x, y, w;
};

void Clouds(Canvas& c, std::initializer_list<CloudPlace> places, Random& rnd, Rgb light, Rgb shade) {
    for (const CloudPlace& p : places) Cloud(c, p.x, p.y, p.w, rnd, light, shade);
}

// Water from y0 to y1 (the horizon at y0): a dithered shade from far to near, long swells and wave crests
// that grow towards the viewer.
void Water(Canvas& c, int x0, int w, int y0, int y1, Rgb far, Rgb near, Random& rnd) {
    for (int y = y0; y < y1; ++y) {
        const double t = (y - y0) / double(std::max(1, y1 - y0 - 1));
        const double depth = 0.25 + 0.75 * t;
        for (int x = std::max(0, x0); x < std::min(c.Width(), x0 + w); ++x) {
            const double swell = Noise(x, y / depth, 70 * depth, 31) * 0.6 + Noise(x, y / depth, 18 * depth, 37) * 0.4;
            Rgb base = Mix(far, near, int(t * 256));
            const double k = (swell - 0.5) * 0.5;
            c.Set(x, y, Dither(base.r * (1 + k), base.g * (1 + k), base.b * (1 + k * 0.6), x, y));
        }
    }
    const int crests = w * (y1 - y0) / 420;
    for (int i = 0; i < crests; ++i) {
        const int y = rnd.Range(y0 + 2, y1 - 2);
        const double t = (y - y0) / double(std::max(1, y1 - y0));
        const int x = rnd.Range(x0, x0 + w);
        const double len = 3 + 22 * t * (0.5 + rnd.Range(0, 100) / 100.0);
        const Rgb crest = Mix(near, Rgb{236, 244, 250}, 150 + int(60 * (1 - t)));
        for (double s = -len / 2; s < len / 2; s += 0.5) {
            const double dy = -std::cos(s / len * M_PI) * (0.5 + t);
            c.Blend(int(x + s), int(y + dy), crest, 90 + int(90 * t));
            c.Blend(int(x + s), int(y + dy) + 1 + int(t * 2), Shade(near, 70), 90);
        }
    }
}

enum class Hull { Cog, Hulk, Caravel, Galley, Boat, Gondola };

struct ShipLook {
    Hull hull;
    double length;
    Rgb sail, stripe, body;
    Rgb flag;
    bool left;  // bow to the left
};

// A square sail bellied by the wind, with stripes.
void SquareSail(Canvas& c, double x, double top, double bottom, double half, Rgb sail, Rgb stripe, double lean) {
    std::vector<Point> p{{x - half, top}, {x + half, top}, {x + half + lean, bottom}, {x - half + lean, bottom}};
    c.FillPolygon(p, sail);
    for (int k = -1; k <= 1; k += 2) {
        const double sx = x + k * half * 0.45;
        c.FillPolygon({{sx - half * 0.15, top}, {sx + half * 0.15, top}, {sx + half * 0.15 + lean, bottom}, {sx - half * 0.15 + lean, bottom}}, stripe);
    }
    c.Line(x - half - 2, top, x + half + 2, top, 2, colour::kWoodDark);
    for (size_t i = 0; i < p.size(); ++i) c.Line(p[i].x, p[i].y, p[(i + 1) % 4].x, p[(i + 1) % 4].y, 1, Shade(sail, 55));
}

// A triangular sail on a slanted yard.
void LateenSail(Canvas& c, double mastX, double top, double bottom, double reach, Rgb sail, double dir) {
    std::vector<Point> p{{mastX - dir * reach * 0.3, top}, {mastX + dir * reach, bottom}, {mastX - dir * reach * 0.35, bottom}};
    c.FillPolygon(p, sail);
    c.Line(p[0].x, p[0].y, p[1].x, p[1].y, 1.8, colour::kWoodDark);
    c.Line(p[1].x, p[1].y, p[2].x, p[2].y, 1, Shade(sail, 60));
}

void Pennant(Canvas& c, double x, double y, double size, Rgb colour, double dir) {
    c.FillPolygon({{x, y}, {x + dir * size, y + size * 0.2}, {x, y + size * 0.4}}, colour);
}

// A ship standing on the waterline at x; its mirror image ripples below it.
void Ship(Canvas& c, double x, double wl, const ShipLook& s) {
    const double L = s.length, d = s.left ? -1 : 1;
    const Rgb dark = Shade(s.body, 45);
    // the mirror image, broken by the ripples
    for (int y = int(wl) + 1; y < int(wl + L * 0.22); ++y) {
        if ((y - int(wl)) % 3 == 2) continue;
        const double fade = 1 - (y - wl) / (L * 0.22);
        for (int xx = int(x - L * 0.4); xx <= int(x + L * 0.4); ++xx) c.Blend(xx, y, dark, int(110 * fade));
    }
    double deck = 0.16, sheer = 0.1, mast = 1.0;
    if (s.hull == Hull::Galley) deck = 0.07, sheer = 0.04, mast = 0.55;
    if (s.hull == Hull::Boat) deck = 0.14, sheer = 0.08, mast = 0;
    if (s.hull == Hull::Gondola) deck = 0.05, sheer = 0.16, mast = 0;
    std::vector<Point> hull{{x - d * L * 0.5, wl - L * (deck + sheer)}, {x - d * L * 0.4, wl}, {x + d * L * 0.36, wl},
                            {x + d * L * 0.54, wl - L * (deck + sheer * 0.9)}, {x + d * L * 0.2, wl - L * deck},
                            {x - d * L * 0.2, wl - L * deck}};
    c.FillPolygon(hull, s.body);
    c.Line(x - d * L * 0.44, wl - L * deck * 0.45, x + d * L * 0.44, wl - L * deck * 0.45, std::max(1.0, L / 90), Shade(s.body, 140));
    for (size_t i = 0; i < hull.size(); ++i) c.Line(hull[i].x, hull[i].y, hull[(i + 1) % hull.size()].x, hull[(i + 1) % hull.size()].y, 1, dark);
    const double line = std::max(1.0, L / 70);
    switch (s.hull) {
    case Hull::Cog: {
        // the castles at stern and bow, with a rail and gaps along their tops
        const Rgb castle = Shade(s.body, 120), rail = Shade(s.body, 150);
        const double castles[2][4] = {{std::min(x - d * L * 0.47, x - d * L * 0.26), 0.36, 0.21, 0.22},
                                      {std::min(x + d * L * 0.3, x + d * L * 0.48), 0.32, 0.18, 0.18}};
        for (const auto& k : castles) {
            const int cx0 = int(k[0]), cy0 = int(wl - L * k[1]), cw = int(L * k[2]), ch = int(L * k[3]);
            c.FillRect(cx0, cy0, cw, ch, castle);
            c.FillRect(cx0, cy0 + ch / 3, cw, std::max(1, ch / 10), dark);
            for (int gx = cx0 + cw / 8; gx + cw / 8 < cx0 + cw; gx += cw / 4) c.FillRect(gx, cy0 + 2, std::max(1, cw / 10), ch / 4, dark);
            c.FillRect(cx0 - 1, cy0, cw + 2, std::max(2, ch / 10), rail);
            c.Frame(cx0, cy0, cw, ch, 1, dark);
        }
        c.Line(x, wl - L * deck, x, wl - L * mast, line * 1.5, colour::kWoodDark);
        SquareSail(c, x, wl - L * 0.88, wl - L * 0.3, L * 0.27, s.sail, s.stripe, d * L * 0.04);
        Pennant(c, x, wl - L * mast, L * 0.16, s.flag, -d);
        break;
    }
    case Hull::Hulk:
        c.Line(x + d * L * 0.05, wl - L * deck, x + d * L * 0.05, wl - L * mast, line * 1.5, colour::kWoodDark);
        c.Line(x - d * L * 0.3, wl - L * deck, x - d * L * 0.3, wl - L * 0.7, line, colour::kWoodDark);
        SquareSail(c, x + d * L * 0.05, wl - L * 0.9, wl - L * 0.32, L * 0.24, s.sail, s.stripe, d * L * 0.03);
        SquareSail(c, x - d * L * 0.3, wl - L * 0.66, wl - L * 0.3, L * 0.13, s.sail, s.sail, d * L * 0.02);
        Pennant(c, x + d * L * 0.05, wl - L * mast, L * 0.16, s.flag, -d);
        break;
    case Hull::Caravel:
        for (int m = 0; m < 3; ++m) {
            const double mx = x + d * L * (0.22 - m * 0.26), top = wl - L * (0.95 - m * 0.15);
            c.Line(mx, wl - L * deck, mx, top, line, colour::kWoodDark);
            LateenSail(c, mx, top, wl - L * 0.26, L * (0.3 - m * 0.05), s.sail, d);
        }
        Pennant(c, x + d * L * 0.22, wl - L * 0.95, L * 0.14, s.flag, -d);
        break;
    case Hull::Galley:
        for (int k = 0; k < 9; ++k) {
            const double ox = x - L * 0.34 + k * L * 0.085;
            c.Line(ox, wl - L * 0.05, ox - d * L * 0.05, wl + L * 0.05, line * 0.8, colour::kWoodDark);
        }
        c.Line(x, wl - L * deck, x, wl - L * 0.6, line, colour::kWoodDark);
        LateenSail(c, x, wl - L * 0.6, wl - L * 0.12, L * 0.36, s.sail, d);
        Pennant(c, x, wl - L * 0.6, L * 0.14, s.flag, -d);
        break;
    case Hull::Boat:
        c.FillEllipse(x, wl - L * 0.24, L * 0.06, L * 0.06, Rgb{220, 180, 140});
        c.FillRect(int(x - L * 0.06), int(wl - L * 0.19), int(L * 0.12), int(L * 0.06), s.stripe);
        c.Line(x - L * 0.05, wl - L * 0.16, x + d * L * 0.3, wl + L * 0.04, line, colour::kWoodDark);
        break;
    case Hull::Gondola:
        c.Line(x - d * L * 0.32, wl - L * 0.06, x - d * L * 0.32, wl - L * 0.34, line * 1.2, s.stripe);  // the gondolier
        c.FillEllipse(x - d * L * 0.32, wl - L * 0.37, L * 0.03, L * 0.03, Rgb{220, 180, 140});
        c.Line(x - d * L * 0.34, wl - L * 0.22, x - d * L * 0.2, wl + L * 0.05, line * 0.8, colour::kWoodDark);
        c.FillRect(int(x + d * L * 0.52) - 1, int(wl - L * 0.3), 3, int(L * 0.1), colour::kStone);  // the iron at the bow
        c.FillRect(int(x - L * 0.08), int(wl - L * 0.1), int(L * 0.16), int(L * 0.05), Rgb{120, 30, 40});
        break;
    }
}

const Rgb kWalls[] = {{226, 206, 166}, {236, 226, 204}, {206, 160, 120}, {214, 186, 150}, {190, 170, 160},
                      {230, 196, 150}, {200, 130, 100}, {176, 150, 124}};
const Rgb kRoofs[] = {{170, 56, 36}, {140, 70, 50}, {110, 60, 50}, {90, 80, 86}, {150, 90, 60}};

// One house: a gabled or stepped front with windows and a door.
void House(Canvas& c, int x, int base, int w, int h, Random& rnd, int shade) {
    const Rgb wall = Shade(kWalls[rnd.Range(0, 7)], shade), roof = Shade(kRoofs[rnd.Range(0, 4)], shade);
    const Rgb edge = Shade(wall, 62), window = Shade(Rgb{60, 56, 64}, shade);
    const int top = base - h;
    c.FillRect(x, top, w, h, wall);
    const bool stepped = rnd.Range(0, 3) == 0;
    if (stepped) {
        for (int k = 0; k < 4; ++k) c.FillRect(x + k * w / 8, top - (k + 1) * w / 9, w - k * w / 4, w / 9 + 1, wall);
        c.FillRect(x + w / 2 - 3, top - w / 2, 6, 6, edge);
    } else {
        c.FillPolygon({{x - 3.0, top + 1.0}, {x + w / 2.0, top - w * 0.6}, {x + w + 3.0, top + 1.0}}, roof);
        c.Line(x - 3.0, top + 1.0, x + w / 2.0, top - w * 0.6, 1, Shade(roof, 70));
        c.Line(x + w / 2.0, top - w * 0.6, x + w + 3.0, top + 1.0, 1, Shade(roof, 70));
        if (rnd.Range(0, 1)) c.FillRect(x + w * 3 / 4, top - w * 3 / 10, 5, w / 5, Shade(roof, 80));
    }
    c.Frame(x, top, w, h, 1, edge);
    const int ww = std::max(3, w / 8), wh = std::max(4, w / 6);
    for (int wy = top + wh; wy + wh < base - wh * 2; wy += wh * 2)
        for (int wx = x + ww; wx + ww <= x + w - ww; wx += ww * 2) c.FillRect(wx, wy, ww, wh, window);
    c.FillRect(x + w / 2 - ww, base - wh * 2, ww * 2, wh * 2, Shade(colour::kWoodDark, shade));
}

// A row of houses of random widths between x0 and x1 on the base line.
void Houses(Canvas& c, int x0, int x1, int base, int minH, int maxH, Random& rnd, int shade = 100) {
    for (int x = x0; x < x1;) {
        const int w = rnd.Range(minH * 2 / 3, maxH * 2 / 3);
        House(c, x, base, w, rnd.Range(minH, maxH), rnd, shade);
        x += w + rnd.Range(-2, 3);
    }
}

// A church: nave and a tall tower with a spire and a clock; the spire's tip at base - 2.6 * size.
void Church(Canvas& c, int cx, int base, double size) {
    const Rgb wall{204, 190, 168}, roof{84, 96, 112}, edge = Shade(wall, 60);
    const int nw = int(size * 1.8), nh = int(size * 0.8);
    c.FillRect(cx - int(size * 0.3), base - nh, nw, nh, wall);
    c.FillPolygon({{cx - size * 0.34, base - nh + 0.0}, {cx + size * 0.6, base - nh - size * 0.5}, {cx + nw - size * 0.26, base - nh + 0.0}}, roof);
    for (int k = 0; k < 3; ++k) {
        const double wx = cx + size * (0.3 + k * 0.42);
        c.FillRect(int(wx), int(base - nh + size * 0.22), int(size * 0.14), int(size * 0.34), Rgb{60, 70, 110});
        c.FillEllipse(wx + size * 0.07, base - nh + size * 0.22, size * 0.07, size * 0.07, Rgb{60, 70, 110});
    }
    const int tw = int(size * 0.56), th = int(size * 1.7);
    c.FillRect(cx - tw / 2, base - th, tw, th, wall);
    c.Frame(cx - tw / 2, base - th, tw, th, 1, edge);
    c.FillPolygon({{cx - tw / 2 - 4.0, base - th + 0.0}, {double(cx), base - size * 2.6}, {cx + tw / 2 + 4.0, base - th + 0.0}}, roof);
    c.Line(cx, base - size * 2.6, cx, base - size * 2.75, 2, colour::kGoldDark);
    const double clockY = base - th + size * 0.36;
    c.FillEllipse(cx, clockY, size * 0.15, size * 0.15, colour::kWhite);
    c.Ellipse(cx, clockY, size * 0.15, size * 0.15, 1.5, colour::kInk);
    c.Line(cx, clockY, cx, clockY - size * 0.1, 1.5, colour::kInk);
    c.Line(cx, clockY, cx + size * 0.07, clockY, 1.5, colour::kInk);
    c.FillRect(cx - int(size * 0.08), base - th + int(size * 0.7), int(size * 0.16), int(size * 0.3), Rgb{50, 46, 50});
    c.FillRect(cx - int(size * 0.12), base - int(size * 0.4), int(size * 0.24), int(size * 0.4), colour::kWoodDark);
    c.FillEllipse(cx, base - size * 0.4, size * 0.12, size * 0.1, colour::kWoodDark);
}

// Hills on the horizon: a ridge that rises and falls with the noise.
void Hills(Canvas& c, int y, int rise, Rgb colour, uint32_t seed) {
    for (int x = 0; x < c.Width(); ++x) {
        const int top = y - int(rise * (Noise(x, 0, 180, seed) * 0.7 + Noise(x, 0, 50, seed + 1) * 0.3));
        for (int yy = top; yy < y; ++yy) c.Set(x, yy, Dither(Mix(colour, Shade(colour, 115), (yy - top) * 256 / std::max(1, y - top)), x, yy));
    }
}

// A stone quay from y0 to the bottom: courses of blocks, a dark top edge, bollards.
void Quay(Canvas& c, int x0, int x1, int y0, Random& rnd) {
    const Rgb stone{112, 104, 96};
    for (int y = y0; y < c.Height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const double n = Noise(x, y, 9, 41) * 0.5 + Noise(x, y, 40, 43) * 0.5;
            c.Set(x, y, Dither(stone.r * (0.7 + 0.45 * n), stone.g * (0.7 + 0.45 * n), stone.b * (0.7 + 0.45 * n), x, y));
        }
    for (int y = y0 + 6, row = 0; y < c.Height(); y += 16, ++row) {
        c.FillRect(x0, y, x1 - x0, 1, Rgb{58, 52, 48});
        for (int x = x0 + (row % 2) * 24 + rnd.Range(0, 8); x < x1; x += 48) c.FillRect(x, y, 1, 16, Rgb{58, 52, 48});
    }
    c.FillRect(x0, y0, x1 - x0, 6, Rgb{150, 142, 130});
    c.FillRect(x0, y0 + 6, x1 - x0, 2, Rgb{50, 44, 40});
}

void Bollard(Canvas& c, int x, int y) {
    c.FillRect(x - 7, y - 18, 14, 20, Rgb{50, 46, 44});
    c.FillRect(x - 5, y - 18, 3, 20, Rgb{84, 78, 74});
    c.FillEllipse(x, y - 19, 10, 4, Rgb{70, 64, 60});
}

void Barrel(Canvas& c, int x, int base, int h) {
    DrawSymbol(c, Symbol::Barrel, x, base - h / 2.0, h, colour::kWood, colour::kWoodDark);
}

void Crate(Canvas& c, int x, int base, int s) {
    c.FillRect(x, base - s, s, s, Rgb{160, 120, 70});
    c.Frame(x, base - s, s, s, 2, Rgb{96, 66, 34});
    c.Line(x + 2, base - s + 2, x + s - 2, base - 2, 2, Rgb{96, 66, 34});
}

// The title plate of a view.
void Title(Canvas& c, TextRenderer& t, const std::string& label, int w) {
    int pw = std::max(220, t.Measure(TextStyle{Face::SerifBold, 28, {}, false, {}}, label) + 60);
    DrawPlate(c, (w - pw) / 2, 10, pw, 52, 5);
    DrawCentredLabel(c, t, label, (w - pw) / 2, 12, pw, 48, Face::SerifBold, 28, Rgb{110, 24, 18});
}

// --- the harbour town: the title, the menu, the loading and the game-end pictures ------------------------

constexpr int kHorizon = 452, kQuayTop = 700;

// Where the ships sail: over the whole harbour, beside the menu's board, or beside a page in the middle.
enum class Layout { Open, Menu, Framed };

// The same town in every picture that shows it, so that the title, the menu and the loading picture follow
// on one another.
void HarbourTown(Canvas& c, Layout layout) {
    const bool shipsAtSides = layout != Layout::Open;
    Random town(21), rnd(22);
    const int w = c.Width();
    Gradient(c, 0, 0, w, kHorizon, {{0, {34, 52, 104}}, {0.45, {86, 100, 150}}, {0.8, {214, 160, 130}}, {1, {248, 206, 150}}});
    Glow(c, 860, kHorizon - 70, 300, 170, Rgb{255, 226, 170}, 150);
    c.FillEllipse(860, kHorizon - 74, 24, 24, Rgb{255, 238, 200});
    if (shipsAtSides)
        Clouds(c, {{150, 200, 150}, {290, 120, 120}, {900, 190, 170}, {960, 90, 100}}, rnd, Rgb{246, 226, 214}, Rgb{188, 160, 170});
    else
        Clouds(c, {{120, 260, 150}, {90, 110, 110}, {900, 250, 170}, {950, 110, 110}}, rnd, Rgb{246, 226, 214}, Rgb{188, 160, 170});
    Hills(c, kHorizon - 8, 40, Rgb{118, 112, 140}, 5);
    Houses(c, 300, w, kHorizon - 4, 30, 56, town, 78);
    Church(c, 190, kHorizon + 14, 92);
    Houses(c, -10, 120, kHorizon + 16, 48, 96, town);
    Houses(c, 262, w + 10, kHorizon + 16, 46, 100, town);
    c.FillRect(0, kHorizon + 14, w, 10, Rgb{120, 110, 100});
    c.FillRect(0, kHorizon + 22, w, 2, Rgb{70, 62, 56});
    Water(c, 0, w, kHorizon + 24, kQuayTop, Rgb{150, 140, 160}, Rgb{30, 66, 112}, rnd);
    for (int k = 0; k < 140; ++k) {  // the sun's path on the water
        const int y = rnd.Range(kHorizon + 26, kQuayTop - 60);
        const int spread = 16 + (y - kHorizon) / 3, x = 860 + rnd.Range(-spread, spread), len = 4 + (y - kHorizon) / 12;
        for (int xx = x; xx < x + len; ++xx) c.Blend(xx, y, Rgb{255, 226, 176}, 150);
    }
    const ShipLook far1{Hull::Caravel, 54, {236, 230, 214}, {236, 230, 214}, {96, 62, 36}, HouseColour(1), true};
    const ShipLook far2{Hull::Cog, 46, {230, 220, 200}, {176, 50, 40}, {110, 70, 40}, HouseColour(0), false};
    const ShipLook mid1{Hull::Hulk, 120, {240, 234, 220}, {40, 80, 150}, {104, 66, 36}, HouseColour(3), false};
    const ShipLook mid2{Hull::Galley, 150, {226, 214, 190}, {226, 214, 190}, {80, 50, 30}, HouseColour(4), true};
    const ShipLook near1{Hull::Cog, 230, {244, 238, 224}, {180, 40, 34}, {110, 70, 38}, HouseColour(0), false};
    const ShipLook boat{Hull::Boat, 60, {}, {40, 90, 60}, {120, 80, 44}, {}, true};
    Ship(c, shipsAtSides ? 300 : 600, kHorizon + 44, far1);
    Ship(c, shipsAtSides ? 60 : 420, kHorizon + 40, far2);
    if (layout == Layout::Framed) {
        Ship(c, 945, 600, ShipLook{Hull::Cog, 100, {240, 234, 220}, {40, 80, 150}, {104, 66, 36}, HouseColour(3), true});
        Ship(c, 76, 620, ShipLook{Hull::Caravel, 110, {236, 230, 214}, {}, {96, 62, 36}, HouseColour(1), false});
    } else if (layout == Layout::Menu) {
        Ship(c, 880, 586, mid1);
        Ship(c, 150, 600, mid2);
        Ship(c, 930, 690, boat);
    } else {
        Ship(c, 700, 580, mid1);
        Ship(c, 330, 610, mid2);
        Ship(c, 860, 676, near1);
        Ship(c, 120, 684, boat);
    }
    Quay(c, 0, w, kQuayTop, rnd);
    Bollard(c, 80, kQuayTop + 30);
    Bollard(c, 560, kQuayTop + 30);
    Barrel(c, 190, 762, 40);
    Barrel(c, 226, 762, 40);
    Barrel(c, 208, 728, 36);
    Crate(c, 260, 762, 34);
    Crate(c, 690, 762, 40);
    Crate(c, 734, 762, 30);
}

// The menu's entries stand on one board; the markers beside them fall on its dark wood.
constexpr int kMenuColumnX = 452, kMenuColumnW = 230;  // between the markers of the narrowest entry
constexpr int kMenuTop[4] = {236, 318, 395, 471};
constexpr int kMenuEntryH = 50;

void MenuBoard(Canvas& c) {
    const int cx = kMenuColumnX + kMenuColumnW / 2, x = cx - 217, w = 434, y = 214, h = 330;
    for (int px : {x + 30, x + w - 42}) {
        c.FillRect(px, y + h - 4, 12, kQuayTop - (y + h) + 8, Rgb{64, 40, 22});
        c.FillRect(px, y + h - 4, 3, kQuayTop - (y + h) + 8, Rgb{96, 64, 36});
    }
    DrawBoard(c, x, y, w, h, Rgb{70, 44, 24}, 4);
    c.Frame(x + 8, y + 8, w - 16, h - 16, 1, colour::kGoldDark);
}

void DrawSign(Canvas& c, TextRenderer& t, int cx, int y, int w, int h, int size, const std::string& text) {
    DrawPlate(c, cx - w / 2, y, w, h, 8);
    DrawCentredLabel(c, t, text, cx - w / 2 + 10, y + 6, w - 20, h - 12, Face::SerifBold, size, Rgb{120, 20, 16});
}

// --- the harbour of Venice -----------------------------------------------------------------------------

// An arcade: columns with round arches over a wall.
void Arcade(Canvas& c, int x0, int x1, int top, int base, Rgb wall, Rgb shadow, int bay) {
    c.FillRect(x0, top, x1 - x0, base - top, wall);
    for (int x = x0 + bay / 4; x + bay / 2 <= x1; x += bay) {
        const int aw = bay / 2;
        c.FillRect(x, top + aw / 2 + 6, aw, base - top - aw / 2 - 6, shadow);
        c.FillEllipse(x + aw / 2.0, top + aw / 2.0 + 6, aw / 2.0, aw / 2.0, shadow);
    }
}

// A palace front: a two-storey arcade under a patterned upper wall with pointed windows.
void Palace(Canvas& c, int x0, int x1, int base, int h) {
    const Rgb pink{232, 196, 184}, white{242, 236, 226}, shadow{70, 56, 60};
    const int upper = base - h, arc = base - h * 45 / 100;
    for (int y = upper; y < arc; ++y)
        for (int x = x0; x < x1; ++x) {
            const bool dark = ((x / 6 + y / 6) % 2 == 0) && ((x % 12) < 6) != ((y % 12) < 6);
            c.Set(x, y, dark ? Shade(pink, 92) : pink);
        }
    for (int x = x0 + 20; x + 16 < x1; x += 64) {
        c.FillRect(x, upper + 40, 16, 40, shadow);
        c.FillPolygon({{x + 0.0, upper + 40.0}, {x + 8.0, upper + 28.0}, {x + 16.0, upper + 40.0}}, shadow);
    }
    c.FillRect(x0, upper - 6, x1 - x0, 6, white);
    for (int x = x0; x < x1; x += 14) c.FillPolygon({{x + 0.0, upper - 6.0}, {x + 7.0, upper - 16.0}, {x + 14.0, upper - 6.0}}, white);
    Arcade(c, x0, x1, arc, arc + (base - arc) / 2, white, Rgb{150, 130, 130}, 28);
    Arcade(c, x0, x1, arc + (base - arc) / 2, base, white, shadow, 40);
}

// A tall brick bell tower with a loggia and a green pyramid roof.
void Campanile(Canvas& c, int cx, int base, int h) {
    const Rgb brick{176, 84, 60}, light{236, 228, 214}, green{90, 150, 120};
    const int w = h / 9;
    c.FillRect(cx - w / 2, base - h * 7 / 10, w, h * 7 / 10, brick);
    for (int k = 0; k < 3; ++k) c.FillRect(cx - w / 2 + w / 6 + k * w / 3 - 1, base - h * 7 / 10 + 6, 3, h * 7 / 10 - 20, Shade(brick, 80));
    c.FillRect(cx - w / 2 - 2, base - h * 8 / 10, w + 4, h / 10, light);
    for (int k = 0; k < 3; ++k) c.FillRect(cx - w / 2 + 4 + k * (w - 8) / 3, base - h * 8 / 10 + 6, (w - 8) / 3 - 4, h / 10 - 10, Rgb{60, 50, 50});
    c.FillRect(cx - w / 2, base - h * 85 / 100, w, h * 5 / 100, brick);
    c.FillPolygon({{cx - w / 2 - 2.0, base - h * 0.85}, {double(cx), base - h + 0.0}, {cx + w / 2 + 2.0, base - h * 0.85}}, green);
    c.FillEllipse(cx, base - h - 4, 3, 5, colour::kGold);
}

// Domes over a church front.
void Basilica(Canvas& c, int cx, int base, int w) {
    const Rgb wall{226, 210, 190}, dome{150, 160, 170}, gold = colour::kGold;
    c.FillRect(cx - w / 2, base - w * 4 / 10, w, w * 4 / 10, wall);
    for (int k = 0; k < 5; ++k) {
        const double ax = cx - w / 2 + w * (k + 0.5) / 5;
        c.FillEllipse(ax, base - w * 0.3, w / 14.0, w / 14.0, Rgb{214, 176, 90});
        c.FillRect(int(ax - w / 14), int(base - w * 0.3), w / 7, int(w * 0.3), Rgb{214, 176, 90});
        c.FillRect(int(ax - w / 24), int(base - w * 0.24), w / 12, int(w * 0.24), Rgb{96, 70, 60});
    }
    const double domes[3][2] = {{-0.3, 0.13}, {0.3, 0.13}, {0, 0.19}};
    for (const auto& d : domes) {
        const double dx = cx + d[0] * w, r = d[1] * w;
        c.FillRect(int(dx - r * 0.8), int(base - w * 0.4 - r * 0.5), int(r * 1.6), int(r * 0.5) + 1, wall);
        c.FillEllipse(dx, base - w * 0.4 - r * 0.5, r, r * 0.9, dome);
        c.FillEllipse(dx - r * 0.3, base - w * 0.4 - r * 0.8, r * 0.3, r * 0.3, Shade(dome, 120));
        c.FillEllipse(dx, base - w * 0.4 - r * 1.45, 3, 5, gold);
    }
}

// Venetian houses: flat fronts in coloured plaster under a cornice, arched windows in pairs, funnel chimneys.
void CanalHouses(Canvas& c, int x0, int x1, int base, int minH, int maxH, Random& rnd, int shade = 100) {
    const Rgb plaster[] = {{214, 120, 84}, {226, 186, 120}, {232, 206, 180}, {196, 96, 80}, {220, 160, 130}, {236, 220, 196}};
    for (int x = x0; x < x1;) {
        const int w = rnd.Range(50, 90), h = rnd.Range(minH, maxH), top = base - h;
        const Rgb wall = Shade(plaster[rnd.Range(0, 5)], shade), frame = Shade(Rgb{246, 240, 228}, shade);
        c.FillRect(x, top, w, h, wall);
        c.FillRect(x - 2, top - 5, w + 4, 5, frame);
        c.FillRect(x, top, 1, h, Shade(wall, 75));
        for (int wy = top + 14; wy + 30 < base - 8; wy += 38)
            for (int wx = x + 8; wx + 22 <= x + w - 6; wx += 26) {
                c.FillRect(wx - 2, wy - 2, 22, 28, frame);
                for (int k = 0; k < 2; ++k) {
                    c.FillRect(wx + k * 10, wy + 4, 8, 20, Rgb{54, 46, 50});
                    c.FillEllipse(wx + k * 10 + 4, wy + 4, 4, 4, Rgb{54, 46, 50});
                }
            }
        if (rnd.Range(0, 1)) {
            const int cx = x + rnd.Range(10, w - 14);
            c.FillRect(cx, top - 18, 5, 14, Shade(wall, 80));
            c.FillPolygon({{cx - 4.0, top - 26.0}, {cx + 9.0, top - 26.0}, {cx + 5.0, top - 18.0}, {cx + 0.0, top - 18.0}}, Shade(wall, 70));
        }
        x += w;
    }
}

// A stone bridge over a canal: a deck with steps over one arch.
void Bridge(Canvas& c, int cx, int deckY, int span, int rise) {
    const Rgb stone{234, 226, 210}, shadow{160, 150, 136};
    std::vector<Point> deck;
    for (int k = 0; k <= 20; ++k) {
        const double t = k / 20.0;
        deck.push_back({cx - span / 2.0 + t * span, deckY - rise * std::sin(t * M_PI) * 0.6});
    }
    for (int k = 20; k >= 0; --k) {
        const double t = k / 20.0;
        deck.push_back({cx - span / 2.0 + 14 + t * (span - 28), deckY + rise - rise * std::sin(t * M_PI)});
    }
    c.FillPolygon(deck, stone);
    for (size_t i = 21; i + 1 < deck.size(); ++i) c.Line(deck[i].x, deck[i].y, deck[i + 1].x, deck[i + 1].y, 2, shadow);
    for (int k = 0; k < 20; ++k) c.Line(deck[k].x, deck[k].y - 6, deck[k + 1].x, deck[k + 1].y - 6, 2, stone);
}

// Striped mooring poles standing in the water.
void Poles(Canvas& c, int x, int wl, int h, Rgb stripe) {
    for (int k = 0; k < 3; ++k) {
        const int px = x + k * 10;
        c.FillRect(px, wl - h, 5, h + 4, colour::kWhite);
        for (int y = wl - h; y < wl; y += 10) c.FillRect(px, y, 5, 5, stripe);
        c.FillEllipse(px + 2.5, wl - h, 3, 2, stripe);
    }
}

void Venice(Canvas& c, TextRenderer& t, const std::string& label) {
    const int w = c.Width(), h = c.Height();
    Random rnd(226);
    const int horizon = 380;
    Gradient(c, 0, 0, w, horizon, {{0, {70, 120, 190}}, {0.6, {150, 184, 220}}, {1, {236, 224, 206}}});
    Clouds(c, {{130, 180, 170}, {360, 150, 130}, {600, 200, 150}, {800, 140, 110}, {930, 220, 120}}, rnd, Rgb{252, 250, 246},
           Rgb{200, 208, 224});
    // the far shore: low islands with a domed church
    Hills(c, horizon, 10, Rgb{150, 160, 176}, 9);
    Basilica(c, 860, horizon + 2, 110);
    // the lagoon
    Water(c, 0, w, horizon, h, Rgb{176, 196, 206}, Rgb{30, 96, 110}, rnd);
    // the quay of the city on the left, the canal's mouth between it and the palace
    const int quay = 470;
    CanalHouses(c, -10, 180, quay - 10, 130, 200, rnd);
    Campanile(c, 226, quay - 6, 330);
    Basilica(c, 330, quay - 6, 170);
    Palace(c, 410, 640, quay - 6, 160);
    c.FillRect(0, quay - 10, 680, 14, Rgb{214, 204, 188});
    c.FillRect(0, quay + 4, 680, 3, Rgb{120, 110, 100});
    // the canal: the far houses along it, the water running in, a bridge across
    CanalHouses(c, 640, 730, quay - 40, 70, 100, rnd, 86);
    Gradient(c, 640, quay - 44, 92, 50, {{0, {90, 120, 130}}, {1, {40, 100, 110}}});
    CanalHouses(c, 730, w + 10, quay, 120, 200, rnd);
    c.FillRect(730, quay - 4, w - 730, 12, Rgb{214, 204, 188});
    c.FillRect(730, quay + 8, w - 730, 3, Rgb{120, 110, 100});
    Bridge(c, 686, quay - 30, 120, 34);
    // mooring poles, gondolas and a ship at anchor
    Poles(c, 90, 560, 90, Rgb{40, 90, 160});
    Poles(c, 600, 530, 70, Rgb{170, 40, 40});
    Poles(c, 950, 620, 100, Rgb{40, 90, 160});
    const Rgb black{28, 24, 26};
    Ship(c, 760, 520, ShipLook{Hull::Galley, 190, {236, 226, 200}, {}, {120, 40, 30}, colour::kGold, true});
    Ship(c, 240, 610, ShipLook{Hull::Gondola, 180, {}, {30, 30, 40}, black, {}, false});
    Ship(c, 520, 660, ShipLook{Hull::Gondola, 210, {}, {140, 30, 40}, black, {}, true});
    Ship(c, 420, 540, ShipLook{Hull::Gondola, 120, {}, {30, 30, 40}, black, {}, true});
    Ship(c, 940, 500, ShipLook{Hull::Caravel, 110, {236, 226, 200}, {}, {110, 70, 40}, Rgb{170, 40, 40}, false});
    DrawPlate(c, w / 2 - 260, 28, 520, 70, 6);
    DrawCentredLabel(c, t, label, w / 2 - 250, 34, 500, 58, Face::SerifBold, 34, colour::kInk);
}

// --- the views ---------------------------------------------------------------------------------------

void Interior(Canvas& c, int w, int h, Rgb wall, Rgb floor) {
    Gradient(c, 0, 0, w, h * 2 / 3, {{0, Shade(wall, 70)}, {1, wall}});
    for (int x = 0; x < w; x += 64) c.FillRect(x, 0, 6, h * 2 / 3, Shade(wall, 70));
    Gradient(c, 0, h * 2 / 3, w, h - h * 2 / 3, {{0, floor}, {1, Shade(floor, 60)}});
    for (int y = h * 2 / 3; y < h; y += 18) c.FillRect(0, y, w, 1, Shade(floor, 50));
}

void Building(Canvas& c, int cx, int ground, int w, int h, Rgb wall, Rgb roof, bool columns, bool tower) {
    int x = cx - w / 2;
    c.FillRect(x, ground - h, w, h, wall);
    c.Frame(x, ground - h, w, h, 2, Shade(wall, 55));
    c.FillPolygon({{x - 14.0, ground - h + 0.0}, {cx + 0.0, ground - h - h * 0.35}, {x + w + 14.0, ground - h + 0.0}}, roof);
    if (columns)
        for (int i = 0; i < 6; ++i) c.FillRect(x + 16 + i * (w - 40) / 5, ground - h + 30, 12, h - 30, Shade(wall, 112));
    else
        for (int wy = ground - h + 24; wy < ground - 50; wy += 46)
            for (int wx = x + 24; wx < x + w - 30; wx += 48) { c.FillRect(wx, wy, 18, 28, Rgb{60, 60, 80}); c.FillEllipse(wx + 9, wy, 9, 8, Rgb{60, 60, 80}); }
    c.FillRect(cx - 22, ground - 60, 44, 60, colour::kWoodDark);
    c.FillEllipse(cx, ground - 60, 22, 18, colour::kWoodDark);
    if (tower) {
        c.FillRect(cx - 30, ground - h - static_cast<int>(h * 0.9), 60, static_cast<int>(h * 0.9), wall);
        c.Frame(cx - 30, ground - h - static_cast<int>(h * 0.9), 60, static_cast<int>(h * 0.9), 2, Shade(wall, 55));
        c.FillPolygon({{cx - 38.0, ground - h - h * 0.9}, {cx + 0.0, ground - h - h * 1.5}, {cx + 38.0, ground - h - h * 0.9}}, roof);
        c.FillEllipse(cx, ground - h - h * 0.6, 18, 18, colour::kWhite);
        c.Ellipse(cx, ground - h - h * 0.6, 18, 18, 2, colour::kBlack);
        c.Line(cx, ground - h - h * 0.6, cx, ground - h - h * 0.6 - 13, 2, colour::kBlack);
        c.Line(cx, ground - h - h * 0.6, cx + 9, ground - h - h * 0.6, 2, colour::kBlack);
    }
}

// The paved square of an outdoor view, from the ground line down.
void Square(Canvas& c, int w, int h, int ground) {
    Gradient(c, 0, ground, w, h - ground, {{0, {176, 156, 124}}, {1, {116, 96, 76}}});
    for (int y = ground + 8, row = 0; y < h; y += 10 + row * 2, ++row) {
        c.FillRect(0, y, w, 1, Rgb{104, 86, 68});
        for (int x = (row % 2) * 14; x < w; x += 28 + row * 4) c.FillRect(x, y - 8 - row, 1, 9 + row, Rgb{120, 100, 80});
    }
}

void OutdoorSky(Canvas& c, int w, int ground, Random& rnd) {
    Gradient(c, 0, 0, w, ground, {{0, {96, 146, 206}}, {1, {214, 226, 232}}});
    Clouds(c, {{100, 110, 130}, {590, 100, 140}, {240, 190, 100}, {480, 180, 90}}, rnd, Rgb{252, 252, 250}, Rgb{198, 206, 222});
}

}  // namespace

void PaintView(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const int w = e.width, h = e.height;
    const std::string& s = e.parameter;
    Random rnd(static_cast<uint32_t>(e.number));
    int ground = h * 72 / 100;
    if (s == "tavern") {
        Interior(c, w, h, Rgb{120, 84, 50}, Rgb{96, 64, 36});
        for (int x = 40; x < w; x += 150) c.FillRect(x, 80, 18, h * 2 / 3 - 80, Rgb{70, 46, 26});
        c.FillRect(0, 70, w, 16, Rgb{70, 46, 26});
        c.FillRect(w - 210, h / 3 - 20, 170, h / 3 + 20, Rgb{110, 100, 92});
        c.FillRect(w - 190, h / 3 + 30, 130, h / 3 - 30, Rgb{30, 20, 16});
        Glow(c, w - 125, h * 0.6, 150, 110, Rgb{255, 170, 60}, 110);
        DrawSymbol(c, Symbol::Flame, w - 125, h * 0.6, 60, Rgb{240, 140, 30}, Rgb{120, 40, 10});
        for (int i = 0; i < 3; ++i) {
            int tx = 80 + i * 160, ty = static_cast<int>(h * 0.78);
            c.FillRect(tx, ty, 120, 14, colour::kWood);
            c.FillRect(tx + 10, ty + 14, 10, 50, colour::kWoodDark);
            c.FillRect(tx + 100, ty + 14, 10, 50, colour::kWoodDark);
            DrawSymbol(c, Symbol::Bottle, tx + 40, ty - 12, 24, Rgb{90, 130, 60}, colour::kBlack);
            c.FillRect(tx + 70, ty - 16, 12, 16, Rgb{200, 190, 170});
        }
        // the counter with its shelf of bottles and mugs, under hanging lamps
        c.FillRect(20, 150, 250, 10, colour::kWoodDark);
        c.FillRect(20, 230, 250, 10, colour::kWoodDark);
        for (int k = 0; k < 9; ++k) {
            DrawSymbol(c, Symbol::Bottle, 40 + k * 26, 132, 30, k % 3 ? Rgb{90, 130, 60} : Rgb{130, 50, 40}, colour::kBlack);
            c.FillRect(34 + k * 26, 212, 14, 18, Rgb{200, 190, 170});
        }
        c.FillRect(10, int(h * 0.6) - 20, 300, 24, colour::kWoodLight);
        c.FillRect(20, int(h * 0.6) + 4, 280, 70, colour::kWood);
        for (int k = 0; k < 4; ++k) c.FillRect(36 + k * 70, int(h * 0.6) + 14, 44, 50, colour::kWoodDark);
        for (int lx : {180, 420}) {
            c.Line(lx, 86, lx, 150, 2, colour::kBlack);
            c.FillRect(lx - 10, 150, 20, 24, Rgb{60, 44, 30});
            c.FillRect(lx - 6, 154, 12, 16, Rgb{255, 210, 120});
            Glow(c, lx, 162, 110, 80, Rgb{255, 200, 110}, 70);
        }
        for (int i = 0; i < 3; ++i) Barrel(c, 350 + i * 52, int(h * 0.6) + 40, 56);
    } else if (s == "sea") {
        Gradient(c, 0, 0, w, h / 2, {{0, {70, 84, 110}}, {1, {176, 184, 194}}});
        Clouds(c, {{110, 120, 150}, {560, 100, 170}, {330, 220, 120}}, rnd, Rgb{226, 228, 232}, Rgb{150, 156, 170});
        Water(c, 0, w, h / 2, h, Rgb{120, 140, 160}, Rgb{24, 54, 90}, rnd);
        Ship(c, w * 0.3, h * 0.66, ShipLook{Hull::Cog, 240, {240, 234, 220}, {176, 40, 34}, {110, 70, 40}, HouseColour(0), false});
        Ship(c, w * 0.74, h * 0.6, ShipLook{Hull::Caravel, 190, {60, 56, 58}, {}, {50, 40, 36}, Rgb{20, 20, 20}, true});
        DrawSymbol(c, Symbol::Skull, w * 0.74 - 10, h * 0.6 - 170, 30, colour::kWhite, colour::kBlack);
    } else if (s == "church") {
        Interior(c, w, h, Rgb{170, 160, 150}, Rgb{120, 110, 100});
        for (int i = 0; i < 3; ++i) {
            int ax = 90 + i * 200;
            c.FillRect(ax - 8, 112, 126, 296, Rgb{130, 122, 114});
            c.FillRect(ax, 120, 110, 280, Rgb{60, 70, 120});
            c.FillEllipse(ax + 55, 120, 55, 50, Rgb{60, 70, 120});
            for (int k = 0; k < 5; ++k) c.FillRect(ax + 6 + k * 21, 130, 14, 260, Mix(Rgb{200, 60, 60}, Rgb{60, 120, 200}, k * 60));
            Glow(c, ax + 55, 300, 90, 180, Rgb{255, 240, 200}, 60);
        }
        c.FillRect(w / 2 - 90, ground - 40, 180, 40, Rgb{200, 190, 170});
        c.FillRect(w / 2 - 96, ground - 46, 192, 8, Rgb{230, 220, 200});
        DrawSymbol(c, Symbol::Cross, w / 2, ground - 80, 70, colour::kGold, colour::kGoldDark);
        for (int side : {-1, 1}) {
            const int cx = w / 2 + side * 130;
            c.FillRect(cx - 3, ground - 80, 6, 40, colour::kGold);
            DrawSymbol(c, Symbol::Flame, cx, ground - 88, 14, Rgb{250, 200, 80}, Rgb{200, 120, 30});
        }
        for (int k = 0; k < 6; ++k) c.FillRect(40 + k * 110, h - 90, 90, 16, colour::kWood);
    } else {
        OutdoorSky(c, w, ground, rnd);
        // the square reaches back to the farthest row of houses
        Square(c, w, h, ground - (s == "town" ? 60 : s == "market" ? 40 : 20));
        if (s == "town") {
            Houses(c, -10, w + 10, ground - 60, 90, 160, rnd, 88);
            Church(c, w / 2 - 40, ground - 20, 110);
            Houses(c, -20, w / 2 - 130, ground + 30, 110, 170, rnd);
            Houses(c, w / 2 + 170, w + 20, ground + 30, 110, 170, rnd);
            DrawSymbol(c, Symbol::Circle, w / 2, ground + 90, 70, Rgb{150, 146, 136}, Rgb{80, 76, 70});  // the well
            c.Line(w / 2 - 30, ground + 40, w / 2 - 30, ground + 90, 4, colour::kWoodDark);
            c.Line(w / 2 + 30, ground + 40, w / 2 + 30, ground + 90, 4, colour::kWoodDark);
            c.Line(w / 2 - 36, ground + 40, w / 2 + 36, ground + 40, 5, colour::kWoodDark);
            Water(c, 0, w, h - 80, h, Rgb{90, 130, 170}, Rgb{30, 70, 120}, rnd);
            Ship(c, 140, h - 14, ShipLook{Hull::Cog, 120, {240, 234, 220}, {40, 80, 150}, {110, 70, 40}, HouseColour(1), false});
            Ship(c, 540, h - 10, ShipLook{Hull::Hulk, 130, {240, 234, 220}, {176, 40, 34}, {100, 64, 36}, HouseColour(2), true});
        } else if (s == "market") {
            Houses(c, -10, w + 10, ground - 40, 120, 190, rnd);
            for (int i = 0; i < 4; ++i) {
                int sx = 30 + i * 165, sy = ground - 30;
                Rgb awning = i % 2 ? Rgb{190, 50, 40} : Rgb{50, 120, 170};
                c.FillRect(sx, sy, 140, 110, colour::kWood);
                for (int k = 0; k < 7; ++k) c.FillPolygon({{sx + k * 20.0, sy + 0.0}, {sx + k * 20 + 20.0, sy + 0.0}, {sx + k * 20 + 10.0, sy + 18.0}}, k % 2 ? awning : colour::kWhite);
                c.FillRect(sx, sy - 40, 140, 40, awning);
                for (int k = 0; k < 7; k += 2) c.FillRect(sx + k * 20, sy - 40, 20, 40, colour::kWhite);
                DrawSymbol(c, Symbol::Sack, sx + 35, sy + 70, 40, Rgb{200, 170, 110}, colour::kWoodDark);
                Barrel(c, sx + 100, sy + 92, 44);
                DrawSymbol(c, Symbol::Fish, sx + 70, sy + 36, 26, Rgb{170, 190, 200}, colour::kBlack);
            }
        } else if (s == "bank") {
            Houses(c, -10, w + 10, ground - 20, 110, 180, rnd, 92);
            Building(c, w / 2, ground + 20, 420, 260, Rgb{214, 206, 190}, Rgb{120, 110, 100}, true, false);
            DrawSymbol(c, Symbol::Coin, w / 2, ground - 300, 60, colour::kGold, colour::kGoldDark);
            DrawSymbol(c, Symbol::Scales, w / 2, ground - 190, 60, colour::kGold, colour::kGoldDark);
        } else if (s == "council") {
            Houses(c, -10, w + 10, ground - 20, 110, 180, rnd, 92);
            Building(c, w / 2, ground + 20, 380, 220, Rgb{190, 150, 120}, Rgb{110, 40, 30}, false, true);
            for (int side : {-1, 1}) {
                const int fx = w / 2 + side * 220;
                c.Line(fx, ground + 20, fx, ground - 200, 3, colour::kWoodDark);
                c.FillRect(side < 0 ? fx - 50 : fx, ground - 200, 50, 30, side < 0 ? HouseColour(0) : HouseColour(3));
            }
        } else if (s == "harbour") {
            Water(c, 0, w, ground - 40, h, Rgb{130, 160, 190}, Rgb{26, 66, 112}, rnd);
            Houses(c, -10, w / 3, ground - 40, 100, 160, rnd);
            Ship(c, 470, ground + 40, ShipLook{Hull::Hulk, 230, {240, 234, 220}, {40, 80, 150}, {104, 66, 36}, HouseColour(1), true});
            Ship(c, 620, ground - 10, ShipLook{Hull::Caravel, 110, {236, 230, 214}, {}, {96, 62, 36}, HouseColour(3), true});
            Ship(c, 300, ground + 150, ShipLook{Hull::Boat, 80, {}, {60, 90, 40}, {120, 80, 44}, {}, false});
            c.FillRect(0, ground + 60, w / 3, 40, colour::kWood);
            c.FillRect(0, ground + 60, w / 3, 4, colour::kWoodLight);
            for (int x = 10; x < w / 3; x += 40) c.FillRect(x, ground + 100, 8, 80, colour::kWoodDark);
            Barrel(c, 40, ground + 60, 40);
            Crate(c, 80, ground + 60, 36);
            c.Line(120, ground + 60, 180, ground - 160, 8, colour::kWoodDark);  // the crane
            c.Line(180, ground - 160, 300, ground - 120, 6, colour::kWoodDark);
            c.Line(300, ground - 120, 300, ground + 20, 2, colour::kBlack);
            Crate(c, 286, ground + 46, 28);
        } else {  // workshops: a mill with its wheel, a smithy with its forge, a carpenter's yard
            Houses(c, -10, w + 10, ground - 20, 90, 150, rnd, 92);
            const Symbol signs[3] = {Symbol::Sack, Symbol::Hammer, Symbol::Tree};
            for (int i = 0; i < 3; ++i) {
                int bx = 60 + i * 210;
                Building(c, bx + 80, ground + 40, 160, 150, Rgb{170, 130, 100}, Rgb{90, 60, 40}, false, false);
                c.FillRect(bx + 130, ground - 190, 20, 80, Rgb{90, 80, 70});
                for (int k = 0; k < 4; ++k) c.FillEllipse(bx + 140 + k * 12, ground - 205 - k * 22, 14 + k * 4, 12 + k * 3, Rgb{200, 200, 200});
                c.Line(bx + 160, ground - 70, bx + 190, ground - 70, 3, colour::kWoodDark);  // the trade sign
                c.Line(bx + 186, ground - 70, bx + 186, ground - 60, 1, colour::kBlack);
                DrawBoard(c, bx + 172, ground - 60, 30, 30, colour::kWoodLight, 2);
                DrawSymbol(c, signs[i], bx + 187, ground - 45, 22, colour::kGold, colour::kWoodDark);
            }
            const int wx = 66, wy = ground + 4;  // the mill wheel
            c.Ellipse(wx, wy, 44, 44, 6, colour::kWoodDark);
            for (int k = 0; k < 8; ++k)
                c.Line(wx, wy, wx + 44 * std::cos(k * M_PI / 4), wy + 44 * std::sin(k * M_PI / 4), 4, colour::kWood);
            c.FillEllipse(wx, wy, 7, 7, colour::kWoodDark);
            Glow(c, 350, ground + 10, 60, 50, Rgb{255, 150, 60}, 140);  // the forge's glow in the smithy door
            c.FillPolygon({{300.0, h - 96.0}, {360.0, h - 96.0}, {350.0, h - 84.0}, {310.0, h - 84.0}}, Rgb{60, 60, 66});  // anvil
            c.FillRect(320, h - 84, 20, 24, Rgb{60, 60, 66});
            c.FillRect(306, h - 62, 48, 8, Rgb{60, 60, 66});
            for (int k = 0; k < 5; ++k) c.FillRect(w - 230, h - 60 - k * 12, 190 - k * 18, 10, Shade(colour::kWoodLight, 85 + k * 6));
            for (int k = 0; k < 5; ++k) c.FillEllipse(w - 230, h - 55 - k * 12, 5, 5, Shade(colour::kWoodLight, 70));
            Barrel(c, 440, h - 50, 44);
            Crate(c, 480, h - 50, 36);
        }
    }
    Title(c, ctx.text, e.label, w);
}

void PaintScreen(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const int w = e.width, h = e.height;
    const std::string& s = e.parameter;
    TextRenderer& t = ctx.text;
    std::vector<std::string> items = e.CellLabels();
    if (s == "title" || s == "loading") HarbourTown(c, Layout::Open);
    if (s == "menu") HarbourTown(c, Layout::Menu);
    if (s == "gameend") HarbourTown(c, Layout::Framed);
    if (s == "title") {
        DrawPlate(c, w / 2 - 280, 60, 560, 150, 10);
        DrawCentredLabel(c, t, items[0], w / 2 - 264, 70, 528, 100, Face::SerifBold, 92, Rgb{120, 20, 16});
        DrawCentredLabel(c, t, "Handel und Macht im Mittelalter", w / 2 - 264, 164, 528, 34, Face::SerifItalic, 24, colour::kInk);
    } else if (s == "menu") {
        const int cx = kMenuColumnX + kMenuColumnW / 2;
        MenuBoard(c);
        DrawSign(c, t, cx, 50, 420, 118, 80, "KARVEL");
        for (int i = 0; i < 4; ++i) {
            DrawPlate(c, kMenuColumnX, kMenuTop[i], kMenuColumnW, kMenuEntryH, 5);
            DrawCentredLabel(c, t, i < static_cast<int>(items.size()) ? items[i] : "", kMenuColumnX + 6, kMenuTop[i] + 2,
                             kMenuColumnW - 12, kMenuEntryH - 4, Face::SerifBold, 30, colour::kInk);
        }
    } else if (s == "loading") {
        DrawSign(c, t, w / 2, 60, 460, 120, 80, "KARVEL");
        DrawPlate(c, 300, 600, 424, 110, 8);
        DrawCentredLabel(c, t, items[0], 310, 612, 404, 50, Face::SerifBold, 26, colour::kInk);
        c.FillRect(310, 669, 404, 32, colour::kWoodDark);
        c.FillRect(314, 673, 396, 24, Rgb{60, 44, 30});
    } else if (s == "picture") {
        Venice(c, t, items[0]);
    } else if (s == "gameend") {
        // as wide as the victory and defeat page (692, centred), which covers it whole
        DrawPlate(c, 166, 110, 692, 560, 10);
        DrawCentredLabel(c, t, items[0], 0, 16, w, 60, Face::SerifBold, 44, colour::kGold, true, Rgb{40, 20, 10});
        for (int i = 0; i < 10; ++i) c.FillRect(184, 171 + 49 * i + 30, 656, 1, Shade(colour::kParchmentDark, 80));
        TextStyle st{Face::SerifBold, 18, Rgb{110, 24, 18}, false, {}};
        for (auto& [text, p] : Captions(items)) t.Draw(c, st, text, static_cast<int>(p.x), static_cast<int>(p.y));
    } else if (s == "options") {
        DrawBoard(c, 0, 0, w, h, colour::kWood, 4);
        DrawPlate(c, 40, 30, 944, 710, 12);
        DrawCentredLabel(c, t, items[0], 40, 56, 944, 60, Face::SerifBold, 40, Rgb{110, 24, 18});
        TextStyle st{Face::SerifBold, 22, colour::kInk, false, {}};
        for (auto& [text, p] : Captions(items)) t.Draw(c, st, text, static_cast<int>(p.x), static_cast<int>(p.y) - 6);
        const int sliderY[3] = {188, 288, 392};
        for (int y : sliderY) {
            c.FillRoundRect(410, y + 8, 200, 14, 6, colour::kWoodDark);
            c.FillRect(414, y + 13, 192, 4, Rgb{30, 20, 12});
        }
        const int switchY[3] = {508, 588, 665};
        TextStyle sw{Face::SansBold, 14, colour::kInk, false, {}};
        for (int y : switchY) {
            c.FillRoundRect(478, y + 4, 64, 22, 10, colour::kWoodDark);
            t.Draw(c, sw, "an", 452, y + 6);
            t.Draw(c, sw, "aus", 552, y + 6);
        }
    } else if (s == "summary") {
        DrawBoard(c, 0, 0, w, h, colour::kWood, 4);
        c.FillRect(20, 20, 796, 600, colour::kWoodDark);
        Canvas small = ctx.seaMap.SmallPicture(t);
        c.Paste(small, 0, 0, small.Width(), small.Height(), kSmallMapOrigin, kSmallMapOrigin);
        for (const CityTableRow& m : ctx.cities) {
            c.FillEllipse(m.smallX + 6, m.smallY + 6, 3, 3, colour::kBlack);
            c.FillEllipse(m.smallX + 6, m.smallY + 6, 2, 2, Rgb{240, 230, 200});
        }
        DrawPlate(c, 822, 20, 196, 728, 6);   // house panel
        DrawPlate(c, 180, 628, 632, 128, 6);  // fleet rows
        c.FillRect(825, 658, 188, 28, colour::kWoodDark);
        TextStyle small2{Face::SansBold, 12, colour::kInk, false, {}};
        t.Draw(c, small2, "Punkte", 862, 290, Align::Centre);
        t.Draw(c, small2, "Geld", 976, 290, Align::Centre);
        t.Draw(c, small2, "Jahr", 700, 636, Align::Right);
        t.Draw(c, small2, "Woche", 740, 688, Align::Right);
        c.FillRect(716, 650, 84, 24, Rgb{226, 204, 150});
        c.FillRect(744, 682, 56, 24, Rgb{226, 204, 150});
    }
}

}  // namespace art
