#pragma once
#include <cstdint>

#include "world/records/ContractRecord.h"

// What a contract page of the council, church or tavern shows the house for the page's contract kind.
enum class ContractView {
    NoOffer,  // no contract of the kind runs and none is offered this week
    Offer,    // this week's offer, which the house may take
    Running,  // the contract of the kind the house runs
};
ContractView ChooseContractView(uint8_t house, int32_t kind);

// The game text naming the town an offer's description speaks of: the town the goods come from when they
// are brought home (direction 1), else the town they go to; -1 (nothing inserted) for no town.
int32_t OfferTownText(const ContractRecord& offer);
