#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/QavRandom.h"
#include "world/GainEvents.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/houses/FleetBuilding.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

// A small world for the house rules: every good weighs 1 unless a test says otherwise, ship type t holds
// 100 x (t + 1) and has a hull of 50 x (t + 1), the four houses are fresh, the queues empty and the
// feedback hooks unset.
class HouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& row : GoodsWeights) std::fill(std::begin(row), std::end(row), 1);
        for (int t = 0; t < kShipTypes; ++t) {
            ShipTemplates[t] = ShipRecord{};
            ShipTemplates[t].type = t;
            ShipTemplates[t].capacity = 100 * (t + 1);
            ShipTemplates[t].maxHull = 50 * (t + 1);
            ShipTemplates[t].hull = 50 * (t + 1);
            ShipTemplates[t].price = 1000 * (t + 1);
        }
        SetBuiltInRuleConstants();
        for (PlayerRecord& house : Houses) house = PlayerRecord();
        for (int h = 0; h < HOUSE_COUNT; ++h) {
            ClearMessageQueue(uint8_t(h));
            TavernMissionKind[h] = 0;
            TavernMissionTarget[h] = 0;
            TradeFactor[h] = 0.0f;
        }
        OnGain = nullptr;
        WeeksPlayed = 0;
        GameRandom.Seed(1234);
    }

    // A warehouse's condition, capacity and price by level.
    using WarehouseLevels = std::array<uint32_t, kWarehouseLevels>;
    static void SetWarehouseLevels(const WarehouseLevels& condition, const WarehouseLevels& capacity,
                                   const WarehouseLevels& price) {
        for (int l = 0; l < kWarehouseLevels; ++l) {
            WarehouseConditionByLevel[l] = condition[size_t(l)];
            WarehouseCapacityByLevel[l] = capacity[size_t(l)];
            WarehousePriceByLevel[l] = price[size_t(l)];
        }
    }

    // House h in play with the given control and money, its home and current city at the given slot.
    static PlayerRecord& SetUpHouse(uint8_t h, uint32_t control, int32_t money, int32_t home = 10) {
        PlayerRecord& house = Houses[h];
        house.SetIndex(h);
        house.SetControl(control);
        house.SetMoney(money);
        house.SetHomeCity(home);
        house.SetCurrentCity(home);
        const uint32_t ones[6] = {1, 1, 1, 1, 1, 1};
        house.SetAttributes(ones);
        return house;
    }

    // A fleet of ships of the given types lying in a city, built as the new-game set-up builds one.
    static FleetRecord BuiltFleet(std::initializer_list<int32_t> types, int32_t city) {
        FleetRecord fleet;
        for (int32_t t : types) {
            ShipRecord ship;
            MakeShip(ship, t);
            AddShipToFleet(fleet, ship);
        }
        RecalcFleet(fleet);
        fleet.city = city;
        fleet.origin = city;
        return fleet;
    }

    static std::vector<MessageRecord> Messages(uint8_t h) {
        std::vector<MessageRecord> out;
        for (const MessageRecord& m : MessageQueues[h])
            if (m.used) out.push_back(m);
        return out;
    }
};

// One hand-made house in one empty city on the small world: house 0 is human in city 7 with the attributes
// 1 and 2 at 3 and 2 (a discount of 40, a repair share of 8 %).
class HouseInCityTest : public HouseTest {
protected:
    static constexpr uint8_t kHouse = 0;
    static constexpr int32_t kCity = 7;

    void SetUp() override {
        HouseTest::SetUp();
        House().SetIndex(kHouse);
        House().SetControl(kControlHuman);
        House().SetCurrentCity(kCity);
        SetAttributes(3, 2);
        City() = CityRecord();
    }

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[kCity]; }
    static void SetAttributes(uint32_t a1, uint32_t a2) {
        House().GetAttributes()[1] = a1;
        House().GetAttributes()[2] = a2;
    }
};
