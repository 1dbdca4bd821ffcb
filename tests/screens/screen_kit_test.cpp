// The screen kit's small rules.
#include <gtest/gtest.h>

#include <cstdint>

#include "screens/common/ScreenKit.h"
#include "world/records/CityRecord.h"

// Puts valid and out-of-range indexes into house 2's current city; those outside 0 to kCitySlots -
// 1 must show city 0.
TEST(ScreenKit, AScreenShowsTheHousesCityOrTheFirstWhileItHasNone) {
    const struct {
        int32_t current, shown;
    } cases[] = {{0, 0}, {7, 7}, {kCitySlots - 1, kCitySlots - 1}, {-1, 0}, {kCitySlots, 0}, {INT32_MIN, 0}};
    const int32_t before = Houses[2].currentCity;
    for (const auto& c : cases) {
        Houses[2].currentCity = c.current;
        EXPECT_EQ(HouseCityShown(2), c.shown) << "current city " << c.current;
    }
    // Houses outlives the test, and EXPECT_EQ, unlike ASSERT_EQ, lets a failed case still reach
    // this restore.
    Houses[2].currentCity = before;
}
