#include "screens/summary/GameEndRules.h"

#include <algorithm>
#include <iterator>

#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/ScreenState.h"
#include "shell/TurnFlow.h"

namespace {

bool IsActiveHuman(uint8_t house) {
    return house < HOUSE_COUNT && Houses[house].active && Houses[house].GetControl() == kControlHuman;
}

int32_t ActiveHouses() {
    return int32_t(std::count_if(std::begin(Houses), std::end(Houses),
                                 [](const PlayerRecord& h) { return h.active != 0; }));
}

bool CanGoOn() {
    const int32_t active = ActiveHouses();
    bool human = false;
    for (uint8_t house = 0; house < HOUSE_COUNT; ++house) human = human || IsActiveHuman(house);
    return active >= 2 && human;
}

}  // namespace

uint8_t FinishedHouse() {
    if (WinnerHouse < HOUSE_COUNT) return WinnerHouse;
    if (LoserHouse < HOUSE_COUNT) return LoserHouse;
    return NO_HOUSE;
}

// As the game-over test does, the houses left count before the end the game is played to.
VictoryKind VictoryKindNow() {
    if (ActiveHouses() == 1) return VictoryKind::LastHouse;
    return GameMode == 0 ? VictoryKind::WeekLimit : VictoryKind::HighestRank;
}

void ReleaseGameEndPictures() {
    // The group's members are found through the image table: a member with a surface is "contained".
    for (cQavImage& image : ImageTable)
        if (GameEndImageList.Contains(image) && !ResidentImageList.Contains(image)) image.Release();
}

uint32_t PlayOn(uint8_t finished) {
    if (finished < HOUSE_COUNT) Houses[finished].SetControl(kControlNone);
    if (!CanGoOn()) return NO_STATE;
    if (IsActiveHuman(WaitingHumanHouse)) {
        ScreenNeedsInit = 1;
        return STATE_NEXT_PLAYER;
    }
    // A waiting house out of range lets the week end: no house comes after the last one.
    CurrentPlayer = std::min<uint8_t>(WaitingHumanHouse, HOUSE_COUNT - 1);
    return EndTurn();
}
