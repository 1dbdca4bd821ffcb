/*
 * Lists the screens' global variables that go into a save game, each under the ScreenVar key that
 * stands for it. The variables stay with the screens and rules that use them; the table only binds
 * them, and the shell receives it as a span. A key, not a position in the table or a variable's
 * name, links a binding to the saved data.
 */
#include "screens/ScreenSaveVars.h"

#include "screens/common/TradeState.h"
#include "screens/game/NewGameSetup.h"
#include "screens/summary/ChronicleBrowsing.h"
#include "screens/summary/StatisticsWindow.h"
#include "screens/summary/WeekSummaryRules.h"
#include "screens/town/PanelSlideInScreen.h"
#include "screens/town/WorldMapRules.h"
#include "world/actions/SeaFightRules.h"

namespace {

using V = ScreenVar;

// Members of Trade, MapEdgeFlags and PanelSlide are bound one by one, so a new member of these is
// not covered until it has a key and a row of its own. EditedAttributes and AttributeFloors belong
// together: LowerAttribute compares them, so an edit taken up again after a load needs both.
constexpr ScreenVarBinding kBindings[] = {
    {V::SummaryWeekPending, SaveVar(SummaryWeekPending)},
    {V::SummaryCheckPending, SaveVar(SummaryCheckPending)},
    {V::SummaryIdleCheckPending, SaveVar(SummaryIdleCheckPending)},
    {V::HouseScores, SaveVar(HouseScores)},
    {V::TradeExtra, SaveVar(Trade.extra)},
    {V::SummaryBarWidth, SaveVar(SummaryBarWidth)},
    {V::TradeLevel, SaveVar(Trade.level)},
    {V::SummaryShownHouse, SaveVar(SummaryShownHouse)},
    {V::TradeCategory, SaveVar(Trade.category)},
    {V::TradeAmounts, SaveVar(Trade.amounts)},
    {V::TradeValues, SaveVar(Trade.values)},
    {V::TradeEnterprise, SaveVar(Trade.enterprise)},
    {V::MapViewLeft, SaveVar(MapViewLeft)},
    {V::MapViewTop, SaveVar(MapViewTop)},
    {V::MapViewRight, SaveVar(MapViewRight)},
    {V::MapViewBottom, SaveVar(MapViewBottom)},
    {V::MapEdgeUp, SaveVar(MapEdgeFlags.up)},
    {V::MapEdgeDown, SaveVar(MapEdgeFlags.down)},
    {V::MapEdgeLeft, SaveVar(MapEdgeFlags.left)},
    {V::MapEdgeRight, SaveVar(MapEdgeFlags.right)},
    {V::TradeFleet, SaveVar(Trade.fleet)},
    {V::TradeTargetFleet, SaveVar(Trade.targetFleet)},
    {V::SeaFightOwnStrength, SaveVar(SeaFightOwnStrength)},
    {V::SeaFightOwnStartStrength, SaveVar(SeaFightOwnStartStrength)},
    {V::SeaFightOpponentStrength, SaveVar(SeaFightOpponentStrength)},
    {V::SeaFightOwnValue, SaveVar(SeaFightOwnValue)},
    {V::SeaFightOpponentValue, SaveVar(SeaFightOpponentValue)},
    {V::TradeShownCity, SaveVar(Trade.shownCity)},
    {V::EditedAttributes, SaveVar(EditedAttributes)},
    {V::AttributeFloors, SaveVar(AttributeFloors)},
    {V::TradeWarehouseOwned, SaveVar(Trade.warehouseOwned)},
    {V::TradeBuyMode, SaveVar(Trade.buyMode)},
    {V::StockModeSelection, SaveVar(Trade.stockModeSelection)},
    {V::StockModeLocal, SaveVar(Trade.stockModeLocal)},
    {V::StockModeGlobal, SaveVar(Trade.stockModeGlobal)},
    {V::TradeHasEnterprises, SaveVar(Trade.hasEnterprises)},
    {V::PanelSlideFrames, SaveVar(PanelSlide.frames)},
    {V::LocalStockTotals, SaveVar(Trade.localStockTotals)},
    {V::GlobalStockTotals, SaveVar(Trade.globalStockTotals)},
    {V::TradeTotal, SaveVar(Trade.total)},
    {V::TradeRepairDamage, SaveVar(Trade.repairDamage)},
    {V::MapScrollCountX, SaveVar(MapScrollCountX)},
    {V::MapScrollCountY, SaveVar(MapScrollCountY)},
    {V::MapScrollSpeedX, SaveVar(MapScrollSpeedX)},
    {V::MapScrollSpeedY, SaveVar(MapScrollSpeedY)},
    {V::ChronicleEntry, SaveVar(ChronicleEntry)},
    {V::ChronicleLimit, SaveVar(ChronicleLimit)},
    {V::TradeSelection, SaveVar(Trade.selection)},
    {V::TransferSourceKind, SaveVar(Trade.transferSourceKind)},
    {V::TransferTargetKind, SaveVar(Trade.transferTargetKind)},
};
// One value below Count has no row, hence the minus one: the 50 rows here go with a Count of 51. A
// key added without a row, or a row without a key, stops the build.
static_assert(std::size(kBindings) == size_t(ScreenVar::Count) - 1, "every screen variable is bound once");

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ScreenVarBinding> GameScreenSaveVars() { return kBindings; }
