// The goods: their pictograms and the tiles of the goods sheet.
#include <algorithm>
#include <cmath>

#include "SheetParts.h"

namespace art {

// Turns a good's number from 0 to 35 into a small picture and fills a sheet of labelled tiles with
// these pictures. PaintGoods walks the cells of the manifest entry, lays a tile, has DrawGood
// paint into an enlarged canvas and then writes the label. A cell's row and column give the good's
// number, so the order of the cases is the order of the sheet. Shapes later in a case cover
// earlier ones, and many pictures rely on that to hide joints or to cut holes. A number outside
// the cases paints no picture, as the switch has no default.
void DrawGood(Canvas& c, int good, double cx, double cy, double size) {
    // The shapes below use hundredths of the size, measured from the centre with y downwards. At a
    // size of 50 the scale is 0.5, so a shape at 40 lands 20 pixels from the centre.
    const Pen p{c, cx, cy, size / 100};
    switch (good) {
    case 0:  // grain: a sheaf bound in the middle
        // The stalks fan out upwards: their feet stand 5 apart and their tops 12 apart, from -24
        // to 24. The ears, at 13 apart, sit on those tops, and the band comes last so that it
        // crosses in front of the stalks.
        for (int i = -2; i <= 2; ++i) p.Stroke(i * 5, 40, i * 12, -22, 5, Rgb{196, 150, 48});
        for (int i = -2; i <= 2; ++i) p.Oval(i * 13, -30, 6, 13, Rgb{232, 190, 70}, Rgb{150, 108, 30}, 3);
        p.Box(-16, 4, 32, 8, Rgb{140, 90, 40}, kLine);
        break;
    case 1:  // fish
        // The tail goes first because its point at 28 must vanish under the body, which reaches to
        // -6 + 38 = 32.
        p.Poly({{28, 0}, {50, -20}, {50, 20}}, Rgb{90, 130, 160}, kLine);
        p.Oval(-6, 0, 38, 19, Rgb{150, 182, 204}, kLine);
        p.Stroke(-30, 6, 20, 6, 3, Rgb{230, 236, 240});
        p.Dot(-28, -5, 4, kLine);
        break;
    case 2:  // meat: a ham with its bone
        p.Oval(-8, 6, 32, 26, Rgb{186, 70, 60}, kLine);
        p.Oval(-12, 2, 18, 14, Rgb{226, 130, 120}, Rgb{186, 70, 60}, 2);
        // The bone starts at 20, inside the ham's right end at -8 + 32 = 24, so no gap shows. The
        // two knobs are centred on its upper and lower edge, at -10 and 0.
        p.Box(20, -10, 22, 10, Rgb{246, 240, 226}, kLine);
        p.Oval(44, -10, 6, 6, Rgb{246, 240, 226}, kLine, 3);
        p.Oval(44, 0, 6, 6, Rgb{246, 240, 226}, kLine, 3);
        break;
    case 3:  // salt: a white heap in a wooden bowl
        p.Poly({{-40, 14}, {-18, -26}, {0, -36}, {18, -26}, {40, 14}}, Rgb{248, 248, 250}, Rgb{150, 156, 170});
        // The bowl's rim at 10 overlaps the foot of the heap at 14, which hides the heap's lower
        // outline. Swapping the two would put the salt in front of the bowl.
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
        // The factor 0.85 squeezes the rows together. The lowest grape moves from 44 to 37.4 and
        // ends at 47.4 with its radius of 10, where it would otherwise reach 54 and leave the
        // picture's half size of 50.
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-18, -18}, {0, -18}, {18, -18}, {-9, -2}, {9, -2}, {-18, 14}, {0, 14}, {18, 14}, {-9, 30}, {9, 30}, {0, 44}})
            p.Oval(x, y * 0.85, 10, 10, Rgb{112, 40, 110}, Rgb{60, 20, 60}, 3);
        break;
    case 7:  // beer: a mug with foam
        p.Box(-30, -22, 44, 62, Rgb{210, 140, 40}, kLine);
        // The handle is a thick ring: the smaller light oval that follows covers the black filling
        // and leaves the outline standing. The two must keep the same centre and this order.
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
        // Two overlapping ovals give the apple its broad shape, but their outlines cross in the
        // middle. This disc in the same red wipes out the inner lines, so it must come after both
        // ovals and before the highlight.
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
        // The logs lie three, two and one high. With a radius of 13 and a spacing of 26,
        // neighbours in a row just touch, and the smaller oval in each log draws a ring in its
        // end.
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-26, 22}, {0, 22}, {26, 22}, {-13, -2}, {13, -2}, {0, -26}}) {
            p.Oval(x, y, 13, 13, Rgb{214, 170, 110}, Rgb{100, 64, 30}, 4);
            p.Oval(x, y, 5, 5, Rgb{214, 170, 110}, Rgb{160, 110, 60}, 2);
        }
        break;
    case 13:  // iron: dark grey bars
        // The bars narrow upwards so that the foot of one is as wide as the top of the one below:
        // 36 meets 36, then 28 meets 28. A gap of 2 separates them, and the grey lightens towards
        // the top.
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
        // Repaints the middle of the tufts without an outline, which removes the lines where they
        // overlap. A disc of radius 12 stays inside its own tuft of 18 by 16, so the outer rim of
        // the fleece survives.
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
        // The bail is the upper half of a ring. The light disc clears its middle, and the pot
        // drawn afterwards covers its lower half from -6 down, so these three shapes depend on
        // their order.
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
        // The red filling is a little narrower than the bowl at both its ends, so the glass
        // outline stays visible around it. It also covers the lower part of the highlight drawn
        // just before.
        p.Poly({{-20, -24}, {20, -24}, {16, -8}, {-16, -8}}, Rgb{160, 40, 60}, Rgb{160, 40, 60}, 1);
        break;
    case 24:  // spices: an open sack of red pepper
        p.Poly({{-34, 40}, {-38, 0}, {-26, -26}, {26, -26}, {38, 0}, {34, 40}}, Rgb{200, 170, 110}, kLine);
        p.Oval(0, -26, 26, 10, Rgb{210, 80, 30}, kLine, 3);
        // In C++ the remainder of a negative number is negative, so i = -1 gives -34 and i = 1
        // gives -26, while -2, 0 and 2 stay at -30. That scatters the five dots instead of lining
        // them up.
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
        // The puffs climb to the right, from (-8, -28) over (1, -36) to (10, -44), and overlap
        // into one plume.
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
        // Courses are laid from the bottom up, 20 apart. The middle one holds two bricks instead
        // of three and is shifted by 14, half the brick spacing of 28, so its joints fall between
        // those of its neighbours.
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
            // The middle pot stands 24 higher than the outer ones. At 28 wide and 30 apart the
            // rims leave a gap of 2, and the oval of dye is centred on the rim, so its front half
            // lies over the pot.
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

void PaintGoods(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    ForCells(c, e, [&](Canvas& cv, int col, int row, int x, int y, int w, int h, const std::string& l) {
        const Rgb base = CategoryColour(row);
        Tile(cv, x, y, w, h, Mix(base, colour::kParchment, 190));
        // The lowest 16 pixels are set aside for the label. The icon starts 2 pixels down and so
        // ends 2 pixels inside that strip, which is why the label is drawn last.
        const int iconH = h - 16;
        // The drawing happens in the enlarged canvas's own coordinates. Lengths in cell pixels
        // must therefore be multiplied by k, and the cell's x and y no longer appear.
        DrawSmooth(cv, x + 2, y + 2, w - 4, iconH, [&](Canvas& big, double k) {
            // Six goods fill a row: row 2, column 3 gives 15, the wool. The size follows the
            // icon's height less one pixel and not its width, so cells narrower than they are high
            // would crop the picture.
            DrawGood(big, row * 6 + col, (w - 4) * k / 2, iconH * k / 2, (iconH - 1) * k);
        });
        DrawCentredLabel(cv, ctx.text, l, x + 2, y + h - 16, w - 4, 14, face::kLabel, 11, colour::kInk);
    });
}

}  // namespace art
