/*
 * Writes the starting state of the houses from a table of defaults, and empties the message queues
 * in a separate call. One fleet is built once as a template and copied into each house by
 * AddFleet. The per-house values are all in place before the later passes work out city order,
 * known cities and trade factors.
 */
#include "world/houses/NewGameHouses.h"

#include <algorithm>
#include <iterator>

#include "world/GameState.h"
#include "world/cities/CityKnowledge.h"
#include "world/houses/FleetBuilding.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

namespace {

struct DefaultHouse {
    const char* name;
    uint32_t control;
    bool setLooks;  // house 3 keeps the picture and colour it has
    uint8_t picture;
    uint32_t colour;
    int32_t home;
};

// Indexed by house number; the home values are indices into Cities.
constexpr DefaultHouse kDefaultHouses[HOUSE_COUNT] = {
    {"Albrecht", kControlHuman, true, 3, 2, 48},     // Prag
    {"Benedetti", kControlComputer, true, 2, 4, 2},  // Palermo
    {"Claussen", kControlNone, true, 3, 1, 51},      // Hamburg
    {"Dragomir", kControlNone, false, 0, 0, 55},     // Moskau
};

constexpr int32_t kStartMoney = 3000;
constexpr int32_t kFirstShipType = 3;

}  // namespace

bool SetUpNewGameHouses() {
    // -1 marks a position without a ship, so entries of an earlier game do not remain beside the
    // one type written per house below.
    for (auto& fleets : FleetShipTypes)
        for (auto& ships : fleets) std::fill(std::begin(ships), std::end(ships), -1);

    // The first fleet of every house: one ship of type 3.
    FleetRecord first{};
    ShipRecord ship;
    MakeShip(ship, kFirstShipType);
    AddShipToFleet(first, ship);
    RecalcFleet(first);

    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        const DefaultHouse& d = kDefaultHouses[h];
        PlayerRecord& house = Houses[h];
        // The index has to be set before AddFleet, which copies it into the fleet as its owner.
        house.SetIndex(h);
        house.SetControl(d.control);
        if (d.setLooks) {
            house.SetPicture(d.picture);
            house.colour = d.colour;
        }
        house.SetName(d.name);
        house.SetRank(0);
        house.SetMoney(kStartMoney);
        house.SetPoints(0);
        house.SetHomeCity(d.home);
        house.SetCurrentCity(d.home);
        Cities[d.home].MarkVisited(h);
        ResetHouseAttributes(h);
        // With all slots empty AddFleet takes slot 0, the slot that the FleetShipTypes entry below
        // describes.
        house.ClearAllFleets();

        // The template is shared, so its city and origin are overwritten for each house before
        // AddFleet copies it.
        first.city = first.origin = d.home;
        FleetShipTypes[h][0][0] = kFirstShipType;
        // Stopping here also skips the passes below, so CurrentPlayer and the trade factors keep
        // their old values.
        if (!house.AddFleet(first)) return false;
    }
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h)
        if (Houses[h].active) SortCitiesByDistance(h);
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        RevealCitiesByRank(h);
        // Needs the rank and attributes set above: rank 0 and attribute 4 at 1 give an active
        // house a factor of 0.2.
        UpdateTradeFactor(h);
    }
    CurrentPlayer = 0;
    return true;
}

void ResetHouseAttributes(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    const uint32_t ones[PlayerRecord::kAttributes] = {1, 1, 1, 1, 1, 1};
    Houses[house].SetAttributes(ones);
}

bool ClearMessageQueues() {
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        MessageCounts[h] = 0;
        for (MessageRecord& message : MessageQueues[h]) {
            // The fresh record has used 0 and kind 0, which AnswerMessage ignores.
            message = MessageRecord{};
            message.spare = 1;
        }
    }
    return true;
}

