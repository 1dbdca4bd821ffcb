// The scene parts: dithered skies, whole clouds, textured water, ships of several types, town skylines and
// quays.
#include "SceneParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::scene {

// Each row has one position t, from 0 at the top to 1 at the bottom, and is mixed from the two
// stops around it. With stops at 0, 0.5 and 1 and h = 101, row 25 has t = 0.25 and lies halfway
// between the first two. The list must not be empty, and its stops should ascend and cover 0 to 1,
// because a t outside them falls back to the first and last stop.
void Gradient(Canvas& c, int x0, int y0, int w, int h, std::initializer_list<Stop> stops) {
    for (int y = y0; y < y0 + h; ++y) {
        const double t = h > 1 ? (y - y0) / double(h - 1) : 0.0;
        const Stop* lo = stops.begin();
        const Stop* hi = stops.end() - 1;
        for (const Stop* s = stops.begin(); s + 1 < stops.end(); ++s)
            if (t >= s->at && t <= (s + 1)->at) { lo = s; hi = s + 1; break; }
        // Two stops at the same position make a hard edge; taking 0 here avoids dividing by zero.
        const double f = hi->at > lo->at ? (t - lo->at) / (hi->at - lo->at) : 0.0;
        for (int x = std::max(0, x0); x < std::min(c.Width(), x0 + w); ++x) c.Set(x, y, DitherMix(lo->colour, hi->colour, f, x, y));
    }
}

// Tints an ellipse that fades to nothing at its rim. d is the squared distance from the centre,
// scaled so that the rim is 1: halfway out d is 0.25, so an alpha of 120 drops to 67. Both radii
// must be above zero.
void Glow(Canvas& c, double cx, double cy, double rx, double ry, Rgb colour, int alpha) {
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const double nx = (x - cx) / rx, ny = (y - cy) / ry, d = nx * nx + ny * ny;
            // Transparent pixels are left alone, so a glow cannot spill past the shape it lights.
            if (d < 1 && c.Opaque(x, y)) c.Set(x, y, Dither(Mix(c.At(x, y), colour, int(alpha * (1 - d) * (1 - d))), x, y));
        }
}

namespace {

// A cloud of puffs, whole: every puff lies inside the w x (w / 2.6) box centred on (cx, cy).
void Cloud(Canvas& c, double cx, double cy, double w, Random& rnd, Rgb light, Rgb shade) {
    const double h = w / 2.6;
    struct Puff { double x, y, r; };
    std::vector<Puff> puffs;
    const int n = 5 + rnd.Range(0, 3);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        // The sine makes the middle puffs the largest: 0.5 of h at t = 0.5 against about 0.35 at t
        // = 0.1, before the random factor.
        const double r = h * (0.28 + 0.22 * std::sin(t * M_PI)) * (0.85 + rnd.Range(0, 30) / 100.0);
        // The centre runs from one radius inside the left edge to one radius inside the right
        // edge, so no puff is cut off at the sides. Vertically the puffs rest on the box's bottom
        // edge, less a random lift.
        puffs.push_back({cx - w / 2 + r + t * (w - 2 * r), cy + h / 2 - r - rnd.Range(0, int(h * 0.25)), r});
    }
    // The three passes run over all the puffs in turn, so that the shade of one puff cannot cover
    // the lit part of its neighbour. The lit ellipses end higher than the shaded ones, which
    // leaves a dark rim along the underside.
    for (const Puff& p : puffs) c.FillEllipse(p.x, p.y + p.r * 0.1, p.r, p.r * 0.9, shade);
    for (const Puff& p : puffs) c.FillEllipse(p.x - p.r * 0.06, p.y - p.r * 0.1, p.r * 0.94, p.r * 0.82, light);
    for (const Puff& p : puffs) Glow(c, p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.5, p.r * 0.4, colour::kWhite, 120);
}

}  // namespace

// The clouds share one random stream, so adding or moving a place in the list also changes the
// shapes of those after it.
void Clouds(Canvas& c, std::initializer_list<CloudPlace> places, Random& rnd, Rgb light, Rgb shade) {
    for (const CloudPlace& p : places) Cloud(c, p.x, p.y, p.w, rnd, light, shade);
}

// Paints the strip from the horizon at y0 down to y1, first the swell pixel by pixel and then the
// wave crests over it. Everything grows with t, the nearness to the viewer.
void Water(Canvas& c, int x0, int w, int y0, int y1, Rgb far, Rgb near, Random& rnd) {
    for (int y = y0; y < y1; ++y) {
        const double t = (y - y0) / double(std::max(1, y1 - y0 - 1));
        const double depth = 0.25 + 0.75 * t;
        for (int x = std::max(0, x0); x < std::min(c.Width(), x0 + w); ++x) {
            // Dividing y by depth while scaling the noise with it squeezes the swell towards the
            // horizon: the coarse layer goes from 17.5 at the top to 70 at the bottom.
            const double swell = Noise(x, y / depth, 70 * depth, 31) * 0.6 + Noise(x, y / depth, 18 * depth, 37) * 0.4;
            Rgb base = Mix(far, near, int(t * 256));
            // A swell of 0.5 leaves the colour as it is, and 1 brightens red and green by a
            // quarter. Blue moves less, so the water keeps its hue.
            const double k = (swell - 0.5) * 0.5;
            c.Set(x, y, Dither(base.r * (1 + k), base.g * (1 + k), base.b * (1 + k * 0.6), x, y));
        }
    }
    // One crest for every 420 pixels of area, so the density stays the same for any size of strip.
    const int crests = w * (y1 - y0) / 420;
    for (int i = 0; i < crests; ++i) {
        const int y = rnd.Range(y0 + 2, y1 - 2);
        const double t = (y - y0) / double(std::max(1, y1 - y0));
        const int x = rnd.Range(x0, x0 + w);
        // Crests are 3 pixels long at the horizon and about 14 to 36 at the near edge.
        const double len = 3 + 22 * t * (0.5 + rnd.Range(0, 100) / 100.0);
        const Rgb crest = Mix(near, Rgb{236, 244, 250}, 150 + int(60 * (1 - t)));
        // Half-pixel steps leave no column out; most columns are blended twice, which strengthens
        // the given alpha.
        for (double s = -len / 2; s < len / 2; s += 0.5) {
            // The cosine is 0 at both ends and 1 in the middle, so the crest arches upwards by 0.5
            // + t pixels.
            const double dy = -std::cos(s / len * M_PI) * (0.5 + t);
            c.Blend(int(x + s), int(y + dy), crest, 90 + int(90 * t));
            c.Blend(int(x + s), int(y + dy) + 1 + int(t * 2), Shade(near, 70), 90);
        }
    }
}

namespace {

// A square sail bellied by the wind, with stripes.
void SquareSail(Canvas& c, double x, double top, double bottom, double half, Rgb sail, Rgb stripe, double lean) {
    // The foot is shifted by lean while the head stays on the yard. The stripes below use the same
    // shift, so they follow the slant of the cloth.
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
    // The yard runs from the high corner behind the mast down to the low corner ahead of it. dir
    // is 1 or -1 and mirrors the sail.
    std::vector<Point> p{{mastX - dir * reach * 0.3, top}, {mastX + dir * reach, bottom}, {mastX - dir * reach * 0.35, bottom}};
    c.FillPolygon(p, sail);
    c.Line(p[0].x, p[0].y, p[1].x, p[1].y, 1.8, colour::kWoodDark);
    c.Line(p[1].x, p[1].y, p[2].x, p[2].y, 1, Shade(sail, 60));
}

// The flag hangs from (x, y) and its tip lies size away in the direction of dir. Ships pass -d, so
// it streams towards the stern.
void Pennant(Canvas& c, double x, double y, double size, Rgb colour, double dir) {
    c.FillPolygon({{x, y}, {x + dir * size, y + size * 0.2}, {x, y + size * 0.4}}, colour);
}

}  // namespace

// Draws a ship centred on x and floating on the line wl. All main measures are fractions of the
// length, so one set of numbers serves every size. Offsets along the ship are multiplied by d,
// which puts the bow at the right for 1 and at the left for -1. The reflection comes first, then
// the hull, then the rig or crew of its type.
void Ship(Canvas& c, double x, double wl, const ShipLook& s) {
    const double L = s.length, d = s.left ? -1 : 1;
    const Rgb dark = Shade(s.body, 45);
    // the mirror image, broken by the ripples
    for (int y = int(wl) + 1; y < int(wl + L * 0.22); ++y) {
        // Every third row is left out, so the water shows through the reflection as ripples.
        if ((y - int(wl)) % 3 == 2) continue;
        const double fade = 1 - (y - wl) / (L * 0.22);
        for (int xx = int(x - L * 0.4); xx <= int(x + L * 0.4); ++xx) c.Blend(xx, y, dark, int(110 * fade));
    }
    // deck is the height of the deck above the waterline and sheer the extra rise at the ends.
    // With the default values a ship of length 100 has its deck 16 pixels up, its stern 26 and its
    // bow 25.
    double deck = 0.16, sheer = 0.1, mast = 1.0;
    if (s.hull == Hull::Galley) deck = 0.07, sheer = 0.04, mast = 0.55;
    if (s.hull == Hull::Boat) deck = 0.14, sheer = 0.08, mast = 0;
    if (s.hull == Hull::Gondola) deck = 0.05, sheer = 0.16, mast = 0;
    // The outline goes from the stern tip down to the waterline, forward to the bow tip and back
    // along the deck. The fill and the closing edge below depend on this order.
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
        // Each row holds left edge, top above the waterline, width and height. FillRect needs the
        // left edge, which is the other end of the castle once the ship is mirrored, hence the
        // min: for the stern it is x - 0.47 L facing right and x + 0.26 L facing left.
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
        // The mast goes down before the sail, which then hides its middle part.
        c.Line(x, wl - L * deck, x, wl - L * mast, line * 1.5, colour::kWoodDark);
        SquareSail(c, x, wl - L * 0.88, wl - L * 0.3, L * 0.27, s.sail, s.stripe, d * L * 0.04);
        Pennant(c, x, wl - L * mast, L * 0.16, s.flag, -d);
        break;
    }
    case Hull::Hulk:
        c.Line(x + d * L * 0.05, wl - L * deck, x + d * L * 0.05, wl - L * mast, line * 1.5, colour::kWoodDark);
        c.Line(x - d * L * 0.3, wl - L * deck, x - d * L * 0.3, wl - L * 0.7, line, colour::kWoodDark);
        SquareSail(c, x + d * L * 0.05, wl - L * 0.9, wl - L * 0.32, L * 0.24, s.sail, s.stripe, d * L * 0.03);
        // Passing the sail colour as the stripe colour leaves this smaller sail plain.
        SquareSail(c, x - d * L * 0.3, wl - L * 0.66, wl - L * 0.3, L * 0.13, s.sail, s.sail, d * L * 0.02);
        Pennant(c, x + d * L * 0.05, wl - L * mast, L * 0.16, s.flag, -d);
        break;
    case Hull::Caravel:
        for (int m = 0; m < 3; ++m) {
            // From bow to stern the masts stand at 0.22, -0.04 and -0.30 of the length and get
            // lower: 0.95, 0.80 and 0.65.
            const double mx = x + d * L * (0.22 - m * 0.26), top = wl - L * (0.95 - m * 0.15);
            c.Line(mx, wl - L * deck, mx, top, line, colour::kWoodDark);
            LateenSail(c, mx, top, wl - L * 0.26, L * (0.3 - m * 0.05), s.sail, d);
        }
        Pennant(c, x + d * L * 0.22, wl - L * 0.95, L * 0.14, s.flag, -d);
        break;
    case Hull::Galley:
        for (int k = 0; k < 9; ++k) {
            // The nine oars are spread evenly from -0.34 to 0.34 of the length, the same either
            // way round, so only the slant of the blades needs d.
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

namespace {

// House draws its indices as 0 to 7 for the walls and 0 to 4 for the roofs, so those ranges must
// change along with these tables.
const Rgb kWalls[] = {{226, 206, 166}, {236, 226, 204}, {206, 160, 120}, {214, 186, 150}, {190, 170, 160},
                      {230, 196, 150}, {200, 130, 100}, {176, 150, 124}};
const Rgb kRoofs[] = {{170, 56, 36}, {140, 70, 50}, {110, 60, 50}, {90, 80, 86}, {150, 90, 60}};

// One house: a gabled or stepped front with windows and a door.
void House(Canvas& c, int x, int base, int w, int h, Random& rnd, int shade) {
    // The number and order of the random draws decide the look of this house and of everything
    // drawn later from the same stream, so an extra draw here changes the rest of the scene.
    const Rgb wall = Shade(kWalls[rnd.Range(0, 7)], shade), roof = Shade(kRoofs[rnd.Range(0, 4)], shade);
    const Rgb edge = Shade(wall, 62), window = Shade(Rgb{60, 56, 64}, shade);
    const int top = base - h;
    c.FillRect(x, top, w, h, wall);
    const bool stepped = rnd.Range(0, 3) == 0;
    if (stepped) {
        // Four centred steps, each a quarter of the width narrower than the one below. A width of
        // 72 gives steps of 72, 54, 36 and 18, each rising 8 pixels; the extra row of height
        // overlaps the step below so no gap shows.
        for (int k = 0; k < 4; ++k) c.FillRect(x + k * w / 8, top - (k + 1) * w / 9, w - k * w / 4, w / 9 + 1, wall);
        c.FillRect(x + w / 2 - 3, top - w / 2, 6, 6, edge);
    } else {
        c.FillPolygon({{x - 3.0, top + 1.0}, {x + w / 2.0, top - w * 0.6}, {x + w + 3.0, top + 1.0}}, roof);
        c.Line(x - 3.0, top + 1.0, x + w / 2.0, top - w * 0.6, 1, Shade(roof, 70));
        c.Line(x + w / 2.0, top - w * 0.6, x + w + 3.0, top + 1.0, 1, Shade(roof, 70));
        if (rnd.Range(0, 1)) c.FillRect(x + w * 3 / 4, top - w * 3 / 10, 5, w / 5, Shade(roof, 80));
    }
    c.Frame(x, top, w, h, 1, edge);
    // The minimums keep the windows visible on narrow houses and the loop steps above zero.
    const int ww = std::max(3, w / 8), wh = std::max(4, w / 6);
    // Window rows stop above the door, which is two window heights tall. A house 48 wide and 60
    // high has windows of 6 by 8, in two rows of three.
    for (int wy = top + wh; wy + wh < base - wh * 2; wy += wh * 2)
        for (int wx = x + ww; wx + ww <= x + w - ww; wx += ww * 2) c.FillRect(wx, wy, ww, wh, window);
    c.FillRect(x + w / 2 - ww, base - wh * 2, ww * 2, wh * 2, Shade(colour::kWoodDark, shade));
}

}  // namespace

// Fills the stretch from x0 with houses about two thirds as wide as the height range allows. The
// last one may run past x1. minH * 2 / 3 must be more than 2, or the negative gap could stop x
// from advancing.
void Houses(Canvas& c, int x0, int x1, int base, int minH, int maxH, Random& rnd, int shade) {
    for (int x = x0; x < x1;) {
        const int w = rnd.Range(minH * 2 / 3, maxH * 2 / 3);
        House(c, x, base, w, rnd.Range(minH, maxH), rnd, shade);
        // A gap below zero lets neighbours overlap slightly, and one above zero leaves a narrow
        // slit.
        x += w + rnd.Range(-2, 3);
    }
}

// The tower is centred on cx and the nave reaches out to the right. At size 100 the nave is 180 by
// 80, the tower 56 by 170 and the spire ends 260 above the base. The nave is drawn first because
// the tower stands in front of it.
void Church(Canvas& c, int cx, int base, double size) {
    const Rgb wall{204, 190, 168}, roof{84, 96, 112}, edge = Shade(wall, 60);
    const int nw = int(size * 1.8), nh = int(size * 0.8);
    c.FillRect(cx - int(size * 0.3), base - nh, nw, nh, wall);
    c.FillPolygon({{cx - size * 0.34, base - nh + 0.0}, {cx + size * 0.6, base - nh - size * 0.5}, {cx + nw - size * 0.26, base - nh + 0.0}}, roof);
    for (int k = 0; k < 3; ++k) {
        // The first window starts at 0.3 of the size, just clear of the tower, whose half width is
        // 0.28.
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
    // The long hand points up and the short one right, so the clock shows three.
    c.Line(cx, clockY, cx, clockY - size * 0.1, 1.5, colour::kInk);
    c.Line(cx, clockY, cx + size * 0.07, clockY, 1.5, colour::kInk);
    c.FillRect(cx - int(size * 0.08), base - th + int(size * 0.7), int(size * 0.16), int(size * 0.3), Rgb{50, 46, 50});
    c.FillRect(cx - int(size * 0.12), base - int(size * 0.4), int(size * 0.24), int(size * 0.4), colour::kWoodDark);
    c.FillEllipse(cx, base - size * 0.4, size * 0.12, size * 0.1, colour::kWoodDark);
}

// Draws a ridge across the whole canvas, filled down to but not including y. The second noise
// layer uses seed + 1, so ranges with neighbouring seeds would share a layer.
void Hills(Canvas& c, int y, int rise, Rgb colour, uint32_t seed) {
    for (int x = 0; x < c.Width(); ++x) {
        // The noise is read along one row, so the height depends on x alone. The weights add up to
        // 1, which keeps the ridge within rise for noise from 0 to 1.
        const int top = y - int(rise * (Noise(x, 0, 180, seed) * 0.7 + Noise(x, 0, 50, seed + 1) * 0.3));
        for (int yy = top; yy < y; ++yy) c.Set(x, yy, Dither(Mix(colour, Shade(colour, 115), (yy - top) * 256 / std::max(1, y - top)), x, yy));
    }
}

// Paves from y0 to the bottom of the canvas: stone texture, then joints, then the kerb over both.
void Quay(Canvas& c, int x0, int x1, int y0, Random& rnd) {
    const Rgb stone{112, 104, 96};
    for (int y = y0; y < c.Height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const double n = Noise(x, y, 9, 41) * 0.5 + Noise(x, y, 40, 43) * 0.5;
            c.Set(x, y, Dither(stone.r * (0.7 + 0.45 * n), stone.g * (0.7 + 0.45 * n), stone.b * (0.7 + 0.45 * n), x, y));
        }
    // Courses are 16 pixels high and blocks 48 wide. Odd rows shift by 24, half a block, so that
    // the upright joints do not line up, and a random offset of up to 8 loosens the pattern.
    for (int y = y0 + 6, row = 0; y < c.Height(); y += 16, ++row) {
        c.FillRect(x0, y, x1 - x0, 1, Rgb{58, 52, 48});
        for (int x = x0 + (row % 2) * 24 + rnd.Range(0, 8); x < x1; x += 48) c.FillRect(x, y, 1, 16, Rgb{58, 52, 48});
    }
    // The light kerb and its shadow come last because they must cover the top of the texture and
    // the first joint line at y0 + 6.
    c.FillRect(x0, y0, x1 - x0, 6, Rgb{150, 142, 130});
    c.FillRect(x0, y0 + 6, x1 - x0, 2, Rgb{50, 44, 40});
}

// The post reaches from 18 above y to 2 below it, so y is roughly where it meets the ground. The
// cap is drawn last to hide the post's top edge.
void Bollard(Canvas& c, int x, int y) {
    c.FillRect(x - 7, y - 18, 14, 20, Rgb{50, 46, 44});
    c.FillRect(x - 5, y - 18, 3, 20, Rgb{84, 78, 74});
    c.FillEllipse(x, y - 19, 10, 4, Rgb{70, 64, 60});
}

void Barrel(Canvas& c, int x, int base, int h) {
    // The symbol is placed by its centre, so half the height is taken off to stand the barrel on
    // base.
    DrawSymbol(c, Symbol::Barrel, x, base - h / 2.0, h, colour::kWood, colour::kWoodDark);
}

// Here x is the left edge, whereas Barrel takes the middle; base is the bottom for both.
void Crate(Canvas& c, int x, int base, int s) {
    c.FillRect(x, base - s, s, s, Rgb{160, 120, 70});
    c.Frame(x, base - s, s, s, 2, Rgb{96, 66, 34});
    c.Line(x + 2, base - s + 2, x + s - 2, base - 2, 2, Rgb{96, 66, 34});
}

}  // namespace art::scene
