/*
 * Moves picked goods between two stores of one house in one city without any payment.
 * TransferRefusal holds the rules for both the button and the move, but the button tests the
 * amounts as picked, while MoveGoods first cuts them to the stock.
 */
#include "world/actions/GoodsTransfer.h"

#include "world/WorldTables.h"
#include "world/actions/MarketTrade.h"

namespace {

// Comparing kinds is enough for warehouses, since the target takes its house and city from the
// source. An enterprise as source never matches.
bool SameStore(const HouseStore& source, const HouseStore& target) {
    if (source.kind == STORE_WAREHOUSE) return target.kind == STORE_WAREHOUSE;
    return source.kind == STORE_FLEET && target.kind == STORE_FLEET && source.slot == target.slot;
}

// Why the goods may not move: a missing store, one store twice, or more weight than the target takes.
Refusal TransferRefusal(const TransferSelection& s) {
    const HouseStore target = TransferTarget(s);
    if (!StoreExists(s.source)) return Refusal::NoStore;
    if (target.kind != STORE_WAREHOUSE && target.kind != STORE_FLEET) return Refusal::NoStore;
    if (!StoreExists(target)) return Refusal::NoStore;
    if (SameStore(s.source, target)) return Refusal::SameStore;
    // Only the weight is wanted here, so the tax rate and trade factor are passed as 0.
    if (SumTradeSelection(s.picked, false, 0.0f, 0.0f).weight > StoreFree(target))
        return Refusal::TooLittleSpace;
    return Refusal::None;
}

}  // namespace

HouseStore TransferTarget(const TransferSelection& s) {
    return {s.source.house, s.source.city, s.targetKind, s.targetKind == STORE_FLEET ? s.targetFleet : -1};
}

bool TransferAllowed(const TransferSelection& s) {
    return s.source.house < HOUSE_COUNT && TransferRefusal(s) == Refusal::None;
}

ActionResult MoveGoods(const TransferSelection& selection) {
    const uint8_t house = selection.source.house;
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (!StoreExists(selection.source)) return ActionResult::Refused(Refusal::NoStore);
    TransferSelection cut = selection;
    // Cutting before the test lets a pick of 50 with 30 in stock pass when the target has room for
    // 30. The caller's selection stays as it was, because only the copy is cut.
    CutPickedToStock(cut.picked, [&](int32_t c, int32_t g) { return StoreStock(cut.source, c, g); });
    if (const Refusal why = TransferRefusal(cut); why != Refusal::None) return ActionResult::Refused(why);

    const HouseStore target = TransferTarget(cut);
    EachPicked(cut.picked, [&](int32_t c, int32_t g, int32_t amount, int32_t) {
        TakeFromStore(cut.source, c, g, amount, 0);
        PutIntoStore(target, c, g, amount, 0);
    });
    // Both stores are settled once, after the last good has moved.
    SettleStore(cut.source, true);
    SettleStore(target, true);
    return ActionResult::Paid(0);
}
