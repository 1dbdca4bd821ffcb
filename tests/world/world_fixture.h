/*
 * Puts the shared city and date state back to a known start before each test, on top of what the
 * house fixture sets up.
 */
#pragma once
#include "house_fixture.h"
#include "world/Calendar.h"
#include "world/cities/CityKnowledge.h"
#include "world/cities/CityTable.h"
#include "world/cities/Travel.h"
#include "world/records/CityRecord.h"

// The house fixture with the built-in cities placed and the travel table built.
class WorldTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // Cities outlives a single test, so records are blanked before InitCities places the
        // cities again.
        for (CityRecord& city : Cities) city = CityRecord();
        ASSERT_TRUE(InitCities());
        ASSERT_TRUE(BuildTravelTable());
        ASSERT_TRUE(SetGameDate(1180, 3));
    }

    static int32_t KnownCount(uint8_t house) {
        int32_t n = 0;
        for (const CityRecord& city : Cities) n += city.IsKnown(house) ? 1 : 0;
        return n;
    }
};
