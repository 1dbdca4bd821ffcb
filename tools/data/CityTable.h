#pragma once
#include <string>
#include <vector>

// The cities as the maps show them (data/pictures/cities.txt).
namespace art {

struct MapCity {
    int slot = 0;
    std::string name;
    int bigX = 0, bigY = 0;      // top-left of the city's marker cell on the 2048 x 1536 sea map
    int smallX = 0, smallY = 0;  // the city's place on the week summary's sea map
    int region = 0;
};

constexpr int kMarkerCell = 80;    // marker cells are square; the town stands at the cell's centre
constexpr int kMarkerCentre = 40;

bool LoadCities(const std::string& path, std::vector<MapCity>& cities, std::string& error);

}  // namespace art
