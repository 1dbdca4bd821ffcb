// A house's score: one number for the statistics, the end of the game, the high scores and the computer
// houses' rubber band.
#include <bit>

#include "world/GameState.h"
#include "world/houses/FleetCargo.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"

namespace {

// Indexed by ship type, 0 to 5.
constexpr int32_t kShipValueByType[6] = {2, 5, 8, 10, 13, 16};
constexpr int32_t kWarehouseValueByLevel[3] = {10, 15, 20};
// Indexed by level from 0, so an enterprise adds 21, 31 or 41.
constexpr int32_t kEnterpriseValueByLevel[3] = {1 + 20, 1 + 30, 1 + 40};

template <size_t N>
int32_t ValueAt(const int32_t (&table)[N], int32_t i) {
    // An index outside the table adds nothing to the score instead of reading past its end.
    return i >= 0 && i < int32_t(N) ? table[i] : 0;
}

}  // namespace

uint32_t ComputeScore(uint8_t house) {
    if (house >= HOUSE_COUNT) return 0;
    const PlayerRecord& h = Houses[house];
    // Half the points, 5 per rank and 4 percent of the money, each division rounding on its own:
    // 120 points, rank 2 and 3000 money give 60 + 10 + 120 = 190.
    int64_t score = int64_t(h.points) * 50 / 100 + int64_t(h.rank) * 5 + int64_t(h.money) * 4 / 100;
    for (const FleetRecord& fleet : h.fleets) {
        if (!fleet.exists) continue;
        for (const ShipRecord& ship : fleet.ships)
            if (ship.used == 1) score += ValueAt(kShipValueByType, ship.type);
    }
    for (const CityRecord& city : Cities) {
        if (city.IsVisited(house)) score += 1;
        if (city.HasWarehouse(house)) score += ValueAt(kWarehouseValueByLevel, city.GetWarehouseLevel(house));
        // Each set bit is a used slot. countr_zero gives the lowest one and slots & (slots - 1)
        // clears it, so a mask of binary 101 visits slots 0 and 2 and then ends.
        for (uint32_t slots = city.UsedEnterpriseSlots(house); slots != 0; slots &= slots - 1)
            score +=
                ValueAt(kEnterpriseValueByLevel, city.EnterpriseAt(house, std::countr_zero(slots)).level);
    }
    score += WeeksPlayed;
    // The sum is kept in 64 bits and brought into the unsigned range only here, so a negative
    // total becomes 0 instead of wrapping to a huge score.
    if (score < 0) return 0;
    return score > int64_t(UINT32_MAX) ? UINT32_MAX : uint32_t(score);
}
