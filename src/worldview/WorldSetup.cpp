/*
 * Sets up the world by running a fixed table of steps in order and reporting the first that
 * returns false. The boot runs the whole table; a new game clears its records and then enters the
 * same table at the game date. Later steps rely on what earlier ones left behind, so the order of
 * the table matters. The price discount at the end stands apart and reads the current house's
 * attributes.
 */
#include "worldview/WorldSetup.h"

#include <span>

#include "engine/FactorMath.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/GameState.h"
#include "world/SeaEncounters.h"
#include "world/TextArchive.h"
#include "world/WorldData.h"
#include "world/cities/CityTable.h"
#include "world/cities/Travel.h"
#include "world/houses/ContractOffers.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"
#include "worldview/GameFonts.h"
#include "worldview/MapDrawing.h"

namespace {

constexpr uint32_t kStartYear = 1180;
constexpr uint32_t kStartWeek = 3;

// The step's name is what a failed run returns. The function is a plain pointer, so a lambda in
// the table must not capture anything.
struct Step {
    BootSetupStep step;
    bool (*run)();
};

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
// An index into the table: a step added or removed before the game date stops the build here until
// the index is adjusted.
static_assert(kBootSteps[kFirstWorldStep].step == BootSetupStep::SetGameDate);

BootSetupStep RunSteps(std::span<const Step> steps) {
    for (const Step& s : steps)
        if (!s.run()) return s.step;
    return BootSetupStep::Done;
}

// The records a game changes that no world step sets up: back to their state at program start.
void ClearGameRecords() {
    // Assigning a fresh record restores the default of every field, including fields added later.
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
    // Clearing comes first, since afterwards it would wipe what the steps set up. Nothing is
    // rolled back: when a step fails, the old records are already gone.
    ClearGameRecords();
    return RunSteps(std::span(kBootSteps).subspan(kFirstWorldStep));
}

bool InitTradingHouses() {
    if (!SetUpNewGameHouses()) return false;
    // Can run again for each new game, because the drawing first puts the clean map back under the
    // old markers.
    DrawCityMarkers(0);
    return true;
}

int32_t DiscountedPrice(uint8_t, int32_t price) {
    // The remainder brings a player number past the last house back into the table.
    const uint32_t* a = Houses[CurrentPlayer % HOUSE_COUNT].GetAttributes();
    // The discount in per cent, summed in single precision; attribute 0 counts from 0, the others from 1.
    float discount = 0.0f;
    // The guards also keep an attribute of 0 from wrapping round in the unsigned subtraction.
    // Example: attributes 5, 2 and 0 at 5, 6 and 10 give 2 + 1 + 1 = 4 per cent, so a price of 250
    // becomes 240.
    if (a[5] > 1) discount += float(a[5] - 1) * 0.5f;
    if (a[2] > 1) discount += float(a[2] - 1) * 0.2f;
    discount += float(a[0]) * 0.1f;
    return TruncToInt(double(price) * double(100.0f - discount) / 100.0);
}
