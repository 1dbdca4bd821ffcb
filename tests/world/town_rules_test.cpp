/*
 * Exercises the weekly rules of a single CityRecord: population, rates and tax, weather, war and
 * random events, and tavern flags. Each test sets up a fresh city, seeds the shared GameRandom
 * where the outcome depends on draws, calls one rule and compares the fields with exact values or
 * limits. Weather and the long event run also depend on the global calendar, which has to be set
 * before the rule is called. Rules with random results are run over many draws or seeds, so that
 * both ends of a range are seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/QavRandom.h"
#include "world/records/CityRecord.h"

namespace {

DateRecord Date(uint32_t year, uint32_t week) {
    DateRecord d;
    d.CurrentYear = year;
    d.CurrentWeek = week;
    return d;
}

// A seed for which the next RandomRange(lo, hi) gives the wanted value.
uint32_t SeedGiving(int32_t lo, int32_t hi, int32_t wanted) {
    // The loop ends only when the value turns up, so wanted must lie within lo..hi. The successful
    // draw has already moved the generator on; the caller must seed it again with the result.
    for (uint32_t seed = 1;; ++seed) {
        GameRandom.Seed(seed);
        if (GameRandom.RandomRange(lo, hi) == wanted) return seed;
    }
}

}  // namespace

TEST(TownRules, PopulationGrowsByEventWithinItsShare) {
    // A population of 10,000 with the shares 1.0 and 0.5 draws v from 50..150, that is 0.5 to 1.5
    // %. The lower limits scale its smallest value: 50 x 30 / 100 = 15 for event 0, and 50 x 85 /
    // 100 = 42 for the smallest fall of event 4.
    const struct {
        int32_t event;
        int32_t minChange, maxChange;
    } cases[] = {
        {5, 50, 150},         // a second draw of 50..150
        {4, -150, -42},       // falls by v x 85..95 % up to v
        {0, 50 * 30 / 100, 150},
        {1, 50 * 10 / 100, 150},
        {2, 50 * 50 / 100, 150},
        {3, 50 * 80 / 100, 150},
    };
    for (const auto& c : cases) {
        int lo = 1 << 30, hi = -(1 << 30);
        GameRandom.Seed(static_cast<uint32_t>(c.event + 1));
        auto city = std::make_unique<CityRecord>();
        city->SetEvent(c.event);
        for (int trial = 0; trial < 3000; ++trial) {
            // Set anew for each trial, otherwise the changes would add up and the limits for
            // 10,000 would no longer fit.
            city->SetPopulation(10000, 1.0f, 0.5f);
            city->GrowPopulation();
            lo = std::min(lo, city->population - 10000);
            hi = std::max(hi, city->population - 10000);
        }
        EXPECT_GE(lo, c.minChange) << "event " << c.event;
        EXPECT_LE(hi, c.maxChange) << "event " << c.event;
        // The range must also be nearly used up: a rule that gave 100 each time would pass the two
        // checks above but fail here.
        EXPECT_LE(lo, c.minChange + 10) << "event " << c.event;
        EXPECT_GE(hi, c.maxChange - 10) << "event " << c.event;
    }
}

TEST(TownRules, PopulationIsHeldToItsRange) {
    auto city = std::make_unique<CityRecord>();
    // Growth of at least 4 % adds 399,600 or more, well past the upper limit whatever is drawn.
    city->SetPopulation(9'990'000, 5.0f, 1.0f);
    city->SetEvent(CityRecord::kEventNone);
    GameRandom.Seed(1);
    city->GrowPopulation();
    EXPECT_EQ(city->population, 9'999'999);

    // A loss of 200 % would leave -100 people; the count stops at 0.
    city->SetPopulation(100, -200.0f, 0.0f);
    city->GrowPopulation();
    EXPECT_EQ(city->population, 0);
}

TEST(TownRules, TaxIsReckonedInTheWeekAfterTheVote) {
    auto city = std::make_unique<CityRecord>();
    city->SetRate3(5.0f);
    city->SetRate1(10.0f);
    city->SetRate2(4.0f);
    // Week 52 puts the reckoning into week 1 of the next year, so the week after the vote has to
    // be found across the turn of the year.
    city->SetVoteDate(1185, 52);
    city->turnover = 1001;

    city->UpdateRates(Date(1185, 52));
    EXPECT_EQ(city->turnover, 1001) << "nothing happens in the vote week";
    EXPECT_EQ(city->voteDate.CurrentYear, 1185u);

    GameRandom.Seed(5);
    city->UpdateRates(Date(1186, 1));
    // 25 matches 2.5 % of 1,001 (25.025), half the 5 % rate set above.
    EXPECT_EQ(city->taxIncome, 25);
    EXPECT_EQ(city->turnover, 0);
    // The vote date moves on by one year, to week 52 of 1186, which makes week 1 of 1187 the next
    // reckoning.
    EXPECT_EQ(city->voteDate.CurrentYear, 1186u);

    city->turnover = 400;
    city->UpdateRates(Date(1186, 2));
    EXPECT_EQ(city->turnover, 400);
    city->UpdateRates(Date(1187, 1));
    EXPECT_EQ(city->turnover, 0) << "the next reckoning is a year later";
}

TEST(TownRules, AVotedRateStaysForTheYear) {
    auto city = std::make_unique<CityRecord>();
    city->SetRate3(20.0f);
    city->SetRate1(10.0f);
    city->SetEvent(CityRecord::kEventWar);
    city->SetVoteDate(1190, 10);
    // The flag holds for one reckoning: it keeps the 20 % above the usual ceiling of 8 and is
    // cleared by the same call.
    city->voted = 1;
    city->UpdateRates(Date(1190, 11));
    EXPECT_EQ(city->taxRate, 20.0f);
    EXPECT_EQ(city->GetRate1(), 10.0f) << "no drift and no war raise after a vote";
    EXPECT_EQ(city->voted, 0);
    EXPECT_EQ(city->voteDate.CurrentYear, 1191u);
}

TEST(TownRules, RatesDriftWithinTheirLimits) {
    // The limits come from factors of 0.92 to 1.08: 7.9 x 0.92 = 7.268 and 2.1 x 1.08 = 2.268. A
    // rise stops at 8 (7.9 x 1.08 = 8.532) and a fall at 2 (2.1 x 0.92 = 1.932). A fall from 20 is
    // not cut to 8; it ends at 18.4 or more.
    const struct {
        float tax;
        float riseLo, riseHi, fallLo, fallHi;
    } cases[] = {
        {20.0f, 8.0f, 8.0f, 18.4f, 20.0f},  // the ceiling cuts any rise of a high voted rate
        {7.9f, 7.9f, 8.0f, 7.268f, 7.9f},
        {2.1f, 2.1f, 2.268f, 2.0f, 2.1f},
    };
    for (const auto& c : cases) {
        bool sawRise = false, sawFall = false, sawCeilingOrFloor = false;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            auto city = std::make_unique<CityRecord>();
            city->SetRate3(c.tax);
            city->SetRate1(10.0f);
            city->SetRate2(5.0f);
            city->SetVoteDate(1181, 20);
            GameRandom.Seed(seed);
            city->UpdateRates(Date(1181, 21));
            const float t = city->taxRate;
            // The direction is not stored, so it is read from the two bank rates: neither below
            // its start counts as a rise. A tax rate that does not fit the rise must then fit the
            // fall.
            const bool rose = city->GetRate1() >= 10.0f && city->GetRate2() >= 5.0f;
            if (rose && t >= c.riseLo - 1e-4f && t <= c.riseHi + 1e-4f) {
                sawRise = true;
            } else {
                ASSERT_GE(t, c.fallLo - 1e-4f) << c.tax;
                ASSERT_LE(t, c.fallHi + 1e-4f) << c.tax;
                sawFall = true;
            }
            sawCeilingOrFloor |= t == 8.0f || t == 2.0f;
            // Rate 1 drifts by the same 8 % either way but is not held to the tax ceiling of 8.
            EXPECT_GE(city->GetRate1(), 9.2f - 1e-4f);
            EXPECT_LE(city->GetRate1(), 10.8f + 1e-4f);
        }
        EXPECT_TRUE(sawRise && sawFall) << c.tax;
        EXPECT_TRUE(sawCeilingOrFloor) << c.tax;
    }
}

TEST(TownRules, WarRaisesTheBankRates) {
    auto city = std::make_unique<CityRecord>();
    city->SetRate3(5.0f);
    city->SetRate1(10.0f);
    city->SetRate2(4.0f);
    city->SetEvent(CityRecord::kEventWar);
    city->SetVoteDate(1200, 5);
    GameRandom.Seed(8);
    city->UpdateRates(Date(1200, 6));
    // War adds 2.5 to rate 1 and 0.5 to rate 2 on top of the drift, giving 11.7 to 13.3 and 4.18
    // to 4.82.
    EXPECT_GE(city->GetRate1(), 9.2f + 2.5f - 1e-4f);
    EXPECT_LE(city->GetRate1(), 10.8f + 2.5f + 1e-4f);
    EXPECT_GE(city->GetRate2(), 3.68f + 0.5f - 1e-4f);
    EXPECT_LE(city->GetRate2(), 4.32f + 0.5f + 1e-4f);
}

TEST(TownRules, WeatherBySeasonThresholds) {
    // Each season has two limits, and a draw equal to a limit still belongs to the lower weather:
    // in week 30, 25 gives 0 and 26 gives 1, 95 gives 1 and 96 gives 2. Weeks 2 and 52 share
    // season 3, which runs across the turn of the year.
    const struct {
        uint32_t week;
        int32_t r;
        int32_t weather;
    } cases[] = {
        {30, 25, 0}, {30, 26, 1}, {30, 95, 1}, {30, 96, 2},  // season 1
        {15, 40, 0}, {15, 41, 1}, {15, 85, 1}, {15, 86, 2},  // season 0
        {45, 50, 0}, {45, 51, 1}, {45, 90, 1}, {45, 91, 2},  // season 2
        {2, 50, 0},  {2, 51, 1},  {52, 80, 1}, {52, 81, 2},  // season 3
    };
    for (const auto& c : cases) {
        // RollWeather takes no date, so the week reaches it through the global calendar.
        ASSERT_TRUE(SetGameDate(1181, c.week));
        auto city = std::make_unique<CityRecord>();
        // This works only while the roll is the first draw RollWeather makes and uses the same
        // range 0..100.
        GameRandom.Seed(SeedGiving(0, 100, c.r));
        city->RollWeather();
        EXPECT_EQ(city->GetWeather(), c.weather) << "week " << c.week << " r " << c.r;
    }
}

TEST(TownRules, WarWeeksAreStrictlyInsideTheirPeriod) {
    auto city = std::make_unique<CityRecord>();
    city->eventWeeksLeft = 100;  // keeps the current event outside the war
    city->SetEvent(CityRecord::kEventNone);
    city->UpdateEvent(Date(1189, 11));
    EXPECT_EQ(city->GetEvent(), CityRecord::kEventNone);
    const DateRecord war[] = {Date(1189, 12), Date(1191, 52), Date(1202, 10), Date(1204, 5),
                              Date(1204, 10), Date(1228, 9),  Date(1229, 9)};
    for (const DateRecord& d : war) {
        // Cleared before each date, so that war left over from the date before cannot pass the
        // check.
        city->SetEvent(CityRecord::kEventNone);
        city->UpdateEvent(d);
        EXPECT_EQ(city->GetEvent(), CityRecord::kEventWar) << d.CurrentYear << "/" << d.CurrentWeek;
    }
    // The one week taken off is that of 1189/11, the peaceful week before the loop.
    EXPECT_EQ(city->eventWeeksLeft, 99) << "war weeks do not count the event down";
    const DateRecord peace[] = {Date(1192, 1), Date(1204, 1), Date(1204, 4), Date(1204, 11), Date(1229, 10)};
    for (const DateRecord& d : peace) {
        city->SetEvent(CityRecord::kEventNone);
        // Peace weeks do count down, so the counter is refilled to keep a new event from being
        // due.
        city->eventWeeksLeft = 100;
        city->UpdateEvent(d);
        EXPECT_EQ(city->GetEvent(), CityRecord::kEventNone) << d.CurrentYear << "/" << d.CurrentWeek;
    }
}

TEST(TownRules, AnEventCutByWarOutlastsItByItsWeeksLeft) {
    auto city = std::make_unique<CityRecord>();
    city->SetEvent(1);
    city->eventWeeksLeft = 2;
    // These 41 war weeks replace event 1 but leave its counter at 2.
    for (uint32_t week = 12; week <= 52; ++week) city->UpdateEvent(Date(1189, week));
    EXPECT_EQ(city->GetEvent(), CityRecord::kEventWar);
    city->UpdateEvent(Date(1192, 1));  // weeks left 2 -> 1: the event (now war) stays one week more
    EXPECT_EQ(city->GetEvent(), CityRecord::kEventWar);
    EXPECT_EQ(city->eventWeeksLeft, 1);
}

TEST(TownRules, RandomEventsKeepTheirEarliestWeeksAndCounts) {
    for (uint32_t seed : {1u, 2u, 3u, 17u, 99u}) {
        GameRandom.Seed(seed);
        auto city = std::make_unique<CityRecord>();
        city->SetEvent(CityRecord::kEventNone);
        ASSERT_TRUE(SetGameDate(1180, 3));
        // The start date as a week number: 1180 x 52 + 3.
        const int32_t ref = 61363;
        int starts4 = 0;
        int startsOfEvent2InYear = 0;
        int yearOfCount = -1;
        uint32_t lastStarts[4] = {0, 0, 0, 0};
        for (int week = 0; week < 2600; ++week) {
            AdvanceCalendar();
            const int32_t d = DateNumber(DateBlock);
            city->UpdateEvent(DateBlock);
            for (int i = 0; i < 4; ++i) {
                // A changed entry is the sign that the event started this week. Zero stands for no
                // start yet, so the gap to the last start is checked from the second one on.
                if (city->eventLastStarts[i] == lastStarts[i]) continue;
                // Rule index i is event 4, 2, 1, 0 with their earliest weeks and gaps.
                const int32_t afterRef[4] = {60, 30, 50, 60}, afterLast[4] = {100, 22, 40, 60};
                // The bounds are exclusive: event 4 can start at week number 61363 + 61 = 61424 at
                // the earliest.
                EXPECT_GT(d, ref + afterRef[i]) << "seed " << seed;
                if (lastStarts[i] != 0) {
                    EXPECT_GT(d, int32_t(lastStarts[i]) + afterLast[i]);
                }
                EXPECT_EQ(uint32_t(d), city->eventLastStarts[i]);
                lastStarts[i] = city->eventLastStarts[i];
                if (i == 0) ++starts4;
                if (i == 1) {
                    if (d / 52 != yearOfCount) yearOfCount = d / 52, startsOfEvent2InYear = 0;
                    EXPECT_LE(++startsOfEvent2InYear, 2);
                }
            }
        }
        EXPECT_LE(starts4, 3) << "event 4 starts at most three times in a game";
        EXPECT_EQ(city->eventCounts[0], starts4);
    }
}

// A record read from a damaged save may hold any dates and counters; the weekly rules still reckon
// without overflowing (the sanitizer build traps an overflow).
TEST(TownRules, DamagedDatesAndCountersNeverOverflow) {
    auto city = std::make_unique<CityRecord>();
    // Such a year times 52 weeks does not fit into 32 bits, so date numbers and their differences
    // need care.
    city->SetVoteDate(0x7FFFFFFF, 52);
    city->referenceDate = Date(0x7FFFFFFF, 0xFFFFFFFF);
    for (int p = 0; p < CityRecord::kWarPeriods; ++p) {
        city->warStarts[p] = Date(0x7FFFFFFF, 0x7FFFFFFF);
        city->warEnds[p] = Date(0x80000000, 0);
    }
    // Taking one more week off this value would overflow.
    city->eventWeeksLeft = INT32_MIN;
    city->turnover = 1000;
    for (uint32_t week = 1; week <= 52; ++week) {
        city->UpdateEvent(Date(1190, week));
        city->UpdateRates(Date(1190, week));
    }
    EXPECT_EQ(city->turnover, 1000) << "no reckoning falls into an ordinary year";
    EXPECT_LE(city->eventWeeksLeft, 8);
    EXPECT_EQ(WeeksBetween(Date(0, 0), Date(0x7FFFFFFF, 52)), DateNumber(0x7FFFFFFF, 52));
}

TEST(TownRules, TavernFlagsAreSetOnlyByOne) {
    auto city = std::make_unique<CityRecord>();
    city->SetTradeTipFlag(1);
    city->SetCityMissionFlag(1);
    city->SetFleetMissionFlag(1);
    EXPECT_EQ(city->tradeTip + city->cityMission + city->fleetMission, 3);
    // All three flags are set at this point, so the zero sum shows that 2, 0 and -1 clear a flag
    // instead of leaving it as it was.
    city->SetTradeTipFlag(2);
    city->SetCityMissionFlag(0);
    city->SetFleetMissionFlag(-1);
    EXPECT_EQ(city->tradeTip + city->cityMission + city->fleetMission, 0);
}
