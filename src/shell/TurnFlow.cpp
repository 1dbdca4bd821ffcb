/*
 * Steps the week from one human turn to the next. RunHouseTurnsFrom lets the houses act until a
 * human one has to play and parks that house in WaitingHumanHouse; EndTurn answers with the state
 * to show, and NextHouseTurn later makes the parked house CurrentPlayer.
 */
#include "shell/TurnFlow.h"

#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/ScreenState.h"
#include "shell/StateTable.h"
#include "world/SeaEncounters.h"
#include "world/cities/CityKnowledge.h"
#include "worldview/MapDrawing.h"

uint8_t WaitingHumanHouse = 0;
uint8_t PromotionPending = 0;
uint8_t WinnerHouse = NO_HOUSE;
uint8_t LoserHouse = NO_HOUSE;

namespace {

bool IsActiveHuman(const PlayerRecord& house) { return house.active && house.GetControl() == kControlHuman; }

}  // namespace

bool RunHouseTurnsFrom(uint32_t first) {
    const uint8_t house = PlayTurnsFrom(first);
    if (house == NO_HOUSE) return false;
    WaitingHumanHouse = house;
    return true;
}

bool StartWeekTurns() { return RunHouseTurnsFrom(0); }

uint32_t EndTurn() {
    // When CurrentPlayer is the last house, the start lies past the table, no house acts and the
    // week ends.
    if (RunHouseTurnsFrom(uint32_t(CurrentPlayer) + 1)) {
        ScreenNeedsInit = 1;
        return STATE_NEXT_PLAYER;
    }
    RollEncounters();
    if (!StateHasScreen(STATE_WEEK_SUMMARY)) return CurrentState;
    WeekSummaryImageList.LoadAll(Display, &LoadProgress);
    ScreenNeedsInit = 1;
    return STATE_WEEK_SUMMARY;
}

void NextHouseTurn() {
    CurrentPlayer = WaitingHumanHouse;
    PlayerRecord& h = Houses[CurrentPlayer];
    PromotionPending = h.RaiseRank() ? 1 : 0;
    // Follows RaiseRank, so a rank gained just now already counts for what is revealed.
    RevealCitiesByRank(CurrentPlayer);
    DrawCityMarkers(CurrentPlayer);
    CurrentState = PromotionPending && StateHasScreen(STATE_PROMOTION) ? STATE_PROMOTION : STATE_TOWN;
    ScreenNeedsInit = 1;
}

// Only looks: no turn is played or counted, and WaitingHumanHouse keeps its old value when no
// house is found.
bool FindIdleHumanFleet() {
    for (uint8_t house = 0; house < HOUSE_COUNT; ++house)
        if (IsActiveHuman(Houses[house]) && HasFleetInPort(house)) {
            WaitingHumanHouse = house;
            return true;
        }
    return false;
}
