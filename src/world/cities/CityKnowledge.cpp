/*
 * Orders the cities by distance from a house's home and marks the nearest ones as known to it,
 * more at a higher rank. RevealCitiesByRank below the top rank reads the order that
 * SortCitiesByDistance left in NearestCities, so the sort must run first, and again when the home
 * city changes.
 */
#include "world/cities/CityKnowledge.h"

#include "world/cities/Travel.h"
#include "world/records/CityRecord.h"

uint8_t NearestCities[HOUSE_COUNT][100];

namespace {

// Marks empty slots and cities already placed; the sort picks only distances below it.
constexpr int32_t kUnusedDistance = 5000;
constexpr int32_t kKnownByRank[PlayerRecord::kMaxRank] = {5, 12, 25, 40, 58, 75};

}  // namespace

bool SortCitiesByDistance(uint8_t house) {
    static_assert(sizeof NearestCities[0] == kCitySlots);
    if (house >= HOUSE_COUNT) return false;
    const int32_t home = Houses[house].homeCity;
    if (home < 0 || home >= kCitySlots) return false;
    int32_t hx = 0, hy = 0;
    Cities[home].GetPosition(hx, hy);
    int32_t distance[kCitySlots];
    for (int s = 0; s < kCitySlots; ++s) {
        int32_t x = 0, y = 0;
        Cities[s].GetPosition(x, y);
        distance[s] = Cities[s].exists ? CityDistance(hx, hy, x, y) : kUnusedDistance;
    }
    for (int i = 0; i < kCitySlots; ++i) {
        int pick = 0;
        int32_t best = kUnusedDistance;
        for (int s = 0; s < kCitySlots; ++s)
            if (distance[s] < best) {
                best = distance[s];
                pick = s;
            }
        NearestCities[house][i] = uint8_t(pick);
        // Takes the city out of the later rounds, or each round would pick it again.
        distance[pick] = kUnusedDistance;
    }
    return true;
}

bool RevealCitiesByRank(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    const uint32_t rank = Houses[house].GetRank();
    if (rank > PlayerRecord::kMaxRank) return false;
    if (rank == PlayerRecord::kMaxRank) {
        for (CityRecord& city : Cities)
            if (city.exists) city.SetKnown(house);
        return true;
    }
    // Cleared first so that a house whose rank has fallen also loses the farther cities.
    for (CityRecord& city : Cities)
        if (city.exists) city.ClearKnown(house);
    for (int i = 0; i < kKnownByRank[rank]; ++i) Cities[NearestCities[house][i]].SetKnown(house);
    return true;
}
