/*
 * Reads the goods transfer's source and target out of the trade state and steps each through the
 * stores. The source uses the state's own selection, so StepStore can work on it directly; the
 * target has separate fields and is stepped on a copy.
 */
#include "screens/trade/TransferRules.h"

#include "screens/common/StoreCycle.h"

TransferSelection PickedTransfer(const TradeScreenState& trade, uint8_t house) {
    return {SelectedStore(trade, house), trade.transferTargetKind, trade.targetFleet, PickedGoodsOf(trade)};
}

FleetRecord* TransferTargetFleet(const TradeScreenState& trade, uint8_t house) {
    return StoreFleet(HouseStore{house, int32_t(trade.shownCity), STORE_FLEET, trade.targetFleet});
}

bool StepTransferSource(TradeScreenState& trade, uint8_t house, int32_t direction) {
    const bool stepped = StepStore(trade, house, direction, true);
    // Copied even when nothing moved, so both fields agree after each call.
    trade.transferSourceKind = trade.selection;
    return stepped;
}

bool StepTransferTarget(TradeScreenState& trade, uint8_t house, int32_t direction) {
    // The target runs the store cycle without enterprises, on a copy that selects the target.
    TradeScreenState target = trade;
    target.selection = trade.transferTargetKind;
    target.fleet = trade.targetFleet;
    if (!StepStore(target, house, direction, false)) return false;
    // Only these two fields return from the copy, leaving the source untouched.
    trade.transferTargetKind = target.selection;
    trade.targetFleet = target.fleet;
    return true;
}
