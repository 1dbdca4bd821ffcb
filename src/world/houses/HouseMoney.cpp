/*
 * Adds signed amounts to a house's money and points in 64 bits, then clamps them before the
 * record's setter stores them. ChangeMoney and ChangePoints do the work on a record; the Add and
 * Give functions take a house number and decide whether the change is announced.
 */
#include "world/houses/HouseMoney.h"

#include "engine/FactorMath.h"
#include "world/GainEvents.h"

namespace {

void Announce(const PlayerRecord& house, int64_t amount, Gain gain, GainKind kind) {
    // The test looks at the amount asked for, not at the change stored, so a gain cut short by the
    // maximum is still announced.
    if (gain == Gain::Announced && amount > 0 && OnGain) OnGain(house, kind);
}

bool IsComputer(uint8_t house) { return house < HOUSE_COUNT && Houses[house].control == kControlComputer; }

}  // namespace

void ChangeMoney(PlayerRecord& house, int64_t amount, Gain gain) {
    house.SetMoney(ClampToI32(int64_t(house.money) + amount));
    Announce(house, amount, gain, GainKind::kMoney);
}

void ChangePoints(PlayerRecord& house, int64_t amount, Gain gain) {
    house.SetPoints(ClampToI32(int64_t(house.points) + amount));
    Announce(house, amount, gain, GainKind::kPoints);
}

bool AddMoney(uint8_t house, int32_t amount) {
    // An amount of 0 succeeds before the house is looked up, so it gives true for an inactive
    // house too.
    if (amount == 0) return true;
    PlayerRecord* h = ActiveHouse(house);
    if (h != nullptr) ChangeMoney(*h, amount, Gain::Announced);
    return h != nullptr;
}

bool AddPoints(uint8_t house, int32_t amount) {
    if (amount == 0) return true;
    PlayerRecord* h = ActiveHouse(house);
    if (h != nullptr) ChangePoints(*h, amount, Gain::Announced);
    return h != nullptr;
}

void GiveMoney(uint8_t house, int32_t amount) {
    if (IsComputer(house))
        ChangeMoney(Houses[house], amount);
    else
        AddMoney(house, amount);
}

void GivePoints(uint8_t house, int32_t amount) {
    if (IsComputer(house))
        ChangePoints(Houses[house], amount);
    else
        AddPoints(house, amount);
}
