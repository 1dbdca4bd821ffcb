// Icon sheets and strips: goods, arms, city portraits and emblems, ships, enterprises, persons, cursors,
// animations and flags.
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
    DrawCentredLabel(c, t, s, x, y, w, h, Face::SansCondensedBold, size, col, true, Rgb{246, 234, 204});
}

void Scene(Canvas& c, int x, int y, int w, int h, Random& rnd, bool sea) {
    c.VerticalGradient(x, y, w, h * 6 / 10, colour::kSky, Rgb{226, 230, 220});
    if (sea) c.VerticalGradient(x, y + h * 6 / 10, w, h - h * 6 / 10, colour::kSeaLight, colour::kSea);
    else c.VerticalGradient(x, y + h * 6 / 10, w, h - h * 6 / 10, colour::kGrass, Shade(colour::kGrass, 70));
    (void)rnd;
}

void Town(Canvas& c, int x, int y, int w, int h, Random& rnd) {
    int ground = y + h * 7 / 10;
    int n = std::max(3, w / 18);
    for (int i = 0; i < n; ++i) {
        int hw = rnd.Range(w / 10, w / 6), hh = rnd.Range(h / 6, h / 3);
        int hx = x + rnd.Range(0, w - hw), hy = ground - hh;
        Rgb wall = Mix(Rgb{220, 200, 160}, Rgb{180, 150, 110}, rnd.Range(0, 255));
        c.FillRect(hx, hy, hw, hh, wall);
        c.FillPolygon({{hx - 2.0, hy + 0.0}, {hx + hw / 2.0, hy - hh * 0.5}, {hx + hw + 2.0, hy + 0.0}}, Mix(colour::kRed, Rgb{120, 60, 40}, rnd.Range(0, 200)));
        c.FillRect(hx + hw / 3, hy + hh / 3, std::max(1, hw / 5), std::max(1, hh / 4), Rgb{60, 50, 40});
    }
    if (rnd.Range(0, 1)) DrawSymbol(c, Symbol::Church, x + w * 0.7, ground - h * 0.28, h * 0.5, Rgb{210, 200, 180}, Rgb{90, 70, 50});
    else DrawSymbol(c, Symbol::Tower, x + w * 0.3, ground - h * 0.25, h * 0.45, Rgb{190, 180, 160}, Rgb{90, 70, 50});
}

std::map<std::string, Symbol> kSheetSymbols = {
    {"sign", Symbol::Scales}, {"harbour", Symbol::Anchor}, {"laurel", Symbol::Crown}, {"warning", Symbol::Triangle},
    {"seal", Symbol::Circle}, {"transfer", Symbol::Arrow}, {"pirate", Symbol::Skull}, {"versus", Symbol::Swords},
};

}  // namespace

void PaintSheet(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const std::string& s = e.parameter;
    TextRenderer& t = ctx.text;
    if (s == "control") {
        // the icon on the wooden tile, the word in ink on a parchment band below it
        const Symbol sym[3] = {Symbol::Person, Symbol::Gem, Symbol::Xmark};
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            Tile(cv, x, y, w, h, Rgb{120, 90, 60});
            DrawSymbol(cv, sym[col % 3], x + w / 2.0, y + h * 0.33, h * 0.45, Rgb{250, 236, 200}, colour::kWoodDark);
            const int bandY = y + h - 16;
            cv.FillRect(x + 3, bandY, w - 6, 12, colour::kParchment);
            DrawCentredLabel(cv, t, l, x + 3, bandY, w - 6, 12, Face::SansCondensedBold, 10, colour::kInk);
        });
    } else if (s == "colours") {
        // white on the dark colours, ink on the light ones
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            const Rgb fill = HouseColour(col);
            const bool light = fill.r * 30 + fill.g * 59 + fill.b * 11 > 150 * 100;
            Tile(cv, x, y, w, h, fill);
            DrawCentredLabel(cv, t, l, x, y, w, h, Face::SansCondensedBold, 13, light ? colour::kInk : colour::kWhite, true,
                             light ? Mix(fill, colour::kWhite, 128) : Shade(fill, 45));
        });
    } else if (s == "fleet" || s == "warehouse" || s == "noenterprise") {
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
            bool none = (s == "fleet" && col == 1) || (s == "warehouse" && col == 3) || s == "noenterprise";
            Random rnd(static_cast<uint32_t>(e.number * 31 + col));
            Scene(cv, x, y, w, h, rnd, s == "fleet");
            if (!none && s == "fleet") {
                for (int k = 0; k < 3; ++k) DrawSymbol(cv, Symbol::Ship, x + w * (0.25 + 0.25 * k), y + h * 0.55, h * (0.5 - 0.08 * k), colour::kWhite, colour::kWoodDark);
            } else if (!none) {
                int bw = w / 3 + col * w / 10, bh = h / 3 + col * h / 10;
                int bx = x + (w - bw) / 2, by = y + h * 8 / 10 - bh;
                cv.FillRect(bx, by, bw, bh, Rgb{170, 130, 90});
                cv.FillPolygon({{bx - 4.0, by + 0.0}, {bx + bw / 2.0, by - bh * 0.5}, {bx + bw + 4.0, by + 0.0}}, Rgb{120, 60, 40});
                cv.FillRect(bx + bw / 2 - 6, by + bh - 18, 12, 18, colour::kWoodDark);
            } else {
                cv.FillRect(x, y, w, h, Shade(cv.At(x + 1, y + h - 2), 80));
            }
            cv.Frame(x, y, w, h, 1, colour::kWoodDark);
            Label(cv, t, l, x, y + h - 20, w, 18, 12);
        });
    } else if (s == "arms") {
        const Symbol sym[6] = {Symbol::Lion, Symbol::Eagle, Symbol::Tower, Symbol::Ship, Symbol::Lily, Symbol::Key};
        const Rgb field[6] = {{170, 30, 30}, {30, 60, 150}, {40, 120, 50}, {30, 90, 140}, {120, 40, 130}, {150, 110, 20}};
        ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
            double cx = x + w / 2.0, cy = y + h / 2.0;
            DrawSymbol(cv, Symbol::Shield, cx, cy, h * 0.95, colour::kGold, colour::kGoldDark);
            DrawSymbol(cv, Symbol::Shield, cx, cy, h * 0.82, field[col % 6], colour::kGoldDark);
            DrawSymbol(cv, sym[col % 6], cx, cy - h * 0.05, h * 0.45, colour::kGold, colour::kGoldDark);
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
            TextStyle st{Face::SansBold, 11, colour::kInk, false, {}};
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
            if (s == "units") { const Symbol k[3] = {Symbol::Arrow, Symbol::Swords, Symbol::Flag}; sym = k[col % 3]; fill = Rgb{140, 110, 80}; }
            if (s == "missions") { sym = col == 0 ? Symbol::Flame : Symbol::Skull; fill = Rgb{80, 60, 60}; }
            if (s == "banner") {
                Rgb b = col == 0 ? Rgb{40, 120, 50} : Rgb{140, 40, 36};
                cv.FillPolygon({{x + 10.0, y + 10.0}, {x + w - 10.0, y + 10.0}, {x + w - 30.0, y + h / 2.0}, {x + w - 10.0, y + h - 10.0}, {x + 10.0, y + h - 10.0}, {x + 30.0, y + h / 2.0}}, b);
                DrawCentredLabel(cv, t, l, x + 40, y + 10, w - 80, h - 20, Face::SerifBold, 44, colour::kGold, true, Rgb{40, 20, 10});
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
            } else {  // house banners by house index
                cv.FillPolygon({{x + 6.0, y + 2.0}, {x + w - 6.0, y + 2.0}, {x + w - 6.0, y + h * 0.75}, {cx, y + h - 2.0}, {x + 6.0, y + h * 0.75}}, HouseColour(col));
                Label(cv, t, l, x + 6, y + 4, w - 12, h / 2, 16, colour::kWhite);
            }
        });
    } else {
        auto it = kSheetSymbols.find(s);
        Symbol sym = it == kSheetSymbols.end() ? Symbol::Circle : it->second;
        double cx = e.width / 2.0, cy = e.height / 2.0, sz = std::min(e.width, e.height) * 0.8;
        if (s == "sign" || s == "harbour" || s == "pirate") {
            Random rnd(static_cast<uint32_t>(e.number));
            if (s == "sign") DrawPlate(c, 0, 0, e.width, e.height, 4);
            else Scene(c, 0, 0, e.width, e.height, rnd, true);
            DrawSymbol(c, s == "pirate" ? Symbol::Ship : sym, cx, cy - e.height * 0.08, sz * 0.7, s == "pirate" ? Rgb{40, 40, 40} : Rgb{150, 80, 40}, colour::kWoodDark);
            if (s == "pirate") DrawSymbol(c, Symbol::Skull, cx, cy - e.height * 0.18, sz * 0.25, colour::kWhite, colour::kBlack);
            Label(c, t, e.label, 4, e.height - 22, e.width - 8, 20, 14);
        } else if (s == "laurel") {
            for (int i = 0; i < 14; ++i) {
                double a = M_PI * (0.15 + 0.7 * i / 13.0);
                c.FillEllipse(cx - std::cos(a) * sz * 0.45, cy + std::sin(a) * sz * 0.45 - sz * 0.1, 10, 18, Rgb{60, 130, 50});
                c.FillEllipse(cx + std::cos(a) * sz * 0.45, cy + std::sin(a) * sz * 0.45 - sz * 0.1, 10, 18, Rgb{60, 130, 50});
            }
            Label(c, t, e.label, 0, static_cast<int>(cy) - 20, e.width, 40, 28);
        } else {
            DrawSymbol(c, sym, cx, cy, sz, s == "warning" ? Rgb{230, 190, 30} : colour::kGold, colour::kWoodDark);
            if (s == "warning") Label(c, t, "!", 0, 4, e.width, e.height - 4, 14);
        }
    }
}

void PaintGoods(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    static const Symbol kShapes[36] = {
        Symbol::Wheat, Symbol::Fish, Symbol::Drop, Symbol::Diamond, Symbol::Hexagon, Symbol::Bell,
        Symbol::Bottle, Symbol::Barrel, Symbol::Drop, Symbol::Circle, Symbol::Tree, Symbol::Square,
        Symbol::Tree, Symbol::Square, Symbol::Hexagon, Symbol::Cloud, Symbol::Wheat, Symbol::Barrel,
        Symbol::Scroll, Symbol::Shield, Symbol::Hammer, Symbol::Swords, Symbol::Bell, Symbol::Bottle,
        Symbol::Sack, Symbol::Scroll, Symbol::Lion, Symbol::Gem, Symbol::Flame, Symbol::Crescent,
        Symbol::Square, Symbol::Square, Symbol::Sack, Symbol::Drop, Symbol::Drop, Symbol::Book};
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string& l) {
        Rgb base = CategoryColour(row);
        Tile(cv, x, y, w, h, Mix(base, colour::kParchment, 150));
        Rgb fill = Mix(base, Rgb{255, 255, 255}, col * 30);
        DrawSymbol(cv, kShapes[(row * 6 + col) % 36], x + w / 2.0, y + h * 0.38, h * 0.55, Shade(fill, 90), Shade(base, 40));
        DrawCentredLabel(cv, ctx.text, l, x + 2, y + h - 16, w - 4, 14, Face::SansCondensedBold, 11, colour::kInk);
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
        DrawSymbol(cv, Symbol::Shield, x + 22.0, y + h / 2.0, h * 0.72, field, colour::kWoodDark);
        const Symbol sym[6] = {Symbol::Tower, Symbol::Key, Symbol::Lion, Symbol::Cross, Symbol::Star, Symbol::Lily};
        DrawSymbol(cv, sym[city % 6], x + 22.0, y + h / 2.0 - 2, h * 0.34, colour::kGold, colour::kGoldDark);
        DrawCentredLabel(cv, ctx.text, m.name, x + 40, y + 4, w - 44, h - 8, Face::SerifBold, 16, colour::kInk);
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
        Scene(cv, x, y, w, h, rnd, port);
        Town(cv, x + 2, y + 4, w - 4, h - 10, rnd);
        // no name: the screens write it beside the portrait, and the world map shrinks it past reading
        cv.Frame(x, y, w, h, 2, colour::kWoodDark);
    });
}

void PaintFleetIcons(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string&) {
        Rgb house = HouseColour(col / 6);
        int slot = col % 6;
        if (row == 1) for (int k = 0; k < 3; ++k) cv.Line(x + 2, y + h - 3 - k * 3, x + w - 2, y + h - 3 - k * 3, 1, colour::kSeaLight);
        DrawSymbol(cv, Symbol::Ship, x + w / 2.0, y + h / 2.0, h * 0.95, row == 1 ? Shade(house, 130) : house, colour::kBlack);
        DrawCentredLabel(cv, ctx.text, std::to_string(slot + 1), x + w - 11, y, 11, 11, Face::SansBold, 9, colour::kWhite, true, colour::kBlack);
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
        Random rnd(static_cast<uint32_t>(col));
        Scene(cv, x + 8, y + 30, w - 16, 84, rnd, true);
        DrawSymbol(cv, Symbol::Ship, x + w / 2.0, y + 74, 40 + col * 8, colour::kWhite, colour::kWoodDark);
        DrawCentredLabel(cv, ctx.text, l, x + 6, y + 6, w - 12, 22, Face::SerifBold, 16, colour::kInk);
    });
}

void PaintShips(Canvas& c, const ManifestEntry& e, PaintContext&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        double size = h * (0.55 + col * 0.08);
        DrawSymbol(cv, Symbol::Ship, x + w / 2.0, y + h / 2.0, size, Mix(colour::kWhite, colour::kParchmentDark, col * 30), colour::kWoodDark);
    });
}

void PaintEnterprises(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    int cat = e.parameter.empty() ? 0 : e.parameter[0] - '0';
    const Symbol kSym[6] = {Symbol::Wheat, Symbol::Bottle, Symbol::Tree, Symbol::Hammer, Symbol::Gem, Symbol::Square};
    ForCells(c, e, [&](Canvas& cv, int level, int type, int x, int y, int w, int h, const std::string&) {
        Random rnd(static_cast<uint32_t>(cat * 100 + type * 10 + level));
        Scene(cv, x, y, w, h, rnd, false);
        int bw = w / 4 + level * w / 8, bh = h / 4 + level * h / 10;
        int bx = x + w / 2 - bw / 2, by = y + h * 7 / 10 - bh;
        Rgb wall = Mix(CategoryColour(cat), Rgb{220, 200, 160}, 150);
        cv.FillRect(bx, by, bw, bh, wall);
        cv.FillPolygon({{bx - 4.0, by + 0.0}, {bx + bw / 2.0, by - bh * 0.45}, {bx + bw + 4.0, by + 0.0}}, Shade(CategoryColour(cat), 70));
        cv.FillRect(bx + bw * 3 / 4, by - bh / 2, 6, bh / 2, Rgb{90, 80, 70});
        DrawSymbol(cv, kSym[cat], x + 22.0, y + 22.0, 30, Shade(CategoryColour(cat), 130), colour::kWoodDark);
        for (int s = 0; s <= level; ++s) DrawSymbol(cv, Symbol::Star, x + w - 14.0 - s * 16, y + 14.0, 14, colour::kGold, colour::kGoldDark);
        cv.Frame(x, y, w, h, 1, colour::kWoodDark);
        DrawCentredLabel(cv, ctx.text, "Art " + std::to_string(type + 1), x + 4, y + h - 20, 60, 16, Face::SansCondensedBold, 12, colour::kInk, true);
    });
}

void PaintUnitCards(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const Symbol kSym[3] = {Symbol::Arrow, Symbol::Swords, Symbol::Flag};
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        DrawPlate(cv, x + 1, y, w - 2, h, 4);
        cv.FillRect(x + 10, y + 34, w - 20, 120, Rgb{200, 180, 136});
        DrawSymbol(cv, Symbol::Person, x + w / 2.0, y + 96, 80, Shade(HouseColour(col + 1), 80), colour::kWoodDark);
        DrawSymbol(cv, kSym[col % 3], x + w / 2.0 + 30, y + 96, 44, Rgb{180, 180, 190}, colour::kBlack);
        DrawCentredLabel(cv, ctx.text, l, x + 6, y + 8, w - 12, 22, Face::SerifBold, 16, colour::kInk);
    });
}

void PaintPerson(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    static const std::map<std::string, Rgb> kRobe = {
        {"priest", {60, 50, 80}}, {"banker", {40, 80, 60}}, {"councillor", {130, 30, 30}}, {"landlord", {120, 80, 40}}, {"trader", {40, 70, 130}}};
    auto it = kRobe.find(e.parameter);
    Rgb robe = it == kRobe.end() ? Rgb{100, 100, 100} : it->second;
    int w = e.width, h = e.height;
    c.FillRoundRect(0, 0, w, h, 10, colour::kWoodDark);
    c.FillRoundRect(3, 3, w - 6, h - 6, 8, Rgb{210, 190, 150});
    c.FillEllipse(w / 2.0, h * 0.95, w * 0.4, h * 0.42, robe);
    c.FillEllipse(w / 2.0, h * 0.36, w * 0.17, h * 0.19, Rgb{236, 196, 160});
    c.FillEllipse(w / 2.0 - 6, h * 0.34, 2, 2, colour::kBlack);
    c.FillEllipse(w / 2.0 + 6, h * 0.34, 2, 2, colour::kBlack);
    c.Line(w / 2.0 - 5, h * 0.44, w / 2.0 + 5, h * 0.44, 1.5, Rgb{140, 60, 50});
    if (e.parameter == "priest") DrawSymbol(c, Symbol::Cross, w / 2.0, h * 0.72, 22, colour::kGold, colour::kGoldDark);
    if (e.parameter == "banker") DrawSymbol(c, Symbol::Coin, w * 0.75, h * 0.72, 22, colour::kGold, colour::kGoldDark);
    if (e.parameter == "councillor") DrawSymbol(c, Symbol::Crown, w / 2.0, h * 0.16, 26, colour::kGold, colour::kGoldDark);
    if (e.parameter == "landlord") DrawSymbol(c, Symbol::Barrel, w * 0.78, h * 0.75, 22, colour::kWood, colour::kWoodDark);
    if (e.parameter == "trader") DrawSymbol(c, Symbol::Sack, w * 0.78, h * 0.75, 22, Rgb{200, 170, 110}, colour::kWoodDark);
    DrawCentredLabel(c, ctx.text, e.label, 4, h - 18, w - 8, 15, Face::SansCondensedBold, 11, colour::kWhite, true, colour::kBlack);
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
            if (col == e.across - 1) DrawCentredLabel(cv, ctx.text, "Neuigkeit!", x + 10, y + 14, w - 20, h - 28, Face::SansBold, 13, colour::kRed);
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
