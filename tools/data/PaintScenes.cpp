// The main views of the town and its institutions and the full-screen pictures, composed from the scene
// parts.
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "SceneParts.h"
#include "Style.h"

namespace art {

namespace {

using namespace scene;

// The title plate of a view (view y 28 to 66). The pages drawn over a view cover it whole or leave it whole:
// the wide page, the save and chronicle pages start above it, the fleet-units page (view y 67) just under it.
void Title(Canvas& c, TextRenderer& t, const std::string& label, int w) {
    constexpr int kTop = 28, kHeight = 38, kSize = 26;
    // The plate grows with the text and keeps 30 pixels free at both sides, but does not shrink
    // below 220: a text of 100 gives 220, one of 200 gives 260. Face and size here must match
    // those of the label drawn below, or the measured width is wrong.
    int pw = std::max(220, t.Measure(TextStyle{Face::SerifBold, kSize, {}, false, {}}, label) + 60);
    DrawPlate(c, (w - pw) / 2, kTop, pw, kHeight, 5);
    DrawCentredLabel(c, t, label, (w - pw) / 2, kTop + 2, pw, kHeight - 4, Face::SerifBold, kSize, Rgb{110, 24, 18});
}

// --- the harbour town: the title, the menu, the loading and the game-end pictures ------------------------

constexpr int kHorizon = 452, kQuayTop = 700;

// Where the ships sail: over the whole harbour, beside the menu's board, or beside a page in the middle.
enum class Layout { Open, Menu, Framed };

// The same town in every picture that shows it, so that the title, the menu and the loading picture follow
// on one another.
void HarbourTown(Canvas& c, Layout layout) {
    const bool shipsAtSides = layout != Layout::Open;
    // Two generators with fixed seeds keep the picture repeatable. The houses draw from their own
    // one, so the different clouds of the layouts cannot shift the sequence that shapes the town.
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
    // The town is built from back to front: this low far row, then the church, then two taller
    // rows standing 20 pixels lower. The near rows leave the space from 120 to 262 open, and the
    // church at 190 stands in it.
    Houses(c, 300, w, kHorizon - 4, 30, 56, town, 78);
    Church(c, 190, kHorizon + 14, 92);
    Houses(c, -10, 120, kHorizon + 16, 48, 96, town);
    Houses(c, 262, w + 10, kHorizon + 16, 46, 100, town);
    // The strip starts 2 pixels above the feet of the near houses and hides their lower edge. It
    // ends exactly where the water begins, with the dark line as its last two rows.
    c.FillRect(0, kHorizon + 14, w, 10, Rgb{120, 110, 100});
    c.FillRect(0, kHorizon + 22, w, 2, Rgb{70, 62, 56});
    Water(c, 0, w, kHorizon + 24, kQuayTop, Rgb{150, 140, 160}, Rgb{30, 66, 112}, rnd);
    for (int k = 0; k < 140; ++k) {  // the sun's path on the water
        const int y = rnd.Range(kHorizon + 26, kQuayTop - 60);
        // The glitter widens and lengthens towards the viewer. At y 478 it strays 24 pixels to
        // either side in dashes of 6; at y 640 it is 78 and 19. The 860 is the sun's x, so the two
        // must move together.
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
    // The page leaves 166 pixels free on either side, so this layout uses two smaller ships of its
    // own, of 100 and 110, close to the picture's edges. The menu's board is narrower and leaves
    // room for the larger pair.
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
    // The quay comes after the ships, so it covers whatever part of a hull or its surroundings
    // reaches below its top edge. The goods on it must follow.
    Quay(c, 0, w, kQuayTop, rnd);
    Bollard(c, 80, kQuayTop + 30);
    Bollard(c, 560, kQuayTop + 30);
    Barrel(c, 190, 762, 40);
    Barrel(c, 226, 762, 40);
    // The third barrel rests on the other two: its x is midway between 190 and 226, and its base
    // is 34 pixels higher than theirs.
    Barrel(c, 208, 728, 36);
    Crate(c, 260, 762, 34);
    Crate(c, 690, 762, 40);
    Crate(c, 734, 762, 30);
}

// The menu's entries stand on one board; the markers beside them fall on its dark wood.
constexpr int kMenuColumnX = 452, kMenuColumnW = 230;  // between the markers of the narrowest entry
// The upper edges of the four entries. The steps between them differ (82, 77 and 76 pixels), so
// they are listed instead of computed. With a height of 50 the last ends at 521, inside the board,
// which runs from 214 to 544.
constexpr int kMenuTop[4] = {236, 318, 395, 471};
constexpr int kMenuEntryH = 50;

void MenuBoard(Canvas& c) {
    // The board is centred on the entries' column: cx is 567, so it runs from 350 to 784 and
    // leaves 102 pixels of wood on either side of the plates for the markers.
    const int cx = kMenuColumnX + kMenuColumnW / 2, x = cx - 217, w = 434, y = 214, h = 330;
    for (int px : {x + 30, x + w - 42}) {
        // The posts start 4 pixels above the board's lower edge and end 4 pixels below the top of
        // the quay. The board is drawn afterwards and hides the upper joint, so the posts seem to
        // carry it.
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
    // A bay is half opening and half pier, with half a pier before the first opening. For a bay of
    // 40 the openings are 20 wide and start at x0 + 10, x0 + 50 and so on; one that would cross x1
    // is left out.
    for (int x = x0 + bay / 4; x + bay / 2 <= x1; x += bay) {
        const int aw = bay / 2;
        // The rectangle begins at the centre line of the circle that follows, so the circle's
        // upper half becomes the round arch. The crown lies 6 pixels below the top of the wall.
        c.FillRect(x, top + aw / 2 + 6, aw, base - top - aw / 2 - 6, shadow);
        c.FillEllipse(x + aw / 2.0, top + aw / 2.0 + 6, aw / 2.0, aw / 2.0, shadow);
    }
}

// A palace front: a two-storey arcade under a patterned upper wall with pointed windows.
void Palace(Canvas& c, int x0, int x1, int base, int h) {
    const Rgb pink{232, 196, 184}, white{242, 236, 226}, shadow{70, 56, 60};
    // The arcades take the lower 45 percent of the height. For a palace of 160 that is 72 pixels,
    // split into two storeys of 36.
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
    // The upper storey has narrower bays and paler openings than the lower. Both calls use the
    // same expression for the line between them, so rounding cannot open a gap there.
    Arcade(c, x0, x1, arc, arc + (base - arc) / 2, white, Rgb{150, 130, 130}, 28);
    Arcade(c, x0, x1, arc + (base - arc) / 2, base, white, shadow, 40);
}

// A tall brick bell tower with a loggia and a green pyramid roof.
void Campanile(Canvas& c, int cx, int base, int h) {
    const Rgb brick{176, 84, 60}, light{236, 228, 214}, green{90, 150, 120};
    const int w = h / 9;
    // The parts are stacked by shares of the height: shaft to 70 percent, loggia to 80, brick band
    // to 85, roof to the top. For a height of 330 the edges fall at 231, 264 and 280, and the
    // integer divisions still meet without a gap.
    c.FillRect(cx - w / 2, base - h * 7 / 10, w, h * 7 / 10, brick);
    for (int k = 0; k < 3; ++k) c.FillRect(cx - w / 2 + w / 6 + k * w / 3 - 1, base - h * 7 / 10 + 6, 3, h * 7 / 10 - 20, Shade(brick, 80));
    c.FillRect(cx - w / 2 - 2, base - h * 8 / 10, w + 4, h / 10, light);
    // The openings share the width less a margin of 4 on both sides. A tower of 330 is 36 wide and
    // gets openings of 5 pixels. Below a height of 207 the width drops under 23 and nothing
    // remains of them.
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
        // The five portals sit in the middle of five equal parts of the front. At a width of 170
        // their centres are 34 apart, at -68, -34, 0, 34 and 68 from cx.
        const double ax = cx - w / 2 + w * (k + 0.5) / 5;
        c.FillEllipse(ax, base - w * 0.3, w / 14.0, w / 14.0, Rgb{214, 176, 90});
        c.FillRect(int(ax - w / 14), int(base - w * 0.3), w / 7, int(w * 0.3), Rgb{214, 176, 90});
        c.FillRect(int(ax - w / 24), int(base - w * 0.24), w / 12, int(w * 0.24), Rgb{96, 70, 60});
    }
    // Offset from the middle and radius, both as shares of the width. The large dome is listed
    // last because it overlaps the side domes slightly and has to stand in front of them.
    const double domes[3][2] = {{-0.3, 0.13}, {0.3, 0.13}, {0, 0.19}};
    for (const auto& d : domes) {
        const double dx = cx + d[0] * w, r = d[1] * w;
        c.FillRect(int(dx - r * 0.8), int(base - w * 0.4 - r * 0.5), int(r * 1.6), int(r * 0.5) + 1, wall);
        c.FillEllipse(dx, base - w * 0.4 - r * 0.5, r, r * 0.9, dome);
        c.FillEllipse(dx - r * 0.3, base - w * 0.4 - r * 0.8, r * 0.3, r * 0.3, Shade(dome, 120));
        // The dome's top is at 1.4 radii above the wall (0.5 for its centre and 0.9 for its
        // height), so 1.45 sets the gold finial on its tip.
        c.FillEllipse(dx, base - w * 0.4 - r * 1.45, 3, 5, gold);
    }
}

// Venetian houses: flat fronts in coloured plaster under a cornice, arched windows in pairs, funnel chimneys.
void CanalHouses(Canvas& c, int x0, int x1, int base, int minH, int maxH, Random& rnd, int shade = 100) {
    const Rgb plaster[] = {{214, 120, 84}, {226, 186, 120}, {232, 206, 180}, {196, 96, 80}, {220, 160, 130}, {236, 220, 196}};
    // Houses are added until x1 is passed, so the last one may stick out by up to 89 pixels. What
    // stands to the right must be painted afterwards to cover it.
    for (int x = x0; x < x1;) {
        // Width, height and colour are drawn in this order for each house. An extra draw here
        // would change the houses that follow and whatever else shares the generator.
        const int w = rnd.Range(50, 90), h = rnd.Range(minH, maxH), top = base - h;
        const Rgb wall = Shade(plaster[rnd.Range(0, 5)], shade), frame = Shade(Rgb{246, 240, 228}, shade);
        c.FillRect(x, top, w, h, wall);
        c.FillRect(x - 2, top - 5, w + 4, 5, frame);
        c.FillRect(x, top, 1, h, Shade(wall, 75));
        // A storey is started only while its window still ends clear of the ground, and a window
        // only while it fits before the right edge. A house 50 wide gets one pair per storey, one
        // 90 wide gets three.
        for (int wy = top + 14; wy + 30 < base - 8; wy += 38)
            for (int wx = x + 8; wx + 22 <= x + w - 6; wx += 26) {
                c.FillRect(wx - 2, wy - 2, 22, 28, frame);
                for (int k = 0; k < 2; ++k) {
                    c.FillRect(wx + k * 10, wy + 4, 8, 20, Rgb{54, 46, 50});
                    c.FillEllipse(wx + k * 10 + 4, wy + 4, 4, 4, Rgb{54, 46, 50});
                }
            }
        if (rnd.Range(0, 1)) {
            // The funnel reaches 4 pixels to the left and 9 to the right of cx. With this range it
            // stays between 6 pixels from the left edge and 5 from the right, whatever the width
            // drawn.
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
    // The outline is one closed polygon: 21 points along the upper edge from left to right, then
    // 21 along the arch from right to left. Running both the same way would make the shape cross
    // itself.
    for (int k = 0; k <= 20; ++k) {
        const double t = k / 20.0;
        deck.push_back({cx - span / 2.0 + t * span, deckY - rise * std::sin(t * M_PI) * 0.6});
    }
    for (int k = 20; k >= 0; --k) {
        const double t = k / 20.0;
        // The arch is inset by 14 at both ends and rises more steeply than the deck. For a rise of
        // 34 the stone is 34 thick at the ends and 20.4 in the middle, where the arch just touches
        // deckY.
        deck.push_back({cx - span / 2.0 + 14 + t * (span - 28), deckY + rise - rise * std::sin(t * M_PI)});
    }
    c.FillPolygon(deck, stone);
    // Points from index 21 on belong to the arch, so only its edge is shaded. The next loop uses
    // the first 21 points, raised by 6, as the parapet; both depend on the 20 steps above.
    for (size_t i = 21; i + 1 < deck.size(); ++i) c.Line(deck[i].x, deck[i].y, deck[i + 1].x, deck[i + 1].y, 2, shadow);
    for (int k = 0; k < 20; ++k) c.Line(deck[k].x, deck[k].y - 6, deck[k + 1].x, deck[k + 1].y - 6, 2, stone);
}

// Striped mooring poles standing in the water.
void Poles(Canvas& c, int x, int wl, int h, Rgb stripe) {
    for (int k = 0; k < 3; ++k) {
        const int px = x + k * 10;
        c.FillRect(px, wl - h, 5, h + 4, colour::kWhite);
        // Stripes of 5 every 10 pixels leave white between them. The last one starts above the
        // waterline and so ends at most 4 pixels below it, which is just as far as the pole
        // reaches.
        for (int y = wl - h; y < wl; y += 10) c.FillRect(px, y, 5, 5, stripe);
        c.FillEllipse(px + 2.5, wl - h, 3, 2, stripe);
    }
}

void Venice(Canvas& c, TextRenderer& t, const std::string& label) {
    const int w = c.Width(), h = c.Height();
    // Clouds, water and houses share this generator, so moving one of these calls or adding
    // another changes the look of those that come after it.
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
    // The buildings on the quay are painted from left to right. The bell tower, the church and the
    // palace each come later than the houses and cover those that run past 180.
    CanalHouses(c, -10, 180, quay - 10, 130, 200, rnd);
    Campanile(c, 226, quay - 6, 330);
    Basilica(c, 330, quay - 6, 170);
    Palace(c, 410, 640, quay - 6, 160);
    c.FillRect(0, quay - 10, 680, 14, Rgb{214, 204, 188});
    c.FillRect(0, quay + 4, 680, 3, Rgb{120, 110, 100});
    // the canal: the far houses along it, the water running in, a bridge across
    CanalHouses(c, 640, 730, quay - 40, 70, 100, rnd, 86);
    Gradient(c, 640, quay - 44, 92, 50, {{0, {90, 120, 130}}, {1, {40, 100, 110}}});
    // The right bank starts 2 pixels before the canal ends at 732, which closes the seam between
    // them. It must come after the far houses, which may run past 730.
    CanalHouses(c, 730, w + 10, quay, 120, 200, rnd);
    c.FillRect(730, quay - 4, w - 730, 12, Rgb{214, 204, 188});
    c.FillRect(730, quay + 8, w - 730, 3, Rgb{120, 110, 100});
    // The bridge spans 626 to 746 and the canal 640 to 732, so it rests on 14 pixels of bank at
    // both ends.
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
    // Wall and floor meet at two thirds of the height. The tavern's posts and fireplace are
    // measured to the same line, so a change here has to be made there too.
    Gradient(c, 0, 0, w, h * 2 / 3, {{0, Shade(wall, 70)}, {1, wall}});
    for (int x = 0; x < w; x += 64) c.FillRect(x, 0, 6, h * 2 / 3, Shade(wall, 70));
    Gradient(c, 0, h * 2 / 3, w, h - h * 2 / 3, {{0, floor}, {1, Shade(floor, 60)}});
    for (int y = h * 2 / 3; y < h; y += 18) c.FillRect(0, y, w, 1, Shade(floor, 50));
}

void Building(Canvas& c, int cx, int ground, int w, int h, Rgb wall, Rgb roof, bool columns, bool tower) {
    int x = cx - w / 2;
    c.FillRect(x, ground - h, w, h, wall);
    c.Frame(x, ground - h, w, h, 2, Shade(wall, 55));
    // The gable hangs over by 14 pixels on both sides and rises by 35 percent of the wall's
    // height. The added 0.0 makes the values double, since a braced point takes no int variable
    // without a narrowing error.
    c.FillPolygon({{x - 14.0, ground - h + 0.0}, {cx + 0.0, ground - h - h * 0.35}, {x + w + 14.0, ground - h + 0.0}}, roof);
    // A front has either six columns or a grid of arched windows. The door is painted after them
    // and covers those in its way, so neither loop has to leave a space for it.
    if (columns)
        for (int i = 0; i < 6; ++i) c.FillRect(x + 16 + i * (w - 40) / 5, ground - h + 30, 12, h - 30, Shade(wall, 112));
    else
        for (int wy = ground - h + 24; wy < ground - 50; wy += 46)
            for (int wx = x + 24; wx < x + w - 30; wx += 48) { c.FillRect(wx, wy, 18, 28, Rgb{60, 60, 80}); c.FillEllipse(wx + 9, wy, 9, 8, Rgb{60, 60, 80}); }
    c.FillRect(cx - 22, ground - 60, 44, 60, colour::kWoodDark);
    c.FillEllipse(cx, ground - 60, 22, 18, colour::kWoodDark);
    // The tower stands on the top of the wall and hides the middle of the gable, which is why it
    // comes last. For a wall of 220 it adds 198, the tip of its roof is 330 above the wall and the
    // clock is at 132.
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
    // The rows of paving grow towards the viewer: the steps are 10, 12, 14 and so on, and the
    // joints move apart from 28 by 4 per row. Odd rows begin 14 pixels in, so their joints are
    // offset.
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
    // The entry's number is the seed, so a view comes out the same on each run while views with
    // different numbers get their own clouds and houses.
    Random rnd(static_cast<uint32_t>(e.number));
    int ground = h * 72 / 100;
    if (s == "tavern") {
        Interior(c, w, h, Rgb{120, 84, 50}, Rgb{96, 64, 36});
        for (int x = 40; x < w; x += 150) c.FillRect(x, 80, 18, h * 2 / 3 - 80, Rgb{70, 46, 26});
        // The beam spans y 70 to 86 and covers the upper ends of the posts, which start at 80. The
        // lamps further down hang from its lower edge.
        c.FillRect(0, 70, w, 16, Rgb{70, 46, 26});
        c.FillRect(w - 210, h / 3 - 20, 170, h / 3 + 20, Rgb{110, 100, 92});
        c.FillRect(w - 190, h / 3 + 30, 130, h / 3 - 30, Rgb{30, 20, 16});
        // Glow and flame share the middle of the hearth, 85 pixels from the left side of the 170
        // wide block. The glow is laid first so that it lights the stone and leaves the flame's
        // own colours alone.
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
            // Bottles stand on the upper shelf and mugs on the lower, nine of each, 26 apart. The
            // remainder is zero for k = 0, 3 and 6, so these bottles are red and the others green.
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
        // The skull uses the second ship's own position, shifted by 10 and 170 pixels, and is
        // painted over it. If the ship is moved, this line must be changed as well.
        DrawSymbol(c, Symbol::Skull, w * 0.74 - 10, h * 0.6 - 170, 30, colour::kWhite, colour::kBlack);
    } else if (s == "church") {
        Interior(c, w, h, Rgb{170, 160, 150}, Rgb{120, 110, 100});
        for (int i = 0; i < 3; ++i) {
            int ax = 90 + i * 200;
            // The window is built up in layers: a stone surround 8 pixels wider, a blue pane with
            // an oval for its arch, five strips of coloured glass and the light over them. The
            // surround must come first, since it would cover the pane.
            c.FillRect(ax - 8, 112, 126, 296, Rgb{130, 122, 114});
            c.FillRect(ax, 120, 110, 280, Rgb{60, 70, 120});
            c.FillEllipse(ax + 55, 120, 55, 50, Rgb{60, 70, 120});
            // The strips are 14 wide and 21 apart, so blue shows between them as leading. The mix
            // runs over 0, 60, 120, 180 and 240, which takes the glass from one colour to the
            // other.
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
            // Three depths stand behind one another: a far row, the church and two near rows. The
            // near ones leave an opening from 130 left to 170 right of the middle, through which
            // the church is seen and in which the well stands.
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
                // Seven teeth of 20 pixels fill the stall's width of 140. Even ones are white,
                // like the even stripes of the awning painted next, so the stripes run on into the
                // fringe.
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
            // The coin belongs in the gable, which spans 240 to 331 pixels above the ground line,
            // and the scales on the wall below it. Both heights follow from the building's size
            // and base in the call above.
            DrawSymbol(c, Symbol::Coin, w / 2, ground - 300, 60, colour::kGold, colour::kGoldDark);
            DrawSymbol(c, Symbol::Scales, w / 2, ground - 190, 60, colour::kGold, colour::kGoldDark);
        } else if (s == "council") {
            Houses(c, -10, w + 10, ground - 20, 110, 180, rnd, 92);
            Building(c, w / 2, ground + 20, 380, 220, Rgb{190, 150, 120}, Rgb{110, 40, 30}, false, true);
            for (int side : {-1, 1}) {
                // The flagpoles stand 220 from the middle, while the roof ends at 190 + 14 = 204,
                // so they clear the eaves by 16. The flags are mirrored and both fly away from the
                // building.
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
            // The pier's deck is at ground + 60, and the barrel, the crate and the foot of the
            // crane use this same height as their base.
            c.FillRect(0, ground + 60, w / 3, 40, colour::kWood);
            c.FillRect(0, ground + 60, w / 3, 4, colour::kWoodLight);
            for (int x = 10; x < w / 3; x += 40) c.FillRect(x, ground + 100, 8, 80, colour::kWoodDark);
            Barrel(c, 40, ground + 60, 40);
            Crate(c, 80, ground + 60, 36);
            c.Line(120, ground + 60, 180, ground - 160, 8, colour::kWoodDark);  // the crane
            c.Line(180, ground - 160, 300, ground - 120, 6, colour::kWoodDark);
            c.Line(300, ground - 120, 300, ground + 20, 2, colour::kBlack);
            // The load hangs from the crane: its left edge is 286 and its size 28, which puts its
            // middle at 300, right under the rope.
            Crate(c, 286, ground + 46, 28);
        } else {  // workshops: a mill with its wheel, a smithy with its forge, a carpenter's yard
            Houses(c, -10, w + 10, ground - 20, 90, 150, rnd, 92);
            const Symbol signs[3] = {Symbol::Sack, Symbol::Hammer, Symbol::Tree};
            for (int i = 0; i < 3; ++i) {
                int bx = 60 + i * 210;
                // The workshops are 160 wide and 210 apart. The trade sign needs the 50 pixels
                // between two of them: its board ends 42 pixels past the wall, 8 before the next
                // one.
                Building(c, bx + 80, ground + 40, 160, 150, Rgb{170, 130, 100}, Rgb{90, 60, 40}, false, false);
                c.FillRect(bx + 130, ground - 190, 20, 80, Rgb{90, 80, 70});
                // The puffs drift to the right and grow as they rise, from 14 by 12 at the chimney
                // to 26 by 21 at the fourth, 36 pixels across and 66 up.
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
            // The point is the middle of the second workshop's door: its centre is 270 + 80 = 350,
            // and the door reaches from ground - 20 to ground + 40. It has to follow the building
            // if that is moved.
            Glow(c, 350, ground + 10, 60, 50, Rgb{255, 150, 60}, 140);  // the forge's glow in the smithy door
            c.FillPolygon({{300.0, h - 96.0}, {360.0, h - 96.0}, {350.0, h - 84.0}, {310.0, h - 84.0}}, Rgb{60, 60, 66});  // anvil
            c.FillRect(320, h - 84, 20, 24, Rgb{60, 60, 66});
            c.FillRect(306, h - 62, 48, 8, Rgb{60, 60, 66});
            for (int k = 0; k < 5; ++k) c.FillRect(w - 230, h - 60 - k * 12, 190 - k * 18, 10, Shade(colour::kWoodLight, 85 + k * 6));
            // A round end closes each plank of the stack. Its centre is 5 pixels below the plank's
            // upper edge, half of the plank's height of 10.
            for (int k = 0; k < 5; ++k) c.FillEllipse(w - 230, h - 55 - k * 12, 5, 5, Shade(colour::kWoodLight, 70));
            Barrel(c, 440, h - 50, 44);
            Crate(c, 480, h - 50, 36);
        }
    }
    // The title is drawn after the scene so that it lies over sky, roofs and walls alike, in
    // whichever branch the view was painted.
    Title(c, ctx.text, e.label, w);
}

void PaintScreen(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const int w = e.width, h = e.height;
    const std::string& s = e.parameter;
    TextRenderer& t = ctx.text;
    // The title, the loading picture, the game end, the picture and the options read the first
    // item without a check, so their entries need at least one label. The menu copes with fewer
    // than four.
    std::vector<std::string> items = e.CellLabels();
    // The town is laid down first as the background of four of the screens. The others paint their
    // own full background in their branch below.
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
            // An entry without a label still gets its plate, with an empty text, so the board
            // keeps its four places.
            DrawCentredLabel(c, t, i < static_cast<int>(items.size()) ? items[i] : "", kMenuColumnX + 6, kMenuTop[i] + 2,
                             kMenuColumnW - 12, kMenuEntryH - 4, Face::SerifBold, 30, colour::kInk);
        }
    } else if (s == "loading") {
        DrawSign(c, t, w / 2, 60, 460, 120, 80, "KARVEL");
        DrawPlate(c, 300, 600, 424, 110, 8);
        DrawCentredLabel(c, t, items[0], 310, 612, 404, 50, Face::SerifBold, 26, colour::kInk);
        // The dark trough is 404 by 32, and the rectangle after it is inset by 4 on all sides,
        // which leaves a plain inner field of 396 by 24.
        c.FillRect(310, 669, 404, 32, colour::kWoodDark);
        c.FillRect(314, 673, 396, 24, Rgb{60, 44, 30});
    } else if (s == "picture") {
        Venice(c, t, items[0]);
    } else if (s == "gameend") {
        // as wide as the victory and defeat page (692, centred), which covers it whole
        DrawPlate(c, 166, 94, 692, 576, 10);
        DrawCentredLabel(c, t, items[0], 0, 4, w, 56, Face::SerifBold, 44, colour::kGold, true, Rgb{40, 20, 10});
        // a double rule between the column headings and the first of the ten rows (171 + 49 i)
        for (int y : {155, 158}) c.FillRect(184, y, 656, 1, Shade(colour::kParchmentDark, 70));
        // The rules lie 30 pixels below the top of their rows, the first at 201 and the last at
        // 642. They share the inset of 18 from the plate's sides with the double rule above.
        for (int i = 0; i < 10; ++i) c.FillRect(184, 171 + 49 * i + 30, 656, 1, Shade(colour::kParchmentDark, 80));
        TextStyle st{Face::SerifBold, 18, Rgb{110, 24, 18}, false, {}};
        for (auto& [text, p] : Captions(items)) t.Draw(c, st, text, static_cast<int>(p.x), static_cast<int>(p.y));
    } else if (s == "options") {
        DrawBoard(c, 0, 0, w, h, colour::kWood, 4);
        DrawPlate(c, 40, 30, 944, 710, 12);
        DrawCentredLabel(c, t, items[0], 40, 56, 944, 60, Face::SerifBold, 40, Rgb{110, 24, 18});
        TextStyle st{Face::SerifBold, 22, colour::kInk, false, {}};
        // Texts and positions come from the manifest's labels and are raised by 6 here. The
        // sliders and switches below have fixed positions in the code, so moving a caption does
        // not move its control.
        for (auto& [text, p] : Captions(items)) t.Draw(c, st, text, static_cast<int>(p.x), static_cast<int>(p.y) - 6);
        const int sliderY[3] = {188, 288, 392};
        for (int y : sliderY) {
            c.FillRoundRect(410, y + 8, 200, 14, 6, colour::kWoodDark);
            // The slot is centred in the groove: 4 pixels of margin at both ends, and 5 above and
            // below it.
            c.FillRect(414, y + 13, 192, 4, Rgb{30, 20, 12});
        }
        const int switchY[3] = {508, 588, 665};
        TextStyle sw{Face::SansBold, 14, colour::kInk, false, {}};
        for (int y : switchY) {
            // The switch spans 478 to 542, with the word for on to its left and the word for off
            // to its right.
            c.FillRoundRect(478, y + 4, 64, 22, 10, colour::kWoodDark);
            t.Draw(c, sw, "an", 452, y + 6);
            t.Draw(c, sw, "aus", 552, y + 6);
        }
    } else if (s == "summary") {
        DrawBoard(c, 0, 0, w, h, colour::kWood, 4);
        c.FillRect(20, 20, 796, 600, colour::kWoodDark);
        Canvas small = ctx.seaMap.SmallPicture(t);
        // The map goes onto the dark field and must come before the city dots, which are drawn
        // over it.
        c.Paste(small, 0, 0, small.Width(), small.Height(), kSmallMapOrigin, kSmallMapOrigin);
        for (const CityTableRow& m : ctx.cities) {
            // The table's position lies 6 pixels above and to the left of the dot's centre. The
            // black disc is one pixel larger in radius than the light one on top of it, which
            // gives the dot a dark rim.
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
        // The two value fields differ in width but end together at 800. The words before them are
        // set flush right, 16 pixels before the first field and 4 before the second.
        c.FillRect(716, 650, 84, 24, Rgb{226, 204, 150});
        c.FillRect(744, 682, 56, 24, Rgb{226, 204, 150});
    }
}

}  // namespace art
