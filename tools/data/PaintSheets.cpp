// Icon sheets and strips: goods, arms, city portraits and emblems, ships, enterprises, persons, cursors,
// animations and flags.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Painters.h"
#include "Style.h"

namespace art {

namespace {

using CellFn = std::function<void(Canvas&, int col, int row, int x, int y, int w, int h, const std::string& label)>;

void ForCells(Canvas& c, const ManifestEntry& e, const CellFn& fn) {
    std::vector<std::string> labels = e.CellLabels();
    for (int r = 0; r < e.down; ++r)
        for (int col = 0; col < e.across; ++col) {
            size_t i = static_cast<size_t>(r) * e.across + col;
            fn(c, col, r, col * e.CellWidth(), r * e.CellHeight(), e.CellWidth(), e.CellHeight(), i < labels.size() ? labels[i] : "");
        }
}

void Tile(Canvas& c, int x, int y, int w, int h, Rgb fill) {
    c.FillRoundRect(x + 1, y + 1, w - 2, h - 2, 5, Shade(fill, 55));
    c.FillRoundRect(x + 2, y + 2, w - 4, h - 4, 5, fill);
}

void Label(Canvas& c, TextRenderer& t, const std::string& s, int x, int y, int w, int h, int size, Rgb col = colour::kInk) {
    DrawCentredLabel(c, t, s, x, y, w, h, face::kLabel, size, col, true, Rgb{246, 234, 204});
}

// The backdrop of the small pictures: sky over sea or meadow.
void Scene(Canvas& c, int x, int y, int w, int h, bool sea) {
    c.VerticalGradient(x, y, w, h * 6 / 10, colour::kSky, Rgb{226, 230, 220});
    if (sea) c.VerticalGradient(x, y + h * 6 / 10, w, h - h * 6 / 10, colour::kSeaLight, colour::kSea);
    else c.VerticalGradient(x, y + h * 6 / 10, w, h - h * 6 / 10, colour::kGrass, Shade(colour::kGrass, 70));
}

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

// A storehouse of level 0 to 2 in a w x h cell, painted at f times the size.
void DrawStorehouse(Canvas& c, int level, double w, double h, double f);

// A soldier of the fleet units (0 archer, 1 mercenary, 2 knight) standing in a square of the given size.
void DrawSoldier(Canvas& c, int kind, double cx, double cy, double size);

// The six arms of the houses on their shields, filling a square of the given size.
void DrawArms(Canvas& c, int arms, double cx, double cy, double size);

std::map<std::string, Symbol> kSheetSymbols = {
    {"sign", Symbol::Scales}, {"warning", Symbol::Triangle}, {"transfer", Symbol::Arrow},
};

}  // namespace

void PaintSheet(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const std::string& s = e.parameter;
    TextRenderer& t = ctx.text;
    if (s == "control") {
        // the icon on the wooden tile, the word in ink on a parchment band below it
        const Symbol sym[3] = {Symbol::Person, Symbol::Scroll, Symbol::Xmark};  // a player, a ledger kept by the computer, nobody
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            Tile(cv, x, y, w, h, Rgb{120, 90, 60});
            DrawSymbol(cv, sym[col % 3], x + w / 2.0, y + h * 0.33, h * 0.45, Rgb{250, 236, 200}, colour::kWoodDark);
            const int bandY = y + h - 16;
            cv.FillRect(x + 3, bandY, w - 6, 12, colour::kParchment);
            DrawCentredLabel(cv, t, l, x + 3, bandY, w - 6, 12, face::kLabel, 10, colour::kInk);
        });
    } else if (s == "colours") {
        // white on the dark colours, ink on the light ones
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            const Rgb fill = HouseColour(col);
            const bool light = fill.r * 30 + fill.g * 59 + fill.b * 11 > 150 * 100;
            Tile(cv, x, y, w, h, fill);
            DrawCentredLabel(cv, t, l, x, y, w, h, face::kLabel, 13, light ? colour::kInk : colour::kWhite, true,
                             light ? Mix(fill, colour::kWhite, 128) : Shade(fill, 45));
        });
    } else if (s == "fleet" || s == "warehouse" || s == "noenterprise") {
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            bool none = (s == "fleet" && col == 1) || (s == "warehouse" && col == 3) || s == "noenterprise";
            Scene(cv, x, y, w, h, s == "fleet");
            if (!none && s == "fleet") {
                // a hulk, a cog and a coaster under way, the nearest the largest
                const int types[3] = {5, 0, 2};
                for (int k = 0; k < 3; ++k) {
                    const double length = w * (0.42 - 0.08 * k), water = h * (0.72 - 0.06 * k);
                    DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) {
                        DrawShip(big, types[k], (w * (0.28 + 0.3 * k)) * f, water * f, length * f, colour::kWhite);
                    });
                }
            } else if (!none) {  // a storehouse, a storey and a gable more by level, with its hoist and goods
                DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) { DrawStorehouse(big, col, w, h, f); }, 3);
            } else if (s == "fleet") {  // an empty berth: the quay's edge and its bollards
                const int quay = y + h * 8 / 10;
                cv.FillRect(x, quay, w, y + h - quay, Rgb{150, 140, 124});
                cv.FillRect(x, quay, w, 2, Rgb{100, 92, 80});
                for (int bx = x + w / 6; bx < x + w; bx += w / 3) cv.FillRoundRect(bx - 4, quay - 8, 9, 10, 3, colour::kWoodDark);
            } else {  // an empty plot: a fence round bare ground
                const int ground = y + h * 7 / 10;
                cv.FillRect(x + 20, ground - 2, w - 40, 16, Rgb{150, 124, 90});
                for (int fx = x + 20; fx <= x + w - 22; fx += 10) cv.FillRect(fx, ground - 14, 3, 16, colour::kWood);
                cv.FillRect(x + 20, ground - 10, w - 40, 2, colour::kWoodDark);
                cv.FillRect(x + 20, ground - 4, w - 40, 2, colour::kWoodDark);
            }
            cv.Frame(x, y, w, h, 1, colour::kWoodDark);
            Label(cv, t, l, x, y + h - 20, w, 18, 12);
        });
    } else if (s == "arms") {
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
            DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) { DrawArms(big, col, w / 2.0 * f, h / 2.0 * f, h * f); });
        });
    } else if (s == "plate" || s == "fleetplate" || s == "deck" || s == "dock" || s == "iconrow" || s == "switch") {
        DrawPlate(c, 0, 0, e.width, e.height, 4);
        if (s == "iconrow")
            for (int i = 0; i < 4; ++i) c.FillRect(5 + 109 * i, 7, 73, 56, Rgb{200, 180, 136});
        if (s == "dock" || s == "deck") {
            c.FillRect(6, e.height - 26, e.width - 12, 20, colour::kWood);
            for (int x = 10; x < e.width - 10; x += 24) c.FillRect(x, e.height - 26, 2, 20, colour::kWoodDark);
        }
        if (s == "switch") {
            std::vector<std::string> l = e.CellLabels();
            TextStyle st{face::kLabel, 11, colour::kInk, false, {}};
            if (l.size() > 1) { t.Draw(c, st, l[0], 8, 8); t.Draw(c, st, l[1], e.width - 8, 8, Align::Right); }
        }
    } else if (s == "selector") {
        c.Frame(0, 0, e.width, e.height, 3, colour::kGold);
        c.Frame(3, 3, e.width - 6, e.height - 6, 1, colour::kRed);
    } else if (s == "regions" || s == "weathersigns" || s == "eventsigns" || s == "categories" || s == "units" || s == "missions" || s == "banner") {
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            Symbol sym = Symbol::Shield;
            Rgb fill = Mix(Rgb{150, 100, 60}, Rgb{60, 100, 150}, col * 256 / std::max(1, e.across));
            if (s == "weathersigns") { const Symbol k[3] = {Symbol::Sun, Symbol::Cloud, Symbol::Storm}; sym = k[col % 3]; fill = Rgb{214, 200, 160}; }
            if (s == "eventsigns") { const Symbol k[5] = {Symbol::Flame, Symbol::Wave, Symbol::Swords, Symbol::Swords, Symbol::Skull}; sym = k[col % 5]; fill = Rgb{214, 200, 160}; }
            if (s == "categories") { fill = CategoryColour(col); sym = Symbol::Sack; }
            if (s == "units") {
                Tile(cv, x, y, w, h, Rgb{214, 200, 160});
                const int side = h - 16;
                DrawSmooth(cv, x + (w - side) / 2, y + 2, side, side, [&](Canvas& big, double f) { DrawSoldier(big, col, side / 2.0 * f, side / 2.0 * f, side * f); });
                Label(cv, t, l, x + 2, y + h - 15, w - 4, 13, 11);
                return;
            }
            if (s == "missions") {  // against goods: a storehouse on fire; against a fleet: a raider under black sails
                Scene(cv, x + 2, y + 2, w - 4, h - 22, col == 1);
                DrawSmooth(cv, x + 2, y + 2, w - 4, h - 22, [&](Canvas& big, double f) {
                    const double cw = w - 4, ch = h - 22;
                    if (col == 0) {
                        DrawStorehouse(big, 1, cw, ch, f);
                        for (int k = 0; k < 3; ++k) {
                            const double fx = cw * (0.38 + 0.12 * k), fy = ch * 0.3;
                            big.FillPolygon({{(fx - 9) * f, (fy + 10) * f}, {fx * f, (fy - 16 - 4 * (k % 2)) * f}, {(fx + 9) * f, (fy + 10) * f}}, Rgb{230, 90, 20});
                            big.FillPolygon({{(fx - 4) * f, (fy + 10) * f}, {fx * f, (fy - 4) * f}, {(fx + 4) * f, (fy + 10) * f}}, colour::kGold);
                        }
                    } else {
                        DrawShip(big, 3, cw / 2 * f, ch * 0.8 * f, std::min(cw * 0.7, ch * 0.7 / ShipHeight(3)) * f, Rgb{40, 36, 34});
                    }
                });
                cv.Frame(x + 2, y + 2, w - 4, h - 22, 1, colour::kWoodDark);
                cv.FillRect(x + 2, y + h - 20, w - 4, 18, colour::kParchment);
                DrawCentredLabel(cv, t, l, x + 2, y + h - 20, w - 4, 18, face::kLabel, 13, colour::kInk);
                return;
            }
            if (s == "regions") {  // each region its own field and charge on the shield
                static const Symbol kCharge[13] = {Symbol::Star, Symbol::Cross, Symbol::Crown, Symbol::Tower, Symbol::Lily, Symbol::Key, Symbol::Lion,
                                                   Symbol::Anchor, Symbol::Sun, Symbol::Bell, Symbol::Fish, Symbol::Tree, Symbol::Compass};
                static const Rgb kField[5] = {{170, 40, 36}, {40, 80, 160}, {40, 120, 60}, {120, 50, 130}, {30, 30, 34}};
                const Rgb field = kField[col % 5];
                Tile(cv, x, y, w, h, Rgb{214, 200, 160});
                const double sx = x + w / 2.0, sy = y + h * 0.4, sw = h * 0.3;
                DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) {
                    const double bx = (sx - x) * f, by = (sy - y) * f, r = sw * f;
                    const std::vector<Point> shield = {{bx - r, by - r * 1.1}, {bx + r, by - r * 1.1}, {bx + r, by + r * 0.1}, {bx, by + r * 1.2}, {bx - r, by + r * 0.1}};
                    big.FillPolygon(shield, colour::kGoldDark);
                    std::vector<Point> inner;
                    for (const Point& q : shield) inner.push_back({bx + (q.x - bx) * 0.86, by + (q.y - by) * 0.86});
                    big.FillPolygon(inner, field);
                });
                DrawSymbol(cv, kCharge[col % 13], sx, sy - sw * 0.05, sw * 1.1, colour::kGold, colour::kGoldDark);
                Label(cv, t, l, x + 2, y + h * 3 / 4 - 2, w - 4, h / 4, 12);
                return;
            }
            if (s == "banner") {
                Rgb b = col == 0 ? Rgb{40, 120, 50} : Rgb{140, 40, 36};
                cv.FillPolygon({{x + 10.0, y + 10.0}, {x + w - 10.0, y + 10.0}, {x + w - 30.0, y + h / 2.0}, {x + w - 10.0, y + h - 10.0}, {x + 10.0, y + h - 10.0}, {x + 30.0, y + h / 2.0}}, b);
                DrawCentredLabel(cv, t, l, x + 40, y + 10, w - 80, h - 20, face::kTitle, 44, colour::kGold, true, Rgb{40, 20, 10});
                return;
            }
            Tile(cv, x, y, w, h, fill);
            bool wide = w > h * 2;
            double size = wide ? h * 0.8 : std::min(w, h) * 0.55;
            double sx = wide ? x + h * 0.55 : x + w / 2.0, sy = wide ? y + h / 2.0 : y + h * 0.42;
            DrawSymbol(cv, sym, sx, sy, size, Shade(fill, s == "weathersigns" || s == "eventsigns" ? 60 : 150), colour::kWoodDark);
            if (wide) Label(cv, t, l, x + static_cast<int>(h * 1.1), y, w - static_cast<int>(h * 1.2), h, 14);
            else Label(cv, t, l, x + 2, y + h * 3 / 4 - 2, w - 4, h / 4, 12);
        });
    } else if (s == "icons" || s == "smallicons" || s == "weather" || s == "events" || s == "badges" || s == "cardslots" || s == "houseflags") {
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            double cx = x + w / 2.0, cy = y + h / 2.0, sz = std::min(w, h) * 0.8;
            if (s == "icons") {
                const Symbol k[10] = {Symbol::Scales, Symbol::Crown, Symbol::Scroll, Symbol::Star, Symbol::Coin, Symbol::Bell, Symbol::Person, Symbol::Star, Symbol::Coin, Symbol::Swords};
                cv.FillEllipse(cx, cy, w / 2.0 - 1, h / 2.0 - 1, colour::kWoodDark);
                cv.FillEllipse(cx, cy, w / 2.0 - 3, h / 2.0 - 3, Rgb{222, 204, 160});
                DrawSymbol(cv, k[col % 10], cx, cy, sz * 0.75, col == 7 ? Rgb{16, 130, 16} : col == 8 ? Rgb{140, 130, 0} : Rgb{150, 60, 40}, colour::kWoodDark);
            } else if (s == "smallicons") {
                DrawSymbol(cv, col == 0 ? Symbol::Coin : Symbol::Sack, cx, cy, sz, Rgb{180, 140, 90}, colour::kWoodDark);
            } else if (s == "weather") {
                const Symbol k[3] = {Symbol::Sun, Symbol::Cloud, Symbol::Storm};
                cv.FillEllipse(cx, cy, w / 2.0, h / 2.0, Rgb{150, 190, 226});
                DrawSymbol(cv, k[col % 3], cx, cy, sz * 0.85, col == 0 ? colour::kGold : Rgb{236, 236, 240}, Rgb{80, 80, 90});
            } else if (s == "events") {
                const Symbol k[5] = {Symbol::Flame, Symbol::Wave, Symbol::Swords, Symbol::Swords, Symbol::Skull};
                cv.FillEllipse(cx, cy, w / 2.0, h / 2.0, Rgb{120, 30, 26});
                DrawSymbol(cv, k[col % 5], cx, cy, sz * 0.8, Rgb{250, 230, 190}, Rgb{40, 20, 10});
            } else if (s == "badges") {
                cv.FillEllipse(cx, cy, w / 2.0 - 0.5, h / 2.0 - 0.5, colour::kGoldDark);
                cv.FillEllipse(cx, cy, w / 2.0 - 2, h / 2.0 - 2, colour::kGold);
                Label(cv, t, l, x, y, w, h, 13);
            } else if (s == "cardslots") {
                cv.FillRoundRect(x + 1, y + 1, w - 2, h - 2, 6, colour::kWoodDark);
                cv.FillRoundRect(x + 4, y + 4, w - 8, h - 8, 5, Rgb{200, 178, 130});
                Label(cv, t, l, x + w - 18, y + h - 18, 14, 14, 10, Rgb{120, 90, 50});
            } else {  // house banners by house index: one cloth for all, the house's number on it
                DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double k) {
                    auto P = [&](double px, double py) { return Point{px * k, py * k}; };
                    big.Line(4 * k, 3 * k, (w - 4) * k, 3 * k, 3 * k, colour::kWoodDark);
                    const std::vector<Point> cloth = {P(9, 3), P(w - 9, 3), P(w - 9, h - 8), P(w / 2.0, h - 2), P(9, h - 8)};
                    big.FillPolygon(cloth, colour::kGoldDark);
                    big.FillPolygon({P(11, 4), P(w - 11, 4), P(w - 11, h - 9), P(w / 2.0, h - 4.5), P(11, h - 9)}, Rgb{140, 28, 26});
                    big.FillEllipse(4 * k, 3 * k, 2.5 * k, 2.5 * k, colour::kGold);
                    big.FillEllipse((w - 4) * k, 3 * k, 2.5 * k, 2.5 * k, colour::kGold);
                });
                DrawCentredLabel(cv, t, l, x + 11, y + 5, w - 22, h - 16, face::kTitle, 22, colour::kGold, true, Rgb{60, 14, 10});
            }
        });
    } else {
        auto it = kSheetSymbols.find(s);
        Symbol sym = it == kSheetSymbols.end() ? Symbol::Circle : it->second;
        double cx = e.width / 2.0, cy = e.height / 2.0, sz = std::min(e.width, e.height) * 0.8;
        if (s == "sign") {
            DrawPlate(c, 0, 0, e.width, e.height, 4);
            DrawSymbol(c, sym, cx, cy - e.height * 0.08, sz * 0.7, Rgb{150, 80, 40}, colour::kWoodDark);
            Label(c, t, e.label, 4, e.height - 22, e.width - 8, 20, 14);
        } else if (s == "harbour" || s == "pirate") {
            // the harbour: a cog at the quay under a crane; the opponent: a carrack under black sails
            Scene(c, 0, 0, e.width, e.height, true);
            const double w = e.width, h = e.height;
            DrawSmooth(c, 0, 0, e.width, e.height, [&](Canvas& big, double f) {
                if (s == "harbour") {
                    big.FillRect(0, static_cast<int>(h * 0.62 * f), static_cast<int>(w * 0.3 * f), static_cast<int>(h * 0.38 * f), Rgb{150, 140, 124});
                    big.Line(w * 0.12 * f, h * 0.62 * f, w * 0.12 * f, h * 0.12 * f, 3 * f, colour::kWoodDark);
                    big.Line(w * 0.12 * f, h * 0.14 * f, w * 0.42 * f, h * 0.24 * f, 3 * f, colour::kWoodDark);
                    big.Line(w * 0.42 * f, h * 0.24 * f, w * 0.42 * f, h * 0.46 * f, 1 * f, colour::kBlack);
                    big.FillRect(static_cast<int>(w * 0.38 * f), static_cast<int>(h * 0.46 * f), static_cast<int>(8 * f), static_cast<int>(7 * f), Rgb{170, 130, 80});
                    DrawShip(big, 0, w * 0.64 * f, h * 0.74 * f, std::min(w * 0.6, h * 0.6 / ShipHeight(0)) * f, colour::kWhite);
                } else {
                    DrawShip(big, 3, w / 2 * f, h * 0.7 * f, std::min(w * 0.7, h * 0.6 / ShipHeight(3)) * f, Rgb{40, 36, 34});
                }
            });
            if (s == "pirate") DrawSymbol(c, Symbol::Skull, cx, e.height * 0.3, e.height * 0.16, colour::kWhite, colour::kBlack);
            Label(c, t, e.label, 4, e.height - 22, e.width - 8, 20, 14);
        } else if (s == "versus") {  // two swords crossed, hilts down
            DrawSmooth(c, 0, 0, e.width, e.height, [&](Canvas& big, double f) {
                const double w = e.width, h = e.height;
                for (int side = -1; side <= 1; side += 2) {
                    const double x0 = w / 2 + side * w * 0.32, y0 = h * 0.84, x1 = w / 2 - side * w * 0.34, y1 = h * 0.1;
                    big.Line(x0 * f, y0 * f, x1 * f, y1 * f, 6 * f, Rgb{60, 62, 70});
                    big.Line(x0 * f, y0 * f, x1 * f, y1 * f, 4 * f, Rgb{214, 218, 228});
                    const double gx = x0 + (x1 - x0) * 0.16, gy = y0 + (y1 - y0) * 0.16;
                    big.Line((gx - 12) * f, (gy - 6) * f, (gx + 12) * f, (gy + 6) * f, 5 * f, colour::kGoldDark);
                    big.Line(x0 * f, y0 * f, gx * f, gy * f, 5 * f, colour::kWood);
                    big.FillEllipse(x0 * f, y0 * f, 4 * f, 4 * f, colour::kGold);
                }
            });
        } else if (s == "laurel") {  // two laurel branches bound at the foot, the word between them
            DrawSmooth(c, 0, 0, e.width, e.height, [&](Canvas& big, double f) {
                const double r = sz * 0.44;
                for (int side = -1; side <= 1; side += 2)
                    for (int i = 0; i < 11; ++i) {
                        const double a = M_PI * (0.7 + 0.72 * i / 10.0), px = cx + side * std::cos(a) * r, py = cy - std::sin(a) * r;
                        const double dx = -side * std::sin(a), dy = -std::cos(a);  // along the branch
                        for (int leaf = -1; leaf <= 1; leaf += 2) {
                            const double nx = -dy * leaf, ny = dx * leaf;
                            const Point tip{px + (dx * 6 + nx * 14), py + (dy * 6 + ny * 14)};
                            big.FillPolygon({{px * f, py * f}, {(px + dx * 8 + nx * 5) * f, (py + dy * 8 + ny * 5) * f}, {tip.x * f, tip.y * f},
                                             {(px - dx * 2 + nx * 8) * f, (py - dy * 2 + ny * 8) * f}},
                                            leaf > 0 ? Rgb{70, 140, 56} : Rgb{50, 110, 44});
                        }
                        if (i < 10) {
                            const double b = M_PI * (0.7 + 0.72 * (i + 1) / 10.0);
                            big.Line(px * f, py * f, (cx + side * std::cos(b) * r) * f, (cy - std::sin(b) * r) * f, 2.5 * f, Rgb{90, 70, 30});
                        }
                    }
                big.FillEllipse(cx * f, (cy + r * 0.96) * f, 7 * f, 5 * f, colour::kRed);
            });
            Label(c, t, e.label, 0, static_cast<int>(cy) - 20, e.width, 40, 28);
        } else if (s == "seal") {  // red wax with a ring and a crown pressed in
            DrawSmooth(c, 0, 0, e.width, e.height, [&](Canvas& big, double f) {
                const Rgb wax{170, 30, 30};
                for (int i = 0; i < 12; ++i) {
                    const double a = i * M_PI / 6;
                    big.FillEllipse((cx + std::cos(a) * sz * 0.44) * f, (cy + std::sin(a) * sz * 0.44) * f, sz * 0.12 * f, sz * 0.12 * f, wax);
                }
                big.FillEllipse(cx * f, cy * f, sz * 0.48 * f, sz * 0.48 * f, wax);
                big.Ellipse(cx * f, cy * f, sz * 0.34 * f, sz * 0.34 * f, 2 * f, Shade(wax, 70));
                DrawSymbol(big, Symbol::Crown, cx * f, cy * f, sz * 0.4 * f, Shade(wax, 70), Shade(wax, 70));
            });
        } else {
            DrawSymbol(c, sym, cx, cy, sz, s == "warning" ? Rgb{230, 190, 30} : colour::kGold, colour::kWoodDark);
            if (s == "warning") Label(c, t, "!", 0, 4, e.width, e.height - 4, 14);
        }
    }
}

namespace {

// Draws in a box of -50..50 around a centre, scaled by size / 100.
struct Pen {
    Canvas& c;
    double cx, cy, k;
    Point P(double x, double y) const { return {cx + x * k, cy + y * k}; }
    void Poly(std::vector<Point> pts, Rgb fill, Rgb outline, double width = 4) const {
        for (Point& p : pts) p = P(p.x, p.y);
        c.FillPolygon(pts, fill);
        for (size_t i = 0; i < pts.size(); ++i)
            c.Line(pts[i].x, pts[i].y, pts[(i + 1) % pts.size()].x, pts[(i + 1) % pts.size()].y, width * k, outline);
    }
    void Oval(double x, double y, double rx, double ry, Rgb fill, Rgb outline, double width = 4) const {
        c.FillEllipse(cx + x * k, cy + y * k, (rx + width / 2) * k, (ry + width / 2) * k, outline);
        c.FillEllipse(cx + x * k, cy + y * k, (rx - width / 2) * k, (ry - width / 2) * k, fill);
    }
    void Dot(double x, double y, double r, Rgb fill) const { c.FillEllipse(cx + x * k, cy + y * k, r * k, r * k, fill); }
    void Stroke(double x0, double y0, double x1, double y1, double width, Rgb col) const {
        c.Line(cx + x0 * k, cy + y0 * k, cx + x1 * k, cy + y1 * k, width * k, col);
    }
    void Box(double x, double y, double w, double h, Rgb fill, Rgb outline) const {
        Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill, outline);
    }
};

constexpr Rgb kLine{52, 36, 22};

}  // namespace

void DrawGood(Canvas& c, int good, double cx, double cy, double size) {
    const Pen p{c, cx, cy, size / 100};
    switch (good) {
    case 0:  // grain: a sheaf bound in the middle
        for (int i = -2; i <= 2; ++i) p.Stroke(i * 5, 40, i * 12, -22, 5, Rgb{196, 150, 48});
        for (int i = -2; i <= 2; ++i) p.Oval(i * 13, -30, 6, 13, Rgb{232, 190, 70}, Rgb{150, 108, 30}, 3);
        p.Box(-16, 4, 32, 8, Rgb{140, 90, 40}, kLine);
        break;
    case 1:  // fish
        p.Poly({{28, 0}, {50, -20}, {50, 20}}, Rgb{90, 130, 160}, kLine);
        p.Oval(-6, 0, 38, 19, Rgb{150, 182, 204}, kLine);
        p.Stroke(-30, 6, 20, 6, 3, Rgb{230, 236, 240});
        p.Dot(-28, -5, 4, kLine);
        break;
    case 2:  // meat: a ham with its bone
        p.Oval(-8, 6, 32, 26, Rgb{186, 70, 60}, kLine);
        p.Oval(-12, 2, 18, 14, Rgb{226, 130, 120}, Rgb{186, 70, 60}, 2);
        p.Box(20, -10, 22, 10, Rgb{246, 240, 226}, kLine);
        p.Oval(44, -10, 6, 6, Rgb{246, 240, 226}, kLine, 3);
        p.Oval(44, 0, 6, 6, Rgb{246, 240, 226}, kLine, 3);
        break;
    case 3:  // salt: a white heap in a wooden bowl
        p.Poly({{-40, 14}, {-18, -26}, {0, -36}, {18, -26}, {40, 14}}, Rgb{248, 248, 250}, Rgb{150, 156, 170});
        p.Poly({{-46, 10}, {46, 10}, {34, 34}, {-34, 34}}, Rgb{150, 100, 54}, kLine);
        break;
    case 4:  // cheese: a wedge with holes
        p.Poly({{-44, 28}, {44, 28}, {44, -6}, {-44, -6}}, Rgb{236, 190, 60}, kLine);
        p.Poly({{-44, -6}, {44, -6}, {20, -32}}, Rgb{252, 218, 100}, kLine);
        p.Dot(-20, 10, 6, Rgb{190, 140, 30});
        p.Dot(10, 16, 5, Rgb{190, 140, 30});
        p.Dot(26, 4, 4, Rgb{190, 140, 30});
        break;
    case 5:  // honey: a pot with a dripping lid
        p.Oval(0, 10, 34, 30, Rgb{176, 110, 40}, kLine);
        p.Box(-26, -30, 52, 14, Rgb{240, 176, 30}, kLine);
        p.Oval(-10, -12, 6, 10, Rgb{240, 176, 30}, Rgb{240, 176, 30}, 1);
        p.Stroke(-18, 12, 18, 12, 4, Rgb{120, 70, 24});
        break;
    case 6:  // wine: a bunch of grapes with a leaf
        p.Poly({{-6, -32}, {24, -46}, {30, -26}}, Rgb{80, 140, 50}, kLine, 3);
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-18, -18}, {0, -18}, {18, -18}, {-9, -2}, {9, -2}, {-18, 14}, {0, 14}, {18, 14}, {-9, 30}, {9, 30}, {0, 44}})
            p.Oval(x, y * 0.85, 10, 10, Rgb{112, 40, 110}, Rgb{60, 20, 60}, 3);
        break;
    case 7:  // beer: a mug with foam
        p.Box(-30, -22, 44, 62, Rgb{210, 140, 40}, kLine);
        p.Oval(26, 8, 14, 18, Rgb{0, 0, 0}, kLine, 7);
        p.Oval(26, 8, 8, 12, Rgb{236, 220, 178}, Rgb{236, 220, 178}, 1);
        p.Oval(-22, -26, 12, 10, Rgb{252, 250, 240}, Rgb{200, 196, 180}, 2);
        p.Oval(-4, -30, 14, 12, Rgb{252, 250, 240}, Rgb{200, 196, 180}, 2);
        p.Oval(12, -25, 10, 9, Rgb{252, 250, 240}, Rgb{200, 196, 180}, 2);
        p.Stroke(-16, -8, -16, 30, 4, Rgb{176, 108, 24});
        break;
    case 8:  // oil: an amphora
        p.Poly({{-10, -42}, {10, -42}, {8, -30}, {28, -16}, {22, 22}, {0, 46}, {-22, 22}, {-28, -16}, {-8, -30}}, Rgb{120, 140, 60}, kLine);
        p.Stroke(-8, -34, -26, -24, 4, kLine);
        p.Stroke(8, -34, 26, -24, 4, kLine);
        p.Stroke(-22, 0, 22, 0, 4, Rgb{200, 190, 90});
        break;
    case 9:  // fruit: a red apple with a leaf
        p.Oval(-12, 8, 24, 30, Rgb{200, 40, 36}, kLine);
        p.Oval(12, 8, 24, 30, Rgb{200, 40, 36}, kLine);
        p.Dot(0, 8, 24, Rgb{200, 40, 36});
        p.Dot(-12, -4, 7, Rgb{246, 140, 120});
        p.Stroke(0, -18, 4, -40, 5, Rgb{100, 60, 30});
        p.Poly({{4, -34}, {30, -44}, {20, -26}}, Rgb{80, 150, 50}, kLine, 3);
        break;
    case 10:  // herbs: a bundle of green sprigs tied with string
        for (int i = -2; i <= 2; ++i) {
            p.Stroke(i * 2, 40, i * 14, -30, 4, Rgb{70, 110, 40});
            p.Oval(i * 14 - 4, -24, 7, 12, Rgb{90, 170, 70}, Rgb{40, 90, 30}, 3);
            p.Oval(i * 9 + 4, -4, 6, 10, Rgb{110, 186, 80}, Rgb{40, 90, 30}, 3);
        }
        p.Stroke(-10, 22, 10, 22, 6, Rgb{200, 60, 40});
        break;
    case 11:  // sugar: a white cone in blue paper
        p.Poly({{0, -44}, {26, 20}, {-26, 20}}, Rgb{250, 250, 252}, Rgb{150, 156, 176});
        p.Poly({{-28, 14}, {28, 14}, {30, 40}, {-30, 40}}, Rgb{50, 80, 170}, kLine);
        break;
    case 12:  // timber: stacked logs, ends showing
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-26, 22}, {0, 22}, {26, 22}, {-13, -2}, {13, -2}, {0, -26}}) {
            p.Oval(x, y, 13, 13, Rgb{214, 170, 110}, Rgb{100, 64, 30}, 4);
            p.Oval(x, y, 5, 5, Rgb{214, 170, 110}, Rgb{160, 110, 60}, 2);
        }
        break;
    case 13:  // iron: dark grey bars
        p.Poly({{-44, 30}, {44, 30}, {36, 12}, {-36, 12}}, Rgb{90, 94, 104}, Rgb{30, 30, 36});
        p.Poly({{-36, 10}, {36, 10}, {28, -8}, {-28, -8}}, Rgb{110, 114, 124}, Rgb{30, 30, 36});
        p.Poly({{-28, -10}, {28, -10}, {20, -28}, {-20, -28}}, Rgb{130, 134, 146}, Rgb{30, 30, 36});
        break;
    case 14:  // copper: round copper cakes
        p.Oval(-16, 16, 28, 16, Rgb{200, 106, 50}, Rgb{110, 50, 20});
        p.Oval(14, 0, 28, 16, Rgb{216, 124, 62}, Rgb{110, 50, 20});
        p.Oval(8, -4, 12, 5, Rgb{250, 180, 120}, Rgb{250, 180, 120}, 1);
        break;
    case 15:  // wool: a fleece, soft and white
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-26, 8}, {0, 14}, {26, 8}, {-14, -12}, {14, -12}, {0, -4}})
            p.Oval(x, y, 18, 16, Rgb{244, 238, 220}, Rgb{150, 140, 120}, 3);
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-26, 8}, {0, 14}, {26, 8}, {-14, -12}, {14, -12}})
            p.Dot(x, y, 12, Rgb{244, 238, 220});
        break;
    case 16:  // hemp: a coil of rope
        p.Oval(0, 4, 40, 30, Rgb{196, 168, 110}, kLine);
        p.Oval(0, 4, 26, 19, Rgb{178, 148, 92}, kLine, 3);
        p.Oval(0, 4, 12, 8, Rgb{120, 96, 56}, kLine, 3);
        p.Stroke(30, 20, 46, 36, 7, Rgb{196, 168, 110});
        break;
    case 17:  // pitch: a black-running barrel
        p.Poly({{-26, -38}, {26, -38}, {34, 0}, {26, 38}, {-26, 38}, {-34, 0}}, Rgb{110, 70, 40}, kLine);
        p.Stroke(-32, -18, 32, -18, 4, Rgb{60, 60, 64});
        p.Stroke(-32, 18, 32, 18, 4, Rgb{60, 60, 64});
        p.Poly({{-26, -38}, {26, -38}, {20, -26}, {8, -12}, {2, -22}, {-12, -6}, {-16, -26}}, Rgb{20, 18, 16}, Rgb{20, 18, 16}, 2);
        break;
    case 18:  // cloth: a bolt of red cloth
        p.Poly({{-40, -18}, {30, -18}, {30, 26}, {-40, 26}}, Rgb{180, 40, 50}, kLine);
        p.Oval(30, 4, 12, 22, Rgb{220, 80, 80}, kLine);
        p.Oval(30, 4, 4, 6, Rgb{120, 20, 30}, Rgb{120, 20, 30}, 1);
        p.Poly({{-40, 26}, {-20, 26}, {-26, 44}, {-44, 40}}, Rgb{200, 60, 66}, kLine, 3);
        p.Stroke(-40, -4, 30, -4, 3, Rgb{230, 180, 60});
        break;
    case 19:  // leather: a stretched hide
        p.Poly({{-30, -34}, {-10, -26}, {10, -26}, {30, -34}, {28, -10}, {44, 4}, {26, 16}, {30, 38}, {0, 30}, {-30, 38}, {-26, 16}, {-44, 4}, {-28, -10}},
               Rgb{150, 96, 50}, kLine);
        p.Poly({{-16, -14}, {16, -14}, {16, 16}, {-16, 16}}, Rgb{170, 116, 66}, Rgb{170, 116, 66}, 1);
        break;
    case 20:  // tools: a hammer across a pair of tongs
        p.Stroke(-34, 36, 20, -18, 8, Rgb{150, 100, 50});
        p.Poly({{4, -34}, {34, -4}, {24, 6}, {-6, -24}}, Rgb{150, 156, 170}, Rgb{40, 40, 50});
        p.Stroke(34, 36, -16, -20, 5, Rgb{70, 72, 80});
        p.Stroke(40, 30, -10, -28, 5, Rgb{70, 72, 80});
        break;
    case 21:  // weapons: a sword upright before a round shield
        p.Oval(0, 6, 34, 34, Rgb{60, 90, 150}, kLine);
        p.Oval(0, 6, 10, 10, Rgb{220, 190, 80}, kLine, 3);
        p.Poly({{-5, -46}, {5, -46}, {5, 28}, {-5, 28}}, Rgb{220, 224, 232}, Rgb{60, 60, 70}, 3);
        p.Box(-18, 24, 36, 7, Rgb{200, 160, 50}, kLine);
        p.Box(-4, 31, 8, 14, Rgb{110, 70, 40}, kLine);
        break;
    case 22:  // pots: a dark cooking pot with a bail
        p.Oval(0, -8, 30, 30, Rgb{0, 0, 0}, Rgb{60, 60, 64}, 5);
        p.Dot(0, -8, 24, Rgb{220, 200, 160});
        p.Poly({{-40, -6}, {40, -6}, {32, 28}, {-32, 28}}, Rgb{70, 70, 76}, Rgb{20, 20, 24});
        p.Stroke(-40, -6, 40, -6, 7, Rgb{100, 100, 108});
        p.Stroke(-24, 28, -30, 40, 6, Rgb{50, 50, 56});
        p.Stroke(24, 28, 30, 40, 6, Rgb{50, 50, 56});
        break;
    case 23:  // glass: a clear goblet
        p.Poly({{-24, -40}, {24, -40}, {18, -6}, {4, 4}, {4, 28}, {20, 36}, {-20, 36}, {-4, 28}, {-4, 4}, {-18, -6}}, Rgb{190, 226, 236}, Rgb{60, 110, 130});
        p.Stroke(-14, -32, -10, -10, 4, Rgb{250, 254, 255});
        p.Poly({{-20, -24}, {20, -24}, {16, -8}, {-16, -8}}, Rgb{160, 40, 60}, Rgb{160, 40, 60}, 1);
        break;
    case 24:  // spices: an open sack of red pepper
        p.Poly({{-34, 40}, {-38, 0}, {-26, -26}, {26, -26}, {38, 0}, {34, 40}}, Rgb{200, 170, 110}, kLine);
        p.Oval(0, -26, 26, 10, Rgb{210, 80, 30}, kLine, 3);
        for (int i = -2; i <= 2; ++i) p.Dot(i * 8, -30 + (i % 2) * 4, 4, Rgb{150, 30, 20});
        p.Stroke(-30, -18, 30, -18, 4, kLine);
        break;
    case 25:  // silk: a folded, shining cloth
        p.Poly({{-44, -20}, {40, -30}, {44, -8}, {-40, 2}}, Rgb{190, 110, 200}, Rgb{90, 40, 100});
        p.Poly({{-40, 2}, {44, -8}, {40, 14}, {-44, 24}}, Rgb{150, 70, 170}, Rgb{90, 40, 100});
        p.Poly({{-44, 24}, {40, 14}, {44, 36}, {-40, 44}}, Rgb{210, 140, 220}, Rgb{90, 40, 100});
        p.Stroke(-30, -14, 20, -22, 3, Rgb{250, 220, 250});
        break;
    case 26:  // furs: a grey-brown pelt with a tail
        p.Oval(-6, 0, 34, 24, Rgb{130, 110, 90}, Rgb{60, 46, 34});
        p.Oval(-38, -6, 12, 10, Rgb{150, 128, 104}, Rgb{60, 46, 34});
        p.Stroke(26, 6, 48, 26, 10, Rgb{120, 100, 80});
        p.Stroke(44, 22, 50, 30, 10, Rgb{240, 236, 226});
        for (int i = -2; i <= 2; ++i) p.Stroke(i * 10 - 6, -14, i * 10 - 2, 14, 3, Rgb{90, 72, 56});
        break;
    case 27:  // jewels: a cut red gem and a green one
        p.Poly({{-42, -8}, {-30, -24}, {-6, -24}, {6, -8}, {-18, 30}}, Rgb{210, 30, 50}, Rgb{90, 10, 20});
        p.Stroke(-42, -8, 6, -8, 3, Rgb{250, 140, 150});
        p.Poly({{10, 0}, {20, -12}, {38, -12}, {48, 0}, {29, 28}}, Rgb{40, 170, 90}, Rgb{10, 70, 30});
        p.Dot(-24, -16, 4, Rgb{255, 220, 220});
        p.Oval(20, 34, 8, 8, Rgb{246, 242, 236}, Rgb{140, 136, 130}, 3);
        break;
    case 28:  // incense: a censer with rising smoke
        p.Poly({{-30, 0}, {30, 0}, {20, 30}, {-20, 30}}, Rgb{200, 160, 60}, kLine);
        p.Box(-12, 30, 24, 10, Rgb{170, 130, 40}, kLine);
        p.Poly({{-30, 0}, {0, -20}, {30, 0}}, Rgb{220, 184, 80}, kLine);
        for (int i = 0; i < 3; ++i) p.Oval(-8 + i * 9, -28 - i * 8, 8, 6, Rgb{210, 210, 220}, Rgb{150, 150, 164}, 2);
        break;
    case 29:  // ivory: a curved tusk
        p.Poly({{-44, 30}, {-30, 10}, {-8, -8}, {18, -24}, {40, -40}, {46, -32}, {30, -10}, {6, 12}, {-20, 30}, {-34, 38}}, Rgb{246, 236, 206}, Rgb{140, 124, 90});
        p.Stroke(-30, 24, 20, -14, 3, Rgb{220, 206, 170});
        break;
    case 30:  // stone: cut blocks, stacked
        p.Box(-44, 10, 42, 28, Rgb{170, 166, 156}, Rgb{70, 70, 66});
        p.Box(2, 10, 42, 28, Rgb{150, 146, 138}, Rgb{70, 70, 66});
        p.Box(-22, -20, 42, 28, Rgb{190, 186, 176}, Rgb{70, 70, 66});
        break;
    case 31:  // bricks: red bricks in courses
        for (int r = 0; r < 3; ++r)
            for (int b = 0; b < 3 - (r == 1 ? 1 : 0); ++b)
                p.Box(-42 + b * 28 + (r == 1 ? 14 : 0), 18 - r * 20, 26, 16, Rgb{180, 70, 44}, Rgb{90, 30, 20});
        break;
    case 32:  // lime: a bucket of white lime
        p.Poly({{-32, -20}, {32, -20}, {24, 38}, {-24, 38}}, Rgb{150, 110, 70}, kLine);
        p.Stroke(-30, -6, 30, -6, 4, Rgb{90, 90, 96});
        p.Stroke(-26, 24, 26, 24, 4, Rgb{90, 90, 96});
        p.Oval(0, -22, 30, 10, Rgb{250, 250, 246}, Rgb{170, 170, 160}, 3);
        p.Oval(0, -30, 18, 10, Rgb{250, 250, 246}, Rgb{250, 250, 246}, 1);
        break;
    case 33:  // wax: two candles, one lit
        p.Box(-30, -14, 20, 52, Rgb{246, 226, 150}, kLine);
        p.Box(6, -2, 20, 40, Rgb{246, 226, 150}, kLine);
        p.Stroke(-20, -14, -20, -22, 3, kLine);
        p.Poly({{-20, -44}, {-12, -28}, {-20, -20}, {-28, -28}}, Rgb{250, 170, 30}, Rgb{210, 90, 20}, 2);
        p.Box(-40, 38, 76, 6, Rgb{170, 140, 90}, kLine);
        break;
    case 34:  // dyes: three pots of colour
        for (int i = 0; i < 3; ++i) {
            const Rgb dye[3] = {{40, 70, 180}, {210, 40, 40}, {236, 190, 30}};
            const double x = -30 + i * 30, y = i == 1 ? -10 : 14;
            p.Poly({{x - 14, y - 12}, {x + 14, y - 12}, {x + 11, y + 22}, {x - 11, y + 22}}, Rgb{170, 130, 90}, kLine, 3);
            p.Oval(x, y - 12, 14, 6, dye[i], kLine, 3);
        }
        break;
    case 35:  // paper: a stack of sheets with a rolled one
        p.Poly({{-40, 0}, {30, -10}, {40, 30}, {-30, 40}}, Rgb{246, 240, 220}, Rgb{130, 120, 100});
        p.Poly({{-36, -8}, {32, -18}, {38, 18}, {-30, 26}}, Rgb{252, 248, 232}, Rgb{130, 120, 100});
        p.Stroke(-22, -2, 20, -8, 3, Rgb{150, 140, 120});
        p.Stroke(-20, 8, 22, 2, 3, Rgb{150, 140, 120});
        p.Oval(0, -30, 34, 9, Rgb{236, 226, 196}, Rgb{130, 120, 100}, 3);
        break;
    }
}

namespace {

// The charges of the arms, each in one tincture on its field.
void DrawCharge(const Pen& p, int arms, Rgb tincture, Rgb line) {
    switch (arms) {
    case 0:  // a lion rampant
        p.Poly({{-16, -34}, {-6, -40}, {4, -36}, {10, -26}, {14, -10}, {20, 6}, {24, 20}, {18, 36}, {6, 38}, {10, 30}, {6, 22}, {-2, 12},
                {-6, 22}, {-4, 34}, {-14, 36}, {-14, 26}, {-12, 10}, {-12, -2}, {-22, -6}, {-28, -14}, {-22, -16}, {-14, -10}, {-10, -18}, {-20, -22}, {-24, -30}},
               tincture, line, 3);
        p.Stroke(22, 18, 34, 4, 4, tincture);
        p.Stroke(34, 4, 32, -14, 4, tincture);
        p.Oval(32, -18, 5, 6, tincture, line, 2);
        p.Dot(-10, -32, 2.5, line);
        p.Poly({{-24, -30}, {-30, -26}, {-22, -24}}, Rgb{200, 40, 40}, line, 1.5);
        break;
    case 1:  // an eagle displayed
        p.Poly({{-6, -20}, {-20, -30}, {-40, -26}, {-36, -16}, {-42, -10}, {-34, -4}, {-38, 4}, {-26, 4}, {-8, 10}}, tincture, line, 3);
        p.Poly({{6, -20}, {20, -30}, {40, -26}, {36, -16}, {42, -10}, {34, -4}, {38, 4}, {26, 4}, {8, 10}}, tincture, line, 3);
        p.Oval(0, -4, 10, 20, tincture, line, 3);
        p.Oval(0, -28, 7, 7, tincture, line, 3);
        p.Poly({{-6, -30}, {-14, -26}, {-6, -24}}, Rgb{220, 170, 40}, line, 1.5);
        p.Poly({{-12, 14}, {12, 14}, {16, 34}, {0, 28}, {-16, 34}}, tincture, line, 3);
        p.Stroke(-6, 14, -14, 26, 3, Rgb{220, 170, 40});
        p.Stroke(6, 14, 14, 26, 3, Rgb{220, 170, 40});
        break;
    case 2:  // a tower, crenellated
        p.Poly({{-22, -22}, {22, -22}, {22, 36}, {-22, 36}}, tincture, line, 3);
        for (int i = 0; i < 3; ++i) p.Poly({{-22.0 + i * 17, -34}, {-12.0 + i * 17, -34}, {-12.0 + i * 17, -22}, {-22.0 + i * 17, -22}}, tincture, line, 3);
        p.Poly({{-8, 36}, {-8, 18}, {0, 10}, {8, 18}, {8, 36}}, line, line, 1);
        p.Poly({{-14, -10}, {-8, -10}, {-8, 2}, {-14, 2}}, line, line, 1);
        p.Poly({{8, -10}, {14, -10}, {14, 2}, {8, 2}}, line, line, 1);
        break;
    case 3: {  // a cog under sail over silver waves
        Canvas shape(p.c.Width(), p.c.Height());
        DrawShip(shape, 0, p.cx, p.cy + 16 * p.k, 70 * p.k, tincture);
        for (int y = 0; y < shape.Height(); ++y)
            for (int x = 0; x < shape.Width(); ++x)
                if (shape.Opaque(x, y)) p.c.Set(x, y, tincture);
        for (int w = 0; w < 2; ++w)
            for (int i = 0; i < 8; ++i)
                p.Stroke(-30 + i * 8, 24 + w * 9 + (i % 2) * 3, -22 + i * 8, 24 + w * 9 + ((i + 1) % 2) * 3, 3, Rgb{236, 236, 240});
        break;
    }
    case 4:  // a lily
        p.Poly({{0, -40}, {10, -24}, {8, -6}, {0, 4}, {-8, -6}, {-10, -24}}, tincture, line, 3);
        p.Poly({{-6, -2}, {-18, -20}, {-32, -20}, {-34, -6}, {-26, 6}, {-26, -6}, {-18, -8}, {-10, 6}}, tincture, line, 3);
        p.Poly({{6, -2}, {18, -20}, {32, -20}, {34, -6}, {26, 6}, {26, -6}, {18, -8}, {10, 6}}, tincture, line, 3);
        p.Poly({{-20, 4}, {20, 4}, {20, 12}, {-20, 12}}, tincture, line, 3);
        p.Poly({{-6, 12}, {6, 12}, {10, 30}, {0, 24}, {-10, 30}}, tincture, line, 3);
        break;
    default:  // a key upright, its bit to the dexter
        p.Oval(0, -26, 13, 13, tincture, line, 3);
        p.Oval(0, -26, 5, 5, Rgb{20, 20, 24}, line, 2);
        p.Poly({{-4, -14}, {4, -14}, {4, 38}, {-4, 38}}, tincture, line, 3);
        p.Poly({{-4, 20}, {-18, 20}, {-18, 38}, {-4, 38}}, tincture, line, 3);
        p.Poly({{-4, 6}, {-14, 6}, {-14, 14}, {-4, 14}}, tincture, line, 3);
        break;
    }
}

void DrawArms(Canvas& c, int arms, double cx, double cy, double size) {
    struct Tinctures {
        Rgb field, charge;
    };
    static const Tinctures k[6] = {
        {{176, 30, 30}, {232, 186, 56}},   // gold lion on red
        {{232, 186, 56}, {28, 24, 22}},    // black eagle on gold
        {{40, 120, 60}, {236, 236, 240}},  // silver tower on green
        {{36, 70, 150}, {232, 186, 56}},   // gold ship on blue
        {{236, 236, 240}, {36, 70, 150}},  // blue lily on silver
        {{28, 24, 22}, {232, 186, 56}},    // gold key on black
    };
    const Tinctures& t = k[((arms % 6) + 6) % 6];
    const Pen p{c, cx, cy, size / 100};
    const std::vector<Point> shield = {{-42, -46}, {42, -46}, {42, 2}, {34, 24}, {18, 38}, {0, 48}, {-18, 38}, {-34, 24}, {-42, 2}};
    p.Poly(shield, colour::kGold, colour::kGoldDark, 3);
    std::vector<Point> inner;
    for (const Point& q : shield) inner.push_back({q.x * 0.86, q.y * 0.86 - 1});
    p.Poly(inner, t.field, Shade(colour::kGoldDark, 80), 2);
    DrawCharge(p, arms, t.charge, Shade(t.field, 45).r + Shade(t.field, 45).g > 30 ? Shade(t.field, 45) : Rgb{90, 80, 60});
}

}  // namespace

void PaintGoods(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string& l) {
        const Rgb base = CategoryColour(row);
        Tile(cv, x, y, w, h, Mix(base, colour::kParchment, 190));
        const int iconH = h - 16;
        DrawSmooth(cv, x + 2, y + 2, w - 4, iconH, [&](Canvas& big, double k) {
            DrawGood(big, row * 6 + col, (w - 4) * k / 2, iconH * k / 2, (iconH - 1) * k);
        });
        DrawCentredLabel(cv, ctx.text, l, x + 2, y + h - 16, w - 4, 14, face::kLabel, 11, colour::kInk);
    });
}

void PaintEmblems(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string&) {
        int city = row * e.across + col;
        if (city >= static_cast<int>(ctx.cities.size())) return;
        const CityTableRow& m = ctx.cities[static_cast<size_t>(city)];
        DrawBoard(cv, x, y, w, h, colour::kWoodDark, 2);
        cv.FillRect(x + 3, y + 3, w - 6, h - 6, Rgb{226, 206, 160});
        Rgb field = HouseColour(city);
        field = Mix(field, CategoryColour(m.region % 6), 100);
        const Symbol sym[6] = {Symbol::Tower, Symbol::Key, Symbol::Lion, Symbol::Cross, Symbol::Star, Symbol::Lily};
        DrawSmooth(cv, x + 3, y + 3, 38, h - 6, [&](Canvas& big, double f) {
            const Pen p{big, 19 * f, (h - 6) / 2.0 * f, (h - 10) / 100.0 * f};
            p.Poly({{-40, -46}, {40, -46}, {40, 2}, {30, 26}, {0, 48}, {-30, 26}, {-40, 2}}, field, colour::kWoodDark, 5);
        });
        DrawSymbol(cv, sym[city % 6], x + 22.0, y + h / 2.0 - 2, h * 0.34, colour::kGold, colour::kGoldDark);
        DrawCentredLabel(cv, ctx.text, m.name, x + 40, y + 4, w - 44, h - 8, face::kTitleNarrow, 16, colour::kInk);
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

void PaintFleetIcons(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string&) {
        const Rgb house = HouseColour(col / 6);
        const int slot = col % 6;
        if (row == 1) for (int k = 0; k < 2; ++k) cv.Line(x + 2, y + h - 2 - k * 3, x + w - 2, y + h - 2 - k * 3, 1, colour::kSeaLight);
        // a cog with its sail in the house's colour, outlined so that it stands out on sea and land
        DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) {
            Canvas shape(big.Width(), big.Height());
            DrawShip(shape, 0, w * 0.42 * f, h * 0.8 * f, w * 0.8 * f, row == 1 ? Mix(house, colour::kWhite, 90) : house);
            for (int yy = 0; yy < big.Height(); ++yy)
                for (int xx = 0; xx < big.Width(); ++xx)
                    if (!shape.Opaque(xx, yy))
                        for (int d = 1; d <= static_cast<int>(f) && !big.Opaque(xx, yy); ++d)
                            if (shape.Opaque(xx + d, yy) || shape.Opaque(xx - d, yy) || shape.Opaque(xx, yy + d) || shape.Opaque(xx, yy - d))
                                big.Set(xx, yy, colour::kBlack);
            big.Paste(shape, 0, 0, big.Width(), big.Height(), 0, 0);
        });
        DrawCentredLabel(cv, ctx.text, std::to_string(slot + 1), x + w - 11, y, 11, 11, face::kLabel, 10, colour::kWhite, true, colour::kBlack);
    });
}

void PaintRouteMarks(Canvas& c, const ManifestEntry& e, PaintContext&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        Rgb house = HouseColour(col / 2);
        bool start = col % 2 == 1;
        cv.FillEllipse(x + w / 2.0, y + h / 2.0, w / 2.0, h / 2.0, colour::kBlack);
        cv.FillEllipse(x + w / 2.0, y + h / 2.0, w / 2.0 - 1.5, h / 2.0 - 1.5, start ? colour::kWhite : house);
        if (start) cv.FillEllipse(x + w / 2.0, y + h / 2.0, 2.5, 2.5, house);
    });
}

void PaintRouteDots(Canvas& c, const ManifestEntry& e, PaintContext&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        cv.FillEllipse(x + w / 2.0, y + h / 2.0, w / 2.0, h / 2.0, HouseColour(col));
    });
}

void PaintShipCards(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        DrawPlate(cv, x + 1, y, w - 2, h, 4);
        Scene(cv, x + 8, y + 30, w - 16, 84, true);
        // as long as the scene's height allows: the low galley long, the tall carrack short
        const double length = std::min(w - 30.0, 64 / ShipHeight(col));
        DrawSmooth(cv, x + 8, y + 30, w - 16, 84, [&](Canvas& big, double f) {
            DrawShip(big, col, (w - 16) / 2.0 * f, 70 * f, length * f, colour::kWhite);
        });
        cv.Frame(x + 8, y + 30, w - 16, 84, 1, colour::kWoodDark);
        DrawCentredLabel(cv, ctx.text, l, x + 6, y + 6, w - 12, 22, face::kTitle, 16, colour::kInk);
    });
}

void PaintShips(Canvas& c, const ManifestEntry& e, PaintContext&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) { DrawShip(big, col, w / 2.0 * f, (h - 8) * f, std::min(w - 8.0, (h - 10) / ShipHeight(col)) * f, colour::kWhite); });
    });
}

namespace {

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

namespace {

void DrawSoldier(Canvas& c, int kind, double cx, double cy, double size) {
    const Pen p{c, cx, cy, size / 100};
    const Rgb skin{236, 196, 160}, steel{186, 190, 200}, steelDark{90, 94, 104}, leather{120, 80, 44};
    const Rgb tunic[3] = {{50, 110, 60}, {150, 50, 40}, {40, 70, 150}};
    const Rgb cloth = tunic[((kind % 3) + 3) % 3];
    // legs, body, arms, head: the same stance for all three
    p.Poly({{-12, 20}, {-4, 20}, {-6, 48}, {-16, 48}}, Rgb{90, 70, 50}, kLine, 2.5);
    p.Poly({{4, 20}, {12, 20}, {16, 48}, {6, 48}}, Rgb{90, 70, 50}, kLine, 2.5);
    p.Poly({{-18, -18}, {18, -18}, {22, 24}, {-22, 24}}, cloth, kLine, 3);
    p.Stroke(-20, 10, 20, 10, 4, leather);
    p.Oval(0, -28, 10, 11, skin, kLine, 2.5);
    switch (kind) {
    case 0:  // an archer: hood, bow and quiver
        p.Poly({{-12, -30}, {0, -44}, {12, -30}, {10, -22}, {-10, -22}}, Shade(cloth, 80), kLine, 2.5);
        p.Oval(0, -26, 6, 6, skin, skin, 1);
        p.Poly({{10, -20}, {18, -24}, {24, 6}, {16, 8}}, leather, kLine, 2);
        for (int i = 0; i < 3; ++i) p.Stroke(14 + i * 3, -22, 12 + i * 3, -34, 2, Rgb{220, 210, 190});
        for (int i = 0; i < 16; ++i) {
            const double a0 = -1.1 + 2.2 * i / 16, a1 = -1.1 + 2.2 * (i + 1) / 16;
            p.Stroke(-30 + 26 * std::cos(a0) * 0.5, 4 + 40 * std::sin(a0), -30 + 26 * std::cos(a1) * 0.5, 4 + 40 * std::sin(a1), 4, leather);
        }
        p.Stroke(-24, -32, -24, 40, 1.5, Rgb{240, 236, 220});
        p.Stroke(-20, -4, -24, 4, 4, skin);
        break;
    case 1:  // a mercenary: kettle hat, sword and round shield
        p.Poly({{-18, -30}, {18, -30}, {10, -40}, {-10, -40}}, steel, steelDark, 2.5);
        p.Stroke(-22, -30, 22, -30, 4, steel);
        p.Stroke(24, -8, 40, -44, 5, steel);
        p.Stroke(18, -8, 30, -2, 4, Rgb{200, 160, 50});
        p.Oval(-24, 4, 20, 20, Rgb{170, 120, 60}, kLine, 3);
        p.Oval(-24, 4, 6, 6, steel, steelDark, 2);
        break;
    default:  // a knight: great helm, lance with pennon, shield with a cross
        p.Poly({{-12, -42}, {12, -42}, {12, -18}, {-12, -18}}, steel, steelDark, 2.5);
        p.Stroke(-8, -30, 8, -30, 2.5, Rgb{30, 30, 34});
        p.Poly({{-18, -18}, {18, -18}, {20, 6}, {-20, 6}}, steel, steelDark, 2.5);
        p.Stroke(30, 46, 30, -48, 4, Rgb{150, 110, 60});
        p.Poly({{30, -48}, {48, -42}, {30, -36}}, Rgb{220, 40, 36}, kLine, 2);
        p.Poly({{-36, -10}, {-10, -10}, {-10, 14}, {-23, 28}, {-36, 14}}, Rgb{240, 236, 226}, kLine, 3);
        p.Stroke(-23, -8, -23, 24, 5, Rgb{200, 36, 30});
        p.Stroke(-34, 2, -12, 2, 5, Rgb{200, 36, 30});
        break;
    }
}

}  // namespace

void PaintUnitCards(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        DrawPlate(cv, x + 1, y, w - 2, h, 4);
        Scene(cv, x + 10, y + 34, w - 20, 120, false);
        DrawSmooth(cv, x + 10, y + 34, w - 20, 120, [&](Canvas& big, double f) { DrawSoldier(big, col, (w - 20) / 2.0 * f, 64 * f, 104 * f); });
        cv.Frame(x + 10, y + 34, w - 20, 120, 1, colour::kWoodDark);
        DrawCentredLabel(cv, ctx.text, l, x + 6, y + 8, w - 12, 22, face::kTitle, 16, colour::kInk);
    });
}

void PaintPerson(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    struct Office {
        Rgb robe, trim, hair;
    };
    static const std::map<std::string, Office> kOffices = {
        {"priest", {{56, 46, 76}, {236, 232, 220}, {110, 90, 70}}},    {"banker", {{36, 78, 60}, {214, 176, 62}, {60, 40, 30}}},
        {"councillor", {{140, 30, 30}, {240, 236, 226}, {200, 200, 196}}}, {"landlord", {{120, 80, 40}, {236, 228, 210}, {150, 70, 30}}},
        {"trader", {{40, 70, 130}, {214, 176, 62}, {40, 30, 24}}}};
    auto it = kOffices.find(e.parameter);
    const Office o = it == kOffices.end() ? Office{{100, 100, 100}, {200, 200, 200}, {60, 60, 60}} : it->second;
    const std::string& who = e.parameter;
    const int w = e.width, h = e.height;
    c.FillRoundRect(0, 0, w, h, 10, colour::kWoodDark);
    c.FillRoundRect(3, 3, w - 6, h - 6, 8, colour::kGoldDark);
    DrawSmooth(c, 5, 5, w - 10, h - 10, [&](Canvas& big, double f) {
        const Pen p{big, (w - 10) / 2.0 * f, (h - 10) / 2.0 * f, (h - 10) / 100.0 * f};
        big.FillRoundRect(0, 0, big.Width(), big.Height(), static_cast<int>(7 * f), Rgb{214, 196, 156});
        p.Poly({{-34, 52}, {-34, -20}, {-20, -40}, {20, -40}, {34, -20}, {34, 52}}, Rgb{150, 170, 190}, Rgb{120, 104, 80}, 3);  // the window behind
        const Rgb skin{236, 198, 162};
        p.Poly({{-44, 52}, {-40, 20}, {-20, 8}, {20, 8}, {40, 20}, {44, 52}}, o.robe, kLine, 3);
        p.Poly({{-10, 8}, {10, 8}, {0, 26}}, o.trim, kLine, 2);
        p.Box(-6, 0, 12, 10, skin, kLine);
        p.Oval(0, -16, 16, 19, skin, kLine, 3);
        p.Dot(-6, -18, 2, kLine);
        p.Dot(6, -18, 2, kLine);
        p.Stroke(-5, -6, 5, -6, 2, Rgb{150, 70, 60});
        if (who == "priest") {  // tonsure, a cross on the breast
            p.Oval(0, -32, 14, 5, o.hair, o.hair, 1);
            p.Stroke(0, 22, 0, 44, 5, colour::kGold);
            p.Stroke(-8, 30, 8, 30, 5, colour::kGold);
        } else if (who == "banker") {  // a flat cap and a coin
            p.Poly({{-20, -30}, {20, -30}, {16, -42}, {-16, -42}}, Rgb{30, 30, 34}, kLine, 2.5);
            p.Oval(26, 34, 10, 10, colour::kGold, colour::kGoldDark, 3);
        } else if (who == "councillor") {  // a chain of office and a fur collar
            p.Oval(0, -30, 17, 8, o.hair, o.hair, 1);
            p.Poly({{-24, 12}, {24, 12}, {30, 22}, {-30, 22}}, o.trim, kLine, 2);
            p.Stroke(-18, 18, 0, 36, 3, colour::kGold);
            p.Stroke(18, 18, 0, 36, 3, colour::kGold);
            p.Oval(0, 38, 5, 5, colour::kGold, colour::kGoldDark, 2);
        } else if (who == "landlord") {  // an apron and a jug
            p.Oval(0, -30, 16, 8, o.hair, o.hair, 1);
            p.Poly({{-18, 24}, {18, 24}, {20, 52}, {-20, 52}}, o.trim, kLine, 2);
            p.Box(22, 26, 14, 20, Rgb{170, 120, 70}, kLine);
            p.Oval(29, 24, 8, 4, Rgb{250, 248, 238}, Rgb{200, 196, 180}, 2);
        } else if (who == "trader") {  // a hat with a brim and a purse
            p.Poly({{-26, -28}, {26, -28}, {18, -36}, {10, -46}, {-12, -46}, {-18, -36}}, Rgb{60, 44, 30}, kLine, 2.5);
            p.Oval(-26, 36, 9, 11, Rgb{190, 160, 100}, kLine, 2.5);
        }
    });
    DrawCentredLabel(c, ctx.text, e.label, 4, h - 18, w - 8, 15, face::kLabel, 11, colour::kWhite, true, colour::kBlack);
}

void PaintCursor(Canvas& c, const ManifestEntry& e, PaintContext&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        Rgb glint = col % 2 ? Rgb{255, 240, 170} : colour::kWhite;
        auto arrow = [&](double ox, double oy, double angle) {
            std::vector<Point> p = {{0, 0}, {0, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 16}, {17, 16}};
            std::vector<Point> q;
            for (Point pt : p) {
                double rx = pt.x * std::cos(angle) - pt.y * std::sin(angle), ry = pt.x * std::sin(angle) + pt.y * std::cos(angle);
                q.push_back({x + ox + rx, y + oy + ry});
            }
            cv.FillPolygon(q, colour::kBlack);
            std::vector<Point> inner;
            for (Point pt : q) inner.push_back({pt.x + (x + ox + 4 - pt.x) * 0.25, pt.y + (y + oy + 10 - pt.y) * 0.25});
            cv.FillPolygon(inner, glint);
        };
        if (e.parameter == "arrow") arrow(1, 1, 0);
        else if (e.parameter == "hand") { arrow(1, 1, 0); cv.FillEllipse(x + 20.0, y + 22.0, 6, 6, Rgb{236, 196, 160}); }
        else if (e.parameter == "hourglass") {
            double a = col * M_PI / 8;
            DrawSymbol(cv, Symbol::Hourglass, x + w / 2.0, y + h / 2.0, h * 0.85, Rgb{230, 200, 120}, colour::kBlack);
            cv.Line(x + w / 2.0, y + h / 2.0, x + w / 2.0 + 10 * std::cos(a), y + h / 2.0 + 10 * std::sin(a), 2, colour::kRed);
        } else {  // the world map's edge pointers: left, right, up, down
            double cx = x + w / 2.0, cy = y + h / 2.0;
            std::vector<Point> tri;
            if (col == 0) tri = {{x + 1.0, cy}, {x + 22.0, cy - 12}, {x + 22.0, cy + 12}};
            else if (col == 1) tri = {{x + w - 1.0, cy}, {x + w - 22.0, cy - 12}, {x + w - 22.0, cy + 12}};
            else if (col == 2) tri = {{cx, y + 1.0}, {cx - 12, y + 22.0}, {cx + 12, y + 22.0}};
            else tri = {{cx, y + h - 1.0}, {cx - 12, y + h - 22.0}, {cx + 12, y + h - 22.0}};
            cv.FillPolygon(tri, colour::kBlack);
            std::vector<Point> inner;
            for (Point pt : tri) inner.push_back({pt.x + (cx - pt.x) * 0.3, pt.y + (cy - pt.y) * 0.3});
            cv.FillPolygon(inner, colour::kGold);
        }
    });
}

void PaintAnimation(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const std::string& s = e.parameter;
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        double phase = col * 2 * M_PI / e.across;
        double cx = x + w / 2.0, cy = y + h / 2.0;
        if (s == "coin") {
            double rx = std::max(2.0, std::fabs(std::cos(phase)) * (w / 2.0 - 4));
            cv.FillEllipse(cx, cy, rx, h / 2.0 - 4, colour::kGoldDark);
            cv.FillEllipse(cx, cy, std::max(1.0, rx - 3), h / 2.0 - 7, colour::kGold);
        } else if (s == "star") {
            DrawSymbol(cv, Symbol::Star, cx, cy, h * (0.6 + 0.3 * std::sin(phase)), Rgb{250, 220, 80}, Rgb{170, 120, 20});
        } else if (s == "news") {
            double open = static_cast<double>(col) / (e.across - 1);
            int sw = static_cast<int>(20 + (w - 28) * open);
            cv.FillRect(static_cast<int>(cx - sw / 2.0), y + 10, sw, h - 20, colour::kParchment);
            cv.Frame(static_cast<int>(cx - sw / 2.0), y + 10, sw, h - 20, 1, colour::kWoodDark);
            cv.FillEllipse(cx - sw / 2.0, cy, 5, h / 2.0 - 8, colour::kWood);
            cv.FillEllipse(cx + sw / 2.0, cy, 5, h / 2.0 - 8, colour::kWood);
            if (col == e.across - 1) DrawCentredLabel(cv, ctx.text, "Neuigkeit!", x + 10, y + 14, w - 20, h - 28, face::kLabel, 13, colour::kRed);
        } else if (s == "marker") {
            double r = std::min(w, h) * (0.32 + 0.06 * std::sin(phase));
            DrawSymbol(cv, Symbol::Diamond, cx, cy, 2 * r, Mix(colour::kGold, colour::kWhite, static_cast<int>(100 + 100 * std::sin(phase))), colour::kGoldDark);
        } else {  // the selected slot's pointing marker
            double dx = 6 * std::sin(phase);
            cv.FillPolygon({{x + 4 + dx, cy}, {x + w - 4 + dx, cy - 14}, {x + w - 4 + dx, cy + 14}}, colour::kGoldDark);
            cv.FillPolygon({{x + 10 + dx, cy}, {x + w - 8 + dx, cy - 9}, {x + w - 8 + dx, cy + 9}}, colour::kGold);
        }
    });
}

void PaintFlag(Canvas& c, const ManifestEntry& e, PaintContext&) {
    int colourIndex = e.parameter.empty() ? 0 : e.parameter[0] - '0';
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        cv.FillRect(x + 2, y + 1, 2, h - 2, colour::kBlack);
        double phase = col * 2 * M_PI / e.across;
        for (int fx = 0; fx < w - 7; ++fx) {
            double off = std::sin(phase + fx * 0.45) * 2;
            for (int fy = 0; fy < h / 2; ++fy) cv.Set(x + 4 + fx, static_cast<int>(y + 2 + fy + off), fy == 0 || fy == h / 2 - 1 ? colour::kBlack : HouseColour(colourIndex));
        }
    });
}

}  // namespace art
