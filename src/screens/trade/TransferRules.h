#pragma once
#include <cstdint>

#include "screens/common/TradeState.h"

// The goods transfer screen's rules: moving the picked goods, without money, from a store of the house in
// the shown city (its warehouse, a fleet lying there or one of its enterprises) into its warehouse or a
// fleet lying there. The source is the store the trade state selects (its kind also kept in
// transferSourceKind); the target is transferTargetKind with targetFleet. Nothing here draws.

// The target fleet while it lies in the shown city, else null.
FleetRecord* TransferTargetFleet(const TradeScreenState& trade, uint8_t house);
// The weight the target can still take; 0 for a missing target.
int32_t TransferTargetFree(const TradeScreenState& trade, uint8_t house);
// The move button answers: source and target exist, they are not one store (the warehouse twice or the
// same fleet), and the selection's weight is within the target's free space (equality allowed).
bool TransferAllowed(const TradeScreenState& trade, uint8_t house);
// The move: every amount is cut to the source's stock, the weight summed afresh and the move tested again;
// then the goods go from the source into the target, the fleets' loads and every store's largest goods
// are brought up to date, goods entering the warehouse are booked at a paid value of 0, and the selection
// is cleared. False, with nothing moved, when the test fails.
bool MoveGoods(TradeScreenState& trade, uint8_t house);

// The source's arrows: the store cycle with the enterprises; true when the source changed.
bool StepTransferSource(TradeScreenState& trade, uint8_t house, int32_t direction);
// The target's arrows: the warehouse (while owned) and the fleets lying in the city, round; true when the
// target changed.
bool StepTransferTarget(TradeScreenState& trade, uint8_t house, int32_t direction);
