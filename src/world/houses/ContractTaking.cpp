/*
 * Turns an open offer into a running contract of the house. The flag and row set by
 * UpdateTimedOffers lead to the offer's record, so that update must have run for the current week.
 * TakeContractOffer makes its own checks before its first write, which is why a refusal there
 * leaves the offer open.
 */
#include "world/houses/ContractTaking.h"

#include "world/Calendar.h"
#include "world/houses/ContractOffers.h"
#include "world/records/PlayerRecord.h"

namespace {

bool HasFreeContractSlot(const PlayerRecord& house) {
    for (const ContractRecord& contract : house.contracts)
        if (!contract.used) return true;
    return false;
}

}  // namespace

uint8_t* ContractOfferFlag(uint8_t house, int32_t kind) {
    if (house >= HOUSE_COUNT) return nullptr;
    switch (kind) {
        case kContractCouncil: return &CouncilOfferOpen[house];
        case kContractTavern: return &TavernOfferOpen[house];
        case kContractChurch: return &ChurchOfferOpen[house];
        default: return nullptr;
    }
}

ContractRecord* CurrentContractOffer(uint8_t house, int32_t kind) {
    // The flag lookup rejects unknown houses and kinds, so the table access below needs to check
    // only the row.
    const uint8_t* flag = ContractOfferFlag(house, kind);
    if (flag == nullptr || *flag == 0) return nullptr;
    const int32_t row = ContractOfferIndex[house];
    if (row < 0 || row >= OFFER_ROWS) return nullptr;
    return &ContractOffers[house][row][kind];
}

bool TakeContractOffer(uint8_t house, int32_t kind, int32_t fleetSlot) {
    ContractRecord* offer = CurrentContractOffer(house, kind);
    if (offer == nullptr) return false;
    PlayerRecord& record = Houses[house];
    // A house runs at most one contract of each kind, since a fleet's mark names only the kind.
    if (record.HasContractOfKind(kind) || !HasFreeContractSlot(record)) return false;
    // The sign is tested before the cast, because -1 would become a huge unsigned slot number.
    const FleetRecord* fleet = fleetSlot >= 0 ? record.GetFleet(uint32_t(fleetSlot)) : nullptr;
    if (fleet == nullptr || !fleet->exists) return false;

    *ContractOfferFlag(house, kind) = 0;
    // With open at 0 the next UpdateTimedOffers passes over this row and does not raise the flag
    // again. Closing and dating come before AddContract because it is given this same record.
    offer->open = 0;
    offer->week = int32_t(DateBlock.CurrentWeek);
    offer->year = int32_t(DateBlock.CurrentYear);
    return record.AddContract(*offer, *fleet);
}
