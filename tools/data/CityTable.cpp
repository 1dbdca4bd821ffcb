/*
 * Reads the map's cities from a text file, one to a line, and stops at the first line that does
 * not fit.
 */
#include "CityTable.h"

#include <sstream>

#include "Manifest.h"

namespace art {

bool LoadCities(const std::string& path, std::vector<MapCity>& cities, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text)) { error = "cannot read " + path; return false; }
    std::istringstream in(text);
    std::string line;
    cities.clear();
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        MapCity c;
        // Slots must run from 0 without gaps, so a city's slot is also its index. The name is read
        // as one word and cannot contain spaces.
        if (!(f >> c.slot >> c.name >> c.bigX >> c.bigY >> c.smallX >> c.smallY >> c.region) ||
            c.slot != static_cast<int>(cities.size()) || c.bigX < 0 || c.bigX > 2048 || c.bigY < 0 || c.bigY > 1536 ||
            c.region < 0 || c.region > 12) {
            error = path + " line " + std::to_string(n) + ": expected slot (in order), name, four positions, region";
            return false;
        }
        cities.push_back(c);
    }
    return true;
}

}  // namespace art
