/*
 * Gives tests a way to set a fleet's cargo to a known state, wiping what it held before.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "world/records/PlayerRecord.h"

struct Goods {
    int32_t category, good, amount;
};

// The fleet in the slot carries exactly these goods.
inline void Load(PlayerRecord& house, uint32_t slot, std::initializer_list<Goods> cargo) {
    FleetRecord& fleet = *house.GetFleet(slot);
    for (auto& row : fleet.cargo) std::fill(std::begin(row), std::end(row), 0);
    // A good listed twice keeps its last amount.
    for (const Goods& g : cargo) fleet.cargo[g.category][g.good] = g.amount;
    house.RefreshFleet(slot);
}
