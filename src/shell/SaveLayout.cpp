// The block of a save game, row by row: offset, width, variable, owner, kind, and the values a file may
// hold there. The compile-time check below makes the rows tile the block exactly.
#include <algorithm>
#include <limits>

#include "engine/QavKeyboard.h"
#include "engine/QavResource.h"
#include "shell/GameMusic.h"
#include "shell/HouseNameEntry.h"
#include "shell/InfoBoxes.h"
#include "shell/LoaderThread.h"
#include "shell/News.h"
#include "shell/ProgramState.h"
#include "shell/SaveGame.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/TurnFlow.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/RuleConstants.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/FleetBuilding.h"
#include "world/houses/HouseServices.h"
#include "worldview/PanelPosition.h"

namespace {

using K = SaveRowKind;
using M = SaveMem;
using V = ScreenVar;

// Both ends of a range belong to it, so a flag may be 0 or 1. The rows for single yes/no values
// share this range whether they take one byte in the file or four.
constexpr SaveRange kFlag{true, 0, 1};
// House numbers start at 0, so the highest allowed value is one below HOUSE_COUNT. WinnerHouse and
// LoserHouse carry no range at all, so this limit does not cover them.
constexpr SaveRange kHouse{true, 0, HOUSE_COUNT - 1};
// Shared by the fade's two tracks and CurrentTrack, so that the three music rows keep the same
// limit when the number of tracks changes.
constexpr SaveRange kTrack{true, 0, MUSIC_TRACK_COUNT - 1};
// Allows 0 up to 2147483647, so only values that are negative as a signed 32-bit number fall
// outside. The church collection's sums and counts use it because they have no tighter upper
// limit.
constexpr SaveRange kAnyCount{true, 0, std::numeric_limits<int32_t>::max()};
// A range whose two ends coincide allows a single value: Only(30) on DrawRate runs from 30 to 30,
// so a file holding 29 or 31 there is out of range.
constexpr SaveRange Only(int64_t value) { return {true, value, value}; }
// The ends are 64 bits wide, so a negative lower end and the full unsigned 32-bit range both fit
// without wrapping. Between(-1, 5) on FleetShipTypes allows seven values, -1 and 0 to 5.
constexpr SaveRange Between(int64_t min, int64_t max) { return {true, min, max}; }

// Base of the other two helpers, Bound and Reserved. It has to stay constexpr, because kRows is
// built from it during compilation and FirstBadRow reads the result there. A call that leaves out
// the last two arguments gets the default range and a plain value that EncodeRef is told is no
// reference.
constexpr SaveRow Row(uint32_t offset, uint32_t width, const char* name, const char* owner, K kind,
                      SaveVarRef var, SaveRange range = {}, SaveRef ref = SaveRef::Value) {
    // The member screen is not set below and keeps its default, ScreenVar::None. FirstBadRow
    // depends on that: a Game or Extra row with any other value there fails its test.
    SaveRow row;
    row.offset = offset;
    row.width = width;
    row.name = name;
    row.owner = owner;
    row.kind = kind;
    // Holds the variable's address, memory type and element count together. Bound passes a null
    // address with a real type and count, while Reserved and the marker pass an empty reference
    // whose type is SaveMem::None.
    row.var = var;
    row.range = range;
    row.ref = ref;
    return row;
}

// A variable of the screens library: its memory type and count; the address comes with its binding.
constexpr SaveRow Bound(uint32_t offset, uint32_t width, const char* name, const char* owner, ScreenVar var,
                        M type, uint32_t count, SaveRange range = {}, SaveRef ref = SaveRef::Value) {
    // The null address is filled in at run time, when VariableOf is given the row and the caller's
    // bindings. Type and count are written out here so that the width can still be checked during
    // compilation: Trade.amounts has 144 bytes for 36 elements, which makes 4 each. The kind is
    // fixed to Screen, which keeps these variables out of the Game and Extra rows.
    SaveRow row = Row(offset, width, name, owner, K::Screen, {nullptr, type, count}, range, ref);
    // This value ties the row to its binding. WriteBlockRows also looks for
    // ScreenVar::TradeShownCity here to find the shown city, so that row has to remain a bound
    // one.
    row.screen = var;
    return row;
}

// Keeps a stretch of the block occupied without a variable behind it, so the following offsets
// stay where they are. Name and owner only describe the stretch. BuildSaveImage does not ask for
// this kind, so these bytes keep the zeros the image was filled with.
constexpr SaveRow Reserved(uint32_t offset, uint32_t width, const char* name, const char* owner = "") {
    // The empty variable reference has the type SaveMem::None, which makes FirstBadRow skip its
    // element test. A reserved row may therefore have any width except 0, from the single byte at
    // 6 to the 255868 bytes at the end.
    return Row(offset, width, name, owner, K::Reserved, {});
}

// Equals the end of the row before it, FleetPicked at 43376 with 4 bytes. Only the marker row uses
// this constant. The rows after it spell out their offsets, starting at 43380 + 8 = 43388, so a
// change here means changing them as well.
constexpr uint32_t kExtrasAt = 43380;
// The world map's view into the sea map: 1024 x 768 pixels, its left edge at most 1024 and its top at most
// 824 into the map.
constexpr int64_t kMapViewWidth = 1024, kMapViewHeight = 768, kMapMaxLeft = 1024, kMapMaxTop = 824;

// Offsets count from the start of the block, not of the file; BuildSaveImage adds SAVE_BLOCK_AT.
// Moving or resizing a row changes where existing save files are read, so a new variable is best
// cut from the front of the last reserved row: four bytes at 43496 leave Reserved(43500, 255864).
// Its kind matters too, since Game rows take part in the game's hash. The thumbnail fingerprint's
// offset comes from a shared constant, which has to stay 43492 to follow ComputerSkill.
constexpr SaveRow kRows[] = {
    Row(0, 1, "ScreenNeedsInit", "screen state machine", K::Screen, SaveVar(ScreenNeedsInit), kFlag),
    Row(1, 1, "QuitDialogOpen", "screen state machine", K::Screen, SaveVar(QuitDialogOpen), kFlag),
    Row(2, 1, "VideoPlaying", "program entry", K::Screen, SaveVar(VideoPlaying), kFlag),
    Row(3, 1, "HouseNameEntry.active", "new game", K::Screen, SaveVar(HouseNameEntry.active), kFlag),
    Row(4, 1, "OpenedFromOptions", "save and load screens", K::Screen, SaveVar(OpenedFromOptions), kFlag),
    Row(5, 1, "PromotionPending", "turn flow", K::Game, SaveVar(PromotionPending), kFlag),
    Reserved(6, 1, "hand-over shown flag", "hand-over screen"),
    Bound(7, 1, "SummaryWeekPending", "week summary", V::SummaryWeekPending, M::U8, 1, kFlag),
    Bound(8, 1, "SummaryCheckPending", "week summary", V::SummaryCheckPending, M::U8, 1, kFlag),
    Bound(9, 1, "SummaryIdleCheckPending", "week summary", V::SummaryIdleCheckPending, M::U8, 1, kFlag),
    Reserved(10, 1, "tavern tip flag", "tavern screens"),
    Reserved(11, 1, "council vote flag", "council vote screen"),
    Row(12, 1, "ChronicleNewFlag", "chronicle", K::Game, SaveVar(ChronicleNewFlag), kFlag),
    Row(13, 1, "NewsFlags.arrived", "town", K::Screen, SaveVar(NewsFlags.arrived), kFlag),
    Row(14, 1, "NewsFlags.dialogOpen", "town", K::Screen, SaveVar(NewsFlags.dialogOpen), kFlag),
    Row(15, 1, "NewsFlags.iconShown", "town", K::Screen, SaveVar(NewsFlags.iconShown), kFlag),
    Reserved(16, 8, "two words"),
    Row(24, 16, "MessageCounts", "house message queue", K::Game, SaveVar(MessageCounts),
        Between(0, MESSAGE_SLOTS)),
    Row(40, 384, "FleetShipTypes", "fleets", K::Game, SaveVar(FleetShipTypes), Between(-1, 5)),
    Row(424, 4, "PanelHelpId", "side panel", K::Screen, SaveVar(PanelHelpId), Between(0, MAX_QAV_IMAGES - 1)),
    Row(428, 4, "TextLanguage", "program entry", K::Kept, SaveVar(TextLanguage)),
    // The week's end adds one.
    Row(432, 4, "WeeksPlayed", "world", K::Game, SaveVar(WeeksPlayed),
        Between(1, std::numeric_limits<int32_t>::max() - 1)),
    Bound(436, 16, "HouseScores", "statistics screen", V::HouseScores, M::U32, HOUSE_COUNT),
    Row(452, 16, "FreeAttributePoints", "new game and promotion", K::Game, SaveVar(FreeAttributePoints)),
    Bound(468, 4, "Trade.extra", "market trade screen", V::TradeExtra, M::I32, 1),
    Row(472, 16, "TradeFactor", "money and points", K::Game, SaveVar(TradeFactor)),
    Row(488, 4, "LoadingActive", "loading screen", K::Screen, SaveVar(LoadingActive), kFlag),
    Row(492, 4, "LoadFromState", "loading screen", K::Screen, SaveVar(LoadFromState)),
    Row(496, 4, "AfterLoadState", "loading screen", K::Kept, SaveVar(AfterLoadState)),
    Row(500, 4, "ReturnState", "screen state machine", K::Kept, SaveVar(ReturnState)),
    Bound(504, 4, "SummaryBarWidth", "week summary", V::SummaryBarWidth, M::F32, 1),
    Row(508, 4, "DrawRate", "screen state machine", K::Screen, SaveVar(DrawRate), Only(30)),
    Row(512, 4, "MapDrawRate", "world map", K::Screen, SaveVar(MapDrawRate), Only(70)),
    Row(516, 4, "UpdateRate", "screen state machine", K::Screen, SaveVar(UpdateRate), Only(60)),
    Row(520, 4, "CityCount", "world", K::Game, SaveVar(CityCount), Between(1, 98)),
    Row(524, 4, "SelectedIndex", "title menus", K::Screen, SaveVar(SelectedIndex)),
    Row(528, 4, "HouseNameEntry.cursor", "new game", K::Screen, SaveVar(HouseNameEntry.cursor),
        Between(0, PlayerRecord::kNameGlyphs)),
    Reserved(532, 4, "one word"),
    Row(536, 4, "PanelX", "side panel", K::Screen, SaveVar(PanelX)),
    Row(540, 4, "ContentX", "side panel", K::Screen, SaveVar(ContentX)),
    Bound(544, 4, "Trade.level", "trade screens", V::TradeLevel, M::I32, 1),
    Row(548, 4, "ListFreeMode", "loading screen", K::Screen, SaveVar(ListFreeMode)),
    Row(552, 1, "WaitingHumanHouse", "turn flow", K::Game, SaveVar(WaitingHumanHouse), kHouse),
    Bound(553, 1, "SummaryShownHouse", "week summary", V::SummaryShownHouse, M::U8, 1, kHouse),
    Row(554, 1, "WinnerHouse", "game end", K::Game, SaveVar(WinnerHouse)),
    Row(555, 1, "LoserHouse", "game end", K::Game, SaveVar(LoserHouse)),
    Reserved(556, 2, "two bytes"),
    Row(558, 52, "HouseNameEntry.buffers", "new game", K::Screen, SaveVar(HouseNameEntry.buffers)),
    Row(610, 18, "SaveLabelBuffer", "save and load screens", K::Screen, SaveVar(SaveLabelBuffer)),
    Row(628, 4, "MusicFade.inTrack", "music", K::Screen, SaveVar(MusicFade.inTrack), kTrack),
    Row(632, 4, "MusicFade.outTrack", "music", K::Screen, SaveVar(MusicFade.outTrack), kTrack),
    Reserved(636, 4, "one word", "music"),
    Row(640, 4, "CurrentTrack", "music", K::Screen, SaveVar(CurrentTrack), kTrack),
    Row(644, 4, "MusicFade.inLevel", "music", K::Screen, SaveVar(MusicFade.inLevel)),
    Row(648, 4, "MusicFade.outLevel", "music", K::Screen, SaveVar(MusicFade.outLevel)),
    Row(652, 16, "DateBlock", "calendar", K::Game, SaveVar(DateBlock)),
    Row(668, 4, "EncounterFleet", "sea encounter", K::Screen, SaveVar(EncounterFleet),
        Between(0, PlayerRecord::kFleetSlots - 1)),
    Bound(672, 4, "Trade.category", "trade screens", V::TradeCategory, M::U32, 1, Between(0, 5)),
    Bound(676, 144, "Trade.amounts", "trade screens", V::TradeAmounts, M::I32, 36),
    Bound(820, 144, "Trade.values", "trade screens", V::TradeValues, M::I32, 36),
    Bound(964, 4, "Trade.enterprise", "trade screens", V::TradeEnterprise, M::I32, 1, {},
          SaveRef::Enterprise),
    Reserved(968, 4, "three bytes and a zero byte"),
    Bound(972, 4, "MapViewLeft", "world map", V::MapViewLeft, M::I32, 1, Between(0, kMapMaxLeft)),
    Bound(976, 4, "MapViewTop", "world map", V::MapViewTop, M::I32, 1, Between(0, kMapMaxTop)),
    Bound(980, 4, "MapViewRight", "world map", V::MapViewRight, M::I32, 1,
          Between(kMapViewWidth, kMapViewWidth + kMapMaxLeft)),
    Bound(984, 4, "MapViewBottom", "world map", V::MapViewBottom, M::I32, 1,
          Between(kMapViewHeight, kMapViewHeight + kMapMaxTop)),
    Bound(988, 1, "MapEdgeFlags.up", "world map", V::MapEdgeUp, M::U8, 1, kFlag),
    Bound(989, 1, "MapEdgeFlags.down", "world map", V::MapEdgeDown, M::U8, 1, kFlag),
    Bound(990, 1, "MapEdgeFlags.left", "world map", V::MapEdgeLeft, M::U8, 1, kFlag),
    Bound(991, 1, "MapEdgeFlags.right", "world map", V::MapEdgeRight, M::U8, 1, kFlag),
    Row(992, 1, "MapScrollLeft", "world map", K::Screen, SaveVar(MapScrollLeft), kFlag),
    Row(993, 1, "MapScrollRight", "world map", K::Screen, SaveVar(MapScrollRight), kFlag),
    Row(994, 1, "MapScrollUp", "world map", K::Screen, SaveVar(MapScrollUp), kFlag),
    Row(995, 1, "MapScrollDown", "world map", K::Screen, SaveVar(MapScrollDown), kFlag),
    // The bank's pages work out their figures anew at every Init.
    Reserved(996, 44, "values of the bank loan and repayment screens", "bank"),
    Reserved(1040, 40, "values of the bank investment screen", "bank"),
    Row(1080, 4, "SelectedFleet", "side panel", K::Screen, SaveVar(SelectedFleet), {}, SaveRef::Fleet),
    Bound(1084, 4, "Trade.fleet", "trade screens", V::TradeFleet, M::I32, 1, {}, SaveRef::Fleet),
    Bound(1088, 4, "Trade.targetFleet", "goods transfer", V::TradeTargetFleet, M::I32, 1, {}, SaveRef::Fleet),
    Reserved(1092, 1, "display flag of the contract screens", "contract screens"),
    Row(1093, 4, "CouncilOfferOpen", "contract offers", K::Game, SaveVar(CouncilOfferOpen), kFlag),
    Row(1097, 4, "ChurchOfferOpen", "contract offers", K::Game, SaveVar(ChurchOfferOpen), kFlag),
    Row(1101, 4, "TavernOfferOpen", "contract offers", K::Game, SaveVar(TavernOfferOpen), kFlag),
    Reserved(1105, 12, "contract completed flags", "contract screens"),
    Reserved(1117, 3, "zero"),
    Row(1120, 16, "ContractOfferIndex", "contract offers", K::Game, SaveVar(ContractOfferIndex),
        Between(-1, OFFER_ROWS - 1)),
    Row(1136, 36864, "ContractOffers", "contract offers", K::Game, SaveVar(ContractOffers)),
    Row(38000, 3248, "EncounterRecords", "sea encounter", K::Game, SaveVar(EncounterRecords)),
    Bound(41248, 4, "SeaFightOwnStrength", "sea fight", V::SeaFightOwnStrength, M::I32, 1),
    Bound(41252, 4, "SeaFightOwnStartStrength", "sea fight", V::SeaFightOwnStartStrength, M::I32, 1),
    Bound(41256, 4, "SeaFightOpponentStrength", "sea fight", V::SeaFightOpponentStrength, M::I32, 1),
    Bound(41260, 4, "SeaFightOwnValue", "sea fight", V::SeaFightOwnValue, M::I32, 1),
    Bound(41264, 4, "SeaFightOpponentValue", "sea fight", V::SeaFightOpponentValue, M::I32, 1),
    Reserved(41268, 4, "value of the sea fight screen", "sea fight"),
    Row(41272, 16, "TavernMissionTarget", "tavern", K::Game, SaveVar(TavernMissionTarget), kHouse),
    Row(41288, 16, "TavernMissionKind", "tavern", K::Game, SaveVar(TavernMissionKind), Between(0, 2)),
    Row(41304, 16, "TavernMissionCountdown", "tavern", K::Game, SaveVar(TavernMissionCountdown)),
    Reserved(41320, 4, "zero"),
    Bound(41324, 4, "Trade.shownCity", "trade screens", V::TradeShownCity, M::U32, 1,
          Between(0, kCitySlots - 1)),
    Reserved(41328, 20, "text ids of the tavern tip", "tavern screens"),
    Bound(41348, 96, "EditedAttributes", "new game and promotion", V::EditedAttributes, M::U32, 24),
    Bound(41444, 96, "AttributeFloors", "new game and promotion", V::AttributeFloors, M::U32, 24),
    Row(41540, 4, "GameMode", "turn flow", K::Game, SaveVar(GameMode), kFlag),
    Bound(41544, 1, "Trade.warehouseOwned", "trade screens", V::TradeWarehouseOwned, M::U8, 1, kFlag),
    Bound(41545, 1, "Trade.buyMode", "market trade screen", V::TradeBuyMode, M::U8, 1, kFlag),
    Reserved(41546, 1, "ScreenStepFlag", "turn flow"),
    Bound(41547, 1, "Trade.stockModeSelection", "stock screen", V::StockModeSelection, M::U8, 1, kFlag),
    Bound(41548, 1, "Trade.stockModeLocal", "stock screen", V::StockModeLocal, M::U8, 1, kFlag),
    Bound(41549, 1, "Trade.stockModeGlobal", "stock screen", V::StockModeGlobal, M::U8, 1, kFlag),
    Bound(41550, 1, "Trade.hasEnterprises", "trade screens", V::TradeHasEnterprises, M::U8, 1, kFlag),
    Reserved(41551, 1, "zero"),
    Bound(41552, 4, "PanelSlide.frames", "panel slide-in", V::PanelSlideFrames, M::U32, 1),
    Bound(41556, 144, "Trade.localStockTotals", "stock screen", V::LocalStockTotals, M::I32, 36),
    Bound(41700, 144, "Trade.globalStockTotals", "stock screen", V::GlobalStockTotals, M::I32, 36),
    Row(41844, 4, "LoadProgress", "loading screen", K::Screen, SaveVar(LoadProgress)),
    Row(41848, 4, "GraphPointsMax", "statistics screen", K::Screen, SaveVar(GraphPointsMax)),
    Row(41852, 4, "GraphMoneyMax", "statistics screen", K::Screen, SaveVar(GraphMoneyMax)),
    Reserved(41856, 4, "one word"),
    Bound(41860, 4, "Trade.total", "trade screens", V::TradeTotal, M::I32, 1),
    Bound(41864, 4, "Trade.repairDamage", "trade screens", V::TradeRepairDamage, M::I32, 1),
    Row(41868, 4, "LoadTotal", "loading screen", K::Screen, SaveVar(LoadTotal)),
    Reserved(41872, 4, "value of the sea fight screen", "sea fight"),
    Bound(41876, 4, "MapScrollCountX", "world map", V::MapScrollCountX, M::U32, 1),
    Bound(41880, 4, "MapScrollCountY", "world map", V::MapScrollCountY, M::U32, 1),
    Bound(41884, 4, "MapScrollSpeedX", "world map", V::MapScrollSpeedX, M::I32, 1),
    Bound(41888, 4, "MapScrollSpeedY", "world map", V::MapScrollSpeedY, M::I32, 1),
    Row(41892, 4, "MapScrollMaxSpeed", "options screen", K::Screen, SaveVar(MapScrollMaxSpeed)),
    Row(41896, 4, "MapScrollStepFrames", "options screen", K::Screen, SaveVar(MapScrollStepFrames)),
    Row(41900, 4, "GraphFirstDate", "statistics screen", K::Screen, SaveVar(GraphFirstDate)),
    Row(41904, 4, "GraphEndDate", "statistics screen", K::Screen, SaveVar(GraphEndDate)),
    Reserved(41908, 8, "start and end year of the statistics window", "statistics screen"),
    Bound(41916, 4, "ChronicleEntry", "chronicle screen", V::ChronicleEntry, M::U32, 1,
          Between(0, HISTORY_EVENT_COUNT - 1)),
    Bound(41920, 4, "ChronicleLimit", "chronicle screen", V::ChronicleLimit, M::U32, 1,
          Between(0, HISTORY_EVENT_COUNT - 1)),
    Bound(41924, 4, "Trade.selection", "trade screens", V::TradeSelection, M::U32, 1),
    Bound(41928, 4, "Trade.transferSourceKind", "goods transfer", V::TransferSourceKind, M::U32, 1),
    Bound(41932, 4, "Trade.transferTargetKind", "goods transfer", V::TransferTargetKind, M::U32, 1),
    Row(41936, 16, "CouncilDonationTotal", "donations", K::Game, SaveVar(CouncilDonationTotal)),
    Row(41952, 16, "ChurchDonationTotal", "donations", K::Game, SaveVar(ChurchDonationTotal)),
    Reserved(41968, 64, "four further score terms", "score"),
    Row(42032, 10, "SaveSlotExists", "save and load screens", K::Screen, SaveVar(SaveSlotExists), kFlag),
    Reserved(42042, 2, "zero"),
    Row(42044, 1320, "SaveSlotTable", "save and load screens", K::Screen, SaveVar(SaveSlotTable)),
    Row(43364, 4, "LoadList", "loading screen", K::Screen, SaveVar(LoadList)),
    Row(43368, 4, "LoadList2", "loading screen", K::Screen, SaveVar(LoadList2)),
    Row(43372, 4, "SwitchFromList", "loading screen", K::Screen, SaveVar(SwitchFromList)),
    Row(43376, 4, "FleetPicked", "side panel", K::Screen, SaveVar(FleetPicked), kFlag),
    // The block's reserved area: the marker, then what the game needs beyond the block's fields.
    Row(kExtrasAt, 8, "extras marker", "save game", K::Marker, {}),
    Row(43388, 4, "ChurchCollectionPending", "church collection", K::Extra, SaveVar(ChurchCollectionPending),
        kFlag),
    Row(43392, 16, "ChurchCollectionSum", "church collection", K::Extra, SaveVar(ChurchCollectionSum),
        kAnyCount),
    Row(43408, 16, "ChurchCollectionCount", "church collection", K::Extra, SaveVar(ChurchCollectionCount),
        kAnyCount),
    Row(43424, 64, "HouseDates", "calendar", K::Extra, SaveVar(HouseDates)),
    Row(43488, 4, "ComputerSkill", "computer houses", K::Extra, SaveVar(RuleConstants.ComputerSkill),
        Between(25, 100)),
    Row(SAVE_THUMB_PRINT_AT, 4, "thumbnail fingerprint", "save slots", K::Slot, {}),
    Reserved(43496, 255868, "reserved"),
};

// The file width of one element of a memory type, or 0 when the type's width is the row's choice (1 or 4).
constexpr uint32_t FixedElementWidth(SaveMem type) {
    // The record widths come from the record types themselves, so a change to a packed size that
    // no longer matches its row stops the build instead of shifting the data in a file. A new
    // memory type that does not take four bytes needs a case here and one in WriteRow.
    switch (type) {
        case M::Date: return DateRecord::kPackedSize;
        case M::Contract: return ContractRecord::kPackedSize;
        case M::Encounter: return EncounterRecord::kPackedSize;
        // SaveSlotTable shows the sum: 1320 bytes for ten slots make 132 each, the size of one
        // header.
        case M::SlotHeader: return SAVE_HEADER_SIZE;
        // A byte variable may be stored in one byte or widened to four. The 0 tells FirstBadRow to
        // accept both, and WriteRow picks U8 or U32 from the element width it works out.
        case M::U8: return 0;
        // Covers the numbers and also the image lists, which WriteRow stores as a four-byte group
        // number instead of a pointer. SaveMem::None would land here too, but FirstBadRow does not
        // ask for the width of a row without a variable.
        default: return 4;
    }
}

// The index of the first row that does not follow on from the one before or whose width does not fit its
// variable; the row count when all fit and they end with the block.
constexpr size_t FirstBadRow() {
    // The offset at which the next row has to begin, that is, the sum of the widths accepted so
    // far. After ContractOffers at 1136 with 36864 bytes it is 38000, where EncounterRecords
    // starts.
    uint32_t at = 0;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const SaveRow& row = kRows[i];
        // One comparison catches a gap, an overlap and two rows in the wrong order. The width
        // needs its own test, because an empty row would leave the running offset as it was and
        // let the next row pass at the same place.
        if (row.offset != at || row.width == 0) return i;
        if (row.var.type != M::None) {
            // The zero count has to be tested first, since the remainder would otherwise divide by
            // zero. A remainder means the elements cannot all have the same width in the file.
            if (row.var.count == 0 || row.width % row.var.count != 0) return i;
            // File bytes for each element, by the same division that WriteRow uses later.
            // EditedAttributes has 96 bytes for 24 elements, so 4.
            const uint32_t element = row.width / row.var.count;
            const uint32_t fixed = FixedElementWidth(row.var.type);
            // With a fixed width the element has to match it exactly. Without one, 1 and 4 are the
            // two widths WriteRow can produce: a byte variable in a row of width 2 would give an
            // element of 2 and be reported here.
            if (fixed != 0 ? element != fixed : element != 1 && element != 4) return i;
        }
        // The game's hash and the extra rows read shell and world variables only.
        if ((row.kind == K::Game || row.kind == K::Extra) &&
            (row.screen != V::None || row.var.type == M::None))
            return i;
        // A Screen row without a variable would only ever write zeros, which is what a Reserved
        // row is for. Marker and Slot rows have no variable by design and are not tested for one.
        if (row.kind == K::Screen && row.var.type == M::None) return i;
        // Reached only by a row that passed the tests above, so the running offset is still
        // correct when the next row is compared with it.
        at += row.width;
    }
    // The loop cannot see a table that is too short or too long, so the total is compared here.
    // The last row ends at 43496 + 255868 = 299364, which has to be the block size. The 0 stands
    // for a wrong total as well as for a bad first row; either way it differs from the row count,
    // and that is all the check below needs.
    return at == SAVE_BLOCK_SIZE ? std::size(kRows) : 0;
}
// WriteBlockRows relies on this result: it cuts each row's bytes out of the block by offset and
// width without a bounds test of its own. When the check fails after an edit, look first at the
// offsets following the edited row.
static_assert(FirstBadRow() == std::size(kRows), "the rows must tile the block");

}  // namespace

// Hands out a view of the constant table, which exists for the whole run, so the caller may keep
// the span and owns nothing. The rows come in ascending offset, because FirstBadRow accepts no
// other order.
std::span<const SaveRow> SaveBlockRows() { return kRows; }
