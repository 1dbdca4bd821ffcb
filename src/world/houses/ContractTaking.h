#pragma once
#include <cstdint>

#include "world/records/ContractRecord.h"

// A house taking the contract offer of an institution: the council (kind 0), the tavern (kind 1) or the
// church (kind 2).

// The institution's flag that an offer of the kind is open for the house this week; null for another kind.
uint8_t* ContractOfferFlag(uint8_t house, int32_t kind);
// The offer of the kind that the house may take this week: its flag set and this week's row in 0..31;
// null otherwise.
ContractRecord* CurrentContractOffer(uint8_t house, int32_t kind);
// The house takes the offer of the kind for its fleet in the slot: the flag is cleared, the offer closed
// and dated this week, and the contract added with the fleet's mark. Books nothing, and leaves the offer
// open, when the house runs a contract of the kind already, no offer of the kind is open, the slot holds
// no fleet or every contract slot is used.
bool TakeContractOffer(uint8_t house, int32_t kind, int32_t fleetSlot);
