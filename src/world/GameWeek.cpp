/*
 * Plays the trading houses' turns in index order and decides how a week ends. PlayTurnsWatched
 * runs computer turns on the spot and stops at a human house with a fleet in port; the caller
 * resumes behind that house. RunWholeWeek does this in a loop until no house is left, then rolls
 * the encounters, advances the world and checks for a winner or a bankruptcy.
 */
#include "world/GameWeek.h"

#include <algorithm>
#include <iterator>

#include "world/GameState.h"
#include "world/SeaEncounters.h"
#include "world/WeeklySimulation.h"
#include "world/computer/ComputerTurn.h"
#include "world/houses/HouseMessages.h"

uint32_t GameMode = 0;
uint32_t HouseTurnCounts[HOUSE_COUNT];

namespace {

bool IsBankrupt(const PlayerRecord& house) { return house.active && house.debtPeriods >= kBankruptcyPeriods; }

// The queue itself records who has been told, so CheckBankruptcy can run week after week without
// posting the same news again while the first message is still held.
bool HoldsBankruptcyOf(uint8_t receiver, uint8_t bankrupt) {
    return std::any_of(std::begin(MessageQueues[receiver]), std::end(MessageQueues[receiver]),
                       [bankrupt](const MessageRecord& m) {
                           return m.used && m.kind == kMsgBankrupt && m.params[0] == bankrupt;
                       });
}

void Notify(void (*hook)(void*, uint8_t), void* context, uint8_t house) {
    if (hook) hook(context, house);
}

void Notify(void (*hook)(void*), void* context) {
    if (hook) hook(context);
}

uint8_t PlayTurnsWatched(uint32_t first, const WeekWatch& watch) {
    for (uint32_t index = first; index < HOUSE_COUNT; ++index) {
        const auto house = uint8_t(index);
        const PlayerRecord& h = Houses[house];
        if (!h.active) continue;
        if (h.GetControl() == kControlComputer) {
            Notify(watch.beforeTurn, watch.context, house);
            RunComputerTurn(house);
            ++HouseTurnCounts[house];
            Notify(watch.afterTurn, watch.context, house);
        } else if (h.GetControl() == kControlHuman && HasFleetInPort(house)) {
            // Counted at the hand-over, because the loop ends here before the turn is played. A
            // human house without a fleet in port is passed over uncounted.
            ++HouseTurnCounts[house];
            return house;
        }
    }
    return NO_HOUSE;
}

}  // namespace

bool HasFleetInPort(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    const PlayerRecord& h = Houses[house];
    // A fleet with status 1 still counts while none of its weeks has run off: 3 left of 3 counts,
    // 2 left of 3 does not.
    return std::any_of(std::begin(h.fleets), std::end(h.fleets), [](const FleetRecord& f) {
        return f.exists && (f.status == 0 || (f.status == 1 && f.weeksTotal == f.weeksLeft));
    });
}

uint8_t PlayTurnsFrom(uint32_t first) { return PlayTurnsWatched(first, {}); }

bool CheckGameOver(uint8_t& winner) {
    winner = NO_HOUSE;
    const auto active = std::count_if(std::begin(Houses), std::end(Houses),
                                      [](const PlayerRecord& h) { return h.active != 0; });
    for (uint8_t house = 0; house < HOUSE_COUNT; ++house) {
        const PlayerRecord& h = Houses[house];
        if (!h.active) continue;
        // The first two conditions do not look at the house itself, so when the weeks run out the
        // active house with the lowest index is named winner. Only mode 1 tests the house, which
        // must be human and of the highest rank.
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
        // Binds to one of the two slots, so the line below keeps the lowest bankrupt index
        // separately for human and computer houses.
        uint8_t& first = Houses[bankrupt].GetControl() == kControlHuman ? firstHuman : firstComputer;
        if (first == NO_HOUSE) first = bankrupt;
        for (uint8_t receiver = 0; receiver < HOUSE_COUNT; ++receiver)
            if (receiver != bankrupt && Houses[receiver].active && !HoldsBankruptcyOf(receiver, bankrupt))
                PostHouseMessage(receiver, MakeMessage(kMsgBankrupt, bankrupt, 0, -1, -1));
    }
    // A human house takes precedence, and only a human bankruptcy returns true. With computer
    // house 0 and human house 2 both bankrupt, loser is 2 and the result true; with house 0 alone,
    // loser is 0 and the result false.
    loser = firstHuman != NO_HOUSE ? firstHuman : firstComputer;
    return firstHuman != NO_HOUSE;
}

WeekEnd CheckWeekEnd() {
    WeekEnd end;
    end.gameOver = CheckGameOver(end.winner);
    // Skipped once the game is over, so no bankruptcy messages are posted then either.
    if (!end.gameOver) end.humanBankrupt = CheckBankruptcy(end.loser);
    return end;
}

WeekEnd RunWholeWeek(const WeekWatch& watch) {
    for (uint32_t first = 0; first < HOUSE_COUNT;) {
        const uint8_t waiting = PlayTurnsWatched(first, watch);
        if (waiting == NO_HOUSE) break;
        // A human house is counted but not played here; if house 1 waits, the turns go on at house
        // 2.
        first = uint32_t(waiting) + 1;
    }
    Notify(watch.beforeWeekEnd, watch.context);
    // Rolled before the world advances, the same order as on the screens, where EndTurn rolls them
    // ahead of the week summary.
    RollEncounters();
    AdvanceWeek();
    Notify(watch.afterWeekEnd, watch.context);
    // Comes last, so that the checks judge the houses as AdvanceWeek has left them.
    return CheckWeekEnd();
}
