/*
 * Brings the program to a playable state by running an ordered table of steps, stopping at the
 * first one that returns false and naming it in the result. Program start runs the whole table; a
 * new game first blanks the records in ClearGameRecords and then repeats the table from the game
 * date on, leaving map, texts and fonts alone. InitTradingHouses and ClearMessageQueues are
 * themselves steps of that table. DiscountedPrice stands apart from it and works on the house
 * attributes, which ResetHouseAttributes sets to 1.
 */
#include "world/WorldSetup.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/CityKnowledge.h"
#include "world/CityRecord.h"
#include "world/CityTable.h"
#include "world/ContractOffers.h"
#include "engine/FactorMath.h"
#include "world/FleetBuilding.h"
#include "world/GameFonts.h"
#include "world/GameState.h"
#include "world/HouseMessages.h"
#include "world/HouseServices.h"
#include "world/MapDrawing.h"
#include "world/PlayerRecord.h"
#include "world/SeaEncounters.h"
#include "world/TextArchive.h"
#include "world/Travel.h"
#include "world/WorldData.h"

namespace {

struct DefaultHouse {
    const char* name;
    uint32_t control;
    bool setLooks;  // house 3 keeps the picture and colour it has
    uint8_t picture;
    uint32_t colour;
    int32_t home;
};

constexpr DefaultHouse kDefaultHouses[HOUSE_COUNT] = {
    {"Albrecht", kControlHuman, true, 3, 2, 48},     // Prag
    {"Benedetti", kControlComputer, true, 2, 4, 2},  // Palermo
    {"Claussen", kControlNone, true, 3, 1, 51},      // Hamburg
    {"Dragomir", kControlNone, false, 0, 0, 55},     // Moskau
};

constexpr int32_t kStartMoney = 3000;
constexpr int32_t kFirstShipType = 3;
constexpr uint32_t kStartYear = 1180;
constexpr uint32_t kStartWeek = 3;

struct Step {
    BootSetupStep step;
    bool (*run)();
};

// The order carries dependencies: LoadWorldData needs the year from SetGameDate, and
// InitTradingHouses marks the home cities as visited, so it comes after the load has filled their
// slots.
constexpr Step kBootSteps[] = {
    {BootSetupStep::BuildMapSurface, BuildMapSurface},
    {BootSetupStep::LoadStringTable, [] { return LoadStringTable("./resource/karvel.str"); }},
    {BootSetupStep::LoadTooltipTable, [] { return LoadTooltipTable("./resource/tooltips.str"); }},
    {BootSetupStep::CreateTextFonts, CreateTextFonts},
    {BootSetupStep::CreateSmallFonts, CreateSmallFonts},
    {BootSetupStep::SetGameDate, [] { return SetGameDate(kStartYear, kStartWeek); }},
    {BootSetupStep::InitCities, InitCities},
    {BootSetupStep::BuildTravelTable, BuildTravelTable},
    {BootSetupStep::LoadWorldData, [] { return LoadWorldData("./resource/karvel.gkf"); }},
    {BootSetupStep::InitTradingHouses, InitTradingHouses},
    {BootSetupStep::InitHistoryEvents, InitHistoryEvents},
    {BootSetupStep::InitContractOffers, InitContractOffers},
    {BootSetupStep::ClearMessageQueues, ClearMessageQueues},
};

// The steps before the game date set up what stays for the whole run (map, texts, fonts).
constexpr size_t kFirstWorldStep = 5;
// Inserting or removing a step before the game date breaks this assertion until the index is
// adjusted; a new game would otherwise begin at the wrong step.
static_assert(kBootSteps[kFirstWorldStep].step == BootSetupStep::SetGameDate);

BootSetupStep RunSteps(std::span<const Step> steps) {
    // Steps that already ran are not undone when a later one fails.
    for (const Step& s : steps)
        if (!s.run()) return s.step;
    return BootSetupStep::Done;
}

// The records a game changes that no world step sets up: back to their state at program start.
void ClearGameRecords() {
    for (CityRecord& city : Cities) city = CityRecord();
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        TavernMissionKind[h] = kMissionNone;
        TavernMissionTarget[h] = 0;
        TavernMissionCountdown[h] = 0;
        ChurchDonationTotal[h] = 0;
        CouncilDonationTotal[h] = 0;
        ChurchCollectionPending[h] = 0;
        ChurchCollectionSum[h] = ChurchCollectionCount[h] = 0;
        EncounterRecords[h] = EncounterRecord{};
        ContractOfferIndex[h] = -1;
        CouncilOfferOpen[h] = ChurchOfferOpen[h] = TavernOfferOpen[h] = 0;
    }
    ChronicleNewFlag = 0;
}

}  // namespace

BootSetupStep RunBootSetup() { return RunSteps(kBootSteps); }

BootSetupStep RunNewGameWorldSetup() {
    // Done first because later steps fill some of the same records, such as the cities. The
    // previous game is gone from here on, even if a step then fails.
    ClearGameRecords();
    return RunSteps(std::span(kBootSteps).subspan(kFirstWorldStep));
}

bool InitTradingHouses() {
    // Empty places hold -1 because 0 is a ship type of its own; the types run from 0 to 5.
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
        // Emptied before AddFleet below, so that the added fleet is the house's first and agrees
        // with the entry at [h][0][0].
        house.ClearAllFleets();

        first.city = first.origin = d.home;
        FleetShipTypes[h][0][0] = kFirstShipType;
        if (!house.AddFleet(first)) return false;
    }
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h)
        if (Houses[h].active) SortCitiesByDistance(h);
    // A separate pass, run once the houses have their rank and home and the active ones their
    // sorted cities; unlike the sort it includes houses that are not active.
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        RevealCitiesByRank(h);
        UpdateTradeFactor(h);
    }
    CurrentPlayer = 0;
    DrawCityMarkers(0);
    return true;
}

bool ResetHouseAttributes(uint8_t house) {
    // An out-of-range house is ignored and still answered with true.
    if (house >= HOUSE_COUNT) return true;
    const uint32_t ones[PlayerRecord::kAttributes] = {1, 1, 1, 1, 1, 1};
    Houses[house].SetAttributes(ones);
    return true;
}

bool ClearMessageQueues() {
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        MessageCounts[h] = 0;
        for (MessageRecord& message : MessageQueues[h]) {
            message = MessageRecord{};
            message.spare = 1;
        }
    }
    return true;
}

int32_t DiscountedPrice(uint8_t, int32_t price) {
    const uint32_t* a = Houses[CurrentPlayer % HOUSE_COUNT].GetAttributes();
    // The discount in per cent, summed in single precision; attribute 0 counts from 0, the others from 1.
    float discount = 0.0f;
    // With a[5] = 3, a[2] = 6 and a[0] = 5 the parts are 1.0, 1.0 and 0.5, so a price of 2000
    // becomes 2000 x 97.5 / 100 = 1950. The tests for more than 1 matter because the values are
    // unsigned: 0 - 1 would wrap to 4294967295.
    if (a[5] > 1) discount += float(a[5] - 1) * 0.5f;
    if (a[2] > 1) discount += float(a[2] - 1) * 0.2f;
    discount += float(a[0]) * 0.1f;
    return TruncToInt(double(price) * double(100.0f - discount) / 100.0);
}
