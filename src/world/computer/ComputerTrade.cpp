#include "world/computer/ComputerTrade.h"

#include <vector>

#include "engine/QavRandom.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/actions/MarketTrade.h"
#include "world/cities/Travel.h"
#include "world/records/CityRecord.h"

namespace {

constexpr int32_t kMinMoney = 10;
constexpr int32_t kShortReachChance = 50;
constexpr int32_t kLongReach = 100;
constexpr int32_t kLeastPurchase = 5;

// How the two ways of choosing a good fill the hold and spend the money.
struct Purchase {
    int32_t holdPercent;   // share of the free capacity to fill
    int32_t spendPercent;  // share of the budget to spend at most
    int32_t keep;          // money kept back from the budget when the money is above it
};
constexpr Purchase kBestMarginPurchase = {70, 85, 200};
constexpr Purchase kRandomPurchase = {65, 70, 0};

struct Good {
    int32_t category = -1, good = -1;
};

// The known cities within reach of the fleet's city, or, when none is, the known cities nearest to it;
// one draw among them picks the destination, so the course of draws is the same either way.
int32_t DrawDestination(int32_t from, const std::vector<int32_t>& known, int32_t reach) {
    std::vector<int32_t> pool;
    for (int32_t city : known)
        if (TravelTable[from][city] <= reach) pool.push_back(city);
    if (pool.empty()) {
        int32_t nearest = INT32_MAX;
        for (int32_t city : known) {
            if (TravelTable[from][city] < nearest) {
                nearest = TravelTable[from][city];
                pool.clear();
            }
            if (TravelTable[from][city] == nearest) pool.push_back(city);
        }
    }
    return pool[GameRandom.RandomRange(0, int32_t(pool.size()) - 1)];
}

// The good whose price at the destination beats the port's sale price by the most (a later good wins a
// tie); none when every margin is negative.
Good BestMargin(const CityRecord& port, const CityRecord& destination) {
    Good best;
    int64_t bestMargin = 0;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            const int64_t margin = int64_t(destination.GetBasePrice(c, g)) - port.GetPrice(c, g);
            if (margin >= bestMargin) {
                bestMargin = margin;
                best = {c, g};
            }
        }
    return best;
}

// Buys the good at the port's base price for as many units as the rule allows and the spending limit
// pays for, and marks it for sale above that price.
void Buy(PlayerRecord& h, FleetRecord& fleet, CityRecord& port, Good good, const Purchase& rule) {
    const int32_t weight = GoodsWeights[good.category][good.good];
    int64_t units = (int64_t(fleet.capacity) - fleet.load) * rule.holdPercent / 100 / weight;
    if (units < kLeastPurchase) return;
    const int64_t budget = h.money > rule.keep ? int64_t(h.money) - rule.keep : h.money;
    const int64_t limit = budget * rule.spendPercent / 100;
    const int32_t unitPrice = port.GetBasePrice(good.category, good.good);
    // One unit less at a time until the cost fits the limit: the most units that do.
    if (unitPrice > 0 && units * unitPrice > limit) units = limit / unitPrice;
    BuyAtBasePriceIntoFleet(h, fleet, port, good.category, good.good, units);
}

}  // namespace

bool AiTrade(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    if (h.money < kMinMoney) return false;
    for (FleetRecord& fleet : h.fleets)
        if (fleet.exists && fleet.IsInPort()) {
            fleet.origin = fleet.city;
            fleet.destination = -1;
            fleet.weeksTotal = fleet.weeksLeft = -1;
        }

    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
        const FleetRecord* current = h.GetFleet(slot);
        if (current == nullptr || !current->IsInPort() || current->city < 0 || current->city >= kCitySlots)
            continue;
        if (!GameRandom.Chance(RuleConstants.ComputerTradeChance)) continue;
        FleetRecord fleet = *current;
        std::vector<int32_t> known;
        for (int32_t c = 0; c < kCitySlots; ++c)
            if (c != fleet.city && Cities[c].IsKnown(house)) known.push_back(c);
        if (known.empty()) continue;

        const int32_t reach =
            GameRandom.Chance(kShortReachChance) ? 2 * int32_t(h.GetRank()) + 2 : kLongReach;
        const int32_t destination = DrawDestination(fleet.city, known, reach);
        CityRecord& port = Cities[fleet.city];
        if (GameRandom.Chance(RuleConstants.ComputerSkill)) {
            const Good best = BestMargin(port, Cities[destination]);
            if (best.category >= 0) Buy(h, fleet, port, best, kBestMarginPurchase);
        } else {
            const Good random = {GameRandom.RandomRange(0, kGoodsCategories - 1),
                                 GameRandom.RandomRange(0, kGoodsPerCategory - 1)};
            Buy(h, fleet, port, random, kRandomPurchase);
        }

        fleet.status = 1;
        fleet.destination = destination;
        fleet.weeksTotal = fleet.weeksLeft = TravelTime(fleet.city, destination, h.attributes[3]);
        h.SetFleet(fleet, slot);
    }
    return true;
}
