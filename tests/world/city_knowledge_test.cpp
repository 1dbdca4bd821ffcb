/*
 * Covers where cities lie, how long journeys between them take and which cities a house knows.
 * SortCitiesByDistance writes a house's row of NearestCities from its home city, and
 * RevealCitiesByRank then marks the first entries of that row as known, as many as the rank
 * allows. So the home must be set before sorting, and sorting must come before revealing. Cities,
 * Houses, TravelTable and NearestCities are shared globals that the tests read and partly
 * overwrite.
 */
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

// Slots of a few named cities.
constexpr int32_t kAthen = 0, kPalermo = 2, kGenua = 3, kBarcelona = 19, kPisa = 46, kPrag = 48, kMoskau = 55,
                  kThessaloniki = 74, kLissabon = 88, kToulouse = 95;

}  // namespace

TEST_F(WorldTest, InitCitiesPlacesEveryTableRow) {
    for (int s = 0; s < CITY_TABLE_SIZE; ++s) {
        EXPECT_EQ(Cities[s].exists, 1) << s;
        EXPECT_EQ(Cities[s].index, uint32_t(s));
        int32_t x = 0, y = 0;
        Cities[s].GetPosition(x, y);
        EXPECT_EQ(x, CityTable[s].bigX);
        EXPECT_EQ(y, CityTable[s].bigY);
        EXPECT_EQ(Cities[s].GetRegion(), CityTable[s].region);
    }
    EXPECT_EQ(Cities[98].exists, 0);
    EXPECT_EQ(Cities[99].exists, 0);
    const struct {
        int32_t slot, x, y;
    } smallMap[] = {{kBarcelona, 243, 377}, {kThessaloniki, 573, 443}, {kToulouse, 232, 321}};
    for (const auto& c : smallMap) {
        int32_t x = 0, y = 0;
        Cities[c.slot].GetMapPosition(x, y);
        EXPECT_EQ(x, c.x) << c.slot;
        EXPECT_EQ(y, c.y) << c.slot;
    }
}

// The level takes 4 percent off per step and the fraction is cut, 22 x 0.8 = 17.6 giving 17, but a
// journey never falls below one week. That floor also answers level 30, where the factor would be
// negative, the same city at both ends, and slots outside the array such as -1 and 100.
TEST_F(WorldTest, TravelTimesBetweenNamedCities) {
    const struct {
        int32_t from, to;
        uint32_t level;
        int32_t weeks;
    } routes[] = {
        {kAthen, kPalermo, 0, 5},    {kPalermo, kAthen, 0, 5},    {kGenua, kPisa, 0, 1},
        {kLissabon, kMoskau, 0, 22}, {kLissabon, kMoskau, 5, 17}, {kPrag, kPrag, 0, 1},
        {kPrag, kPrag, 5, 1},        {kGenua, kPisa, 5, 1},       {kLissabon, kMoskau, 30, 1},
        {-1, kPrag, 0, 1},           {kPrag, 100, 0, 1},
    };
    for (const auto& r : routes)
        EXPECT_EQ(TravelTime(r.from, r.to, r.level), r.weeks)
            << r.from << "-" << r.to << " level " << r.level;
    // The table itself holds 0 here; the one-week floor belongs to TravelTime.
    EXPECT_EQ(TravelTable[kPrag][kPrag], 0);
    EXPECT_EQ(TravelTable[98][99], 0) << "two empty slots at the same place";
}

TEST_F(WorldTest, LevelShortensByFourPercentPerLevel) {
    for (int32_t from = 0; from < CITY_TABLE_SIZE; ++from)
        for (int32_t to = 0; to < CITY_TABLE_SIZE; ++to)
            if (TravelTable[from][to] == 10) {
                EXPECT_EQ(TravelTime(from, to, 5), 8);
                return;
            }
    FAIL() << "no 10-week route";
}

TEST_F(WorldTest, LongestRouteTakesTwentyThreeWeeks) {
    int32_t longest = 0;
    for (int32_t from = 0; from < CITY_TABLE_SIZE; ++from)
        for (int32_t to = 0; to < CITY_TABLE_SIZE; ++to) longest = std::max(longest, TravelTime(from, to, 0));
    EXPECT_EQ(longest, 23);
}

TEST_F(WorldTest, NearestCitiesStartAtHomeAndEndWithZeros) {
    Houses[0].SetHomeCity(kPrag);
    ASSERT_TRUE(SortCitiesByDistance(0));
    EXPECT_EQ(NearestCities[0][0], kPrag);
    int32_t hx, hy, x, y;
    Cities[kPrag].GetPosition(hx, hy);
    int32_t last = 0;
    for (int i = 0; i < CITY_TABLE_SIZE; ++i) {
        Cities[NearestCities[0][i]].GetPosition(x, y);
        const int32_t d = CityDistance(hx, hy, x, y);
        EXPECT_GE(d, last) << i;
        last = d;
    }
    // These two entries are filler, though 0 is also the slot of a real city.
    EXPECT_EQ(NearestCities[0][98], 0);
    EXPECT_EQ(NearestCities[0][99], 0);

    Houses[1].SetHomeCity(-1);
    // A mark that shows the row is left alone when the house has no home.
    NearestCities[1][0] = 77;
    EXPECT_FALSE(SortCitiesByDistance(1));
    EXPECT_EQ(NearestCities[1][0], 77);
}

// Slots 3 and 9 are both 100 away from the home in slot 7, one on each side; slot 1 is 200 away.
// The fifth entry shows the zeros that follow the last city.
TEST_F(WorldTest, EqualDistancesListTheLowerSlotFirst) {
    for (CityRecord& city : Cities) city = CityRecord();
    const struct {
        int32_t slot, x, y;
    } places[] = {{7, 500, 500}, {3, 600, 500}, {9, 400, 500}, {1, 500, 700}};
    for (const auto& p : places) {
        Cities[p.slot].SetName("Ort");
        Cities[p.slot].SetPosition(p.x, p.y);
    }
    Houses[2].SetHomeCity(7);
    SortCitiesByDistance(2);
    const uint8_t expected[5] = {7, 3, 9, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NearestCities[2][i], expected[i]) << i;
}

TEST_F(WorldTest, CitiesKnownByRank) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 0, kPrag);
    Cities[kMoskau].MarkVisited(0);
    SortCitiesByDistance(0);
    const int32_t known[] = {5, 12, 25, 40, 58, 75, 98};
    for (uint32_t rank = 0; rank <= 6; ++rank) {
        h.SetRank(rank);
        ASSERT_TRUE(RevealCitiesByRank(0));
        EXPECT_EQ(KnownCount(0), known[rank]) << rank;
        EXPECT_TRUE(Cities[kPrag].IsKnown(0)) << rank;
        // Together with the count this proves that the nearest cities are known and no others.
        for (int i = 0; i < known[rank] && i < CITY_TABLE_SIZE; ++i)
            EXPECT_TRUE(Cities[NearestCities[0][i]].IsKnown(0));
    }
    h.SetRank(0);
    RevealCitiesByRank(0);
    EXPECT_EQ(KnownCount(0), 5) << "a lower rank forgets the cities beyond its reach";
    EXPECT_TRUE(Cities[kMoskau].IsVisited(0)) << "visits are not touched";
    // Ranks run from 0 to 6. A rank outside them is refused and leaves the five known cities as
    // they were.
    h.rank = 7;
    EXPECT_FALSE(RevealCitiesByRank(0));
    EXPECT_EQ(KnownCount(0), 5);
    EXPECT_EQ(KnownCount(1), 0) << "other houses are not touched";
}
