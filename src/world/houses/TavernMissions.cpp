/*
 * Turns a city's offer flags into a booked mission of one house against another. The flags decide
 * the kind, the kind decides which rivals qualify, and both ways of hiring end in BookMission,
 * which fills the per-house mission tables, clears the flags and takes the fee. HireTavernMission
 * does not settle the offer itself: a goods offer that no rival can be hit by is refused there
 * with NoTarget, so SettleMissionOffer has to run first if it is to become a fleet offer.
 */
#include "world/houses/TavernMissions.h"

#include "engine/FactorMath.h"
#include "engine/QavRandom.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"

namespace {

// The kind a city's offer stands for: against goods while it offers that, else against a fleet.
uint32_t OfferedKind(const CityRecord& city) {
    if (city.cityMission) return kMissionCity;
    return city.fleetMission ? kMissionFleet : kMissionNone;
}

}  // namespace

bool OwnsWarehouseSomewhere(uint8_t house) {
    if (!ActiveHouse(house)) return false;
    for (const CityRecord& city : Cities)
        if (city.exists && city.HasWarehouse(house)) return true;
    return false;
}

bool IsMissionRival(uint8_t house, uint8_t rival, uint32_t kind) {
    if (rival == house || !ActiveHouse(rival)) return false;
    return kind != kMissionCity || OwnsWarehouseSomewhere(rival);
}

int32_t FirstMissionRival(uint8_t house, uint32_t kind) {
    for (uint8_t r = 0; r < HOUSE_COUNT; ++r)
        if (IsMissionRival(house, r, kind)) return r;
    return -1;
}

uint32_t StepMissionRival(uint8_t house, uint32_t kind, uint32_t target, int32_t direction) {
    // Going back is done by adding HOUSE_COUNT - 1, which keeps the unsigned value from wrapping
    // below 0: with four houses, from 1 the step gives (1 + 3) % 4 = 0.
    const uint32_t step = direction < 0 ? HOUSE_COUNT - 1 : 1;
    uint32_t candidate = target % HOUSE_COUNT;
    // One pass short of HOUSE_COUNT, so each other house is tried once and the search ends before
    // it comes round to its start.
    for (int n = 1; n < HOUSE_COUNT; ++n) {
        candidate = (candidate + step) % HOUSE_COUNT;
        if (IsMissionRival(house, uint8_t(candidate), kind)) return candidate;
    }
    return target;
}

uint32_t SettleMissionOffer(uint8_t house, int32_t city) {
    if (!ActiveHouse(house) || city < 0 || city >= kCitySlots) return kMissionNone;
    CityRecord& tavern = Cities[city];
    // The flags are rewritten before the kind is read below, so this same call already reports the
    // fleet offer. The change is to the city, and holds for whichever house asks next.
    if (tavern.cityMission && FirstMissionRival(house, kMissionCity) < 0) {
        tavern.SetCityMissionFlag(0);
        tavern.SetFleetMissionFlag(1);
    }
    const uint32_t kind = OfferedKind(tavern);
    if (kind == kMissionNone || FirstMissionRival(house, kind) < 0) return kMissionNone;
    return kind;
}

int32_t DrawMissionFee(uint8_t house) {
    // Widened to 64 bits before multiplying, and clamped only once doubled. A score of 1000 gives
    // the bounds 800 and 1600.
    const int64_t least = int64_t(ComputeScore(house)) * kMissionFeePercent / 100;
    return GameRandom.RandomRange(ClampToI32(least), ClampToI32(2 * least));
}

namespace {

// The hiring itself: the offered mission against the target, its countdown, the offers off the city, the fee.
void BookMission(uint8_t house, CityRecord& tavern, uint32_t kind, uint32_t target, int32_t fee, Gain gain) {
    TavernMissionKind[house] = kind;
    TavernMissionTarget[house] = target;
    tavern.SetCityMissionFlag(0);
    tavern.SetFleetMissionFlag(0);
    TavernMissionCountdown[house] = kMissionCountdownWeeks;
    ChangeMoney(Houses[house], -fee, gain);
}

}  // namespace

ActionResult HireTavernMission(uint8_t house, int32_t city, uint32_t target, int32_t fee) {
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (fee < 0) return ActionResult::Refused(Refusal::NothingPicked);
    // The city number is tested before Cities is indexed; one out of range counts as a city
    // without an offer.
    const uint32_t kind = city >= 0 && city < kCitySlots ? OfferedKind(Cities[city]) : kMissionNone;
    if (kind == kMissionNone) return ActionResult::Refused(Refusal::NoOffer);
    if (target >= HOUSE_COUNT || !IsMissionRival(house, uint8_t(target), kind))
        return ActionResult::Refused(Refusal::NoTarget);
    // The cost is measured from the money itself, since the payment may come to less than the fee.
    const int32_t moneyBefore = Houses[house].money;
    BookMission(house, Cities[city], kind, target, fee, Gain::Announced);
    return ActionResult::Paid(int64_t(moneyBefore) - Houses[house].money);
}

void HireTavernMissionWithoutChecks(uint8_t house, CityRecord& tavern, uint32_t target, int32_t fee) {
    const uint32_t kind = OfferedKind(tavern);
    if (house >= HOUSE_COUNT || kind == kMissionNone) return;
    BookMission(house, tavern, kind, target, fee, Gain::Silent);
}
