#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/QavRandom.h"
#include "world/RuleConstants.h"
#include "world/WeeklySimulation.h"
#include "world/records/CityRecord.h"

namespace {

constexpr int kSender = 0, kPartner = 1;

// Two cities alone in the world; only the sender's good (2, 3) can be sent, with a stock of 1000. The
// partner's slot is in use (exists 2) but does not trade itself, so its stock moves only by what it gets.
void SetUpTwoCities(float partnerTaxRate, int32_t partnerStock) {
    SetBuiltInRuleConstants();
    for (CityRecord& c : Cities) c = CityRecord();
    for (int slot : {kSender, kPartner}) {
        Cities[slot].SetName("Stadt");
        for (int cat = 0; cat < kGoodsCategories; ++cat)
            for (int g = 0; g < kGoodsPerCategory; ++g) {
                Cities[slot].SetMarketStock(cat, g, 9);
                Cities[slot].SetBasePrice(cat, g, 10);
            }
    }
    Cities[kSender].stock[2][3] = 1000;
    Cities[kPartner].stock[2][3] = partnerStock;
    Cities[kPartner].taxRate = partnerTaxRate;
    Cities[kPartner].exists = 2;
}

// A tax rate that is no number is below none of the limits: the partner takes the smallest share, 1 to 3 %.
// A partner's stock at the top of the range stays there; the sender's stock falls by what was sent.
TEST(TownTradeLimits, ShareAndStocksAtTheEdgesOfTheirRanges) {
    const struct {
        const char* what;
        float taxRate;
        int32_t partnerStock;
        int32_t leastSent, mostSent;
    } cases[] = {
        {"a rate that is no number", std::nanf(""), 9, 10, 30},
        {"a rate of 25 %", 25.0f, 9, 10, 30},
        {"a rate of 2 %", 2.0f, 9, 300, 550},
        {"a full partner", 2.0f, INT32_MAX, 300, 550},
    };
    for (const auto& c : cases) {
        SetUpTwoCities(c.taxRate, c.partnerStock);
        GameRandom.Seed(5);
        SimulateTownTrade();
        const int32_t sent = 1000 - Cities[kSender].stock[2][3];
        EXPECT_GE(sent, c.leastSent) << c.what;
        EXPECT_LE(sent, c.mostSent) << c.what;
        const int64_t received = int64_t(c.partnerStock) + sent;
        EXPECT_EQ(Cities[kPartner].stock[2][3], received > INT32_MAX ? INT32_MAX : received) << c.what;
    }
}

}  // namespace
