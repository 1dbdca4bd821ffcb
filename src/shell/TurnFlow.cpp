#include "shell/TurnFlow.h"

#include <algorithm>

#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/ScreenState.h"
#include "shell/StateTable.h"
#include "world/CityKnowledge.h"
#include "world/ComputerTurn.h"
#include "world/GameState.h"
#include "world/WeeklySimulation.h"
#include "world/HouseMessages.h"
#include "world/MapDrawing.h"
#include "world/SeaEncounters.h"

uint8_t WaitingHumanHouse = 0;
uint8_t PromotionPending = 0;
uint32_t GameMode = 0;
uint8_t WinnerHouse = NO_HOUSE;
uint8_t LoserHouse = NO_HOUSE;
uint32_t HouseTurnCounts[HOUSE_COUNT];

namespace {

bool IsActiveHuman(const PlayerRecord& house) { return house.active && house.GetControl() == kControlHuman; }

bool IsBankrupt(const PlayerRecord& house) { return house.active && house.debtPeriods >= kBankruptcyPeriods; }

bool HoldsBankruptcyOf(uint8_t receiver, uint8_t bankrupt) {
    return std::any_of(std::begin(MessageQueues[receiver]), std::end(MessageQueues[receiver]),
                       [bankrupt](const MessageRecord& m) {
                           return m.used && m.kind == kMsgBankrupt && m.params[0] == bankrupt;
                       });
}

}  // namespace

bool HasFleetInPort(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    const PlayerRecord& h = Houses[house];
    return std::any_of(std::begin(h.fleets), std::end(h.fleets), [](const FleetRecord& f) {
        return f.exists && (f.status == 0 || (f.status == 1 && f.weeksTotal == f.weeksLeft));
    });
}

bool RunHouseTurnsFrom(uint32_t first) {
    for (uint32_t index = first; index < HOUSE_COUNT; ++index) {
        const auto house = uint8_t(index);
        const PlayerRecord& h = Houses[house];
        if (!h.active) continue;
        if (h.GetControl() == kControlComputer) {
            RunComputerTurn(house);
            ++HouseTurnCounts[house];
        } else if (h.GetControl() == kControlHuman && HasFleetInPort(house)) {
            WaitingHumanHouse = house;
            ++HouseTurnCounts[house];
            return true;
        }
    }
    return false;
}

bool StartWeekTurns() { return RunHouseTurnsFrom(0); }

uint32_t EndTurn() {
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

bool NextHouseTurn() {
    CurrentPlayer = WaitingHumanHouse;
    PlayerRecord& h = Houses[CurrentPlayer];
    PromotionPending = h.RaiseRank() ? 1 : 0;
    RevealCitiesByRank(CurrentPlayer);
    DrawCityMarkers(CurrentPlayer);
    CurrentState = PromotionPending && StateHasScreen(STATE_PROMOTION) ? STATE_PROMOTION : STATE_TOWN;
    ScreenNeedsInit = 1;
    return true;
}

bool FindIdleHumanFleet() {
    for (uint8_t house = 0; house < HOUSE_COUNT; ++house)
        if (IsActiveHuman(Houses[house]) && HasFleetInPort(house)) {
            WaitingHumanHouse = house;
            return true;
        }
    return false;
}

bool CheckGameOver(uint8_t& winner) {
    winner = NO_HOUSE;
    const auto active = std::count_if(std::begin(Houses), std::end(Houses),
                                      [](const PlayerRecord& h) { return h.active != 0; });
    for (uint8_t house = 0; house < HOUSE_COUNT; ++house) {
        const PlayerRecord& h = Houses[house];
        if (!h.active) continue;
        const bool over = active == 1 || (GameMode == 0 && WeeksPlayed >= GAME_MODE_WEEKS) ||
                          (GameMode == 1 && h.GetControl() == kControlHuman &&
                           h.GetRank() == PlayerRecord::kMaxRank);
        if (over) {
            winner = house;
            return true;
        }
    }
    return false;
}

bool CheckBankruptcy(uint8_t& loser) {
    uint8_t firstHuman = NO_HOUSE, firstComputer = NO_HOUSE;
    for (uint8_t bankrupt = 0; bankrupt < HOUSE_COUNT; ++bankrupt) {
        if (!IsBankrupt(Houses[bankrupt])) continue;
        uint8_t& first = Houses[bankrupt].GetControl() == kControlHuman ? firstHuman : firstComputer;
        if (first == NO_HOUSE) first = bankrupt;
        for (uint8_t receiver = 0; receiver < HOUSE_COUNT; ++receiver)
            if (receiver != bankrupt && Houses[receiver].active && !HoldsBankruptcyOf(receiver, bankrupt))
                PostHouseMessage(receiver, MakeMessage(kMsgBankrupt, bankrupt, 0, -1, -1));
    }
    loser = firstHuman != NO_HOUSE ? firstHuman : firstComputer;
    return firstHuman != NO_HOUSE;
}
