// Buildings: the enterprises, the storehouses and the cities' townscapes.
#include <algorithm>
#include <cmath>

#include "SheetParts.h"

namespace art {

namespace {

// How a town is built, by where it lies on the map: northern brick gables under a spire, eastern timber
// under an onion dome, southern stucco under low tiles and a bell tower, and white flat roofs round a dome
// and a minaret in the south-east and over the sea.
enum class Townscape { North, East, South, Orient };

Townscape TownscapeAt(int bigX, int bigY) {
    if (bigY >= 1150 || (bigX >= 1600 && bigY >= 900)) return Townscape::Orient;
    if (bigX >= 1350) return Townscape::East;
    if (bigY >= 720) return Townscape::South;
    return Townscape::North;
}

// A town's skyline in the w x h box, its ground at 70 per cent of the height, painted at f times the size.
void Town(Canvas& c, double w, double h, double f, Random& rnd, Townscape look) {
    struct Look {
        Rgb wallA, wallB, roof;
        double roofRise;  // roof height per house width
    };
    static const Look kLooks[4] = {
        {{196, 110, 80}, {226, 200, 160}, {150, 50, 40}, 0.7},   // north
        {{170, 130, 90}, {214, 190, 150}, {90, 110, 80}, 0.5},    // east
        {{236, 214, 168}, {214, 176, 120}, {196, 96, 56}, 0.25},  // south
        {{246, 242, 232}, {226, 216, 196}, {0, 0, 0}, 0.0},       // orient: flat roofs
    };
    const Look& k = kLooks[static_cast<int>(look)];
    const double ground = h * 0.7;
    auto R = [&](double x0, double y0, double ww, double hh, Rgb col) {
        c.FillRect(static_cast<int>(x0 * f), static_cast<int>(y0 * f), static_cast<int>(std::ceil(ww * f)), static_cast<int>(std::ceil(hh * f)), col);
    };
    // the landmark behind the houses
    const double lx = w * (0.3 + 0.4 * rnd.Range(0, 100) / 100.0);
    const Rgb stone{220, 210, 190}, dark{90, 70, 50};
    switch (look) {
    case Townscape::North:
        R(lx - 4, ground - h * 0.5, 8, h * 0.5, stone);
        c.FillPolygon({{(lx - 5) * f, (ground - h * 0.5) * f}, {lx * f, (ground - h * 0.78) * f}, {(lx + 5) * f, (ground - h * 0.5) * f}}, Rgb{80, 90, 100});
        break;
    case Townscape::East:
        R(lx - 6, ground - h * 0.42, 12, h * 0.42, stone);
        c.FillEllipse(lx * f, (ground - h * 0.46) * f, 7 * f, 7 * f, Rgb{70, 140, 90});
        c.FillPolygon({{(lx - 4) * f, (ground - h * 0.5) * f}, {lx * f, (ground - h * 0.62) * f}, {(lx + 4) * f, (ground - h * 0.5) * f}}, colour::kGold);
        break;
    case Townscape::South:
        R(lx - 4, ground - h * 0.55, 8, h * 0.55, Rgb{214, 170, 120});
        c.FillPolygon({{(lx - 5) * f, (ground - h * 0.55) * f}, {lx * f, (ground - h * 0.64) * f}, {(lx + 5) * f, (ground - h * 0.55) * f}}, k.roof);
        R(lx - 2, ground - h * 0.5, 4, 4, dark);
        break;
    case Townscape::Orient:
        c.FillEllipse(lx * f, (ground - h * 0.3) * f, 11 * f, 10 * f, Rgb{236, 230, 214});
        R(lx - 11, ground - h * 0.3, 22, h * 0.3, Rgb{236, 230, 214});
        R(lx + 14, ground - h * 0.6, 4, h * 0.6, Rgb{236, 230, 214});
        c.FillPolygon({{(lx + 13) * f, (ground - h * 0.6) * f}, {(lx + 16) * f, (ground - h * 0.68) * f}, {(lx + 19) * f, (ground - h * 0.6) * f}}, Rgb{90, 130, 150});
        break;
    }
    // the houses in a row before it, some of them stepped back
    for (double hx = 1; hx < w - 4;) {
        const double hw = rnd.Range(8, 13), hh = h * rnd.Range(14, 26) / 100.0, back = rnd.Range(0, 1) * 3;
        const Rgb wall = Mix(k.wallA, k.wallB, rnd.Range(0, 255));
        R(hx, ground - hh - back, hw, hh + back, wall);
        if (k.roofRise > 0)
            c.FillPolygon({{(hx - 1) * f, (ground - hh - back) * f}, {(hx + hw / 2) * f, (ground - hh - back - hw * k.roofRise) * f}, {(hx + hw + 1) * f, (ground - hh - back) * f}},
                          Mix(k.roof, Rgb{90, 50, 40}, rnd.Range(0, 120)));
        else
            R(hx - 0.5, ground - hh - back - 1.5, hw + 1, 1.5, Shade(wall, 85));
        R(hx + hw / 2 - 1.5, ground - hh / 2 - back, 3, hh / 3, Rgb{60, 50, 40});
        hx += hw + rnd.Range(0, 2);
    }
}

// The good each enterprise type makes, as a column of its category's row of the goods sheet (the four types
// of a kind make four of its six goods, as the world's enterprise table lists them).
constexpr int kEnterpriseGood[6][4] = {{0, 1, 2, 4}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 3, 4}};

// What sets a category's buildings apart: the ground they stand on, their walls and roofs.
struct Works {
    Rgb ground, groundDark, wall, roof, trim;
    bool beams;  // timber-framed walls
};
constexpr Works kWorks[6] = {
    {{120, 160, 70}, {150, 130, 60}, {236, 224, 196}, {206, 170, 80}, {96, 60, 30}, true},    // farmsteads: fields, thatch
    {{104, 146, 64}, {90, 60, 90}, {214, 196, 160}, {170, 60, 40}, {110, 70, 40}, false},   // press houses: vines, tiles
    {{138, 126, 100}, {110, 96, 80}, {150, 110, 70}, {80, 70, 64}, {60, 40, 24}, false},    // mines and yards: rock
    {{150, 146, 136}, {124, 120, 112}, {232, 214, 176}, {140, 58, 44}, {80, 50, 30}, true},  // workshops: cobbles
    {{170, 160, 140}, {200, 190, 160}, {244, 240, 228}, {50, 80, 150}, {200, 160, 50}, false},  // trading houses
    {{196, 186, 160}, {170, 160, 136}, {190, 170, 140}, {120, 100, 90}, {90, 80, 70}, false},  // kilns and quarries
};

void House(Canvas& c, double x, double base, double w, double h, double roofH, const Works& k, double f) {
    c.FillRect(static_cast<int>(x * f), static_cast<int>((base - h) * f), static_cast<int>(w * f), static_cast<int>(h * f), k.wall);
    if (k.beams) {
        for (double bx = x; bx <= x + w; bx += w / 3) c.Line(bx * f, (base - h) * f, bx * f, base * f, 1.6 * f, k.trim);
        c.Line(x * f, (base - h * 0.5) * f, (x + w) * f, (base - h * 0.5) * f, 1.6 * f, k.trim);
        c.Line(x * f, (base - h * 0.5) * f, (x + w / 3) * f, base * f, 1.2 * f, k.trim);
    }
    c.FillPolygon({{(x - 3) * f, (base - h) * f}, {(x + w / 2) * f, (base - h - roofH) * f}, {(x + w + 3) * f, (base - h) * f}}, k.roof);
    c.Line((x - 3) * f, (base - h) * f, (x + w + 3) * f, (base - h) * f, 1.5 * f, Shade(k.roof, 60));
    c.FillRect(static_cast<int>((x + w / 2 - 4) * f), static_cast<int>((base - 12) * f), static_cast<int>(8 * f), static_cast<int>(12 * f), Rgb{70, 46, 26});
    for (double wx = x + 5; wx + 6 < x + w - 2; wx += 14)
        if (std::fabs(wx + 3 - (x + w / 2)) > 7) c.FillRect(static_cast<int>(wx * f), static_cast<int>((base - h + 6) * f), static_cast<int>(6 * f), static_cast<int>(7 * f), Rgb{60, 50, 44});
}

}  // namespace

void DrawStorehouse(Canvas& c, int level, double w, double h, double f) {
    const double base = h * 0.8, storey = 14 - level * 1.5, bw = 44 + level * 22, bx = w / 2 - bw / 2;
    const Rgb stone{176, 168, 150}, timber{236, 224, 196}, beam{96, 60, 30}, roof{150, 60, 42};
    const int storeys = 2 + level;
    auto R = [&](double x0, double y0, double ww, double hh, Rgb col) {
        c.FillRect(static_cast<int>(x0 * f), static_cast<int>(y0 * f), static_cast<int>(ww * f), static_cast<int>(hh * f), col);
    };
    R(bx, base - storey, bw, storey, stone);
    R(bx, base - storey * storeys, bw, storey * (storeys - 1), timber);
    for (int k = 1; k < storeys; ++k) c.Line(bx * f, (base - storey * k) * f, (bx + bw) * f, (base - storey * k) * f, 1.6 * f, beam);
    for (double px = bx; px <= bx + bw + 0.1; px += bw / (2 + level)) c.Line(px * f, (base - storey * storeys) * f, px * f, (base - storey) * f, 1.6 * f, beam);
    // a gable a bay, each with a loading door under a hoist beam
    const int gables = 1 + level;
    const double gw = bw / gables, top = base - storey * storeys;
    for (int g = 0; g < gables; ++g) {
        const double gx = bx + g * gw;
        c.FillPolygon({{(gx - 1) * f, top * f}, {(gx + gw / 2) * f, (top - gw * 0.6) * f}, {(gx + gw + 1) * f, top * f}}, roof);
        R(gx + gw / 2 - 4, top - gw * 0.3, 8, 9, Rgb{70, 46, 26});
        c.Line((gx + gw / 2) * f, (top - gw * 0.42) * f, (gx + gw / 2 + 10) * f, (top - gw * 0.42) * f, 2 * f, beam);
        c.Line((gx + gw / 2 + 9) * f, (top - gw * 0.42) * f, (gx + gw / 2 + 9) * f, (top - gw * 0.1) * f, 0.8 * f, colour::kBlack);
    }
    R(bx + bw / 2 - 7, base - 13, 14, 13, Rgb{70, 46, 26});
    // goods before it: casks and crates, more by level
    for (int i = 0; i <= level; ++i) {
        c.FillEllipse((bx - 10 - i * 2) * f, (base - 6 - i * 9) * f, 6 * f, 6 * f, Rgb{130, 84, 44});
        R(bx + bw + 3, base - 10 - i * 10, 12, 10, Rgb{170, 130, 80});
        c.Line((bx + bw + 3) * f, (base - 5 - i * 10) * f, (bx + bw + 15) * f, (base - 5 - i * 10) * f, 1 * f, beam);
    }
}

namespace {

// One enterprise: its category's building, larger by level, and a sign with its good.
void DrawWorks(Canvas& c, int cat, int level, double w, double h, double f) {
    const Works& k = kWorks[cat];
    const double base = h * 0.78;
    // the ground: rows of fields, vines, scree, cobbles, paving or stone
    for (int row = 0; row < 6; ++row) {
        const double y0 = base - 8 + row * (h - base + 8) / 6;
        c.FillRect(0, static_cast<int>(y0 * f), static_cast<int>(w * f), static_cast<int>((h - base + 8) / 6 * f + 1), row % 2 ? k.ground : k.groundDark);
    }
    const double bw = 46 + level * 14, bh = 24 + level * 6;
    const double bx = w / 2 - bw / 2 + 6;
    switch (cat) {
    case 0:  // a farmstead; the barn from the second level on, a windmill on the third
        if (level >= 1) House(c, bx - 36, base, 34, 20, 16, k, f);
        if (level >= 2) {
            c.FillPolygon({{(w - 30) * f, base * f}, {(w - 24) * f, (base - 40) * f}, {(w - 14) * f, (base - 40) * f}, {(w - 8) * f, base * f}}, Rgb{220, 206, 176});
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 2 + 0.4;
                c.Line((w - 19) * f, (base - 40) * f, (w - 19 + 22 * std::cos(a)) * f, (base - 40 + 22 * std::sin(a)) * f, 3 * f, Rgb{110, 80, 50});
            }
        }
        House(c, bx, base, bw, bh, 22, k, f);
        break;
    case 1:  // a press house with its casks; a malt tower on the third level
        if (level >= 2) {
            c.FillRect(static_cast<int>((bx + bw - 4) * f), static_cast<int>((base - bh - 14) * f), static_cast<int>(18 * f), static_cast<int>((bh + 14) * f), k.wall);
            c.FillPolygon({{(bx + bw - 7) * f, (base - bh - 14) * f}, {(bx + bw + 5) * f, (base - bh - 30) * f}, {(bx + bw + 17) * f, (base - bh - 14) * f}}, k.roof);
        }
        House(c, bx, base, bw, bh, 16, k, f);
        for (int i = 0; i <= level; ++i) {
            const double cx = bx - 12 - i * 16;
            c.FillEllipse(cx * f, (base - 8) * f, 8 * f, 9 * f, Rgb{130, 84, 44});
            c.Line((cx - 8) * f, (base - 8) * f, (cx + 8) * f, (base - 8) * f, 1.5 * f, Rgb{60, 60, 64});
        }
        break;
    case 2:  // a hillside working: the pit's mouth, a shed, a winding tower on the third level
        c.FillPolygon({{0, base * f}, {0, (base - 52) * f}, {30 * f, (base - 60) * f}, {62 * f, (base - 30) * f}, {74 * f, base * f}}, Rgb{120, 104, 84});
        c.FillEllipse(30 * f, (base - 2) * f, 12 * f, 18 * f, Rgb{30, 24, 20});
        c.Line(18 * f, base * f, 18 * f, (base - 18) * f, 3 * f, k.trim);
        c.Line(42 * f, base * f, 42 * f, (base - 18) * f, 3 * f, k.trim);
        c.Line(16 * f, (base - 18) * f, 44 * f, (base - 18) * f, 3 * f, k.trim);
        House(c, bx + 14, base, bw - 10, bh - 4, 10, k, f);
        if (level >= 1) {
            c.FillRect(static_cast<int>((w - 34) * f), static_cast<int>((base - 10) * f), static_cast<int>(22 * f), static_cast<int>(8 * f), Rgb{110, 76, 40});
            c.FillEllipse((w - 30) * f, (base - 2) * f, 3 * f, 3 * f, colour::kBlack);
            c.FillEllipse((w - 16) * f, (base - 2) * f, 3 * f, 3 * f, colour::kBlack);
        }
        if (level >= 2) {
            c.Line((bx + 8) * f, base * f, (bx + 18) * f, (base - 58) * f, 3 * f, k.trim);
            c.Line((bx + 28) * f, base * f, (bx + 18) * f, (base - 58) * f, 3 * f, k.trim);
            c.Ellipse((bx + 18) * f, (base - 58) * f, 6 * f, 6 * f, 2 * f, k.trim);
        }
        break;
    case 3:  // a workshop with smoking chimneys, a wing from the second level on
        if (level >= 1) House(c, bx + bw - 2, base, 30, bh - 6, 14, k, f);
        House(c, bx, base, bw, bh, 20, k, f);
        for (int i = 0; i < (level >= 2 ? 2 : 1); ++i) {
            const double cx = bx + bw * 0.7 - i * bw * 0.45;
            c.FillRect(static_cast<int>(cx * f), static_cast<int>((base - bh - 20) * f), static_cast<int>(7 * f), static_cast<int>(14 * f), Rgb{120, 60, 44});
            for (int p = 0; p < 3; ++p) c.FillEllipse((cx + 4 + p * 5) * f, (base - bh - 26 - p * 7) * f, (4 + p) * f, (3 + p) * f, Rgb{190, 190, 196});
        }
        break;
    case 4:  // a stone trading house with arcades, a domed tower on the third level
        if (level >= 2) {
            c.FillRect(static_cast<int>((bx - 16) * f), static_cast<int>((base - bh - 16) * f), static_cast<int>(20 * f), static_cast<int>((bh + 16) * f), k.wall);
            c.FillEllipse((bx - 6) * f, (base - bh - 16) * f, 11 * f, 11 * f, k.trim);
        }
        House(c, bx, base, bw, bh, 14, k, f);
        for (double ax = bx + 4; ax + 8 < bx + bw; ax += 12) c.FillEllipse((ax + 4) * f, (base - 4) * f, 4 * f, 8 * f, Rgb{90, 80, 70});
        c.Line(bx * f, (base - bh) * f, (bx + bw) * f, (base - bh) * f, 2 * f, k.trim);
        if (level >= 1) House(c, bx + bw + 2, base, 24, bh - 8, 10, k, f);
        break;
    default:  // a kiln with its smoke, cut blocks stacked, a crane on the third level
        c.FillPolygon({{bx * f, base * f}, {(bx + 8) * f, (base - bh - 14) * f}, {(bx + 24) * f, (base - bh - 14) * f}, {(bx + 32) * f, base * f}}, Rgb{170, 90, 60});
        c.FillEllipse((bx + 16) * f, (base - 8) * f, 6 * f, 8 * f, Rgb{250, 160, 40});
        for (int p = 0; p < 3; ++p) c.FillEllipse((bx + 18 + p * 6) * f, (base - bh - 20 - p * 8) * f, (5 + p) * f, (4 + p) * f, Rgb{200, 200, 204});
        for (int r = 0; r <= level; ++r)
            for (int b = 0; b < 3 - r; ++b)
                c.FillRect(static_cast<int>((bx + 42 + b * 15 + r * 7) * f), static_cast<int>((base - 10 - r * 10) * f), static_cast<int>(14 * f), static_cast<int>(9 * f), Rgb{206, 200, 186});
        if (level >= 1) House(c, bx + 46, base - 30, 30, 14, 8, k, f);
        if (level >= 2) {
            c.Line((w - 20) * f, base * f, (w - 20) * f, (base - 60) * f, 3 * f, colour::kWoodDark);
            c.Line((w - 20) * f, (base - 60) * f, (w - 56) * f, (base - 44) * f, 3 * f, colour::kWoodDark);
            c.Line((w - 56) * f, (base - 44) * f, (w - 56) * f, (base - 26) * f, 1 * f, colour::kBlack);
        }
        break;
    }
}

}  // namespace

void PaintEnterprises(Canvas& c, const ManifestEntry& e, PaintContext&) {
    const int cat = std::clamp(e.parameter.empty() ? 0 : e.parameter[0] - '0', 0, 5);
    ForCells(c, e, [&](Canvas& cv, int level, int type, int x, int y, int w, int h, const std::string&) {
        Scene(cv, x, y, w, h, false);
        DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) { DrawWorks(big, cat, level, w, h, f); }, 3);
        // the sign with the type's good, and a star a level
        DrawSmooth(cv, x + 4, y + 4, 36, 36, [&](Canvas& big, double f) {
            big.FillEllipse(18 * f, 18 * f, 17 * f, 17 * f, colour::kWoodDark);
            big.FillEllipse(18 * f, 18 * f, 15 * f, 15 * f, colour::kParchment);
            DrawGood(big, cat * 6 + kEnterpriseGood[cat][std::clamp(type, 0, 3)], 18 * f, 18 * f, 24 * f);
        });
        for (int s = 0; s <= level; ++s) DrawSymbol(cv, Symbol::Star, x + w - 14.0 - s * 16, y + 14.0, 14, colour::kGold, colour::kGoldDark);
        cv.Frame(x, y, w, h, 1, colour::kWoodDark);
    });
}

void PaintPortraits(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string&) {
        int city = row * e.across + col;
        if (city >= static_cast<int>(ctx.cities.size())) return;
        const CityTableRow& m = ctx.cities[static_cast<size_t>(city)];
        Random rnd(static_cast<uint32_t>(city * 97 + 5));
        bool port = false;
        for (int dy = -60; dy <= 60 && !port; dy += 10)
            for (int dx = -60; dx <= 60 && !port; dx += 10) port = !ctx.seaMap.Land(m.bigX + kMarkerCentre + dx, m.bigY + kMarkerCentre + dy);
        Scene(cv, x, y, w, h, port);
        DrawSmooth(cv, x + 2, y + 4, w - 4, h - 10, [&](Canvas& big, double f) { Town(big, w - 4, h - 10, f, rnd, TownscapeAt(m.bigX, m.bigY)); }, 3);
        // no name: the screens write it beside the portrait, and the world map shrinks it past reading
        cv.Frame(x, y, w, h, 2, colour::kWoodDark);
    });
}

}  // namespace art
