#include "world/actions/ShipyardRules.h"

#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/houses/FleetBuilding.h"
#include "world/houses/FleetCargo.h"
#include "world/houses/HouseServices.h"

namespace {

// The house's own record of the fleet, or null when it is not one of the house's fleets.
FleetRecord* OwnFleet(uint8_t house, const FleetRecord* fleet) {
    if (house >= HOUSE_COUNT || fleet == nullptr || fleet->slot < 0) return nullptr;
    FleetRecord* own = Houses[house].GetFleet(uint32_t(fleet->slot));
    return own == fleet ? own : nullptr;
}

bool ValidShipSlot(int32_t shipSlot) { return shipSlot >= 0 && shipSlot < FleetRecord::kShipSlots; }

}  // namespace

bool RankAllowsNewFleet(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    const PlayerRecord& h = Houses[house];
    const int32_t fleets = h.CountFleets();
    return fleets < PlayerRecord::kFleetSlots && fleets < h.GetRankGroup();
}

bool MayFoundFleet(uint8_t house) {
    return RankAllowsNewFleet(house) && Houses[house].money >= RuleConstants.NewFleetPrice;
}

int32_t FoundFleetFor(uint8_t house) {
    if (!MayFoundFleet(house)) return -1;
    const int32_t slot = FoundFleet(house);
    if (slot < 0) return -1;
    AddMoney(house, -RuleConstants.NewFleetPrice);
    AddPoints(house, kNewFleetPoints);
    return slot;
}

bool BuyShipFor(uint8_t house, const FleetRecord* fleet, int32_t type) {
    const FleetRecord* own = OwnFleet(house, fleet);
    if (own == nullptr || type < 0 || type >= kShipTypes) return false;
    if (Houses[house].money < ShipTemplates[type].price) return false;
    ShipPurchase purchase;
    if (!BuyShip(house, uint32_t(own->slot), type, purchase)) return false;
    AddPoints(house, purchase.points);
    AddMoney(house, -purchase.price);
    return true;
}

int32_t ShipResale(const FleetRecord& fleet, int32_t shipSlot) {
    if (!ValidShipSlot(shipSlot) || !fleet.ships[shipSlot].used) return 0;
    return ClampToI32(int64_t(fleet.ships[shipSlot].price) * RuleConstants.ShipResalePercent / 100);
}

bool SellShipFrom(uint8_t house, const FleetRecord* fleet, int32_t shipSlot) {
    const FleetRecord* own = OwnFleet(house, fleet);
    if (own == nullptr || !ValidShipSlot(shipSlot) || !own->ships[shipSlot].used || own->shipCount < 2)
        return false;
    const int32_t resale = ShipResale(*own, shipSlot);
    FleetRecord sold = *own;
    RemoveShipFromFleet(sold, shipSlot);
    RecalcFleet(sold);
    Houses[house].SetFleet(sold, uint32_t(own->slot));
    AddMoney(house, resale);
    return true;
}
