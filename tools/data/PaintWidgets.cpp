// Buttons, sliders, bars, frames, the side panel and the dialogs.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "Painters.h"
#include "Style.h"

namespace art {

namespace {

// The values double as cell numbers: a painter runs s from 0 to e.across - 1, paints that state at
// x = s * cell width and hands s on as the state. The order here is therefore the order of the
// frames in every button strip, and a cell past the fourth gets the normal colours.
enum ButtonState { kNormal = 0, kPressed = 1, kHover = 2, kDisabled = 3 };

// The weights 3, 6 and 1 sum to 10, so v is a brightness from 0 to 255, which is then squeezed
// into 120 to 183: a disabled face stays a middle grey whatever its colour was. The wood {128, 84,
// 42} gives 93, then 120 + 23 = 143.
Rgb Grey(Rgb c) {
    int v = (c.r * 3 + c.g * 6 + c.b) / 10;
    v = 120 + v / 4;
    return Rgb{static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v)};
}

// Gives the face colour from which ButtonBody and PaintRingButton derive their rims and bevels, so
// those follow the state too. A state without a case keeps the base colour.
Rgb FaceFor(Rgb base, int state) {
    switch (state) {
    case kPressed: return Shade(base, 72);
    case kHover: return Mix(base, Rgb{255, 236, 170}, 90);
    case kDisabled: return Grey(base);
    default: return base;
    }
}

// The body of one button frame: rounded board, bevel by state, gold ring on hover.
void ButtonBody(Canvas& c, int x, int y, int w, int h, Rgb base, int state) {
    Rgb face = FaceFor(base, state);
    // A quarter of the height at most, so the two corner arcs of a low button leave a straight
    // edge between them: a height of 20 gives 5, and from 24 on it is 6.
    int radius = std::min(6, h / 4);
    // The full-size shape goes first and the face one pixel smaller on top, which leaves a
    // one-pixel dark rim.
    c.FillRoundRect(x, y, w, h, radius, Shade(face, 45));
    c.FillRoundRect(x + 1, y + 1, w - 2, h - 2, radius, face);
    // Pressed swaps light and dark, so the same strips make the board look sunk instead of raised.
    // Both come from the face and not the base, so a disabled button has a grey bevel.
    Rgb light = state == kPressed ? Shade(face, 60) : Shade(face, 140);
    Rgb dark = state == kPressed ? Shade(face, 140) : Shade(face, 60);
    // Each strip stops a radius short of the ends to keep off the rounded corners. Rim and one
    // pixel of face stay outside it on every side: rows 0 and 1 above the top strip, h - 2 and h -
    // 1 below the bottom one.
    c.FillRect(x + radius, y + 2, w - 2 * radius, 2, light);
    c.FillRect(x + 2, y + radius, 2, h - 2 * radius, light);
    c.FillRect(x + radius, y + h - 4, w - 2 * radius, 2, dark);
    c.FillRect(x + w - 4, y + radius, 2, h - 2 * radius, dark);
    // The gold replaces the dark rim on the straight edges alone; the corner arcs keep the rim
    // colour.
    if (state == kHover) {
        c.FillRect(x + radius, y, w - 2 * radius, 1, colour::kGold);
        c.FillRect(x + radius, y + h - 1, w - 2 * radius, 1, colour::kGold);
        c.FillRect(x, y + radius, 1, h - 2 * radius, colour::kGold);
        c.FillRect(x + w - 1, y + radius, 1, h - 2 * radius, colour::kGold);
    }
}

// Pressed shares the normal colour, since the sunk face and the shifted label already show that
// state.
Rgb LabelColour(int state) {
    return state == kDisabled ? Rgb{96, 96, 96} : state == kHover ? Rgb{255, 248, 214} : Rgb{250, 236, 196};
}

// The font size follows the height with a floor of 9: a button 40 high gets 18, one of 22 or less
// gets 9. A pressed label moves one pixel right and down along with its box, and a disabled one
// goes without the dark edge.
void ButtonLabel(Canvas& c, TextRenderer& t, const std::string& label, int x, int y, int w, int h, int state) {
    int shift = state == kPressed ? 1 : 0;
    DrawCentredLabel(c, t, label, x + shift + 3, y + shift, w - 6, h, face::kLabel, std::max(9, h / 2 - 2), LabelColour(state),
                     state != kDisabled, Rgb{40, 24, 10});
}

// A name without an entry gets a circle, so a missing entry shows in the picture and not as an
// error. PaintRingButton draws "repair" and the categories itself and PaintIconButton "repair" and
// "ship", before they would ask here.
Symbol SymbolFor(const std::string& name) {
    static const std::map<std::string, Symbol> k = {
        {"bank", Symbol::Coin}, {"market", Symbol::Scales}, {"council", Symbol::Tower}, {"map", Symbol::Compass},
        {"workshop", Symbol::Hammer}, {"tavern", Symbol::Barrel}, {"harbour", Symbol::Anchor}, {"church", Symbol::Church},
        {"collection", Symbol::Bell}, {"trade", Symbol::Sack}, {"scroll", Symbol::Scroll}, {"fleetlist", Symbol::Flag},
        {"tip", Symbol::Person}, {"mission", Symbol::Skull}, {"contract", Symbol::Scroll}, {"fleet", Symbol::Ship},
        {"donation", Symbol::Coin}, {"invest", Symbol::Crown}, {"loan", Symbol::Key}, {"repay", Symbol::Check},
        {"warehouse", Symbol::House}, {"transfer", Symbol::Arrow}, {"vote", Symbol::Book},
        {"shipyard", Symbol::Ship}, {"stock", Symbol::Barrel}, {"workers", Symbol::Person}, {"back", Symbol::House},
        {"build", Symbol::House}, {"evade", Symbol::Arrow}, {"fight", Symbol::Swords},
    };
    auto it = k.find(name);
    return it == k.end() ? Symbol::Circle : it->second;
}

Rgb RingColour(const std::string& name) {
    // The prefix test comes first because these names carry their number as the last character:
    // "category3" gives 3. A match also means that the name is not empty, which back() needs.
    if (name.rfind("category", 0) == 0) return CategoryColour(name.back() - '0');
    static const std::map<std::string, Rgb> k = {
        {"bank", {150, 120, 40}}, {"market", {60, 120, 60}}, {"council", {120, 60, 50}}, {"map", {50, 90, 150}},
        {"workshop", {110, 80, 50}}, {"tavern", {140, 90, 40}}, {"harbour", {40, 100, 140}}, {"church", {110, 90, 150}},
        {"back", {90, 110, 70}}, {"mission", {70, 50, 50}}, {"fleet", {40, 90, 130}}, {"shipyard", {40, 90, 130}},
        {"fleetlist", {40, 90, 130}}, {"repair", {100, 80, 60}}, {"evade", {40, 100, 140}}, {"fight", {140, 50, 40}},
    };
    auto it = k.find(name);
    // Names without a colour of their own share this brown.
    return it == k.end() ? Rgb{120, 90, 60} : it->second;
}

// Captions yields each text with its own position, whose fractions are cut off here. The text is
// drawn plain, without an edge, so it needs a light ground such as parchment.
void DrawCaptions(Canvas& c, TextRenderer& t, const ManifestEntry& e, int size, Rgb colour) {
    TextStyle s{face::kLabel, size, colour, false, {}};
    for (auto& [text, p] : Captions(e.CellLabels())) t.Draw(c, s, text, static_cast<int>(p.x), static_cast<int>(p.y));
}

// The dark colour is passed to Bevel before the light one, the reverse of PaintBarFrame, so the
// field looks sunk into its surroundings.
void Inset(Canvas& c, int x, int y, int w, int h, Rgb fill) {
    c.FillRect(x, y, w, h, fill);
    c.Bevel(x, y, w, h, 1, Shade(fill, 60), Shade(fill, 130));
}

}  // namespace

// The face is the same board in every case; what goes on it is chosen by the first test that fits:
// tick, cross, plus or minus, two lines, then the plain label. The order matters, since a "cancel"
// button gets its cross even when it has a label.
void PaintButton(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const int w = e.CellWidth(), h = e.CellHeight();
    std::vector<std::string> lines = e.CellLabels();
    for (int s = 0; s < e.across; ++s) {
        int x = s * w;
        bool ok = e.parameter == "ok", cancel = e.parameter == "cancel";
        Rgb base = ok ? Rgb{60, 120, 60} : cancel ? Rgb{140, 50, 40} : Rgb{128, 84, 42};
        ButtonBody(c, x, 0, w, h, base, s);
        int shift = s == kPressed ? 1 : 0;
        // A narrow "ok" has no room for a word and gets the tick. From a width of 70 on it falls
        // through to its label, while "cancel" has no such limit.
        if (ok && w < 70) {
            DrawSymbol(c, Symbol::Check, x + w / 2 + shift, h / 2 + shift, std::min(w, h) * 0.6, LabelColour(s), Rgb{});
        } else if (cancel) {
            DrawSymbol(c, Symbol::Xmark, x + w / 2 + shift, h / 2 + shift, std::min(w, h) * 0.55, LabelColour(s), Rgb{});
        } else if (e.label == "+" || e.label == "-") {  // buy and sell: a bold sign, not a thin glyph
            DrawSymbol(c, e.label == "+" ? Symbol::Plus : Symbol::Minus, x + w / 2.0 + shift, h / 2.0 + shift, h * 0.5, LabelColour(s), Rgb{});
        } else if (lines.size() > 1) {  // two lines
            // The two half-height boxes are moved two pixels towards each other, so the lines read
            // as one label. With h = 48 they cover rows 2 to 25 and 22 to 45, at font size 16.
            // Further lines are not drawn.
            DrawCentredLabel(c, ctx.text, lines[0], x + 3 + shift, shift + 2, w - 6, h / 2, face::kLabel, h / 3, LabelColour(s), s != kDisabled, Rgb{40, 24, 10});
            DrawCentredLabel(c, ctx.text, lines[1], x + 3 + shift, h / 2 + shift - 2, w - 6, h / 2, face::kLabel, h / 3, LabelColour(s), s != kDisabled, Rgb{40, 24, 10});
        } else {
            ButtonLabel(c, ctx.text, e.label, x, 0, w, h, s);
        }
    }
}

// The ring's places stand 49 pixels apart on its diagonals, so a button's disc (radius 24 in its 56-pixel
// cell) and its caption (46 wide, just under the disc's middle) stay clear of the neighbour drawn over it.
void PaintRingButton(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    // In a cell of 56 the centre is at 28, so a radius of 24 leaves four pixels of margin all
    // round.
    constexpr double kRadius = 24;
    constexpr int kCaptionWidth = 46, kCaptionTop = 2, kCaptionHeight = 11;
    const int w = e.CellWidth(), h = e.CellHeight();
    for (int s = 0; s < e.across; ++s) {
        const double cx = s * w + w / 2.0, cy = h / 2.0, r = kRadius;
        // An empty place looks the same in all its cells; the continue skips the symbol and the
        // caption as well as the state colours.
        if (e.parameter == "empty") {
            c.FillEllipse(cx, cy, r, r, Rgb{70, 50, 30});
            c.FillEllipse(cx, cy, r - 4, r - 4, Rgb{46, 32, 20});
            continue;
        }
        Rgb base = RingColour(e.parameter);
        Rgb face = FaceFor(base, s);
        // Three discs, largest first: the rim at radius 24, a ring at 21 and the face at 19. The
        // face sits one pixel up and left, which widens the ring at the lower right like a shadow;
        // pressed moves it the other way over a lighter ring. The diagonal shift of about 1.4
        // still fits in the two pixels between face and ring.
        c.FillEllipse(cx, cy, r, r, s == kHover ? colour::kGold : s == kDisabled ? Rgb{110, 110, 110} : colour::kGoldDark);
        c.FillEllipse(cx, cy, r - 3, r - 3, Shade(face, s == kPressed ? 130 : 70));
        c.FillEllipse(cx + (s == kPressed ? 1 : -1), cy + (s == kPressed ? 1 : -1), r - 5, r - 5, face);
        int shift = s == kPressed ? 1 : 0;
        Rgb ink = s == kDisabled ? Rgb{96, 96, 96} : Rgb{252, 240, 200};
        const bool category = e.parameter.rfind("category", 0) == 0;
        if (category || e.parameter == "repair") {  // a category, and the repair, show a good on a parchment disc
            static constexpr int kCategoryGood[6] = {0, 6, 12, 20, 27, 31};  // grain, wine, timber, tools, jewels, bricks
            // The clamp keeps a last character that is not a digit from 0 to 5 inside the table.
            // "category2" gives good 12; "repair" takes the tools directly.
            const int good = category ? kCategoryGood[std::clamp(e.parameter.back() - '0', 0, 5)] : 20;
            // Radius and rise are the same 0.42 of r, about 10 pixels, so the parchment disc
            // reaches down just to the button's middle and ends above the caption, which starts
            // two pixels below it.
            const double gx = cx + shift, gy = cy - r * 0.42 + shift, gr = r * 0.42;
            // The picture is drawn on a canvas of its own, where every length is multiplied by k
            // and the origin is the corner of the target square. The extra pixel on each side
            // keeps the disc's soft rim from being cut off.
            DrawSmooth(c, static_cast<int>(gx - gr - 1), static_cast<int>(gy - gr - 1), static_cast<int>(2 * gr + 2), static_cast<int>(2 * gr + 2), [&](Canvas& big, double k) {
                // Disabled turns the disc grey here, while the good on it keeps its colours.
                big.FillEllipse((gr + 1) * k, (gr + 1) * k, gr * k, gr * k, s == kDisabled ? Rgb{190, 190, 190} : colour::kParchment);
                DrawGood(big, good, (gr + 1) * k, (gr + 1) * k, gr * 1.6 * k);
            });
        } else {
            // The symbol is centred where the parchment disc would be, so both kinds of button
            // leave the same room for the caption.
            DrawSymbol(c, SymbolFor(e.parameter), cx + shift, cy - r * 0.42 + shift, r * 0.8, ink, Shade(face, 50));
        }
        // the caption may reach over the rim: its dark edge keeps it readable on the panel's wood
        DrawCentredLabel(c, ctx.text, e.label, static_cast<int>(cx) - kCaptionWidth / 2 + shift, static_cast<int>(cy) + kCaptionTop + shift,
                         kCaptionWidth, kCaptionHeight, face::kLabel, 10, ink, s != kDisabled, Rgb{30, 20, 10});
    }
}

void PaintIconButton(Canvas& c, const ManifestEntry& e, PaintContext&) {
    const int w = e.CellWidth(), h = e.CellHeight();
    for (int s = 0; s < e.across; ++s) {
        ButtonBody(c, s * w, 0, w, h, Rgb{128, 84, 42}, s);
        const int shift = s == kPressed ? 1 : 0;
        const double cx = s * w + w / 2.0 + shift, cy = h / 2.0 + shift;
        if (e.parameter == "repair" || e.parameter == "ship") {  // the tools pictogram, a cog
            // The square follows the height alone, four pixels clear above and below: a cell 40
            // high gives 32. The cell has to be at least as wide as that, or the picture reaches
            // into the next state's cell.
            const int side = h - 8;
            DrawSmooth(c, static_cast<int>(cx - side / 2.0), static_cast<int>(cy - side / 2.0), side, side, [&](Canvas& big, double k) {
                if (e.parameter == "repair") DrawGood(big, 20, side / 2.0 * k, side / 2.0 * k, side * k);
                else {
                    // The ship is white, so it needs this pale sea disc behind it to stand out
                    // from the wooden face.
                    big.FillEllipse(side / 2.0 * k, side / 2.0 * k, side / 2.0 * k, side / 2.0 * k, Mix(colour::kSeaLight, colour::kWhite, 90));
                    DrawShip(big, 0, side / 2.0 * k, side * 0.8 * k, side * 0.85 * k, colour::kWhite);
                }
            });
            // DrawGood and DrawShip are given no state, so a disabled picture is greyed
            // afterwards, pixel by pixel. Symbols need no such pass, as LabelColour already gives
            // them a grey ink.
            if (s == kDisabled)
                for (int yy = 0; yy < h; ++yy)
                    for (int xx = s * w; xx < s * w + w; ++xx)
                        if (c.Opaque(xx, yy)) {
                            const Rgb p = c.At(xx, yy);
                            // Half the brightness plus 70 gives 70 to 197, which fits the byte and
                            // lowers the contrast: the wood's 93 becomes 116.
                            const uint8_t v = static_cast<uint8_t>((p.r * 3 + p.g * 6 + p.b) / 10 / 2 + 70);
                            c.Set(xx, yy, Rgb{v, v, v});
                        }
        } else {
            DrawSymbol(c, SymbolFor(e.parameter), cx, cy, h * 0.7, LabelColour(s), Rgb{60, 40, 20});
        }
    }
}

void PaintArrowButton(Canvas& c, const ManifestEntry& e, PaintContext&) {
    const int w = e.CellWidth(), h = e.CellHeight();
    for (int s = 0; s < e.across; ++s) {
        ButtonBody(c, s * w, 0, w, h, Rgb{128, 84, 42}, s);
        double cx = s * w + w / 2.0 + (s == kPressed ? 1 : 0), cy = h / 2.0 + (s == kPressed ? 1 : 0);
        // The triangle's tip is r from the centre and its back 0.7 r, which balances the shape by
        // eye. A cell of 30 by 30 gives r = 9, so the arrow is about 15 wide and 18 high.
        double r = std::min(w, h) * 0.3;
        Rgb ink = LabelColour(s);
        // Any parameter other than "left" gives an arrow to the right.
        if (e.parameter == "left") c.FillPolygon({{cx - r, cy}, {cx + r * .7, cy - r}, {cx + r * .7, cy + r}}, ink);
        else c.FillPolygon({{cx + r, cy}, {cx - r * .7, cy - r}, {cx - r * .7, cy + r}}, ink);
    }
}

void PaintCategoryButton(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const int w = e.CellWidth(), h = e.CellHeight();
    // Here the parameter starts with the digit itself, unlike the ring buttons' "category" names,
    // where it comes last. An empty parameter counts as category 0.
    int cat = e.parameter.empty() ? 0 : e.parameter[0] - '0';
    for (int s = 0; s < e.across; ++s) {
        ButtonBody(c, s * w, 0, w, h, CategoryColour(cat), s);
        ButtonLabel(c, ctx.text, e.label, s * w, 0, w, h, s);
    }
}

void PaintRadio(Canvas& c, const ManifestEntry& e, PaintContext&) {
    const int w = e.CellWidth(), h = e.CellHeight();
    for (int s = 0; s < e.across; ++s) {
        // The discs shrink by fixed steps, so the cell must be more than 18 pixels on its shorter
        // side for the red dot to appear: 24 gives radii of 11, 8 and 3.
        double cx = s * w + w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1;
        c.FillEllipse(cx, cy, r, r, s == kHover ? colour::kGold : s == kDisabled ? Rgb{120, 120, 120} : colour::kWoodDark);
        c.FillEllipse(cx, cy, r - 3, r - 3, s == kDisabled ? Rgb{180, 180, 180} : colour::kParchment);
        // The pressed cell serves as the chosen one: it alone has the dot, and its rim is that of
        // the normal cell.
        if (s == kPressed) c.FillEllipse(cx, cy, r - 8, r - 8, colour::kRed);
    }
}

// All cells hold the same picture; s only moves it along the strip, so the knob does not change
// with its state.
void PaintKnob(Canvas& c, const ManifestEntry& e, PaintContext&) {
    const int w = e.CellWidth(), h = e.CellHeight();
    for (int s = 0; s < e.across; ++s) {
        c.FillRoundRect(s * w, 0, w, h, 3, colour::kWoodDark);
        c.FillRoundRect(s * w + 1, 1, w - 2, h - 2, 3, colour::kGold);
        c.FillRect(s * w + 3, 3, w - 6, 2, Rgb{250, 226, 140});
        c.FillRect(s * w + w / 2 - 1, 6, 2, h - 12, colour::kGoldDark);
    }
}

void PaintTrack(Canvas& c, const ManifestEntry& e, PaintContext&) {
    const int w = e.width, h = e.height;
    // The groove is built round row gy + 3, which is h / 2, and the end caps are centred on that
    // same row.
    int gy = h / 2 - 3;
    c.FillRoundRect(12, gy - 2, w - 24, 10, 4, colour::kWoodDark);
    c.FillRect(16, gy + 1, w - 32, 4, Rgb{30, 20, 12});
    for (int i = 0; i <= 10; ++i) {
        // Eleven marks from x = 35 to w - 19. Multiplying before the division keeps the rounding
        // from adding up: with w = 254 they stand 20 apart, from 35 to 235.
        int x = 27 + 8 + i * (w - 27 - 8 - 27 - 8 + 16) / 10;
        c.FillRect(x, gy + 10, 1, 4, colour::kWoodDark);
    }
    c.FillEllipse(12, gy + 3, 6, 6, colour::kGoldDark);
    c.FillEllipse(w - 12, gy + 3, 6, 6, colour::kGoldDark);
}

void PaintBar(Canvas& c, const ManifestEntry& e, PaintContext&) {
    // The green bar carries a word in the dark main font when it is full, so it stays light.
    const bool green = e.parameter == "green";
    Rgb base = green ? Rgb{150, 206, 120} : colour::kGold;
    Rgb shadow = green ? Shade(base, 85) : Shade(base, 60);
    for (int y = 0; y < e.height; ++y) {
        // The distance from the brightest row, a third of the way down, in 256ths of the height.
        // In a bar 30 high row 10 gives 0, row 0 gives 85 and row 29 gives 162, which the doubling
        // below would take past 255 without its limit.
        int t = std::abs(y - e.height / 3) * 256 / e.height;
        Rgb row = Mix(Mix(base, Rgb{255, 255, 230}, 120), shadow, std::min(255, t * 2));
        // Stripes 12 pixels wide run across the whole bar, beginning with a shaded one.
        for (int x = 0; x < e.width; ++x) c.Set(x, y, ((x / 12) % 2) ? row : Shade(row, 92));
    }
    // The frame comes last because the rows above fill the picture right to its edges.
    c.Frame(0, 0, e.width, e.height, 1, Shade(base, 40));
}

void PaintBarFrame(Canvas& c, const ManifestEntry& e, PaintContext&) {
    c.FillRect(0, 0, e.width, e.height, colour::kWoodDark);
    c.Bevel(0, 0, e.width, e.height, 1, colour::kWoodLight, Rgb{40, 24, 10});
    // The trough leaves five pixels of wood at each end and three above and below.
    c.FillRect(5, 3, e.width - 10, e.height - 6, Rgb{36, 26, 16});
}

void PaintScrollFrame(Canvas& c, const ManifestEntry& e, PaintContext&) {
    c.FillRect(0, 0, e.width, e.height, colour::kParchment);
    // The first and last rows are left out of the grain, since the dark rules cover them below.
    for (int y = 1; y < e.height - 1; ++y)
        for (int x = 0; x < e.width; ++x)
            c.Set(x, y, Mix(colour::kParchment, colour::kParchmentDark, static_cast<int>(Noise(x, y, 17, 2) * 80)));
    c.FillRect(0, 0, e.width, 1, colour::kWoodDark);
    c.FillRect(0, e.height - 1, e.width, 1, colour::kWoodDark);
    // The side posts are drawn after the rules and so run through at the corners.
    c.FillRect(0, 0, 3, e.height, colour::kWood);
    c.FillRect(e.width - 3, 0, 3, e.height, colour::kWood);
}

// All places are fixed pixels and only the plate follows e.width and e.height, so a change of size
// in the manifest leaves the insets where they are. The main picture's inset starts two pixels
// before the picture, which leaves a rim showing.
void PaintStoreBox(Canvas& c, const ManifestEntry& e, PaintContext&) {
    DrawPlate(c, 0, 0, e.width, e.height, 5);
    Inset(c, 33, 38, 174, 106, Rgb{70, 56, 40});           // the main picture (35, 40)
    Inset(c, 14, 40, 10, 109, Rgb{40, 30, 20});            // left bar, standing on y 147
    Inset(c, 212, 40, 10, 109, Rgb{40, 30, 20});           // right bar
    Inset(c, 104, 24, 28, 28, Rgb{90, 70, 40});            // badge
    c.FillRect(30, 164, 176, 1, colour::kGoldDark);        // caption line
}

// The parameter names the side of the screen, and the gold line lies near the piece's inner edge:
// low on the top piece, high on the bottom one. Any other name than the three tested is painted as
// the right side.
void PaintBorder(Canvas& c, const ManifestEntry& e, PaintContext&) {
    DrawBoard(c, 0, 0, e.width, e.height, colour::kWood, 2);
    if (e.parameter == "top") {
        c.FillRect(0, e.height - 4, e.width, 2, colour::kGold);
    } else if (e.parameter == "bottom") {
        c.FillRect(0, 2, e.width, 2, colour::kGold);
    } else if (e.parameter == "left") {
        c.FillRect(e.width - 4, 0, 2, e.height, colour::kGold);
    } else {
        c.FillRect(2, 0, 2, e.height, colour::kGold);
    }
}

// The diamond is measured by the shorter side, so it fits a corner that is not square.
void PaintCorner(Canvas& c, const ManifestEntry& e, PaintContext&) {
    DrawBoard(c, 0, 0, e.width, e.height, colour::kWoodDark, 2);
    DrawSymbol(c, Symbol::Diamond, e.width / 2.0, e.height / 2.0, std::min(e.width, e.height) * 0.7, colour::kGold, colour::kGoldDark);
}

void PaintPanel(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    // picture position = panel position + (12, -37)
    auto P = [](int px, int py) { return Point{px + 12.0, py - 37.0}; };
    DrawBoard(c, 0, 0, e.width, e.height, colour::kWood, 3);
    // Both rails leave ten columns of wood outside them, and the plate is drawn between them.
    c.FillRect(10, 0, 2, e.height, colour::kGold);
    c.FillRect(e.width - 12, 0, 2, e.height, colour::kGold);
    DrawPlate(c, 16, 4, e.width - 32, e.height - 8, 4);
    // date: year from panel x 75, week from 197, y 48
    Point d = P(66, 44);
    Inset(c, static_cast<int>(d.x), static_cast<int>(d.y), 72, 30, Rgb{226, 204, 150});
    Point wk = P(190, 44);
    Inset(c, static_cast<int>(wk.x), static_cast<int>(wk.y), 40, 30, Rgb{226, 204, 150});
    TextStyle small{face::kLabel, 11, colour::kInk, false, {}};
    ctx.text.Draw(c, small, "Jahr", static_cast<int>(P(24, 52).x), static_cast<int>(P(24, 52).y));
    ctx.text.Draw(c, small, "Woche", static_cast<int>(P(146, 52).x), static_cast<int>(P(146, 52).y));
    // city picture (91, 111) 70 x 70 and emblem (57, 194) 120 x 56
    Point cp = P(87, 107);
    // The frames are plain filled squares that the pictures cover later. This one starts four
    // pixels before the city picture and is eight larger, so a rim of four shows; the emblem's
    // shows three.
    c.FillRect(static_cast<int>(cp.x), static_cast<int>(cp.y), 78, 78, colour::kGoldDark);
    Point em = P(54, 191);
    c.FillRect(static_cast<int>(em.x), static_cast<int>(em.y), 126, 62, colour::kWoodDark);
    // ring of eight places round the end-of-turn button (126, 375)
    Point rc = P(126, 375);
    // Largest disc first, since each covers the middle of the one before: four pixels of dark rim
    // remain, then the lighter ring with a gold line at radius 75.
    c.FillEllipse(rc.x, rc.y, 112, 112, colour::kWoodDark);
    c.FillEllipse(rc.x, rc.y, 108, 108, Rgb{96, 64, 34});
    c.Ellipse(rc.x, rc.y, 75, 75, 2, colour::kGoldDark);
    // points and money plates (y 530)
    Point pts = P(6, 524), mon = P(146, 524);
    Inset(c, static_cast<int>(pts.x), static_cast<int>(pts.y), 86, 28, Rgb{226, 204, 150});
    Inset(c, static_cast<int>(mon.x), static_cast<int>(mon.y), 92, 28, Rgb{226, 204, 150});
    ctx.text.Draw(c, small, "Punkte", static_cast<int>(P(24, 506).x), static_cast<int>(P(24, 506).y));
    ctx.text.Draw(c, small, "Geld", static_cast<int>(P(182, 506).x), static_cast<int>(P(182, 506).y));
    // arms (73, 579) 100 x 100 and name (123, 689)
    Point ar = P(69, 575);
    c.FillRect(static_cast<int>(ar.x), static_cast<int>(ar.y), 108, 108, colour::kGoldDark);
    // The second square leaves two pixels of gold, and two of its own pale colour round the arms.
    c.FillRect(static_cast<int>(ar.x) + 2, static_cast<int>(ar.y) + 2, 104, 104, Rgb{214, 196, 150});
    Point nm = P(20, 686);
    Inset(c, static_cast<int>(nm.x), static_cast<int>(nm.y), 210, 26, Rgb{226, 204, 150});
    // fleet slots (60 + 34 k, 740)
    for (int k = 0; k < 4; ++k) {
        // The boxes are as wide as their spacing, so the four stand edge to edge without a gap.
        Point f = P(58 + 34 * k, 738);
        Inset(c, static_cast<int>(f.x), static_cast<int>(f.y), 34, 24, Rgb{64, 96, 130});
    }
}

// The pieces of the world map's bottom strip; "open" is a piece whose figures the screen writes from its left
// edge, so its parchment runs to that edge without a rim.
void PaintMapFrame(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    // The title piece is a plate with its heading alone, so it leaves before the wooden board
    // would be drawn.
    if (e.parameter == "title") {
        DrawPlate(c, 0, 0, e.width, e.height, 3);
        DrawCentredLabel(c, ctx.text, e.label, 0, 0, e.width, e.height, face::kTitle, 18, colour::kInk);
        return;
    }
    DrawBoard(c, 0, 0, e.width, e.height, colour::kWood, 2);
    // Low pieces stay bare wood; a plate and captions need more than 60 rows.
    if (e.height > 60) {
        DrawPlate(c, 2, 4, e.width - 4, e.height - 6, 3);
        // Columns 14 to 22 are copied over columns 0 to 8 of the same row, which continues the
        // parchment's own grain over wood and rim. It has to happen before the captions are drawn,
        // or their letters could be copied too. The rows run from 7 to e.height - 6 to spare the
        // plate's upper and lower rims.
        if (e.parameter == "open")
            for (int y = 7; y < e.height - 5; ++y)
                for (int x = 0; x < 9; ++x) c.Set(x, y, c.At(x + 14, y));
        TextStyle s{face::kLabel, 12, colour::kInk, false, {}};
        for (auto& [text, p] : Captions(e.CellLabels())) ctx.text.Draw(c, s, text, static_cast<int>(p.x) + 6, static_cast<int>(p.y) + 6);
    }
}

namespace {

// The quit dialog is a small board over any screen. Its question (the light font, cream with a dark edge)
// starts at 28, 33 and spans to 153, so the heading and a sunk panel are centred on the question's middle,
// x 92; the two buttons stand in the panel at 28 and 86, 86, an anchor roundel beside it.
void PaintQuitDialog(Canvas& c, const ManifestEntry& e, TextRenderer& t) {
    // The width is derived from the centre, so the panel stays symmetric about it: 2 * (92 - 12) =
    // 160, from x 12 to 172. Moving the centre also changes the width.
    constexpr int kColumnCentre = 92, kPanelX = 12, kPanelW = 2 * (kColumnCentre - kPanelX);
    DrawBoard(c, 0, 0, e.width, e.height, colour::kWood, 3);
    c.Frame(4, 4, e.width - 8, e.height - 8, 1, colour::kGoldDark);
    c.FillRect(kPanelX, 10, kPanelW, e.height - 20, Shade(colour::kWoodDark, 80));
    c.Bevel(kPanelX, 10, kPanelW, e.height - 20, 2, Shade(colour::kWoodDark, 50), colour::kWoodLight);
    TextStyle heading{face::kLabel, 17, Rgb{255, 240, 170}, true, colour::kBlack};
    std::vector<std::string> items = e.CellLabels();
    if (!items.empty()) t.Draw(c, heading, items[0], kColumnCentre, 11, Align::Centre);
    c.FillRect(kPanelX + 14, 31, kPanelW - 28, 1, colour::kGoldDark);
    // The roundel is centred between the panel's right edge and a line six pixels inside the
    // board's: a width of 240 gives (172 + 234) / 2 = 203.
    const double rx = (kPanelX + kPanelW + e.width - 6) / 2.0, ry = e.height / 2.0, r = 19;
    DrawSmooth(c, static_cast<int>(rx - r - 1), static_cast<int>(ry - r - 1), static_cast<int>(2 * r + 2), static_cast<int>(2 * r + 2), [&](Canvas& big, double k) {
        const double o = r + 1;
        // Turns anchor units, where 27 is the disc's radius and 0 its middle, into pixels of the
        // large canvas. It serves x and y alike because the middle is at o on both axes: 27 gives
        // (20 + 19) * k, the rim. Line widths use the same scale through lw.
        auto X = [&](double v) { return (o + v * r / 27) * k; };
        big.FillEllipse(o * k, o * k, r * k, r * k, colour::kGoldDark);
        big.FillEllipse(o * k, o * k, (r - 2.5) * k, (r - 2.5) * k, Shade(colour::kWoodDark, 80));
        const Rgb g = colour::kGold;
        const double lw = k * r / 27;
        big.Ellipse(X(0), X(-15), 4 * lw, 4 * lw, 2.5 * lw, g);
        big.Line(X(0), X(-11), X(0), X(16), 4 * lw, g);
        big.Line(X(-9), X(-6), X(9), X(-6), 3.5 * lw, g);
        // The anchor's curved arms: 24 short chords of 6 degrees each, from 18 to 162 degrees. As
        // y grows downwards, that is the lower part of the circle.
        for (int i = 0; i < 24; ++i) {
            const double a0 = M_PI * (0.1 + 0.8 * i / 24.0), a1 = M_PI * (0.1 + 0.8 * (i + 1) / 24.0);
            big.Line(X(15 * std::cos(a0)), X(1 + 15 * std::sin(a0)), X(15 * std::cos(a1)), X(1 + 15 * std::sin(a1)), 3.5 * lw, g);
        }
        // The two flukes mirror each other, so a change to one needs the opposite sign of x in the
        // other.
        big.FillPolygon({{X(-18), X(3)}, {X(-12), X(-2)}, {X(-11), X(8)}}, g);
        big.FillPolygon({{X(18), X(3)}, {X(12), X(-2)}, {X(11), X(8)}}, g);
    });
}

// The victory and defeat page's plate behind the house's arms and name: centred under them (screen x 315),
// ending before the points icon at x 410.
void PaintNamePlate(Canvas& c) { DrawPlate(c, 30, 0, 178, c.Height(), 4); }

// The outcome banners, one a cell: a ribbon with swallowtails, its name in gold, centred in its cell (the
// sea pages centre the cells in the view, the game-end page on the screen).
void PaintBanner(Canvas& c, const ManifestEntry& e, TextRenderer& t) {
    const std::vector<std::string> labels = e.CellLabels();
    const double w = e.CellWidth(), h = e.CellHeight();
    for (int cell = 0; cell < e.across; ++cell) {
        const double x = cell * w;
        // The first cell alone is green; every later outcome shares the red.
        const Rgb ribbon = cell == 0 ? Rgb{40, 120, 50} : Rgb{140, 40, 36};
        // The points at half height lie 20 pixels further in than the corners, which cuts the
        // swallowtail notch into both ends. The label's box begins ten pixels inside the notch
        // tips.
        const std::vector<Point> shape{{x + 10, 10}, {x + w - 10, 10}, {x + w - 30, h / 2}, {x + w - 10, h - 10}, {x + 10, h - 10}, {x + 30, h / 2}};
        c.FillPolygon(shape, ribbon);
        c.FillRect(int(x + 24), 14, int(w - 48), 2, Shade(ribbon, 130));
        c.FillRect(int(x + 24), int(h) - 16, int(w - 48), 2, Shade(ribbon, 65));
        // A cell without a label of its own gets an empty text and keeps its ribbon, so the
        // manifest may list fewer names than cells.
        const std::string label = cell < int(labels.size()) ? labels[cell] : "";
        DrawCentredLabel(c, t, label, int(x + 40), 10, int(w - 80), int(h - 20), face::kTitle, 44, colour::kGold, true, Rgb{40, 20, 10});
    }
}

}  // namespace

void PaintDialog(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    const std::string& style = e.parameter;
    // These three styles paint a whole picture of their own and must leave here, before the
    // parchment plate covers the canvas.
    if (style == "quit") { PaintQuitDialog(c, e, ctx.text); return; }
    if (style == "nameplate") { PaintNamePlate(c); return; }
    if (style == "banner") { PaintBanner(c, e, ctx.text); return; }
    DrawPlate(c, 0, 0, e.width, e.height, style == "box" ? 5 : 8);
    std::vector<std::string> items = e.CellLabels();
    // the new game dialog's controls stand in its left half, so its title goes right
    int titleX = style == "newgame" ? e.width * 2 / 5 : 0;
    if (!items.empty() && !items[0].empty())
        DrawCentredLabel(c, ctx.text, items[0], titleX, 10, e.width - titleX, 36, face::kTitle, 26, Rgb{110, 24, 18});
    if (style == "slots") {
        // the rows and the thumbnail stand at fixed places on the screen (rows from y 164, the snapshot at 227)
        for (int i = 0; i < 10; ++i) Inset(c, 24, 164 + 50 * i - e.y, 240, 40, Rgb{222, 200, 150});
        // the thumbnail's frame, behind the 184 x 132 snapshot
        c.FillRect(416, 221 - e.y, 196, 144, colour::kWoodDark);
        // Three pixels of wood and three of this dark fill remain round the snapshot: 221 + 6 =
        // 227.
        c.FillRect(419, 224 - e.y, 190, 138, Rgb{60, 50, 40});
    } else if (style == "statistics") {
        // Boxes 168 wide at a spacing of 208 leave gaps of 40: they start at x 56, 264 and 472.
        for (int k = 0; k < 3; ++k) Inset(c, 56 + 208 * k, 18, 168, 230, Rgb{226, 206, 160});
        Inset(c, 126, 295, 460, 248, Rgb{240, 228, 196});
        // The lines are counted upwards from the base at row 539 in steps of 60, the highest at
        // 299, just under the top of the box.
        for (int i = 0; i <= 4; ++i) c.FillRect(126, 539 - 60 * i, 460, 1, Rgb{170, 150, 110});
    } else if (style == "newgame") {
        // behind the name field (264, 520), the home portrait (317, 248) and the arms (300, 392) on the screen
        Inset(c, 72, 436, 166, 24, Rgb{250, 240, 214});
        Inset(c, 122, 160, 76, 76, Rgb{70, 56, 40});
        Inset(c, 104, 304, 108, 108, Rgb{214, 196, 150});
    } else if (style == "chronicle") {
        // rules under the title and over the buttons (from y 624 on the screen), clear of the year and the entry
        for (int y : {54, 612 - e.y}) {
            // Two thin rules three pixels apart, with the diamond drawn after them so that it
            // covers their middle.
            c.FillRect(60, y, e.width - 120, 1, Shade(colour::kParchmentDark, 80));
            c.FillRect(60, y + 3, e.width - 120, 1, Shade(colour::kParchmentDark, 80));
            DrawSymbol(c, Symbol::Diamond, e.width / 2.0, y + 2, 9, colour::kGoldDark, colour::kGoldDark);
        }
    } else if (style == "seafight") {
        // Sky above and sea below meet at half height, both kept eight pixels inside the plate's
        // edge.
        c.VerticalGradient(8, 8, e.width - 16, e.height / 2 - 8, Rgb{120, 150, 190}, Rgb{190, 200, 210});
        c.VerticalGradient(8, e.height / 2, e.width - 16, e.height / 2 - 8, colour::kSeaLight, colour::kSea);
        // As y grows by 14, y % 28 switches between two values 14 apart, which staggers the waves
        // from row to row: with a height of 400 the first rows start at x 26 and 12.
        for (int y = e.height / 2 + 10; y < e.height - 10; y += 14)
            for (int x = 12 + (y % 28); x < e.width - 20; x += 40) c.Line(x, y, x + 14, y - 3, 1.5, Rgb{200, 220, 236});
        // the mission page's rival: the name (centred at 125, 322) on parchment between its arrows (42 and 180)
        DrawPlate(c, 36, 309, 178, 40, 3);
    }
    // Captions go last, over whatever fields the style has drawn.
    DrawCaptions(c, ctx.text, e, 14, colour::kInk);
}

// Has the other painters' signature but draws nothing, so the canvas stays as it was handed in.
void PaintPlaceholder(Canvas&, const ManifestEntry&, PaintContext&) {}

}  // namespace art
