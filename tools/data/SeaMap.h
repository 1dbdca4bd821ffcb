#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Canvas.h"
#include "world/cities/CityTable.h"

// The stylised sea map: land polygons and sea labels from data/pictures/seamap.txt, every city on land.
namespace art {

class TextRenderer;

constexpr int kBigMapWidth = 2048;
constexpr int kBigMapHeight = 1536;
// The week summary's small map: the big map scaled by this factor, drawn from (26, 26).
constexpr double kSmallMapScale = 38.28125 / 100.0;
constexpr int kSmallMapOrigin = 26;
// A city's big-map position is the top-left of its 80 x 80 marker cell; the town stands at the cell's centre.
constexpr int kMarkerCentre = 40;

struct SeaLabel {
    int x = 0, y = 0, size = 20;
    std::string text;
};

class SeaMap {
public:
    // Reads the coast polygons and builds the land mask, with land under every city; false with a reason on a
    // bad file.
    bool Load(const std::string& path, std::span<const CityTableRow> cities, std::string& error);

    bool Land(int x, int y) const;
    // The painted 2048 x 1536 map (coasts, shallows, land shading, sea names, compass); made on first use.
    const Canvas& Picture(TextRenderer& text) const;
    // The map scaled down to the small map's size (784 x 588).
    Canvas SmallPicture(TextRenderer& text) const;

private:
    std::vector<uint8_t> land_;
    std::vector<SeaLabel> labels_;
    mutable std::vector<Canvas> picture_;  // empty until painted
};

}  // namespace art
