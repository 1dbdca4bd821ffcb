#include "screens/GameScreens.h"

#include "screens/game/NewGameScreen.h"
#include "screens/game/NextPlayerScreen.h"
#include "screens/summary/WeekSummaryScreen.h"
#include "screens/town/PanelSlideInScreen.h"
#include "screens/town/TownScreen.h"
#include "screens/town/WorldMapScreen.h"

namespace {

constexpr StateRow kGameScreens[] = {
    {STATE_NEW_GAME, NewGameScreen_Run},
    {STATE_NEXT_PLAYER, NextPlayerScreen_Run},
    {STATE_WEEK_SUMMARY, WeekSummaryScreen_Run},
    {STATE_PANEL_SLIDE_IN, PanelSlideInScreen_Run},
    {STATE_TOWN, TownScreen_Run},
    {STATE_WORLD_MAP, WorldMapScreen_Run},
};

}  // namespace

std::span<const StateRow> GameScreenRows() { return kGameScreens; }
