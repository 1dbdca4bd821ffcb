#include "screens/trade/TransferRules.h"

#include <algorithm>

#include "engine/FactorMath.h"
#include "screens/common/StoreCycle.h"
#include "screens/trade/MarketBooking.h"

namespace {

bool SameStore(const TradeScreenState& trade) {
    if (trade.selection == STORE_WAREHOUSE) return trade.transferTargetKind == STORE_WAREHOUSE;
    return trade.selection == STORE_FLEET && trade.transferTargetKind == STORE_FLEET &&
           trade.fleet == trade.targetFleet;
}

bool TargetExists(const TradeScreenState& trade, uint8_t house) {
    if (trade.transferTargetKind == STORE_WAREHOUSE) return TradeCity(trade).HasWarehouse(house) != 0;
    return trade.transferTargetKind == STORE_FLEET && TransferTargetFleet(trade, house) != nullptr;
}

// No amount above what the source holds, each value kept at its amount times its unit value.
void CutSelectionToSource(TradeScreenState& trade, uint8_t house) {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            int32_t& amount = trade.amounts[c][g];
            int32_t& value = trade.values[c][g];
            const int32_t limit = std::max(StoreStock(trade, house, c, g), 0);
            if (amount <= 0) {
                amount = value = 0;
            } else if (amount > limit) {
                const int32_t unit = value / amount;
                amount = limit;
                value = ClampToI32(int64_t(limit) * unit);
            }
        }
}

// Calls move(category, good, amount) for every good picked.
template <typename Move>
void EachPicked(const TradeScreenState& trade, Move move) {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g)
            if (trade.amounts[c][g] > 0) move(c, g, trade.amounts[c][g]);
}

void RefreshAndRank(PlayerRecord& owner, int32_t slot) {
    owner.RefreshFleet(uint32_t(slot));
    owner.RankFleetCargo(uint32_t(slot));
}

void TransferWarehouseToFleet(const TradeScreenState& trade, uint8_t house) {
    PlayerRecord& owner = Houses[house];
    CityRecord& city = TradeCity(trade);
    EachPicked(trade, [&](int32_t c, int32_t g, int32_t a) {
        owner.AddFleetCargo(uint32_t(trade.targetFleet), c, g, a);
        city.RemoveWarehouseGoods(house, c, g, a, 0);
    });
    RefreshAndRank(owner, trade.targetFleet);
    city.RankWarehouseGoods(house);
}

void TransferFleetToWarehouse(const TradeScreenState& trade, uint8_t house) {
    PlayerRecord& owner = Houses[house];
    CityRecord& city = TradeCity(trade);
    EachPicked(trade, [&](int32_t c, int32_t g, int32_t a) {
        owner.RemoveFleetCargo(uint32_t(trade.fleet), c, g, a);
        city.AddWarehouseGoods(house, c, g, a, 0);
    });
    RefreshAndRank(owner, trade.fleet);
    city.RankWarehouseGoods(house);
}

void TransferFleetToFleet(const TradeScreenState& trade, uint8_t house) {
    PlayerRecord& owner = Houses[house];
    EachPicked(trade, [&](int32_t c, int32_t g, int32_t a) {
        owner.RemoveFleetCargo(uint32_t(trade.fleet), c, g, a);
        owner.AddFleetCargo(uint32_t(trade.targetFleet), c, g, a);
    });
    RefreshAndRank(owner, trade.fleet);
    RefreshAndRank(owner, trade.targetFleet);
}

// Only the enterprise's own good leaves it (the cut has set every other amount to 0).
void TransferFromEnterprise(const TradeScreenState& trade, uint8_t house) {
    CityRecord& city = TradeCity(trade);
    const EnterpriseRecord& e = *StoreEnterprise(trade, house);
    const int32_t c = e.category, g = e.good, a = trade.amounts[c][g];
    if (a <= 0) return;
    city.TakeEnterpriseOutput(house, trade.enterprise, a);
    if (trade.transferTargetKind == STORE_WAREHOUSE) {
        city.AddWarehouseGoods(house, c, g, a, 0);
        city.RankWarehouseGoods(house);
        return;
    }
    PlayerRecord& owner = Houses[house];
    owner.AddFleetCargo(uint32_t(trade.targetFleet), c, g, a);
    RefreshAndRank(owner, trade.targetFleet);
}

}  // namespace

FleetRecord* TransferTargetFleet(const TradeScreenState& trade, uint8_t house) {
    if (house >= HOUSE_COUNT || trade.targetFleet < 0) return nullptr;
    FleetRecord* fleet = Houses[house].GetFleet(uint32_t(trade.targetFleet));
    return fleet != nullptr && fleet->LiesIn(int32_t(trade.shownCity)) ? fleet : nullptr;
}

int32_t TransferTargetFree(const TradeScreenState& trade, uint8_t house) {
    if (!TargetExists(trade, house)) return 0;
    if (trade.transferTargetKind == STORE_WAREHOUSE)
        return std::max(TradeCity(trade).GetWarehouseFree(house), 0);
    const FleetRecord& fleet = *TransferTargetFleet(trade, house);
    return std::max(ClampToI32(int64_t(fleet.capacity) - fleet.load), 0);
}

bool TransferAllowed(const TradeScreenState& trade, uint8_t house) {
    if (house >= HOUSE_COUNT || !StoreExists(trade, house) || !TargetExists(trade, house) || SameStore(trade))
        return false;
    return trade.weight <= TransferTargetFree(trade, house);
}

bool MoveGoods(TradeScreenState& trade, uint8_t house) {
    if (house >= HOUSE_COUNT || !Houses[house].active || !StoreExists(trade, house)) return false;
    CutSelectionToSource(trade, house);
    const TradeTotals totals = SumTradeSelection(trade, false, 0.0f, 0.0f);
    trade.total = totals.total;
    trade.weight = totals.weight;
    if (!TransferAllowed(trade, house)) return false;
    switch (trade.selection) {
        case STORE_WAREHOUSE: TransferWarehouseToFleet(trade, house); break;
        case STORE_FLEET:
            if (trade.transferTargetKind == STORE_WAREHOUSE)
                TransferFleetToWarehouse(trade, house);
            else
                TransferFleetToFleet(trade, house);
            break;
        default: TransferFromEnterprise(trade, house); break;
    }
    ClearTradeSelection(trade);
    return true;
}

bool StepTransferSource(TradeScreenState& trade, uint8_t house, int32_t direction) {
    const bool stepped = StepStore(trade, house, direction, true);
    trade.transferSourceKind = trade.selection;
    return stepped;
}

bool StepTransferTarget(TradeScreenState& trade, uint8_t house, int32_t direction) {
    // The target runs the store cycle without enterprises, on a copy that selects the target.
    TradeScreenState target = trade;
    target.selection = trade.transferTargetKind;
    target.fleet = trade.targetFleet;
    if (!StepStore(target, house, direction, false)) return false;
    trade.transferTargetKind = target.selection;
    trade.targetFleet = target.fleet;
    return true;
}
