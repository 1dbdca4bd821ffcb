#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/actions/TradeSelection.h"

// Moving goods, without money, from a store of a house in a city (its warehouse, a fleet lying there or
// one of its enterprises) into its warehouse or a fleet lying there.

// The source store, the target's kind and fleet slot in the source's house and city, and the goods.
struct TransferSelection {
    HouseStore source;
    uint32_t targetKind = STORE_FLEET;
    int32_t targetFleet = -1;
    PickedGoods picked;
};

// The target as a store of the source's house and city.
HouseStore TransferTarget(const TransferSelection& selection);
// Whether the move button answers: source and target exist, they are not one store (the warehouse twice
// or the same fleet), and the picked goods' weight is within the target's free space (equality allowed).
bool TransferAllowed(const TransferSelection& selection);
// The move: every amount is cut to the source's stock and the move tested again; then the goods go from
// the source into the target, the fleets' loads and every store's largest goods are brought up to date,
// and goods entering the warehouse are booked at a paid value of 0. Refused, with nothing moved, for a
// house out of play, a missing source or target, one store twice or too little space. Nothing picked
// moves nothing and is booked.
ActionResult MoveGoods(const TransferSelection& selection);
