#pragma once
#include <functional>

#include "world/computer/ComputerTurn.h"
#include "world/records/CityRecord.h"
#include "world_fixture.h"

// The world fixture with a computer house 1 at home in Palermo and the tables its steps read: warehouse
// values by level, enterprise templates (kind k, type row t: value 1000 x (t + 1), ten workers, condition
// 100, making good t of category k), no highest ship types recorded and no free attribute points or gifts.
class ComputerStepTest : public WorldTest {
protected:
    static constexpr int32_t kPalermo = 2, kPrag = 48;

    void SetUp() override {
        WorldTest::SetUp();
        computer = &SetUpHouse(1, kControlComputer, 0, kPalermo);
        RuleConstants.ComputerSkill = 75;
        SetWarehouseLevels({250, 500, 750}, {1000, 2000, 3000}, {2000, 4000, 6000});
        for (int k = 0; k < kEnterpriseKinds; ++k)
            for (int t = 0; t < kEnterpriseTypesPerKind; ++t) {
                EnterpriseRecord& e = EnterpriseTypeTables[k][t];
                e = EnterpriseRecord{};
                e.kind = k;
                e.typeRow = t;
                e.category = k;
                e.good = t;
                e.slot = -1;
                for (int l = 0; l < EnterpriseRecord::kLevels; ++l) {
                    e.maxCondition[l] = 100 * (l + 1);
                    e.storeCapacity[l] = 100 * (l + 1);
                    e.output[l] = 10;
                    e.value[l] = 1000 * (t + 1);
                    e.maxWorkers[l] = 10 * (l + 1);
                }
            }
        for (auto& fleets : FleetShipTypes)
            for (auto& slots : fleets)
                for (int32_t& type : slots) type = -1;
        for (int h = 0; h < HOUSE_COUNT; ++h) {
            FreeAttributePoints[h] = 0;
            ChurchDonationTotal[h] = CouncilDonationTotal[h] = 0;
            TavernMissionCountdown[h] = 0;
        }
    }

    // Sets a good's price in a city, its sale price the given share of it.
    static void SetPrice(int32_t city, int c, int g, int32_t price, float saleFactor = 1.0f) {
        Cities[city].price[c][g] = price;
        Cities[city].saleFactor[c][g] = saleFactor;
    }

    // A seed from which the next draws of the generator satisfy the predicate; the generator is left seeded
    // with it. Lets a test steer a step down one branch without knowing the generator's sequence.
    static uint32_t SeedWhere(const std::function<bool()>& draws) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            GameRandom.Seed(seed);
            if (!draws()) continue;
            GameRandom.Seed(seed);
            return seed;
        }
        ADD_FAILURE() << "no seed gives the draws";
        return 0;
    }

    PlayerRecord* computer = nullptr;
};
