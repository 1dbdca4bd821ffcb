/*
 * Checks a city's market: how prices follow the stock, how a week changes the stock, what town
 * events take, and how the setters treat first and later values. MarketCity gives all 36 goods the
 * same figures, so one update yields 36 draws to compare with the expected range. Tests that run
 * an update seed GameRandom first, which makes their draws repeatable. Where both updates run,
 * UpdateMarket moves the stock before UpdatePrices values it, and the price is compared with the
 * new stock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/QavRandom.h"
#include "world/records/CityRecord.h"

namespace {

// Builds a city without a town event, in which each good has the same stock, base stock, reference
// price and production.
std::unique_ptr<CityRecord> MarketCity(int32_t stock, int32_t base, int32_t production, int32_t refPrice) {
    auto city = std::make_unique<CityRecord>();
    city->SetEvent(CityRecord::kEventNone);
    for (int c = 0; c < 6; ++c)
        for (int g = 0; g < 6; ++g) {
            // The order matters: the first stock set on a fresh record also becomes its base
            // stock, the second changes the current stock alone.
            city->SetMarketStock(c, g, base);
            city->SetMarketStock(c, g, stock);
            city->SetBasePrice(c, g, refPrice);
            city->SetProduction(c, g, production, 0);
        }
    return city;
}

// Percent bands of the price against the reference price, from the stock's distance to its base stock.
struct Band {
    int lo, hi;
};
// Recomputes the allowed band independently of the city. For 1910 against 1000 the surplus is 191
// - 100 = 91 percent, past the 90 row, so the price lies 28 to 33 percent below the reference: 67
// to 72. The 64-bit values keep stock * 100 from overflowing.
Band ExpectedBand(int64_t stock, int64_t base) {
    // No base stock means nothing to compare with, and the divisions below would divide by zero.
    if (base < 1) return {100, 100};
    if (stock >= base) {
        const int64_t d = stock * 100 / base - 100;
        const struct {
            int64_t upTo;
            int lo, hi;
        } up[] = {{1, 0, 0},    {5, 1, 2},    {12, 3, 4},   {20, 5, 6},   {30, 7, 9},   {40, 10, 12},
                  {50, 13, 15}, {60, 16, 18}, {70, 19, 21}, {80, 22, 24}, {90, 25, 27}, {INT64_MAX, 28, 33}};
        // The last row reaches up to INT64_MAX, so a surplus always returns from this loop.
        for (const auto& b : up)
            if (d <= b.upTo) return {100 - b.hi, 100 - b.lo};
    }
    // Shortage raises the price far less than surplus lowers it: 950 of 1000 gives 5 percent and
    // 101 to 103, and from 21 percent on, a negative stock included, it stays at 110 to 113.
    const int64_t d = 100 - stock * 100 / base;
    if (d <= 1) return {100, 100};
    if (d <= 5) return {101, 103};
    if (d <= 12) return {104, 106};
    if (d <= 20) return {107, 109};
    return {110, 113};
}

}  // namespace

TEST(Market, PriceBandsByStockAgainstBaseStock) {
    const struct {
        int32_t stock, base;
        int lo, hi;  // percent of the reference price
    } cases[] = {
        {1100, 1000, 96, 97},  {2000, 1000, 67, 72},  {950, 1000, 101, 103}, {700, 1000, 110, 113},
        {-50, 1000, 110, 113}, {1000, 1000, 100, 100}, {1019, 1000, 100, 100}, {990, 1000, 100, 100},
        {1020, 1000, 98, 99},  {980, 1000, 101, 103}, {1910, 1000, 67, 72},   {1900, 1000, 73, 75},
    };
    for (const auto& c : cases) {
        auto city = MarketCity(c.stock, c.base, 0, 1000);
        // The 60 rounds of 36 goods give 2160 draws, enough to meet both ends of a band; the
        // checks below therefore ask for the exact limits, not just for values inside them.
        int lo = 1 << 30, hi = -(1 << 30);
        // The added 5000 keeps the seed positive for the stock of -50.
        GameRandom.Seed(static_cast<uint32_t>(c.stock + 5000));
        for (int week = 0; week < 60; ++week) {
            city->UpdatePrices();
            for (int g = 0; g < 36; ++g) {
                lo = std::min(lo, city->price[g / 6][g % 6]);
                hi = std::max(hi, city->price[g / 6][g % 6]);
                ASSERT_EQ(city->referencePrice[g / 6][g % 6], 1000) << "the reference price never changes";
            }
        }
        EXPECT_EQ(lo, c.lo * 10) << "stock " << c.stock;
        EXPECT_EQ(hi, c.hi * 10) << "stock " << c.stock;
    }
}

TEST(Market, GoodWithoutBaseStockKeepsItsReferencePrice) {
    auto city = MarketCity(0, 0, 0, 40);
    // An odd earlier price shows that the update really writes the reference price and does not
    // just skip the good.
    city->price[2][2] = 77;
    GameRandom.Seed(3);
    city->UpdatePrices();
    EXPECT_EQ(city->price[2][2], 40);
}

TEST(Market, WeeksOfStockAndPricesFollowTheRules) {
    auto city = MarketCity(1000, 1000, 10, 200);
    GameRandom.Seed(2024);
    for (int week = 0; week < 12; ++week) {
        int32_t before[6][6];
        // UpdateMarket overwrites the stock, so the old values are kept to work out the bounds.
        std::copy(&city->stock[0][0], &city->stock[0][0] + 36, &before[0][0]);
        city->UpdateMarket();
        for (int c = 0; c < 6; ++c)
            for (int g = 0; g < 6; ++g) {
                // Production is a percentage of the base stock, here 100 a week, and is added
                // before consumption takes 8 to 28 percent. In the first week 1100 therefore falls
                // to between 792 and 1012.
                int32_t produced = before[c][g] + 1000 * 10 / 100;
                if (produced == 0) produced = 4;
                const int32_t s = city->stock[c][g];
                EXPECT_LE(s, produced - produced * 8 / 100) << week << " " << c << g;
                EXPECT_GE(s, produced - produced * 28 / 100) << week << " " << c << g;
            }
        city->UpdatePrices();
        for (int c = 0; c < 6; ++c)
            for (int g = 0; g < 6; ++g) {
                const Band b = ExpectedBand(city->stock[c][g], 1000);
                EXPECT_GE(city->price[c][g], b.lo * 200 / 100);
                EXPECT_LE(city->price[c][g], b.hi * 200 / 100);
                EXPECT_GE(city->saleFactor[c][g], 0.85f);
                EXPECT_LE(city->saleFactor[c][g], 0.95f);
            }
    }
}

TEST(Market, StockRunningOutBecomesFourBeforeTheDraw) {
    auto city = MarketCity(0, 0, 0, 10);
    GameRandom.Seed(99);
    city->UpdateMarket();
    for (int g = 0; g < 36; ++g) {
        // From 4, the smallest draw takes 32 / 100 = 0 and the largest 112 / 100 = 1, hence 4 or
        // 3.
        const int32_t s = city->stock[g / 6][g % 6];
        EXPECT_TRUE(s == 3 || s == 4) << s;
    }
}

TEST(Market, TownEventsTakeTheirShareAfterTheDraw) {
    const struct {
        int32_t event;
        int losses[6];
    } cases[] = {{0, {0, 10, 0, 0, 0, 0}}, {1, {4, 4, 4, 4, 4, 4}}, {2, {6, 6, 6, 10, 6, 6}},
                 {3, {4, 4, 15, 8, 4, 4}}, {4, {15, 15, 8, 8, 8, 8}}, {5, {0, 0, 0, 0, 0, 0}},
                 {-1, {0, 0, 0, 0, 0, 0}}, {6, {0, 0, 0, 0, 0, 0}}};  // a stored event out of range: nothing
    for (const auto& c : cases) {
        auto plain = MarketCity(5000, 5000, 5, 10);
        auto hit = MarketCity(5000, 5000, 5, 10);
        // The field is written directly, so the values -1 and 6 reach the update as a stored
        // record would bring them.
        hit->event = c.event;
        GameRandom.Seed(7);
        plain->UpdateMarket();
        // The same seed gives both cities the same draws, which leaves the event as the only
        // difference. Its loss is rounded down: 15 percent of 4001 is 600.
        GameRandom.Seed(7);
        hit->UpdateMarket();
        for (int cat = 0; cat < 6; ++cat)
            for (int g = 0; g < 6; ++g) {
                const int32_t s = plain->stock[cat][g];
                EXPECT_EQ(hit->stock[cat][g], s - s * c.losses[cat] / 100) << "event " << c.event << " cat " << cat;
            }
    }
}

TEST(Market, SalePriceTruncatesTheSinglePrecisionFactor) {
    auto city = MarketCity(10, 10, 0, 100);
    EXPECT_EQ(city->GetBasePrice(0, 0), 100);
    EXPECT_EQ(city->GetPrice(0, 0), 92);
    // In single precision 0.90 lies just below its decimal value, so 100 times it is 89.99... and
    // truncates to 89, while 0.85 lies just above and keeps 85. Rounding the product to single
    // precision first would give 90.
    const struct {
        int drawn, expected;
    } cases[] = {{88, 87}, {90, 89}, {85, 85}, {95, 94}};
    for (const auto& c : cases) {
        city->saleFactor[0][0] = static_cast<float>(c.drawn / 100.0);
        EXPECT_EQ(city->GetPrice(0, 0), c.expected) << c.drawn;
    }
}

TEST(Market, StockMovesAndFirstValues) {
    auto city = std::make_unique<CityRecord>();
    // Only the first value set becomes the base stock or reference price; the later one changes
    // the current value.
    city->SetMarketStock(3, 4, 200);
    city->SetMarketStock(3, 4, 150);
    EXPECT_EQ(city->GetMarketStock(3, 4), 150);
    EXPECT_EQ(city->baseStock[3][4], 200);
    city->SetBasePrice(3, 4, 30);
    city->SetBasePrice(3, 4, 35);
    EXPECT_EQ(city->GetBasePrice(3, 4), 35);
    EXPECT_EQ(city->referencePrice[3][4], 30);

    for (int amount : {0, -5}) {
        city->AddMarketStock(3, 4, amount);
        city->RemoveMarketStock(3, 4, amount);
    }
    EXPECT_EQ(city->GetMarketStock(3, 4), 150);
    city->AddMarketStock(3, 4, 10);
    city->RemoveMarketStock(3, 4, 200);
    EXPECT_EQ(city->GetMarketStock(3, 4), -40) << "purchases may drive the stock below 0";

    // Zeros do not overwrite production or consumption that is already set.
    city->SetProduction(3, 4, 12, 7);
    city->SetProduction(3, 4, 0, 0);
    EXPECT_EQ(city->production[3][4], 12);
    EXPECT_EQ(city->consumption[3][4], 7);

    // Categories and goods run from 0 to 5; outside them the setter reports failure and the price
    // reads 0.
    EXPECT_FALSE(city->SetMarketStock(6, 0, 1));
    EXPECT_EQ(city->GetPrice(0, 6), 0);
}
