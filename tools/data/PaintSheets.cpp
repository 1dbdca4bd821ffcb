// Sheets of signs, plates and icons, the fleets' and ships' pictures, cursors, animations and flags.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "SheetParts.h"

namespace art {

namespace {

// The colour argument changes only the letters; the pale second colour is fixed here. Painters
// that need another second colour, such as the house colours and the banner, call DrawCentredLabel
// themselves.
void Label(Canvas& c, TextRenderer& t, const std::string& s, int x, int y, int w, int h, int size, Rgb col = colour::kInk) {
    DrawCentredLabel(c, t, s, x, y, w, h, face::kLabel, size, col, true, Rgb{246, 234, 204});
}

// PaintSymbolSheet looks a sheet's parameter up here and takes Symbol::Circle for names that are
// not listed. The shared sign painters do not use this table; they pick symbols by column.
std::map<std::string, Symbol> kSheetSymbols = {
    {"sign", Symbol::Scales}, {"warning", Symbol::Triangle}, {"transfer", Symbol::Arrow},
};

using SheetPainter = void (*)(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string& s);

// The control cells: the icon on the wooden tile, the word in ink on a parchment band below it.
void PaintControlCells(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string&) {
    // The symbol follows the column, so the manifest's labels must come in this same order. A
    // fourth column would start again at the person.
    const Symbol sym[3] = {Symbol::Person, Symbol::Scroll, Symbol::Xmark};  // a player, a ledger kept by the computer, nobody
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        Tile(cv, x, y, w, h, Rgb{120, 90, 60});
        DrawSymbol(cv, sym[col % 3], x + w / 2.0, y + h * 0.33, h * 0.45, Rgb{250, 236, 200}, colour::kWoodDark);
        const int bandY = y + h - 16;
        cv.FillRect(x + 3, bandY, w - 6, 12, colour::kParchment);
        DrawCentredLabel(cv, t, l, x + 3, bandY, w - 6, 12, face::kLabel, 10, colour::kInk);
    });
}

// The house colours, white on the dark colours, ink on the light ones.
void PaintColourCells(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        const Rgb fill = HouseColour(col);
        // The weights add up to 100, so the weighted brightness is compared with 150 in whole
        // numbers, without dividing. A fill of {214, 200, 160} gives 19980, above 15000, and takes
        // ink; {170, 40, 36} gives 7856 and takes white. Exactly 150 still counts as dark.
        const bool light = fill.r * 30 + fill.g * 59 + fill.b * 11 > 150 * 100;
        Tile(cv, x, y, w, h, fill);
        DrawCentredLabel(cv, t, l, x, y, w, h, face::kLabel, 13, light ? colour::kInk : colour::kWhite, true,
                         light ? Mix(fill, colour::kWhite, 128) : Shade(fill, 45));
    });
}

// Store pictures by kind: fleets under way or an empty berth, storehouses by level, an empty plot.
void PaintStoreCells(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string& s) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        // Which column means "nothing here" depends on the sheet: the second for fleets, the
        // fourth for storehouses, every one for noenterprise. The last two branches below are
        // reached only with none set, so there the sheet's name alone decides between a berth and
        // a plot.
        bool none = (s == "fleet" && col == 1) || (s == "warehouse" && col == 3) || s == "noenterprise";
        Scene(cv, x, y, w, h, s == "fleet");
        if (!none && s == "fleet") {
            // a hulk, a cog and a coaster under way, the nearest the largest
            const int types[3] = {5, 0, 2};
            for (int k = 0; k < 3; ++k) {
                // Each further ship is shorter and sits higher. In a cell of 200 by 100 the
                // lengths are 84, 68 and 52, the waterlines 72, 66 and 60, and the ships stand at
                // 56, 116 and 176 across.
                const double length = w * (0.42 - 0.08 * k), water = h * (0.72 - 0.06 * k);
                // Inside a DrawSmooth callback the coordinates start at the corner of the box,
                // without x and y, and every length is multiplied by the factor f. Code outside
                // the callback draws on cv with x and y added; mixing the two puts the drawing in
                // the wrong place.
                DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) {
                    DrawShip(big, types[k], (w * (0.28 + 0.3 * k)) * f, water * f, length * f, colour::kWhite);
                });
            }
        } else if (!none) {  // a storehouse, a storey and a gable more by level, with its hoist and goods
            // The column serves as the storehouse's level, so the order of the cells on the sheet
            // is the order of the levels.
            DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) { DrawStorehouse(big, col, w, h, f); }, 3);
        } else if (s == "fleet") {  // an empty berth: the quay's edge and its bollards
            const int quay = y + h * 8 / 10;
            cv.FillRect(x, quay, w, y + h - quay, Rgb{150, 140, 124});
            cv.FillRect(x, quay, w, 2, Rgb{100, 92, 80});
            // Bollards stand a sixth, a half and five sixths of the way along: for w = 120 at 20,
            // 60 and 100. The step is w / 3 in whole pixels, so a cell must be at least 3 wide for
            // the loop to move on.
            for (int bx = x + w / 6; bx < x + w; bx += w / 3) cv.FillRoundRect(bx - 4, quay - 8, 9, 10, 3, colour::kWoodDark);
        } else {  // an empty plot: a fence round bare ground
            const int ground = y + h * 7 / 10;
            cv.FillRect(x + 20, ground - 2, w - 40, 16, Rgb{150, 124, 90});
            // The posts end 2 pixels below the ground line, inside the strip of bare earth, so
            // they look set into it. The two rails are drawn afterwards and so run across the
            // front of the posts.
            for (int fx = x + 20; fx <= x + w - 22; fx += 10) cv.FillRect(fx, ground - 14, 3, 16, colour::kWood);
            cv.FillRect(x + 20, ground - 10, w - 40, 2, colour::kWoodDark);
            cv.FillRect(x + 20, ground - 4, w - 40, 2, colour::kWoodDark);
        }
        // The frame and caption come after the picture, which would otherwise cover them.
        cv.Frame(x, y, w, h, 1, colour::kWoodDark);
        Label(cv, t, l, x, y + h - 20, w, 18, 12);
    });
}

// The houses' arms.
void PaintArmsCells(Canvas& c, const ManifestEntry& e, TextRenderer&, const std::string&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) { DrawArms(big, col, w / 2.0 * f, h / 2.0 * f, h * f); });
    });
}

// Plain plates, with the deck, dock, icon row or switch drawn on them.
void PaintPlates(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string& s) {
    DrawPlate(c, 0, 0, e.width, e.height, 4);
    // The four wells are at fixed places, 5, 114, 223 and 332, and the last ends at 405. They do
    // not follow the sheet's width, so a change of size or spacing in the manifest needs a change
    // here too.
    if (s == "iconrow")
        for (int i = 0; i < 4; ++i) c.FillRect(5 + 109 * i, 7, 73, 56, Rgb{200, 180, 136});
    if (s == "dock" || s == "deck") {
        // The plank strip is 20 high and stops 6 pixels above the lower edge, inside the plate's
        // border. Its seams are 24 pixels apart, whatever the width.
        c.FillRect(6, e.height - 26, e.width - 12, 20, colour::kWood);
        for (int x = 10; x < e.width - 10; x += 24) c.FillRect(x, e.height - 26, 2, 20, colour::kWoodDark);
    }
    if (s == "switch") {
        std::vector<std::string> l = e.CellLabels();
        TextStyle st{face::kLabel, 11, colour::kInk, false, {}};
        // Both labels are needed: with one or none the switch plate stays without words. The first
        // starts 8 pixels from the left, the second ends 8 pixels from the right.
        if (l.size() > 1) { t.Draw(c, st, l[0], 8, 8); t.Draw(c, st, l[1], e.width - 8, 8, Align::Right); }
    }
}

// The selection frame.
void PaintSelector(Canvas& c, const ManifestEntry& e, TextRenderer&, const std::string&) {
    // Only the two borders are painted, the red one starting where the 3 pixels of gold end. The
    // middle is left as the canvas had it, so that what is selected can show through.
    c.Frame(0, 0, e.width, e.height, 3, colour::kGold);
    c.Frame(3, 3, e.width - 6, e.height - 6, 1, colour::kRed);
}

// Signs on coloured tiles: regions, weather, events, categories, units, missions, banners.
void PaintSignCells(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string& s) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        // These are starting values that the sheet names below replace. Sheets with a layout of
        // their own (units, missions, regions, banner) paint the whole cell and return; the others
        // set only sign and fill and go on to the common tile at the end.
        Symbol sym = Symbol::Shield;
        Rgb fill = Mix(Rgb{150, 100, 60}, Rgb{60, 100, 150}, col * 256 / std::max(1, e.across));
        // PaintIconCells repeats the weather and event symbols in the same order for the small
        // icons. Change both places together, or a sign and its icon will no longer match.
        if (s == "weathersigns") { const Symbol k[3] = {Symbol::Sun, Symbol::Cloud, Symbol::Storm}; sym = k[col % 3]; fill = Rgb{214, 200, 160}; }
        // The third and fourth events share the crossed swords, so only their labels tell them
        // apart.
        if (s == "eventsigns") { const Symbol k[5] = {Symbol::Flame, Symbol::Wave, Symbol::Swords, Symbol::Swords, Symbol::Skull}; sym = k[col % 5]; fill = Rgb{214, 200, 160}; }
        if (s == "categories") { fill = CategoryColour(col); sym = Symbol::Sack; }
        if (s == "units") {
            Tile(cv, x, y, w, h, Rgb{214, 200, 160});
            // The soldier gets a square that leaves 16 pixels of the height for the caption, and
            // it is centred across the cell. In a cell of 100 by 80 the side is 64, starting 18
            // from the left.
            const int side = h - 16;
            DrawSmooth(cv, x + (w - side) / 2, y + 2, side, side, [&](Canvas& big, double f) { DrawSoldier(big, col, side / 2.0 * f, side / 2.0 * f, side * f); });
            Label(cv, t, l, x + 2, y + h - 15, w - 4, 13, 11);
            return;
        }
        if (s == "missions") {  // against goods: a storehouse on fire; against a fleet: a raider under black sails
            // The picture ends 20 pixels above the cell's lower edge, exactly where the parchment
            // band starts. The size h - 22 is repeated in the scene, the drawing and the frame,
            // and all of them must change together.
            Scene(cv, x + 2, y + 2, w - 4, h - 22, col == 1);
            DrawSmooth(cv, x + 2, y + 2, w - 4, h - 22, [&](Canvas& big, double f) {
                const double cw = w - 4, ch = h - 22;
                if (col == 0) {
                    DrawStorehouse(big, 1, cw, ch, f);
                    for (int k = 0; k < 3; ++k) {
                        // The flames stand at 0.38, 0.50 and 0.62 of the width. Through k % 2 the
                        // middle one is 4 pixels taller, its tip 20 above fy instead of 16. The
                        // gold core shares the foot of the red flame and is drawn over it.
                        const double fx = cw * (0.38 + 0.12 * k), fy = ch * 0.3;
                        big.FillPolygon({{(fx - 9) * f, (fy + 10) * f}, {fx * f, (fy - 16 - 4 * (k % 2)) * f}, {(fx + 9) * f, (fy + 10) * f}}, Rgb{230, 90, 20});
                        big.FillPolygon({{(fx - 4) * f, (fy + 10) * f}, {fx * f, (fy - 4) * f}, {(fx + 4) * f, (fy + 10) * f}}, colour::kGold);
                    }
                } else {
                    // ShipHeight gives a ship's height for a length of 1, so dividing the height
                    // available by it gives the longest ship that still fits. The smaller of this
                    // and 0.7 of the width is taken. PaintShips, PaintShipCards and the harbour
                    // picture work the same way.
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
            // Five fields and thirteen charges have no common factor, so field and charge together
            // repeat only after 65 regions. The sixth region is red like the first, but bears a
            // key instead of a star.
            const Rgb field = kField[col % 5];
            Tile(cv, x, y, w, h, Rgb{214, 200, 160});
            const double sx = x + w / 2.0, sy = y + h * 0.4, sw = h * 0.3;
            DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) {
                // The shield's centre is turned into box coordinates here, because the charge
                // below is drawn straight on cv and needs sx and sy with the cell's offset still
                // in them.
                const double bx = (sx - x) * f, by = (sy - y) * f, r = sw * f;
                const std::vector<Point> shield = {{bx - r, by - r * 1.1}, {bx + r, by - r * 1.1}, {bx + r, by + r * 0.1}, {bx, by + r * 1.2}, {bx - r, by + r * 0.1}};
                big.FillPolygon(shield, colour::kGoldDark);
                std::vector<Point> inner;
                // Each corner is drawn in towards the centre to 0.86 of its distance, so the field
                // is the same shape, smaller, and the gold polygon beneath is left as a rim.
                for (const Point& q : shield) inner.push_back({bx + (q.x - bx) * 0.86, by + (q.y - by) * 0.86});
                big.FillPolygon(inner, field);
            });
            DrawSymbol(cv, kCharge[col % 13], sx, sy - sw * 0.05, sw * 1.1, colour::kGold, colour::kGoldDark);
            Label(cv, t, l, x + 2, y + h * 3 / 4 - 2, w - 4, h / 4, 12);
            return;
        }
        if (s == "banner") {
            Rgb b = col == 0 ? Rgb{40, 120, 50} : Rgb{140, 40, 36};
            // The middle points on the left and right lie 20 pixels further in than the corners,
            // which notches both ends of the cloth. The title keeps 40 pixels from each side and
            // so stays clear of the notches at 30.
            cv.FillPolygon({{x + 10.0, y + 10.0}, {x + w - 10.0, y + 10.0}, {x + w - 30.0, y + h / 2.0}, {x + w - 10.0, y + h - 10.0}, {x + 10.0, y + h - 10.0}, {x + 30.0, y + h / 2.0}}, b);
            DrawCentredLabel(cv, t, l, x + 40, y + 10, w - 80, h - 20, face::kTitle, 44, colour::kGold, true, Rgb{40, 20, 10});
            return;
        }
        Tile(cv, x, y, w, h, fill);
        // A cell more than twice as wide as it is high has its sign on the left and its words
        // beside it; otherwise the words go below. At 160 by 40 the sign is 32 in size, centred 22
        // from the left, and the label runs from 44 to 156. At 80 by 40 the cell still counts as
        // narrow.
        bool wide = w > h * 2;
        double size = wide ? h * 0.8 : std::min(w, h) * 0.55;
        double sx = wide ? x + h * 0.55 : x + w / 2.0, sy = wide ? y + h / 2.0 : y + h * 0.42;
        DrawSymbol(cv, sym, sx, sy, size, Shade(fill, s == "weathersigns" || s == "eventsigns" ? 60 : 150), colour::kWoodDark);
        if (wide) Label(cv, t, l, x + static_cast<int>(h * 1.1), y, w - static_cast<int>(h * 1.2), h, 14);
        else Label(cv, t, l, x + 2, y + h * 3 / 4 - 2, w - 4, h / 4, 12);
    });
}

// Icon strips: icons, weather, events, badges, card slots and house flags.
void PaintIconCells(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string& s) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string& l) {
        double cx = x + w / 2.0, cy = y + h / 2.0, sz = std::min(w, h) * 0.8;
        if (s == "icons") {
            const Symbol k[10] = {Symbol::Scales, Symbol::Crown, Symbol::Scroll, Symbol::Star, Symbol::Coin, Symbol::Bell, Symbol::Person, Symbol::Star, Symbol::Coin, Symbol::Swords};
            cv.FillEllipse(cx, cy, w / 2.0 - 1, h / 2.0 - 1, colour::kWoodDark);
            cv.FillEllipse(cx, cy, w / 2.0 - 3, h / 2.0 - 3, Rgb{222, 204, 160});
            // Star and coin each occur twice in the list, at columns 3 and 7 and at 4 and 8. Only
            // the green and the olive chosen here tell the later pair from the earlier one, so
            // these column numbers must move with the list.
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
            // The number sits in a box of 14 by 14 in the lower right corner, ending 4 pixels from
            // both edges, where the pale inner panel ends as well.
            Label(cv, t, l, x + w - 18, y + h - 18, 14, 14, 10, Rgb{120, 90, 50});
        } else {  // house banners by house index: one cloth for all, the house's number on it
            DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double k) {
                // P takes a point in cell pixels and scales it for the enlarged canvas. The red
                // cloth is cut 2 pixels narrower on each side than the gold one beneath it, which
                // leaves a gold hem.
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
}

// A single sign: the shield, scales, harbour, opponent, swords, laurel, seal or a plain symbol.
void PaintSymbolSheet(Canvas& c, const ManifestEntry& e, TextRenderer& t, const std::string& s) {
    // Only the "sign" branch and the last one use sym; the harbour, opponent, swords, laurel and
    // seal are drawn by their own code. There are no cells here: cx, cy and sz describe the whole
    // sheet as one picture.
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
                // The quay ends at 0.3 of the width, and the cog, at most 0.6 long about 0.64,
                // begins at 0.34, so the two do not overlap. The crane's rope ends at 0.46 of the
                // height, where the load's upper edge lies; move them together.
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
        // The skull is drawn after the ship, so that it lies on the black sails. It goes straight
        // on the sheet and therefore uses sizes without f.
        if (s == "pirate") DrawSymbol(c, Symbol::Skull, cx, e.height * 0.3, e.height * 0.16, colour::kWhite, colour::kBlack);
        Label(c, t, e.label, 4, e.height - 22, e.width - 8, 20, 14);
    } else if (s == "versus") {  // two swords crossed, hilts down
        DrawSmooth(c, 0, 0, e.width, e.height, [&](Canvas& big, double f) {
            const double w = e.width, h = e.height;
            for (int side = -1; side <= 1; side += 2) {
                // side mirrors the sword about the middle: for +1 the hilt is at 0.82 of the width
                // and the point at 0.16, for -1 at 0.18 and 0.84. The light line, 4 wide on a dark
                // one of 6, leaves a dark edge of 1 pixel on both sides of the blade.
                const double x0 = w / 2 + side * w * 0.32, y0 = h * 0.84, x1 = w / 2 - side * w * 0.34, y1 = h * 0.1;
                big.Line(x0 * f, y0 * f, x1 * f, y1 * f, 6 * f, Rgb{60, 62, 70});
                big.Line(x0 * f, y0 * f, x1 * f, y1 * f, 4 * f, Rgb{214, 218, 228});
                // The guard sits 16 per cent of the way from hilt to point. The grip is then
                // painted over that first part of the blade, so the blade has to come before it.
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
                    // The angle runs from 126 degrees at i = 0 to 255.6 at i = 10. As y grows
                    // downwards and the sine is subtracted, each branch starts high at the side,
                    // bulges outwards and ends near the foot, 0.25 r from the middle line. side
                    // mirrors it.
                    const double a = M_PI * (0.7 + 0.72 * i / 10.0), px = cx + side * std::cos(a) * r, py = cy - std::sin(a) * r;
                    // This is the curve's derivative by the angle without r, so its length is 1
                    // and the leaf offsets below are plain pixels. It points towards the foot;
                    // turned by a right angle it gives nx and ny, and leaf chooses the side of the
                    // stem.
                    const double dx = -side * std::sin(a), dy = -std::cos(a);  // along the branch
                    for (int leaf = -1; leaf <= 1; leaf += 2) {
                        const double nx = -dy * leaf, ny = dx * leaf;
                        const Point tip{px + (dx * 6 + nx * 14), py + (dy * 6 + ny * 14)};
                        big.FillPolygon({{px * f, py * f}, {(px + dx * 8 + nx * 5) * f, (py + dy * 8 + ny * 5) * f}, {tip.x * f, tip.y * f},
                                         {(px - dx * 2 + nx * 8) * f, (py - dy * 2 + ny * 8) * f}},
                                        leaf > 0 ? Rgb{70, 140, 56} : Rgb{50, 110, 44});
                    }
                    // Eleven pairs of leaves need only ten pieces of stem. Each piece runs to the
                    // next pair's angle, so the last pair draws none.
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
            // Twelve blobs, one every 30 degrees, give the wax its uneven rim, and the disc drawn
            // next covers their inner halves. On a sheet 100 wide sz is 80: the disc reaches 38.4
            // from the centre and the blobs 44.8, still inside the sheet's 50.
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

// Several names share a painter, which tests the name again to choose its variant. A new sheet
// therefore needs an entry here and usually a branch in its painter. The single signs, such as
// harbour, versus or seal, are left out on purpose of the lookup: PaintSheet sends names not found
// here to PaintSymbolSheet.
const std::map<std::string, SheetPainter> kSheetPainters = {
    {"control", PaintControlCells},
    {"colours", PaintColourCells},
    {"fleet", PaintStoreCells},
    {"warehouse", PaintStoreCells},
    {"noenterprise", PaintStoreCells},
    {"arms", PaintArmsCells},
    {"plate", PaintPlates},
    {"fleetplate", PaintPlates},
    {"deck", PaintPlates},
    {"dock", PaintPlates},
    {"iconrow", PaintPlates},
    {"switch", PaintPlates},
    {"selector", PaintSelector},
    {"regions", PaintSignCells},
    {"weathersigns", PaintSignCells},
    {"eventsigns", PaintSignCells},
    {"categories", PaintSignCells},
    {"units", PaintSignCells},
    {"missions", PaintSignCells},
    {"banner", PaintSignCells},
    {"icons", PaintIconCells},
    {"smallicons", PaintIconCells},
    {"weather", PaintIconCells},
    {"events", PaintIconCells},
    {"badges", PaintIconCells},
    {"cardslots", PaintIconCells},
    {"houseflags", PaintIconCells},
};

}  // namespace

void PaintSheet(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    // An unknown or misspelt parameter raises no error: it reaches PaintSymbolSheet and comes out
    // as a plain gold circle.
    const auto it = kSheetPainters.find(e.parameter);
    (it == kSheetPainters.end() ? PaintSymbolSheet : it->second)(c, e, ctx.text, e.parameter);
}

void PaintFleetIcons(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string&) {
        // The sheet holds six fleets for each house side by side. Column 14 is house 2, slot 2,
        // and is numbered 3, because the printed numbers start at 1.
        const Rgb house = HouseColour(col / 6);
        const int slot = col % 6;
        // Row 1 shows the fleet at sea, with two light wave lines under the hull and a sail mixed
        // with white. The other rows have the plain house colour and no waves.
        if (row == 1) for (int k = 0; k < 2; ++k) cv.Line(x + 2, y + h - 2 - k * 3, x + w - 2, y + h - 2 - k * 3, 1, colour::kSeaLight);
        // a cog with its sail in the house's colour, outlined so that it stands out on sea and land
        DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) {
            // The ship gets a canvas of its own so that the search for its edge sees only the
            // ship. Tested against big, outline pixels already set would count as ship and the
            // black would spread.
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
        // Each house has two marks in a row, first the ordinary one and then the start. Column 5
        // is the start mark of house 2: white inside the black ring, with a dot in the house's
        // colour.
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
        // The ship stands 8 pixels above the lower edge and is at most h - 10 high, which leaves 2
        // pixels free at the top; across, 4 stay free on each side.
        DrawSmooth(cv, x, y, w, h, [&](Canvas& big, double f) { DrawShip(big, col, w / 2.0 * f, (h - 8) * f, std::min(w - 8.0, (h - 10) / ShipHeight(col)) * f, colour::kWhite); });
    });
}

void PaintCursor(Canvas& c, const ManifestEntry& e, PaintContext&) {
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        // The columns are the frames of the cursor, and the filling changes between white and pale
        // yellow so that it glints.
        Rgb glint = col % 2 ? Rgb{255, 240, 170} : colour::kWhite;
        auto arrow = [&](double ox, double oy, double angle) {
            std::vector<Point> p = {{0, 0}, {0, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 16}, {17, 16}};
            std::vector<Point> q;
            for (Point pt : p) {
                // The outline is turned about its tip, the point 0, 0, and only then moved into
                // place, so the tip stays at ox, oy for any angle.
                double rx = pt.x * std::cos(angle) - pt.y * std::sin(angle), ry = pt.x * std::sin(angle) + pt.y * std::cos(angle);
                q.push_back({x + ox + rx, y + oy + ry});
            }
            cv.FillPolygon(q, colour::kBlack);
            std::vector<Point> inner;
            // The filling is the same outline drawn a quarter of the way towards a point inside
            // the arrow. With ox and oy at 1 the tip goes from 1, 1 to 2, 3.5, and the black
            // polygon below shows as the border.
            for (Point pt : q) inner.push_back({pt.x + (x + ox + 4 - pt.x) * 0.25, pt.y + (y + oy + 10 - pt.y) * 0.25});
            cv.FillPolygon(inner, glint);
        };
        if (e.parameter == "arrow") arrow(1, 1, 0);
        else if (e.parameter == "hand") { arrow(1, 1, 0); cv.FillEllipse(x + 20.0, y + 22.0, 6, 6, Rgb{236, 196, 160}); }
        else if (e.parameter == "hourglass") {
            // The red hand turns by 22.5 degrees a frame, clockwise because y grows downwards, so
            // a full turn takes 16 columns.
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
            // The corners are drawn towards the cell's centre, not the triangle's. In a cell 32
            // wide the left pointer's tip moves from 1 to 5.5 and its base from 22 to 20.2, so the
            // black is thickest at the tip.
            for (Point pt : tri) inner.push_back({pt.x + (cx - pt.x) * 0.3, pt.y + (cy - pt.y) * 0.3});
            cv.FillPolygon(inner, colour::kGold);
        }
    });
}

void PaintAnimation(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const std::string& s = e.parameter;
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        // The frames share out one full turn, so the frame after the last would equal the first
        // and the sine and cosine movements below loop without a jump.
        double phase = col * 2 * M_PI / e.across;
        double cx = x + w / 2.0, cy = y + h / 2.0;
        if (s == "coin") {
            // The cosine narrows the coin as it turns; for w = 40 the half width is 16 at the
            // start and 11.3 after an eighth of a turn. Edge on it would be 0, so it is held at 2,
            // and the gold face at 1.
            double rx = std::max(2.0, std::fabs(std::cos(phase)) * (w / 2.0 - 4));
            cv.FillEllipse(cx, cy, rx, h / 2.0 - 4, colour::kGoldDark);
            cv.FillEllipse(cx, cy, std::max(1.0, rx - 3), h / 2.0 - 7, colour::kGold);
        } else if (s == "star") {
            DrawSymbol(cv, Symbol::Star, cx, cy, h * (0.6 + 0.3 * std::sin(phase)), Rgb{250, 220, 80}, Rgb{170, 120, 20});
        } else if (s == "news") {
            // The scroll opens once instead of looping: its width goes from 20 in the first frame
            // to w - 8 in the last, the only one with the words. Dividing by across - 1 requires
            // at least two frames.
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
            // The whole marker slides up to 6 pixels to either side. Both triangles use the same
            // dx, so the gold keeps its place inside the dark border.
            double dx = 6 * std::sin(phase);
            cv.FillPolygon({{x + 4 + dx, cy}, {x + w - 4 + dx, cy - 14}, {x + w - 4 + dx, cy + 14}}, colour::kGoldDark);
            cv.FillPolygon({{x + 10 + dx, cy}, {x + w - 8 + dx, cy - 9}, {x + w - 8 + dx, cy + 9}}, colour::kGold);
        }
    });
}

void PaintFlag(Canvas& c, const ManifestEntry& e, PaintContext&) {
    // Only the first character counts and it must be a digit: "3" gives house colour 3, and an
    // empty parameter gives 0.
    int colourIndex = e.parameter.empty() ? 0 : e.parameter[0] - '0';
    ForCells(c, e, [&](Canvas& cv, int col, int, int x, int y, int w, int h, const std::string&) {
        cv.FillRect(x + 2, y + 1, 2, h - 2, colour::kBlack);
        double phase = col * 2 * M_PI / e.across;
        for (int fx = 0; fx < w - 7; ++fx) {
            // Each column of the cloth is shifted as a whole by up to 2 pixels, with a wave about
            // 14 pixels long that moves on with the frame. The cloth starts 2 pixels down, so a
            // shift of -2 still stays inside the cell.
            double off = std::sin(phase + fx * 0.45) * 2;
            for (int fy = 0; fy < h / 2; ++fy) cv.Set(x + 4 + fx, static_cast<int>(y + 2 + fy + off), fy == 0 || fy == h / 2 - 1 ? colour::kBlack : HouseColour(colourIndex));
        }
    });
}

}  // namespace art
