#pragma once
#include <cstdint>

// The world's built-in cities: name, place on the big and the small map, and region (the frame of the
// city's picture on the world map). Slot i of the city records takes row i; slots 98 and 99 hold no city.
struct CityTableRow {
    const char* name;
    int32_t bigX, bigY;
    int32_t smallX, smallY;
    int32_t region;
};

inline constexpr int CITY_TABLE_SIZE = 98;

extern const CityTableRow CityTable[CITY_TABLE_SIZE];

// Names, places and regions every city slot 0..97 from the table.
bool InitCities();
