// Figures: the houses' arms, the cities' emblems, the fleet units' soldiers and the persons.
#include <algorithm>
#include <cmath>
#include <map>

#include "SheetParts.h"

namespace art {

namespace {

// The charges of the arms, each in one tincture on its field.
void DrawCharge(const Pen& p, int arms, Rgb tincture, Rgb line) {
    // Points are in hundredths of the arms' size, measured from the centre with y growing
    // downwards. Later shapes cover earlier ones, so the order within a case matters. Numbers
    // other than 0 to 4 give the key.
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
        // The two wings are mirror images, with every x negated, so a change to one needs the same
        // change in the other. The body comes afterwards and overlaps their inner ends.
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
        // Three merlons 10 wide at a step of 17: they start at -22, -5 and 12, so the last ends at
        // 22, flush with the wall.
        for (int i = 0; i < 3; ++i) p.Poly({{-22.0 + i * 17, -34}, {-12.0 + i * 17, -34}, {-12.0 + i * 17, -22}, {-22.0 + i * 17, -22}}, tincture, line, 3);
        p.Poly({{-8, 36}, {-8, 18}, {0, 10}, {8, 18}, {8, 36}}, line, line, 1);
        p.Poly({{-14, -10}, {-8, -10}, {-8, 2}, {-14, 2}}, line, line, 1);
        p.Poly({{8, -10}, {14, -10}, {14, 2}, {8, 2}}, line, line, 1);
        break;
    case 3: {  // a cog under sail over silver waves
        // The ship is drawn on a scratch canvas of the same size, so its pixel positions carry
        // over. Copying just the opaque pixels, all in the one tincture, turns the painted ship
        // into a flat silhouette and leaves the field around it alone.
        Canvas shape(p.c.Width(), p.c.Height());
        DrawShip(shape, 0, p.cx, p.cy + 16 * p.k, 70 * p.k, tincture);
        for (int y = 0; y < shape.Height(); ++y)
            for (int x = 0; x < shape.Width(); ++x)
                if (shape.Opaque(x, y)) p.c.Set(x, y, tincture);
        // Each row is a zigzag whose strokes share their ends: the first goes down from 24 to 27,
        // the next back up from 27 to 24. The second row lies 9 lower. Painted last, the waves lie
        // over the ship.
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
        // The hole is painted in a fixed near-black and does not take the field's colour; it suits
        // the black field that the tincture table pairs with the key.
        p.Oval(0, -26, 5, 5, Rgb{20, 20, 24}, line, 2);
        p.Poly({{-4, -14}, {4, -14}, {4, 38}, {-4, 38}}, tincture, line, 3);
        p.Poly({{-4, 20}, {-18, 20}, {-18, 38}, {-4, 38}}, tincture, line, 3);
        p.Poly({{-4, 6}, {-14, 6}, {-14, 14}, {-4, 14}}, tincture, line, 3);
        break;
    }
}

}  // namespace

void DrawArms(Canvas& c, int arms, double cx, double cy, double size) {
    struct Tinctures {
        Rgb field, charge;
    };
    // The rows follow the case order of DrawCharge; moving one without the other gives a charge
    // the wrong colours.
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
    // Shrinking to 86 per cent and lifting by 1 leaves the gold outer shield showing as a rim: the
    // side moves from 42 to about 36 and the tip from 48 to about 40.
    for (const Point& q : shield) inner.push_back({q.x * 0.86, q.y * 0.86 - 1});
    p.Poly(inner, t.field, Shade(colour::kGoldDark, 80), 2);
    // The charge is outlined in the shaded field colour. When the red and green of that add up to
    // 30 or less, a fixed brown takes its place, which keeps the line from sinking into a very
    // dark field.
    DrawCharge(p, arms, t.charge, Shade(t.field, 45).r + Shade(t.field, 45).g > 30 ? Shade(t.field, 45) : Rgb{90, 80, 60});
}

void PaintEmblems(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string&) {
        // Cells are counted along the rows: with 8 across, column 3 of row 2 is city 19. Cells
        // past the end of the city table are left unpainted.
        int city = row * e.across + col;
        if (city >= static_cast<int>(ctx.cities.size())) return;
        const CityTableRow& m = ctx.cities[static_cast<size_t>(city)];
        DrawBoard(cv, x, y, w, h, colour::kWoodDark, 2);
        cv.FillRect(x + 3, y + 3, w - 6, h - 6, Rgb{226, 206, 160});
        Rgb field = HouseColour(city);
        field = Mix(field, CategoryColour(m.region % 6), 100);
        const Symbol sym[6] = {Symbol::Tower, Symbol::Key, Symbol::Lion, Symbol::Cross, Symbol::Star, Symbol::Lily};
        DrawSmooth(cv, x + 3, y + 3, 38, h - 6, [&](Canvas& big, double f) {
            // The pen sits in the middle of the 38 wide box, and f scales everything to the
            // enlarged canvas. In a cell 50 high a unit is 0.4 pixels, so the shield is 32 wide
            // and about 38 high in a box of 38 by 44.
            const Pen p{big, 19 * f, (h - 6) / 2.0 * f, (h - 10) / 100.0 * f};
            p.Poly({{-40, -46}, {40, -46}, {40, 2}, {30, 26}, {0, 48}, {-30, 26}, {-40, 2}}, field, colour::kWoodDark, 5);
        });
        // Drawn on the sheet and not in the enlarged box, so the box's offset is added by hand: 3
        // + 19 = 22 is the shield's middle. The symbols repeat every six cities.
        DrawSymbol(cv, sym[city % 6], x + 22.0, y + h / 2.0 - 2, h * 0.34, colour::kGold, colour::kGoldDark);
        DrawCentredLabel(cv, ctx.text, m.name, x + 40, y + 4, w - 44, h - 8, face::kTitleNarrow, 16, colour::kInk);
    });
}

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
        // The hood covers the head, so a smaller face is painted back over it, outlined in skin
        // colour to show no line.
        p.Poly({{-12, -30}, {0, -44}, {12, -30}, {10, -22}, {-10, -22}}, Shade(cloth, 80), kLine, 2.5);
        p.Oval(0, -26, 6, 6, skin, skin, 1);
        p.Poly({{10, -20}, {18, -24}, {24, 6}, {16, 8}}, leather, kLine, 2);
        for (int i = 0; i < 3; ++i) p.Stroke(14 + i * 3, -22, 12 + i * 3, -34, 2, Rgb{220, 210, 190});
        // The bow is an arc of 16 short strokes. Its ends, at 1.1 radians either way, fall near x
        // -24 and y -32 and 40, which is where the string is tied; changing the arc means moving
        // the string too.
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
        // The helm hides the face, and the breastplate stops at 6 so that the tunic's colour shows
        // below it.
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

// The column picks the soldier and the row is ignored, so columns from the third on all show
// knights. The picture box is a fixed 120 high starting 34 down, so a cell must be at least 154
// high to hold it.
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
    // An unknown parameter does not fail: it gives a grey figure with no attributes, because the
    // chain of comparisons below matches nothing either. A new office needs both a table row and a
    // branch there.
    auto it = kOffices.find(e.parameter);
    const Office o = it == kOffices.end() ? Office{{100, 100, 100}, {200, 200, 200}, {60, 60, 60}} : it->second;
    const std::string& who = e.parameter;
    const int w = e.width, h = e.height;
    c.FillRoundRect(0, 0, w, h, 10, colour::kWoodDark);
    c.FillRoundRect(3, 3, w - 6, h - 6, 8, colour::kGoldDark);
    DrawSmooth(c, 5, 5, w - 10, h - 10, [&](Canvas& big, double f) {
        // Both axes take their scale from the height, so a wider picture shows more background and
        // the person is not stretched.
        const Pen p{big, (w - 10) / 2.0 * f, (h - 10) / 2.0 * f, (h - 10) / 100.0 * f};
        big.FillRoundRect(0, 0, big.Width(), big.Height(), static_cast<int>(7 * f), Rgb{214, 196, 156});
        // The window and the robe run down to 52, past the lower edge at 50, so their bottom
        // outlines fall outside the picture.
        p.Poly({{-34, 52}, {-34, -20}, {-20, -40}, {20, -40}, {34, -20}, {34, 52}}, Rgb{150, 170, 190}, Rgb{120, 104, 80}, 3);  // the window behind
        const Rgb skin{236, 198, 162};
        p.Poly({{-44, 52}, {-40, 20}, {-20, 8}, {20, 8}, {40, 20}, {44, 52}}, o.robe, kLine, 3);
        p.Poly({{-10, 8}, {10, 8}, {0, 26}}, o.trim, kLine, 2);
        // The neck comes before the head, whose chin reaches down to 3 and covers its top.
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
    // Written after the portrait and outside the enlarged canvas, so the caption is drawn at its
    // final size and lies over the portrait's lower edge.
    DrawCentredLabel(c, ctx.text, e.label, 4, h - 18, w - 8, 15, face::kLabel, 11, colour::kWhite, true, colour::kBlack);
}

}  // namespace art
