// A house's net worth: what it owns less what it owes, weighed by its rank. The bank sizes loans by it.
#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

int32_t PlayerRecord::GetNetWorth() const {
    int64_t worth = money;
    for (const LoanRecord& loan : loans)
        if (loan.used) worth = worth >= loan.rest ? worth - loan.rest : 0;
    for (const InvestmentRecord& investment : investments)
        if (investment.used) worth += investment.sum;
    // Cargo is priced in the city where the house's turn takes place; with none it counts nothing.
    const CityRecord* market = currentCity >= 0 && currentCity < kCitySlots ? &Cities[currentCity] : nullptr;
    for (const FleetRecord& fleet : fleets) {
        if (!fleet.exists) continue;
        for (const ShipRecord& ship : fleet.ships)
            if (ship.used) worth += int64_t(ship.price) * RuleConstants.NetWorthShipPercent / 100;
        if (!market) continue;
        for (int c = 0; c < kGoodsCategories; ++c)
            for (int g = 0; g < kGoodsPerCategory; ++g)
                worth += int64_t(fleet.cargo[c][g]) * market->GetPrice(c, g) *
                         RuleConstants.NetWorthCargoPercent / 100;
    }
    for (const CityRecord& city : Cities) {
        if (city.HasWarehouse(index)) worth += city.GetWarehouseValue(index);
        worth += city.GetEnterprisesWorth(index);
    }
    return MulTrunc(double(worth), double(rank) * RuleConstants.NetWorthRankFactor + 0.8);
}
