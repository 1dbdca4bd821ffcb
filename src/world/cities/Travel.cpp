/*
 * Works out travel weeks between city slots once, into TravelTable, and answers later questions
 * from there. BuildTravelTable must run after the city positions are set and again when they
 * change; until then the zeroed table makes each trip last 1 week.
 */
#include "world/cities/Travel.h"

#include <cmath>

#include "world/records/CityRecord.h"

int32_t TravelTable[TRAVEL_SLOTS][TRAVEL_SLOTS];

int32_t CityDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const double dx = double(x1) - double(x2);
    const double dy = double(y1) - double(y2);
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
}

int32_t TravelWeeksForDistance(int32_t distance) {
    if (distance == 0) return 0;
    const int32_t weeks = distance / TRAVEL_PIXELS_PER_WEEK;
    return weeks == 0 ? 1 : weeks;
}

int32_t TravelTime(int32_t from, int32_t to, uint32_t level) {
    if (from < 0 || from >= TRAVEL_SLOTS || to < 0 || to >= TRAVEL_SLOTS) return 1;
    // A distance of 500 is 5 weeks; level 3 makes it 5 x 88 / 100 = 4. From level 25 on the factor
    // is 0 or negative, and the result is held at 1.
    const int64_t weeks = int64_t(TravelTable[from][to]) * (100 - 4 * int64_t(level)) / 100;
    return weeks < 1 ? 1 : static_cast<int32_t>(weeks);
}

bool BuildTravelTable() {
    static_assert(TRAVEL_SLOTS == kCitySlots);
    for (int i = 0; i < TRAVEL_SLOTS; ++i) {
        int32_t xi = 0, yi = 0;
        Cities[i].GetPosition(xi, yi);
        for (int j = 0; j < TRAVEL_SLOTS; ++j) {
            int32_t xj = 0, yj = 0;
            Cities[j].GetPosition(xj, yj);
            TravelTable[i][j] = TravelWeeksForDistance(CityDistance(xi, yi, xj, yj));
        }
    }
    return true;
}
