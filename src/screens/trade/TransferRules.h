#pragma once
#include <cstdint>

#include "screens/common/TradeState.h"
#include "world/actions/GoodsTransfer.h"

// The goods transfer screen's stores: the source is the store the trade state selects (its kind also kept
// in transferSourceKind); the target is transferTargetKind with targetFleet. Nothing here draws.

// The move the state picks: its source, its target and the amounts.
TransferSelection PickedTransfer(const TradeScreenState& trade, uint8_t house);
// The target fleet while it lies in the shown city, else null.
FleetRecord* TransferTargetFleet(const TradeScreenState& trade, uint8_t house);

// The source's arrows: the store cycle with the enterprises; true when the source changed.
bool StepTransferSource(TradeScreenState& trade, uint8_t house, int32_t direction);
// The target's arrows: the warehouse (while owned) and the fleets lying in the city, round; true when the
// target changed.
bool StepTransferTarget(TradeScreenState& trade, uint8_t house, int32_t direction);
