/*
 * Changes the house records and the game mode for the new game screen and then turns the result
 * into a game ready to play. The step functions share Wrap for going round a range; home city and
 * colour also use NextFree, which skips values held by active houses. BeginNewGameEditing has to
 * come before the attributes are edited, because ApplyNewGameSetup later writes the edited copies
 * into the houses.
 */
#include "screens/game/NewGameSetup.h"

#include <algorithm>
#include <iterator>

#include "shell/TurnFlow.h"
#include "world/GameState.h"
#include "world/cities/CityKnowledge.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"
#include "worldview/MapDrawing.h"
#include "worldview/WorldSetup.h"

namespace {

constexpr uint32_t kControls = 3;  // human, computer, none
constexpr int32_t kColours = 5;
constexpr int32_t kPictures = 6;

// The second remainder brings a negative result back into range: value 0, direction -1 and count 4
// give -1, then 3. The count must be above 0.
int32_t Wrap(int32_t value, int32_t direction, int32_t count) {
    return ((value + direction) % count + count) % count;
}

// Whether an active house other than `except` has that home city, or that colour.
bool HomeHeld(int32_t city, int except = -1) {
    for (int h = 0; h < HOUSE_COUNT; ++h)
        if (h != except && Houses[h].active && Houses[h].homeCity == city) return true;
    return false;
}

bool ColourHeld(int32_t colour, int except = -1) {
    for (int h = 0; h < HOUSE_COUNT; ++h)
        if (h != except && Houses[h].active && int32_t(Houses[h].colour) == colour) return true;
    return false;
}

// The next value from `from` in the direction that `held` leaves free, each of the other count - 1 values
// tried once; `from` itself when none is free.
template <typename Held>
int32_t NextFree(int32_t from, int32_t direction, int32_t count, Held held) {
    // The loop runs count - 1 times and so never tests the starting value: with count 5, from 3
    // upwards it tries 4, 0, 1 and 2.
    int32_t value = from;
    for (int32_t tries = 1; tries < count; ++tries) {
        value = Wrap(value, direction, count);
        if (!held(value)) return value;
    }
    return from;
}

}  // namespace

void BeginNewGameEditing() {
    GameMode = 0;
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        FreeAttributePoints[h] = kNewGameFreePoints;
        const uint32_t* attributes = Houses[h].GetAttributes();
        std::copy(attributes, attributes + PlayerRecord::kAttributes, AttributeFloors[h]);
        std::copy(attributes, attributes + PlayerRecord::kAttributes, EditedAttributes[h]);
    }
}

void StepCurrentHouse(int32_t direction) {
    CurrentPlayer = uint8_t(Wrap(CurrentPlayer, direction, HOUSE_COUNT));
}

void StepControl(uint8_t house, int32_t direction) {
    PlayerRecord& record = Houses[house];
    // Read before SetControl, because the rest is meant only for a house that goes from inactive
    // to active.
    const bool wasActive = record.active != 0;
    record.SetControl(uint32_t(Wrap(int32_t(record.GetControl() % kControls), direction, kControls)));
    if (wasActive || !record.active) return;
    // Taking part again: the home city and the colour it kept may have gone to another house meanwhile.
    if (HomeHeld(record.homeCity, house)) StepHomeCity(house, 1);
    // The house itself is active by now and is left out of the search; otherwise it would count as
    // the holder of its own colour or city and always be moved on.
    if (ColourHeld(int32_t(record.colour), house)) StepColour(house, 1);
}

bool StepHomeCity(uint8_t house, int32_t direction) {
    PlayerRecord& record = Houses[house];
    if (CityCount <= 0) return false;
    // A home outside the city list is first brought into it: -1 becomes 0, so a step of +1 tries
    // city 1 first. The check for no cities must precede this, as the upper bound would be -1 and
    // Wrap would divide by 0.
    const int32_t from = std::clamp(record.homeCity, 0, CityCount - 1);
    const int32_t home = NextFree(from, direction, CityCount, [](int32_t city) { return HomeHeld(city); });
    if (home == record.homeCity) return false;
    record.SetHomeCity(home);
    return true;
}

bool StepColour(uint8_t house, int32_t direction) {
    PlayerRecord& record = Houses[house];
    // The remainder only gives the search a start within 0 to 4; the comparison below uses the
    // stored colour, so a change is judged against what the record really holds.
    const int32_t from = int32_t(record.colour % kColours);
    const int32_t colour = NextFree(from, direction, kColours, [](int32_t c) { return ColourHeld(c); });
    if (colour == int32_t(record.colour)) return false;
    record.colour = uint32_t(colour);
    return true;
}

void StepPicture(uint8_t house, int32_t direction) {
    PlayerRecord& record = Houses[house];
    record.SetPicture(uint8_t(Wrap(record.picture % kPictures, direction, kPictures)));
}

void ToggleGameMode() { GameMode = GameMode == 0 ? 1 : 0; }

uint8_t FirstHumanHouse() {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h)
        if (Houses[h].active && Houses[h].GetControl() == kControlHuman) return h;
    return HOUSE_COUNT;
}

bool HasHumanHouse() { return FirstHumanHouse() < HOUSE_COUNT; }

void ResetGameHistory() {
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        // The clearing stands before the test for active houses, so a house out of the game keeps
        // no figures from an earlier game.
        std::fill(std::begin(HistoryPoints[h]), std::end(HistoryPoints[h]), 0u);
        std::fill(std::begin(HistoryMoney[h]), std::end(HistoryMoney[h]), 0u);
        if (!Houses[h].active) continue;
        HistoryPoints[h][0] = uint32_t(Houses[h].points);
        HistoryMoney[h][0] = uint32_t(Houses[h].money);
    }
    // Entry 0 of the histories is already filled above, so one week counts as played.
    WeeksPlayed = 1;
    ClearMessageQueues();
}

bool ApplyNewGameSetup() {
    // Looked up before anything is changed: without a human house the function returns false and
    // leaves all records as they were.
    const uint8_t first = FirstHumanHouse();
    if (first == HOUSE_COUNT) return false;
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        PlayerRecord& house = Houses[h];
        if (!house.active) continue;
        const int32_t home = house.homeCity;
        house.SetCurrentCity(home);
        // This house's marks are cleared in every city before the home is marked; the other order
        // would wipe the home's mark as well.
        for (CityRecord& city : Cities) city.visited[h] = 0;
        if (home >= 0 && home < kCitySlots) Cities[home].MarkVisited(h);
        house.SetAttributes(EditedAttributes[h]);
        UpdateTradeFactor(h);
        if (FleetRecord* fleet = house.GetFleet(0)) {
            // The first fleet is changed in a copy and stored through SetFleet, with both its city
            // and its origin at the home. A house without a fleet in slot 0 skips this.
            FleetRecord moved = *fleet;
            moved.city = moved.origin = home;
            house.SetFleet(moved, 0);
        }
        SortCitiesByDistance(h);
        RevealCitiesByRank(h);
    }
    CurrentPlayer = first;
    DrawCityMarkers(first);
    return true;
}
