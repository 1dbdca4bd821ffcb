#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "world/GainEvents.h"
#include "world/WorldTables.h"
#include "world/actions/TradeSelection.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

struct Good {
    int32_t category, good;
};

// A hand-made house and city for the trade rules, without the game running: every good weighs 2, house 0
// is human with 10,000 in city 7, where its fleet in slot 0 lies, carrying up to 1,000; no trade factor,
// no gain feedback. Prices, stocks and further stores as a test sets them.
class TradeWorldTest : public ::testing::Test {
protected:
    static constexpr uint8_t kHouse = 0;
    static constexpr int32_t kCity = 7;
    static constexpr int32_t kWeight = 2;

    void SetUp() override {
        std::copy(&GoodsWeights[0][0], &GoodsWeights[0][0] + kGoodsCount, &savedWeights_[0][0]);
        for (auto& row : GoodsWeights) std::fill(std::begin(row), std::end(row), kWeight);
        savedFeedback_ = OnGain;
        OnGain = nullptr;
        savedFactor_ = TradeFactor[kHouse];
        TradeFactor[kHouse] = 0.0f;
        ResetWorld();
    }
    void TearDown() override {
        std::copy(&savedWeights_[0][0], &savedWeights_[0][0] + kGoodsCount, &GoodsWeights[0][0]);
        OnGain = savedFeedback_;
        TradeFactor[kHouse] = savedFactor_;
    }
    // The house with its one fleet, and the city without a market, warehouse or enterprise.
    static void ResetWorld() {
        House() = PlayerRecord();
        House().SetIndex(kHouse);
        House().SetControl(kControlHuman);
        House().SetMoney(10000);
        House().SetCurrentCity(kCity);
        FleetRecord fleet;
        fleet.city = kCity;
        ASSERT_TRUE(House().AddFleet(fleet));
        FleetAt(0).capacity = 1000;
        City() = CityRecord();
    }

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[kCity]; }
    static FleetRecord& FleetAt(int32_t slot) { return House().fleets[slot]; }
    static HouseStore StoreInCity(uint32_t kind, int32_t slot = -1) { return {kHouse, kCity, kind, slot}; }

    // The market offers the good at the price (sold at the same price) with the stock.
    static void Offer(Good g, int32_t price, int32_t stock) {
        City().SetBasePrice(g.category, g.good, price);
        City().saleFactor[g.category][g.good] = 1.0f;
        City().SetMarketStock(g.category, g.good, stock);
    }
    // A copy of the first fleet in the slot; lying in the city unless it sailed.
    static void AddFleetAt(int32_t slot, bool atSea = false) {
        FleetRecord copy = FleetAt(0);
        copy.status = atSea ? 1 : 0;
        copy.weeksTotal = atSea ? 3 : -1;
        copy.weeksLeft = atSea ? 2 : -1;
        ASSERT_TRUE(House().SetFleet(copy, uint32_t(slot)));
    }
    // An enterprise of the kind in the city making good 1 of the category of its kind, holding the amount;
    // gives its slot.
    static int32_t AddEnterprise(int32_t kind, int32_t stored) {
        EnterpriseRecord type;
        type.kind = type.category = kind;
        type.good = 1;
        EXPECT_TRUE(City().FoundEnterprise(kHouse, type));
        const int32_t slot = City().LastEnterpriseOfKind(kHouse, kind);
        EnterpriseRecord& e = *City().GetEnterpriseSlot(kHouse, slot);
        e.storedAmount = stored;
        e.storedWeight = stored * kWeight;
        return slot;
    }
    static void FoundWarehouse() {
        City().FoundWarehouse(kHouse);
        City().warehouses[kHouse].capacity = 1000;
    }

private:
    int32_t savedWeights_[kGoodsCategories][kGoodsPerCategory] = {};
    GainListener savedFeedback_ = nullptr;
    float savedFactor_ = 0.0f;
};
