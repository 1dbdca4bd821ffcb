// A house's three contract slots and the contract marks of its fleets.
#include "world/records/PlayerRecord.h"

namespace {

bool IsMarkKind(int32_t kind) { return kind >= 0 && kind < FleetRecord::kContractKinds; }

}  // namespace

bool PlayerRecord::AddContract(const ContractRecord& offer, const FleetRecord& fleet) {
    for (ContractRecord& slot : contracts) {
        if (slot.used) continue;
        slot = offer;
        slot.used = 1;
        slot.done = 0;
        if (IsMarkKind(offer.kind) && fleet.slot >= 0 && fleet.slot < kFleetSlots)
            fleets[fleet.slot].contractMarks[offer.kind] = 1;
        return true;
    }
    return false;
}

bool PlayerRecord::HasContractOfKind(int32_t kind) const {
    for (const ContractRecord& contract : contracts)
        if (contract.used && contract.kind == kind) return true;
    return false;
}

ContractRecord* PlayerRecord::FindContractOfKind(int32_t kind) {
    for (ContractRecord& contract : contracts)
        if (contract.used && contract.kind == kind) return &contract;
    return nullptr;
}

void PlayerRecord::RemoveContractOfKind(int32_t kind) {
    for (ContractRecord& contract : contracts)
        if (contract.used && contract.kind == kind) EmptyContract(contract);
    // A fleet keeps no mark of a contract it no longer carries, so it cannot deliver a later one.
    if (IsMarkKind(kind))
        for (FleetRecord& fleet : fleets) fleet.contractMarks[kind] = 0;
}

bool PlayerRecord::HasAnyContract() const {
    for (const ContractRecord& contract : contracts)
        if (contract.used) return true;
    return false;
}

bool PlayerRecord::IsContractUsed(uint32_t slot) const {
    return slot < kContractSlots && contracts[slot].used;
}
