/*
 * Checks the date arithmetic, the house date copies and the season and month rules. SetGameDate
 * fills the global DateBlock with week, year and their digits and copies it to HouseDates;
 * AdvanceCalendar then moves DateBlock alone. These globals outlive a test, so the tests that read
 * them set the date first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "world/Calendar.h"

namespace {

std::array<int, 6> Digits(const DateRecord& d) {
    return {d.weekTens, d.weekUnits, d.yearThousands, d.yearHundreds, d.yearTens, d.yearUnits};
}

DateRecord Date(uint32_t year, uint32_t week) {
    DateRecord d;
    d.CurrentYear = year;
    d.CurrentWeek = week;
    return d;
}

}  // namespace

TEST(Calendar, SetGameDateWritesDigitsAndHouseDates) {
    ASSERT_TRUE(SetGameDate(1180, 3));
    EXPECT_EQ(DateBlock.CurrentWeek, 3u);
    EXPECT_EQ(DateBlock.CurrentYear, 1180u);
    EXPECT_EQ(Digits(DateBlock), (std::array<int, 6>{0, 3, 1, 1, 8, 0}));
    for (const DateRecord& house : HouseDates) EXPECT_EQ(house, DateBlock);
}

TEST(Calendar, SetGameDateRefusesOutOfRangeWithoutWriting) {
    ASSERT_TRUE(SetGameDate(1180, 3));
    const DateRecord before = DateBlock;
    const struct {
        uint32_t year, week;
        bool accepted;
    } cases[] = {{1301, 5, false}, {1099, 5, false}, {1200, 53, false},
                 {1100, 0, true},  {1300, 52, true}};
    for (const auto& c : cases) {
        // Set again for each row, since an accepted one moves the date and the comparison with
        // before would no longer hold.
        ASSERT_TRUE(SetGameDate(1180, 3));
        EXPECT_EQ(SetGameDate(c.year, c.week), c.accepted) << c.year << "/" << c.week;
        if (!c.accepted) {
            EXPECT_EQ(DateBlock, before);
            EXPECT_EQ(HouseDates[2], before);
        }
    }
}

TEST(Calendar, AdvanceRollsOverTheYearAndRewritesDigits) {
    // Week 52 is followed by week 1, not week 0, although SetGameDate accepts a 0.
    ASSERT_TRUE(SetGameDate(1180, 52));
    HouseDates[1] = Date(1170, 7);
    AdvanceCalendar();
    EXPECT_EQ(DateBlock.CurrentWeek, 1u);
    EXPECT_EQ(DateBlock.CurrentYear, 1181u);
    EXPECT_EQ(Digits(DateBlock), (std::array<int, 6>{0, 1, 1, 1, 8, 1}));
    EXPECT_EQ(HouseDates[1], Date(1170, 7)) << "advancing leaves the house dates alone";

    // Going from week 9 to 10 carries into the tens digit.
    ASSERT_TRUE(SetGameDate(1180, 9));
    AdvanceCalendar();
    EXPECT_EQ(DateBlock.CurrentWeek, 10u);
    EXPECT_EQ(DateBlock.weekTens, 1);
    EXPECT_EQ(DateBlock.weekUnits, 0);
}

// Season 3 spans the turn of the year, week 52 and weeks 1 to 11, and also takes the stray weeks 0
// and 53.
TEST(Calendar, SeasonBoundaries) {
    const struct {
        uint32_t week;
        int season;
    } cases[] = {{1, 3},  {11, 3}, {52, 3}, {12, 0}, {24, 0}, {25, 1},
                 {38, 1}, {39, 2}, {51, 2}, {0, 3},  {53, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(SeasonOfWeek(c.week), c.season) << "week " << c.week;
    }
    ASSERT_TRUE(SetGameDate(1180, 30));
    EXPECT_EQ(GetSeason(), 1);
}

TEST(Calendar, MonthEnds) {
    // No single rounding of 52 / 12 weeks gives this list: month 2 ends at 8.67 cut to 8, month 8
    // at 34.67 raised to 35.
    const uint32_t ends[] = {4, 8, 13, 17, 21, 26, 30, 35, 39, 43, 48, 52};
    int count = 0;
    for (uint32_t week = 0; week <= 53; ++week) {
        const bool expected = std::find(std::begin(ends), std::end(ends), week) != std::end(ends);
        EXPECT_EQ(IsMonthEnd(week), expected) << "week " << week;
        count += IsMonthEnd(week);
    }
    EXPECT_EQ(count, 12);
}

// A date number is year x 52 + week, so 1180/3 gives 61360 + 3 = 61363, and 1180/40 to 1181/5 is
// 52 - 35 = 17 weeks.
TEST(Calendar, WeeksBetweenIsTheDifferenceOfDateNumbers) {
    const struct {
        DateRecord a, b;
        int weeks;
    } cases[] = {
        {Date(1180, 40), Date(1181, 5), 17},
        {Date(1180, 40), Date(1183, 5), 121},
        {Date(1180, 10), Date(1180, 10), 0},
        {Date(1180, 3), Date(1180, 11), 8},
        {Date(1180, 52), Date(1181, 1), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeeksBetween(c.a, c.b), c.weeks);
    }
    EXPECT_EQ(DateNumber(Date(1180, 3)), 61363);
}
