/*
 * Ties the numbers of the in-game states to the functions that run their screens, in one constant
 * table that is reached through a single accessor. The main program puts the resulting span into
 * its platform description before it calls RunProgram, so the shell gets at the screens through
 * function pointers and needs none of the screen headers listed here. Control passes from a state
 * number to its row and from the row to a Run function. The table is never written to, so it may
 * be asked for at any time and as often as wanted.
 */
#include "screens/GameScreens.h"

#include "screens/enterprises/EnterpriseCategoryScreen.h"
#include "screens/enterprises/EnterpriseSettingsScreen.h"
#include "screens/enterprises/EnterprisesScreen.h"
#include "screens/game/NewGameScreen.h"
#include "screens/game/NextPlayerScreen.h"
#include "screens/harbour/FleetListScreen.h"
#include "screens/harbour/FleetRepairScreen.h"
#include "screens/harbour/HarbourInfoScreen.h"
#include "screens/harbour/HarbourScreen.h"
#include "screens/harbour/ShipyardScreen.h"
#include "screens/institutions/BankBlankScreen.h"
#include "screens/institutions/BankInvestScreen.h"
#include "screens/institutions/BankLoanScreen.h"
#include "screens/institutions/BankRepayScreen.h"
#include "screens/institutions/BankScreen.h"
#include "screens/institutions/ChurchCollectionScreen.h"
#include "screens/institutions/ChurchInfoScreen.h"
#include "screens/institutions/ContractScreens.h"
#include "screens/institutions/CouncilVoteScreen.h"
#include "screens/institutions/DonationScreens.h"
#include "screens/institutions/FleetUnitsScreen.h"
#include "screens/institutions/HubScreens.h"
#include "screens/institutions/TavernMissionScreen.h"
#include "screens/institutions/TavernTipScreen.h"
#include "screens/institutions/TavernWorkersScreen.h"
#include "screens/sea/SeaEncounterScreen.h"
#include "screens/sea/SeaFightScreen.h"
#include "screens/sea/SeaOutcomeScreens.h"
#include "screens/summary/ChronicleScreen.h"
#include "screens/summary/GameEndScreen.h"
#include "screens/summary/HighScoreScreen.h"
#include "screens/summary/PromotionScreen.h"
#include "screens/summary/StatisticsScreen.h"
#include "screens/summary/WeekSummaryScreen.h"
#include "screens/system/OptionsScreen.h"
#include "screens/system/SaveSlotScreens.h"
#include "screens/town/PanelSlideInScreen.h"
#include "screens/town/TownScreen.h"
#include "screens/town/WorldMapScreen.h"
#include "screens/trade/GoodsTransferScreen.h"
#include "screens/trade/MarketScreen.h"
#include "screens/trade/MarketTradeScreen.h"
#include "screens/trade/StockScreen.h"
#include "screens/trade/WarehouseScreen.h"

namespace {

// A row is just a state and a function, with no room for an argument, so the enterprise screen
// takes its number as a template argument: STATE_ENTERPRISE_0 + 3 goes with
// EnterpriseScreen_Run<3>. The two numbers must stay in step, or a state would open the page of
// another enterprise. A new screen needs its header above and one row here; keep to one row for a
// state, since a second would name two functions for it. Being constexpr, the table is complete
// before any code runs, whatever the order of static initialisation.
constexpr StateRow kGameScreens[] = {
    {STATE_BANK, BankScreen_Run},
    {STATE_BANK_LOAN, BankLoanScreen_Run},
    {STATE_BANK_REPAY, BankRepayScreen_Run},
    {STATE_BANK_INVEST, BankInvestScreen_Run},
    {STATE_BANK_BLANK, BankBlankScreen_Run},
    {STATE_CHURCH, ChurchScreen_Run},
    {STATE_CHURCH_COLLECTION, ChurchCollectionScreen_Run},
    {STATE_CHURCH_DONATION, ChurchDonationScreen_Run},
    {STATE_CHURCH_CONTRACT, ChurchContractScreen_Run},
    {STATE_CHURCH_INFO, ChurchInfoScreen_Run},
    {STATE_COUNCIL, CouncilScreen_Run},
    {STATE_COUNCIL_VOTE, CouncilVoteScreen_Run},
    {STATE_FLEET_UNITS, FleetUnitsScreen_Run},
    {STATE_COUNCIL_DONATION, CouncilDonationScreen_Run},
    {STATE_COUNCIL_CONTRACT, CouncilContractScreen_Run},
    {STATE_TAVERN, TavernScreen_Run},
    {STATE_TAVERN_TIP, TavernTipScreen_Run},
    {STATE_TAVERN_MISSION, TavernMissionScreen_Run},
    {STATE_TAVERN_WORKERS, TavernWorkersScreen_Run},
    {STATE_TAVERN_CONTRACT, TavernContractScreen_Run},
    {STATE_NEW_GAME, NewGameScreen_Run},
    {STATE_NEXT_PLAYER, NextPlayerScreen_Run},
    {STATE_WEEK_SUMMARY, WeekSummaryScreen_Run},
    {STATE_PANEL_SLIDE_IN, PanelSlideInScreen_Run},
    {STATE_TOWN, TownScreen_Run},
    {STATE_WORLD_MAP, WorldMapScreen_Run},
    {STATE_PROMOTION, PromotionScreen_Run},
    {STATE_STATISTICS, StatisticsScreen_Run},
    {STATE_CHRONICLE, ChronicleScreen_Run},
    {STATE_HIGH_SCORES, HighScoreScreen_Run},
    {STATE_VICTORY, VictoryScreen_Run},
    {STATE_DEFEAT, DefeatScreen_Run},
    {STATE_SEA_ENCOUNTER, SeaEncounterScreen_Run},
    {STATE_SEA_VICTORY, SeaVictoryScreen_Run},
    {STATE_SEA_DEFEAT, SeaDefeatScreen_Run},
    {STATE_SEA_FIGHT, SeaFightScreen_Run},
    {STATE_SEA_EVADE, SeaEvadeScreen_Run},
    {STATE_MARKET, MarketScreen_Run},
    {STATE_MARKET_TRADE, MarketTradeScreen_Run},
    {STATE_STOCK, StockScreen_Run},
    {STATE_HARBOUR, HarbourScreen_Run},
    {STATE_SHIPYARD, ShipyardScreen_Run},
    {STATE_FLEET_REPAIR, FleetRepairScreen_Run},
    {STATE_FLEET_LIST, FleetListScreen_Run},
    {STATE_HARBOUR_INFO, HarbourInfoScreen_Run},
    {STATE_WAREHOUSE, WarehouseScreen_Run},
    {STATE_GOODS_TRANSFER, GoodsTransferScreen_Run},
    {STATE_ENTERPRISES, EnterprisesScreen_Run},
    {STATE_ENTERPRISE_0, EnterpriseScreen_Run<0>},
    {STATE_ENTERPRISE_0 + 1, EnterpriseScreen_Run<1>},
    {STATE_ENTERPRISE_0 + 2, EnterpriseScreen_Run<2>},
    {STATE_ENTERPRISE_0 + 3, EnterpriseScreen_Run<3>},
    {STATE_ENTERPRISE_0 + 4, EnterpriseScreen_Run<4>},
    {STATE_ENTERPRISE_5, EnterpriseScreen_Run<5>},
    {STATE_ENTERPRISE_SETTINGS, EnterpriseSettingsScreen_Run},
    {STATE_OPTIONS, OptionsScreen_Run},
    {STATE_LOAD_MENU, LoadMenuScreen_Run},
    {STATE_SAVE, SaveScreen_Run},
    {STATE_LOAD, LoadScreen_Run},
};

}  // namespace

// The span refers to the table itself and copies no rows. This is sound because the table has
// static storage and lives as long as the program, so the shell can hold on to the span. Its
// length comes from the array's type, so adding or removing a row needs no change here.
std::span<const StateRow> GameScreenRows() { return kGameScreens; }
