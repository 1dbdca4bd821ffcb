#pragma once
#include <cstdint>
#include <initializer_list>

#include "Canvas.h"
#include "Style.h"

// The parts the scenes are composed from: dithered skies, whole clouds, textured water, ships of several
// types, houses, a church, hills, a quay and the goods standing on it.
namespace art::scene {

struct Stop {
    double at;  // 0..1 down the band
    Rgb colour;
};

// A dithered vertical gradient through the stops.
void Gradient(Canvas& c, int x0, int y0, int w, int h, std::initializer_list<Stop> stops);
// Lays colour over an ellipse, fading out towards its rim.
void Glow(Canvas& c, double cx, double cy, double rx, double ry, Rgb colour, int alpha);

struct CloudPlace {
    int x, y, w;
};
// Whole clouds of puffs, each inside a w x (w / 2.6) box centred on its place.
void Clouds(Canvas& c, std::initializer_list<CloudPlace> places, Random& rnd, Rgb light, Rgb shade);

// Water from y0 to y1 (the horizon at y0): a dithered shade from far to near, long swells and wave crests
// that grow towards the viewer.
void Water(Canvas& c, int x0, int w, int y0, int y1, Rgb far, Rgb near, Random& rnd);

enum class Hull { Cog, Hulk, Caravel, Galley, Boat, Gondola };

struct ShipLook {
    Hull hull;
    double length;
    Rgb sail, stripe, body;
    Rgb flag;
    bool left;  // bow to the left
};
// A ship standing on the waterline wl at x; its mirror image ripples below it.
void Ship(Canvas& c, double x, double wl, const ShipLook& s);

// A row of gabled or stepped houses of random widths between x0 and x1 on the base line.
void Houses(Canvas& c, int x0, int x1, int base, int minH, int maxH, Random& rnd, int shade = 100);
// A church: nave and a tall tower with a spire and a clock; the spire's tip at base - 2.6 * size.
void Church(Canvas& c, int cx, int base, double size);
// Hills on the horizon: a ridge that rises and falls with the noise.
void Hills(Canvas& c, int y, int rise, Rgb colour, uint32_t seed);
// A stone quay from y0 to the bottom: courses of blocks, a dark top edge.
void Quay(Canvas& c, int x0, int x1, int y0, Random& rnd);
void Bollard(Canvas& c, int x, int y);
void Barrel(Canvas& c, int x, int base, int h);
void Crate(Canvas& c, int x, int base, int s);

}  // namespace art::scene
