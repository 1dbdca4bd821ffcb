#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "TextRenderer.h"

// The shared look of the game's pictures: colours, plates, symbols and a small deterministic random source.
namespace art {

namespace colour {
constexpr Rgb kParchment{236, 220, 178};
constexpr Rgb kParchmentDark{206, 184, 136};
constexpr Rgb kInk{58, 38, 20};
constexpr Rgb kWood{118, 78, 42};
constexpr Rgb kWoodDark{74, 46, 22};
constexpr Rgb kWoodLight{166, 118, 70};
constexpr Rgb kGold{214, 176, 62};
constexpr Rgb kGoldDark{140, 104, 26};
constexpr Rgb kStone{150, 146, 136};
constexpr Rgb kWhite{250, 248, 240};
constexpr Rgb kBlack{16, 12, 8};
constexpr Rgb kRed{176, 36, 30};
constexpr Rgb kSea{46, 92, 150};
constexpr Rgb kSeaLight{96, 146, 192};
constexpr Rgb kSky{150, 190, 226};
constexpr Rgb kGrass{112, 150, 74};
}  // namespace colour

// The faces, chosen once: texts, captions, labels and numbers in the condensed sans, titles and names painted
// on signs, plates and cards in the bold serif, the chronicle's and high scores' lines in the condensed serif.
namespace face {
constexpr Face kText = Face::SansCondensed;
constexpr Face kLabel = Face::SansCondensedBold;
constexpr Face kTitle = Face::SerifBold;
constexpr Face kTitleNarrow = Face::SerifCondensedBold;
constexpr Face kBook = Face::SerifCondensed;
}  // namespace face

// The five house colours (frame = colour of the flags, fleet icons, routes and colour swatches).
Rgb HouseColour(int colourIndex);
// The six goods categories' colours.
Rgb CategoryColour(int category);

// A framed parchment plate: wooden rim, gold line, parchment inside.
void DrawPlate(Canvas& c, int x, int y, int w, int h, int rim = 6);
// A wooden board with a bevel.
void DrawBoard(Canvas& c, int x, int y, int w, int h, Rgb face, int bevel = 3);

enum class Symbol {
    Circle, Diamond, Triangle, Star, Cross, Shield, House, Church,
    Ship, Coin, Anchor, Sun, Cloud, Storm, Flame, Wave, Swords, Skull, Arrow, Hammer, Person, Barrel,
    Book, Scales, Key, Tower, Lion, Lily, Crown, Scroll, Flag, Compass, Sack, Tree, Fish, Bottle, Check, Xmark, Plus, Minus, Bell, Hourglass,
};
// Draws a symbol centred on (cx, cy) fitting a square of the given size.
void DrawSymbol(Canvas& c, Symbol s, double cx, double cy, double size, Rgb fill, Rgb outline);

// A small linear congruential generator, so every picture is the same on every build.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next() { state_ = state_ * 1664525u + 1013904223u; return state_ >> 8; }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t state_;
};

// Paints with scale-times finer pixels into the w x h box at (x, y), then lays the result over the canvas with
// soft edges: paint gets a canvas of (w * scale) x (h * scale) and the scale.
void DrawSmooth(Canvas& c, int x, int y, int w, int h, const std::function<void(Canvas&, double scale)>& paint, int scale = 4);

// The six ship types side on, bow to the right: the hull's waterline centred on (cx, waterY), length pixels
// long; sail is the sails' colour. Each type has its own rig and hull, so a fleet's ships tell their types.
void DrawShip(Canvas& c, int type, double cx, double waterY, double length, Rgb sail);
// How high a ship type stands above the waterline, pennant included, per pixel of its length.
double ShipHeight(int type);

// Smooth value noise in 0..1 at (x, y) with the given cell size.
double Noise(double x, double y, double cell, uint32_t seed);

// Text helpers: a label in ink centred in a box, shrunk to fit.
void DrawCentredLabel(Canvas& c, TextRenderer& t, const std::string& text, int x, int y, int w, int h, Face face,
                      int maxSize, Rgb colour, bool halo = false, Rgb haloColour = colour::kWhite);

// The captions among the label's cells after the first: each cell "text@x,y" gives a text and its place; a cell
// without a place is no caption.
std::vector<std::pair<std::string, Point>> Captions(const std::vector<std::string>& items);

}  // namespace art
