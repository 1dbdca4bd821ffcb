/*
 * Founds fleets for a house and buys and sells their ships, testing each request before anything
 * is booked. Founding shares one refusal test between the button queries and the booking, so they
 * cannot disagree. Both kinds of purchase end in BookShip, which differs for them only in how the
 * gain is reported. A sale works on a copy of the fleet and writes it back once the copy is
 * consistent.
 */
#include "world/actions/ShipyardRules.h"

#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/houses/FleetBuilding.h"
#include "world/houses/FleetCargo.h"

namespace {

// The house's own record of the fleet, or null when it is not one of the house's fleets.
FleetRecord* OwnFleet(uint8_t house, const FleetRecord* fleet) {
    if (house >= HOUSE_COUNT || fleet == nullptr || fleet->slot < 0) return nullptr;
    FleetRecord* own = Houses[house].GetFleet(uint32_t(fleet->slot));
    // Comparing addresses rejects a copy of the record and another house's fleet that happens to
    // have the same slot number.
    return own == fleet ? own : nullptr;
}

bool ValidShipSlot(int32_t shipSlot) { return shipSlot >= 0 && shipSlot < FleetRecord::kShipSlots; }

Refusal FoundingRefusal(uint8_t house) {
    if (!ActiveHouse(house)) return Refusal::NoHouse;
    const PlayerRecord& h = Houses[house];
    const int32_t fleets = h.CountFleets();
    if (fleets >= PlayerRecord::kFleetSlots) return Refusal::NoFreeSlot;
    // The rank group is the number of fleets allowed: a house in group 2 with 2 fleets is refused,
    // with 1 it may go on to the money test.
    if (fleets >= h.GetRankGroup()) return Refusal::RankTooLow;
    if (h.money < RuleConstants.NewFleetPrice) return Refusal::TooLittleMoney;
    return Refusal::None;
}

// The purchase itself: the ship, its points, its price.
ActionResult BookShip(uint8_t house, uint32_t fleetSlot, int32_t type, Gain gain) {
    ShipPurchase purchase;
    // BuyShip fills in the price and points, so nothing is charged when it fails.
    if (!BuyShip(house, fleetSlot, type, purchase)) return ActionResult::Refused(Refusal::NoFreeSlot);
    PlayerRecord& h = Houses[house];
    ChangePoints(h, purchase.points, gain);
    ChangeMoney(h, -int64_t(purchase.price), gain);
    return ActionResult::Paid(purchase.price);
}

}  // namespace

// The money is the founding's last test.
bool RankAllowsNewFleet(uint8_t house) {
    const Refusal why = FoundingRefusal(house);
    return why == Refusal::None || why == Refusal::TooLittleMoney;
}

bool MayFoundFleet(uint8_t house) { return FoundingRefusal(house) == Refusal::None; }

FoundedFleet FoundFleetFor(uint8_t house, Gain gain) {
    // The tests are repeated here because the house may have changed since the button was drawn.
    if (const Refusal why = FoundingRefusal(house); why != Refusal::None) return {ActionResult::Refused(why)};
    const int32_t slot = FoundFleet(house);
    if (slot < 0) return {ActionResult::Refused(Refusal::NoFreeSlot)};
    PlayerRecord& h = Houses[house];
    ChangeMoney(h, -int64_t(RuleConstants.NewFleetPrice), gain);
    ChangePoints(h, kNewFleetPoints, gain);
    return {ActionResult::Paid(RuleConstants.NewFleetPrice), slot};
}

ActionResult BuyShipFor(uint8_t house, const FleetRecord* fleet, int32_t type) {
    const FleetRecord* own = OwnFleet(house, fleet);
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (own == nullptr) return ActionResult::Refused(Refusal::NoStore);
    if (type < 0 || type >= kShipTypes) return ActionResult::Refused(Refusal::NothingPicked);
    // The type has to be checked before this line, as it indexes the template table. A house with
    // exactly the price may buy.
    if (Houses[house].money < ShipTemplates[type].price)
        return ActionResult::Refused(Refusal::TooLittleMoney);
    return BookShip(house, uint32_t(own->slot), type, Gain::Announced);
}

ActionResult BuyShipWithoutPriceCheck(uint8_t house, uint32_t fleetSlot, int32_t type) {
    if (house >= HOUSE_COUNT) return ActionResult::Refused(Refusal::NoHouse);
    return BookShip(house, fleetSlot, type, Gain::Silent);
}

int32_t ShipResale(const FleetRecord& fleet, int32_t shipSlot) {
    if (!ValidShipSlot(shipSlot) || !fleet.ships[shipSlot].used) return 0;
    // The product is taken in 64 bits and the division drops fractions: a price of 999 at 50
    // percent would fetch 499.
    return ClampToI32(int64_t(fleet.ships[shipSlot].price) * RuleConstants.ShipResalePercent / 100);
}

ActionResult SellShipFrom(uint8_t house, const FleetRecord* fleet, int32_t shipSlot) {
    const FleetRecord* own = OwnFleet(house, fleet);
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (own == nullptr) return ActionResult::Refused(Refusal::NoStore);
    if (!ValidShipSlot(shipSlot) || !own->ships[shipSlot].used)
        return ActionResult::Refused(Refusal::NothingPicked);
    if (own->shipCount < 2) return ActionResult::Refused(Refusal::LastShip);
    // Has to be reckoned before the removal, while the slot still holds the ship and its price.
    const int32_t resale = ShipResale(*own, shipSlot);
    // The removal and the recalculation happen on a copy, so the house's record goes from the old
    // state to the finished one in a single SetFleet.
    FleetRecord sold = *own;
    RemoveShipFromFleet(sold, shipSlot);
    RecalcFleet(sold);
    Houses[house].SetFleet(sold, uint32_t(own->slot));
    AddMoney(house, resale);
    return ActionResult::Received(resale);
}
