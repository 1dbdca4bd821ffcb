/*
 * Turns a house's rank and attributes into price adjustments and a trade factor. The two price
 * helpers only calculate, while the two factor functions store their result in TradeFactor, each
 * starting again from rank and attribute 4.
 */
#include "world/houses/HouseServices.h"

#include "engine/QavRandom.h"
#include "world/GameState.h"
#include "world/houses/FleetCargo.h"

float TradeFactor[HOUSE_COUNT];

namespace {

float BaseTradeFactor(const PlayerRecord& house) {
    return float(double(house.rank) * 0.1 + double(house.attributes[4]) * 0.2);
}

}  // namespace

uint32_t ApplyAttributeDiscount(uint8_t house, uint32_t value) {
    if (house >= HOUSE_COUNT) return value;
    const uint32_t* a = Houses[house].attributes;
    const uint64_t discount = uint64_t(a[1]) * 10 + uint64_t(a[2]) * 5;
    // Comparing first keeps the unsigned subtraction from wrapping. With both attributes at 1 the
    // discount is 15: 100 becomes 85, and 15 or less becomes 0.
    return value > discount ? uint32_t(value - discount) : 0;
}

int32_t ApplyAttributeBonus(uint8_t house, int32_t value) {
    if (house >= HOUSE_COUNT) return 0;
    const uint32_t* a = Houses[house].attributes;
    const int64_t percent = int64_t(a[1]) * 2 + int64_t(a[2]);
    // With both attributes at 1 the share is 3 percent, so 1000 gives 30.
    return ClampToI32(int64_t(value) * percent / 100);
}

bool UpdateTradeFactor(uint8_t house) {
    const PlayerRecord* h = ActiveHouse(house);
    if (!h) return false;
    TradeFactor[house] = BaseTradeFactor(*h);
    return true;
}

bool DriftTradeFactor(uint8_t house) {
    const PlayerRecord* h = ActiveHouse(house);
    if (!h) return false;
    float factor = BaseTradeFactor(*h);
    // The drift starts from the base factor, so weekly drifts do not add up. A base of 0.6 ends
    // between 0.3 and 0.9; one of 0.5 or less draws no random number.
    if (factor > 0.5f) {
        const bool up = GameRandom.Chance(50);
        const double tenths = double(GameRandom.RandomRange(0, 3)) * 0.1;
        factor = float(up ? double(factor) + tenths : double(factor) - tenths);
    }
    TradeFactor[house] = factor;
    return true;
}
