// The main views of the town and its institutions and the full-screen pictures.
#include <cmath>
#include <map>

#include "Painters.h"
#include "Style.h"

namespace art {

namespace {

void Sky(Canvas& c, int w, int h, Rgb top, Rgb bottom) { c.VerticalGradient(0, 0, w, h, top, bottom); }

void Clouds(Canvas& c, int w, int h, Random& rnd) {
    for (int i = 0; i < 6; ++i) DrawSymbol(c, Symbol::Cloud, rnd.Range(40, w - 40), rnd.Range(20, h), rnd.Range(50, 110), Rgb{244, 244, 246}, Rgb{});
}

void Houses(Canvas& c, int x0, int x1, int ground, int maxH, Random& rnd) {
    for (int x = x0; x < x1;) {
        int w = rnd.Range(44, 90), h = rnd.Range(maxH / 3, maxH);
        Rgb wall = Mix(Rgb{226, 206, 166}, Rgb{176, 140, 100}, rnd.Range(0, 255));
        c.FillRect(x, ground - h, w, h, wall);
        c.Frame(x, ground - h, w, h, 1, Shade(wall, 60));
        for (int wy = ground - h + 14; wy < ground - 24; wy += 26)
            for (int wx = x + 8; wx < x + w - 14; wx += 20) c.FillRect(wx, wy, 9, 12, Rgb{70, 60, 50});
        c.FillPolygon({{x - 4.0, ground - h + 0.0}, {x + w / 2.0, ground - h - w * 0.55}, {x + w + 4.0, ground - h + 0.0}},
                      Mix(Rgb{170, 50, 30}, Rgb{110, 70, 50}, rnd.Range(0, 200)));
        c.FillRect(x + w / 2 - 8, ground - 26, 16, 26, colour::kWoodDark);
        x += w + rnd.Range(-6, 8);
    }
}

void Water(Canvas& c, int y0, int w, int h) {
    c.VerticalGradient(0, y0, w, h - y0, colour::kSeaLight, colour::kSea);
    for (int y = y0 + 8; y < h; y += 12)
        for (int x = (y * 7) % 40; x < w; x += 46) c.Line(x, y, x + 18, y - 3, 1.5, Rgb{200, 222, 240});
}

void Title(Canvas& c, TextRenderer& t, const std::string& label, int w) {
    int pw = std::max(220, t.Measure(TextStyle{Face::SerifBold, 28, {}, false, {}}, label) + 60);
    DrawPlate(c, (w - pw) / 2, 10, pw, 52, 5);
    DrawCentredLabel(c, t, label, (w - pw) / 2, 12, pw, 48, Face::SerifBold, 28, Rgb{110, 24, 18});
}

void Interior(Canvas& c, int w, int h, Rgb wall, Rgb floor) {
    c.VerticalGradient(0, 0, w, h * 2 / 3, wall, Shade(wall, 80));
    for (int x = 0; x < w; x += 64) c.FillRect(x, 0, 6, h * 2 / 3, Shade(wall, 70));
    c.VerticalGradient(0, h * 2 / 3, w, h - h * 2 / 3, floor, Shade(floor, 60));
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

void Ships(Canvas& c, int x0, int x1, int y, Random& rnd) {
    for (int x = x0; x < x1; x += rnd.Range(110, 170)) DrawSymbol(c, Symbol::Ship, x, y + rnd.Range(-10, 10), rnd.Range(70, 110), colour::kWhite, colour::kWoodDark);
}

}  // namespace

void PaintView(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const int w = e.width, h = e.height;
    const std::string& s = e.parameter;
    Random rnd(static_cast<uint32_t>(e.number));
    int ground = h * 72 / 100;
    if (s == "tavern") {
        Interior(c, w, h, Rgb{120, 84, 50}, Rgb{96, 64, 36});
        c.FillRect(w - 200, h / 3, 150, h / 3, Rgb{60, 40, 30});
        c.FillEllipse(w - 125, h * 0.62, 60, 26, Rgb{230, 120, 30});
        DrawSymbol(c, Symbol::Flame, w - 125, h * 0.56, 60, Rgb{240, 140, 30}, Rgb{120, 40, 10});
        for (int i = 0; i < 3; ++i) {
            int tx = 80 + i * 160, ty = static_cast<int>(h * 0.78);
            c.FillRect(tx, ty, 120, 14, colour::kWood);
            c.FillRect(tx + 10, ty + 14, 10, 50, colour::kWoodDark);
            c.FillRect(tx + 100, ty + 14, 10, 50, colour::kWoodDark);
            DrawSymbol(c, Symbol::Bottle, tx + 40, ty - 12, 24, Rgb{90, 130, 60}, colour::kBlack);
        }
        for (int i = 0; i < 4; ++i) DrawSymbol(c, Symbol::Barrel, 40 + i * 56, h * 0.56, 60, colour::kWood, colour::kWoodDark);
    } else if (s == "sea") {
        Sky(c, w, h / 2, Rgb{90, 100, 120}, Rgb{170, 176, 186});
        Clouds(c, w, h / 3, rnd);
        Water(c, h / 2, w, h);
        DrawSymbol(c, Symbol::Ship, w * 0.3, h * 0.55, 180, colour::kWhite, colour::kWoodDark);
        DrawSymbol(c, Symbol::Ship, w * 0.72, h * 0.52, 150, Rgb{60, 60, 60}, colour::kBlack);
        DrawSymbol(c, Symbol::Skull, w * 0.72, h * 0.45, 40, colour::kWhite, colour::kBlack);
    } else if (s == "church") {
        Interior(c, w, h, Rgb{170, 160, 150}, Rgb{120, 110, 100});
        for (int i = 0; i < 3; ++i) {
            int ax = 90 + i * 200;
            c.FillRect(ax, 120, 110, 280, Rgb{60, 70, 120});
            c.FillEllipse(ax + 55, 120, 55, 50, Rgb{60, 70, 120});
            for (int k = 0; k < 5; ++k) c.FillRect(ax + 6 + k * 21, 130, 14, 260, Mix(Rgb{200, 60, 60}, Rgb{60, 120, 200}, k * 60));
        }
        c.FillRect(w / 2 - 90, ground - 40, 180, 40, Rgb{200, 190, 170});
        DrawSymbol(c, Symbol::Cross, w / 2, ground - 80, 70, colour::kGold, colour::kGoldDark);
        for (int k = 0; k < 6; ++k) c.FillRect(40 + k * 110, h - 90, 90, 16, colour::kWood);
    } else {
        Sky(c, w, ground, colour::kSky, Rgb{230, 232, 222});
        Clouds(c, w, ground / 2, rnd);
        c.VerticalGradient(0, ground, w, h - ground, Rgb{170, 150, 120}, Rgb{120, 100, 80});
        for (int y = ground + 10; y < h; y += 20)
            for (int x = (y % 40); x < w; x += 40) c.FillRect(x, y, 36, 1, Rgb{110, 90, 70});
        if (s == "town") {
            Houses(c, 0, w, ground - 60, 150, rnd);
            Building(c, w / 2, ground, 240, 200, Rgb{200, 190, 170}, Rgb{80, 90, 110}, false, true);
            Houses(c, -20, w, ground + 40, 110, rnd);
            Water(c, h - 90, w, h);
            Ships(c, 60, w - 60, h - 60, rnd);
        } else if (s == "market") {
            Houses(c, 0, w, ground - 40, 170, rnd);
            for (int i = 0; i < 4; ++i) {
                int sx = 30 + i * 165, sy = ground - 30;
                Rgb awning = i % 2 ? Rgb{190, 50, 40} : Rgb{50, 120, 170};
                c.FillRect(sx, sy, 140, 110, colour::kWood);
                for (int k = 0; k < 7; ++k) c.FillPolygon({{sx + k * 20.0, sy + 0.0}, {sx + k * 20 + 20.0, sy + 0.0}, {sx + k * 20 + 10.0, sy + 18.0}}, k % 2 ? awning : colour::kWhite);
                c.FillRect(sx, sy - 40, 140, 40, awning);
                DrawSymbol(c, Symbol::Sack, sx + 35, sy + 70, 40, Rgb{200, 170, 110}, colour::kWoodDark);
                DrawSymbol(c, Symbol::Barrel, sx + 100, sy + 70, 44, colour::kWood, colour::kWoodDark);
            }
        } else if (s == "bank") {
            Houses(c, 0, w, ground - 20, 140, rnd);
            Building(c, w / 2, ground + 20, 420, 260, Rgb{214, 206, 190}, Rgb{120, 110, 100}, true, false);
            DrawSymbol(c, Symbol::Coin, w / 2, ground - 300, 60, colour::kGold, colour::kGoldDark);
        } else if (s == "council") {
            Houses(c, 0, w, ground - 20, 150, rnd);
            Building(c, w / 2, ground + 20, 380, 220, Rgb{190, 150, 120}, Rgb{110, 40, 30}, false, true);
        } else if (s == "harbour") {
            Water(c, ground - 40, w, h);
            c.FillRect(0, ground + 60, w / 2, 40, colour::kWood);
            for (int x = 10; x < w / 2; x += 40) c.FillRect(x, ground + 100, 8, 80, colour::kWoodDark);
            Houses(c, 0, w / 3, ground - 40, 120, rnd);
            Ships(c, w / 2, w - 40, ground + 60, rnd);
            c.Line(120, ground + 60, 180, ground - 160, 8, colour::kWoodDark);
            c.Line(180, ground - 160, 300, ground - 120, 6, colour::kWoodDark);
            c.Line(300, ground - 120, 300, ground + 20, 2, colour::kBlack);
        } else {  // workshops
            Houses(c, 0, w, ground - 20, 120, rnd);
            for (int i = 0; i < 3; ++i) {
                int bx = 60 + i * 210;
                Building(c, bx + 80, ground + 40, 160, 150, Rgb{170, 130, 100}, Rgb{90, 60, 40}, false, false);
                c.FillRect(bx + 130, ground - 190, 20, 80, Rgb{90, 80, 70});
                for (int k = 0; k < 4; ++k) c.FillEllipse(bx + 140 + k * 12, ground - 205 - k * 22, 14 + k * 4, 12 + k * 3, Rgb{200, 200, 200});
            }
            DrawSymbol(c, Symbol::Hammer, w / 2, h - 80, 80, Rgb{170, 170, 180}, colour::kBlack);
        }
    }
    Title(c, ctx.text, e.label, w);
}

void PaintScreen(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const int w = e.width, h = e.height;
    const std::string& s = e.parameter;
    TextRenderer& t = ctx.text;
    Random rnd(static_cast<uint32_t>(e.number));
    std::vector<std::string> items = e.CellLabels();
    if (s == "title" || s == "menu" || s == "loading" || s == "picture" || s == "gameend") {
        Sky(c, w, h * 6 / 10, Rgb{60, 80, 130}, Rgb{236, 180, 120});
        Clouds(c, w, h / 3, rnd);
        Water(c, h * 6 / 10, w, h);
        Houses(c, 0, w, h * 6 / 10 + 4, 150, rnd);
        Building(c, w / 2, h * 6 / 10 + 4, 260, 200, Rgb{190, 170, 150}, Rgb{80, 60, 60}, false, true);
        Ships(c, 80, w - 80, h * 8 / 10, rnd);
        c.FillRect(0, h - 50, w, 50, Rgb{20, 24, 40});  // the version text stands white at the bottom right
    }
    if (s == "title") {
        DrawPlate(c, w / 2 - 270, 50, 540, 130, 10);
        DrawCentredLabel(c, t, items[0], w / 2 - 260, 58, 520, 90, Face::SerifBold, 86, Rgb{120, 20, 16});
        DrawCentredLabel(c, t, "Handel und Macht im Mittelalter", w / 2 - 260, 140, 520, 32, Face::SerifItalic, 22, colour::kInk);
    } else if (s == "menu") {
        DrawPlate(c, w / 2 - 200, 30, 400, 100, 8);
        DrawCentredLabel(c, t, "KARVEL", w / 2 - 190, 36, 380, 88, Face::SerifBold, 64, Rgb{120, 20, 16});
        const int ys[4] = {236, 318, 395, 471};
        const int x0[4] = {378, 373, 410, 402}, x1[4] = {732, 734, 684, 690};
        for (int i = 0; i < 4; ++i) {
            DrawPlate(c, x0[i] + 38, ys[i], x1[i] - x0[i] - 38, 52, 5);
            DrawCentredLabel(c, t, i < static_cast<int>(items.size()) ? items[i] : "", x0[i] + 40, ys[i] + 2, x1[i] - x0[i] - 42, 48, Face::SerifBold, 30, colour::kInk);
        }
    } else if (s == "loading") {
        DrawPlate(c, 300, 600, 424, 110, 8);
        DrawCentredLabel(c, t, items[0], 310, 612, 404, 50, Face::SerifBold, 26, colour::kInk);
        c.FillRect(310, 669, 404, 32, colour::kWoodDark);
        c.FillRect(314, 673, 396, 24, Rgb{60, 44, 30});
    } else if (s == "picture") {
        DrawPlate(c, w / 2 - 260, 40, 520, 70, 6);
        DrawCentredLabel(c, t, items[0], w / 2 - 250, 46, 500, 58, Face::SerifBold, 34, colour::kInk);
    } else if (s == "gameend") {
        DrawPlate(c, 150, 110, 724, 560, 10);
        DrawCentredLabel(c, t, items[0], 0, 16, w, 60, Face::SerifBold, 44, colour::kGold, true, Rgb{40, 20, 10});
        for (int i = 0; i < 10; ++i) c.FillRect(170, 171 + 49 * i + 30, 684, 1, Shade(colour::kParchmentDark, 80));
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
