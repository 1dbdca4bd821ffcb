/*
 * Checks the fixed city table and the travel-time rule that works on its distances. Two helpers
 * turn city names into table rows and those rows into a distance, so the route cases can name
 * cities instead of slots. The tests pin chosen rows to exact slots and coordinates, scan the
 * whole table for repeated names and regions out of range, and compare distances and weeks with
 * fixed figures.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "world/cities/CityTable.h"
#include "world/cities/Travel.h"

namespace {

// Returns the first row with this name, or -1 when no row has it.
int Slot(const char* name) {
    for (int i = 0; i < CITY_TABLE_SIZE; ++i)
        if (std::strcmp(CityTable[i].name, name) == 0) return i;
    return -1;
}

// Both names must be in the table, since the slots are used unchecked and -1 would index before
// the first row.
int32_t DistanceBetween(const char* a, const char* b) {
    const CityTableRow& ra = CityTable[Slot(a)];
    const CityTableRow& rb = CityTable[Slot(b)];
    return CityDistance(ra.bigX, ra.bigY, rb.bigX, rb.bigY);
}

}  // namespace

TEST(CityTable, NamedRowsSitAtTheirSlots) {
    const struct {
        int slot;
        const char* name;
        int32_t bigX, bigY, smallX, smallY, region;
    } rows[] = {
        {0, "Athen", 1448, 1212, 585, 499, 10},
        {19, "Barcelona", 552, 890, 243, 377, 7},
        {48, "Prag", 1078, 488, 441, 219, 3},
        {57, "Nowgorod", 1606, 0, 645, 26, 5},
        {74, "Thessaloniki", 1416, 1074, 573, 443, 10},
        {95, "Toulouse", 526, 774, 232, 321, 2},  // between Bordeaux and Barcelona on the small map
        {97, "Koenigsberg", 1312, 210, 534, 114, 5},
    };
    for (const auto& r : rows) {
        const CityTableRow& row = CityTable[r.slot];
        EXPECT_STREQ(row.name, r.name);
        EXPECT_EQ(row.bigX, r.bigX) << r.name;
        EXPECT_EQ(row.bigY, r.bigY) << r.name;
        EXPECT_EQ(row.smallX, r.smallX) << r.name;
        EXPECT_EQ(row.smallY, r.smallY) << r.name;
        EXPECT_EQ(row.region, r.region) << r.name;
    }
}

TEST(CityTable, NamesAreUniqueAndRegionsInRange) {
    for (int i = 0; i < CITY_TABLE_SIZE; ++i) {
        // Slot stops at the first match, so a repeated name would give the earlier index here and
        // fail.
        EXPECT_EQ(Slot(CityTable[i].name), i) << CityTable[i].name;
        EXPECT_GE(CityTable[i].region, 0);
        EXPECT_LE(CityTable[i].region, 12);
        EXPECT_LE(std::strlen(CityTable[i].name), 18u);
    }
}

TEST(CityTable, DistancesAndWeeksBetweenNamedCities) {
    const struct {
        const char* from;
        const char* to;
        int32_t distance, weeks;
    } routes[] = {
        {"Athen", "Palermo", 476, 5},
        {"Genua", "Pisa", 103, 1},
        {"Lissabon", "Moskau", 2036, 22},
        {"Marrakesch", "Moskau", 2193, 23},
    };
    for (const auto& r : routes) {
        EXPECT_EQ(DistanceBetween(r.from, r.to), r.distance) << r.from << "-" << r.to;
        EXPECT_EQ(DistanceBetween(r.to, r.from), r.distance) << r.to << "-" << r.from;
        EXPECT_EQ(TravelWeeksForDistance(r.distance), r.weeks) << r.from << "-" << r.to;
    }
}

TEST(CityTable, LongestRouteTakesTwentyThreeWeeks) {
    int32_t longest = 0;
    for (const auto& a : CityTable)
        for (const auto& b : CityTable) {
            const int32_t weeks = TravelWeeksForDistance(CityDistance(a.bigX, a.bigY, b.bigX, b.bigY));
            if (weeks > longest) longest = weeks;
        }
    EXPECT_EQ(longest, 23);
}

TEST(Travel, WeeksForDistance) {
    const struct {
        int32_t distance, weeks;
    } cases[] = {{0, 0}, {1, 1}, {91, 1}, {183, 1}, {184, 2}, {920, 10}};
    for (const auto& c : cases) EXPECT_EQ(TravelWeeksForDistance(c.distance), c.weeks) << c.distance;
}
