#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "world/GameState.h"
#include "world/SeaEncounters.h"
#include "world/houses/HouseMessages.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

class QAV_IMAGELIST;

// The save-game file: a 132-byte slot header, the house whose turn it is and the state number, the four
// packed houses, the hundred packed city slots, one block of the game's global variables, the weekly
// histories and the message queues; 2,338,349 bytes, little-endian, without padding.
//
// The block's layout is one table of rows (SaveBlockRows): offset, width, the variable, the part of the
// game that owns it and the row's kind, checked at compile time to tile the block. The writer and the
// reader both walk it. A variable of the screens library, which the shell cannot name, is a row that
// names a ScreenVar; the screens library hands the addresses of those variables to the save and load
// operations (ScreenVarBinding), and a row without a binding is written as zeros and not read.
//
// Loading is two steps: ParseSaveImage checks a whole file image into a staged copy and changes nothing
// else; ApplySave then replaces the running game with it.

inline constexpr size_t SAVE_HEADER_SIZE = 132;
inline constexpr size_t SAVE_BLOCK_SIZE = 299364;
inline constexpr size_t SAVE_HOUSES_AT = 137;
inline constexpr size_t SAVE_CITIES_AT = SAVE_HOUSES_AT + HOUSE_COUNT * PlayerRecord::kPackedSize;
inline constexpr size_t SAVE_BLOCK_AT = SAVE_CITIES_AT + kCitySlots * CityRecord::kPackedSize;
inline constexpr size_t SAVE_HISTORY_POINTS_AT = SAVE_BLOCK_AT + SAVE_BLOCK_SIZE;
inline constexpr size_t SAVE_HISTORY_MONEY_AT = SAVE_HISTORY_POINTS_AT + 4 * HOUSE_COUNT * HISTORY_WEEKS;
inline constexpr size_t SAVE_QUEUES_AT = SAVE_HISTORY_MONEY_AT + 4 * HOUSE_COUNT * HISTORY_WEEKS;
inline constexpr size_t SAVE_MESSAGE_SIZE = 28;
inline constexpr size_t SAVE_FILE_SIZE = SAVE_QUEUES_AT + SAVE_MESSAGE_SIZE * HOUSE_COUNT * MESSAGE_SLOTS;
static_assert(SAVE_BLOCK_AT == 1869001 && SAVE_FILE_SIZE == 2338349);

inline constexpr uint32_t SAVE_FORMAT_ID = 292722;
inline constexpr uint32_t SAVE_SLOT_COUNT = 10;
inline constexpr int SAVE_LABEL_GLYPHS = 16;

// Offsets inside the slot header.
enum : size_t {
    SLOT_HEADER_LABEL_AT = 16,
    SLOT_HEADER_DATE_AT = 40,
    SLOT_HEADER_ID_AT = 56,
};

// One slot's header as it lies in the file; the slot lists read exactly these bytes.
struct SaveSlotHeader {
    uint8_t bytes[SAVE_HEADER_SIZE] = {};
};

// The spare label buffer of the block: 16 glyphs the save screen blanks, then two zero bytes.
inline constexpr size_t SAVE_SPARE_LABEL_SIZE = 18;

// How a row takes part in a load and in the game's hash.
enum class SaveRowKind : uint8_t {
    Game,      // the game's course: loaded, and part of HashGameState
    Screen,    // a screen's working value, the loading and music globals, the slot table: loaded, not hashed
    Kept,      // written, but a load keeps the running value
    Reserved,  // written as zeros and ignored when read (also the rows of parts the game does not have)
    Marker,    // the mark that the extra game rows behind it were written
    Extra,     // a game row in the block's reserved area: loaded only behind the marker, hashed
    Slot,      // the slot's own: written by the slot's save and read by the slot list, not loaded or hashed
};

// The block offset of the fingerprint of the thumbnail saved with the file (SaveSlots.h), 0 for none known.
inline constexpr uint32_t SAVE_THUMB_PRINT_AT = 43492;

// The memory type of a row's variable.
enum class SaveMem : uint8_t {
    None,
    U8,
    U32,
    I32,
    F32,
    AtomicU32,
    Date,        // DateRecord, 16 bytes
    Contract,    // ContractRecord, 96 bytes
    Encounter,   // EncounterRecord, 812 bytes
    SlotHeader,  // SaveSlotHeader, 132 bytes
    ImageSet,    // a QAV_IMAGELIST pointer, stored as the group's number, -1 for none
};

// The memory type of a variable the rows can hold.
template <typename T>
constexpr SaveMem SaveMemOf() {
    if constexpr (std::is_same_v<T, uint8_t>)
        return SaveMem::U8;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return SaveMem::U32;
    else if constexpr (std::is_same_v<T, int32_t>)
        return SaveMem::I32;
    else if constexpr (std::is_same_v<T, float>)
        return SaveMem::F32;
    else if constexpr (std::is_same_v<T, std::atomic<uint32_t>>)
        return SaveMem::AtomicU32;
    else if constexpr (std::is_same_v<T, DateRecord>)
        return SaveMem::Date;
    else if constexpr (std::is_same_v<T, ContractRecord>)
        return SaveMem::Contract;
    else if constexpr (std::is_same_v<T, EncounterRecord>)
        return SaveMem::Encounter;
    else if constexpr (std::is_same_v<T, SaveSlotHeader>)
        return SaveMem::SlotHeader;
    else if constexpr (std::is_same_v<T, QAV_IMAGELIST*>)
        return SaveMem::ImageSet;
    else
        static_assert(sizeof(T) == 0, "a save row cannot hold this type");
}

// What an i32 slot variable stands for in the file: itself, or a reference formed with the current house
// (fleets: house x 4 + slot) or with the shown city and the current house (enterprises: (city x 4 + house)
// x 24 + slot), -1 for none. A reference that names another house or city reads as none.
enum class SaveRef : uint8_t { Value, Fleet, Enterprise };

// The variables of the screens library that the block holds.
enum class ScreenVar : uint8_t {
    None,
    SummaryWeekPending,
    SummaryCheckPending,
    SummaryIdleCheckPending,
    HouseScores,
    TradeExtra,
    SummaryBarWidth,
    TradeLevel,
    SummaryShownHouse,
    TradeCategory,
    TradeAmounts,
    TradeValues,
    TradeEnterprise,
    MapViewLeft,
    MapViewTop,
    MapViewRight,
    MapViewBottom,
    MapEdgeUp,
    MapEdgeDown,
    MapEdgeLeft,
    MapEdgeRight,
    TradeFleet,
    TradeTargetFleet,
    SeaFightOwnStrength,
    SeaFightOwnStartStrength,
    SeaFightOpponentStrength,
    SeaFightOwnValue,
    SeaFightOpponentValue,
    TradeShownCity,
    EditedAttributes,
    AttributeFloors,
    TradeWarehouseOwned,
    TradeBuyMode,
    StockModeSelection,
    StockModeLocal,
    StockModeGlobal,
    TradeHasEnterprises,
    PanelSlideFrames,
    LocalStockTotals,
    GlobalStockTotals,
    TradeTotal,
    TradeRepairDamage,
    MapScrollCountX,
    MapScrollCountY,
    MapScrollSpeedX,
    MapScrollSpeedY,
    ChronicleEntry,
    ChronicleLimit,
    TradeSelection,
    TransferSourceKind,
    TransferTargetKind,
    Count
};

// A variable: its address, its memory type and how many elements it holds.
struct SaveVarRef {
    void* address = nullptr;
    SaveMem type = SaveMem::None;
    uint32_t count = 0;
};

// The variable as a row sees it; arrays of any rank are taken element by element.
template <typename T>
constexpr SaveVarRef SaveVar(T& variable) {
    using Element = std::remove_all_extents_t<T>;
    return {&variable, SaveMemOf<Element>(), uint32_t(sizeof(T) / sizeof(Element))};
}

// A screens-library variable handed to the save and load operations.
struct ScreenVarBinding {
    ScreenVar var = ScreenVar::None;
    SaveVarRef ref;
};

// The values a row accepts in a file, for each element; rows without one accept any value.
struct SaveRange {
    bool on = false;
    int64_t min = 0;
    int64_t max = 0;
};

struct SaveRow {
    uint32_t offset = 0;
    uint32_t width = 0;
    const char* name = "";
    const char* owner = "";
    SaveRowKind kind = SaveRowKind::Reserved;
    // The variable; for a screens-library row its type and count, the address coming from the binding.
    SaveVarRef var;
    ScreenVar screen = ScreenVar::None;
    SaveRef ref = SaveRef::Value;
    SaveRange range;
};

std::span<const SaveRow> SaveBlockRows();

// A file image checked and unpacked, ready to replace the running game.
struct StagedSave {
    uint8_t currentPlayer = 0;
    PlayerRecord houses[HOUSE_COUNT];
    CityRecord cities[kCitySlots];
    uint8_t block[SAVE_BLOCK_SIZE] = {};
    uint32_t historyPoints[HOUSE_COUNT][HISTORY_WEEKS] = {};
    uint32_t historyMoney[HOUSE_COUNT][HISTORY_WEEKS] = {};
    MessageRecord queues[HOUSE_COUNT][MESSAGE_SLOTS];
    bool hasExtras = false;  // the block's reserved area holds the marker and the extra game rows
};

// The slot's header as a save writes it: the tag, the fixed words, the label (caption by TextLanguage and
// the slot's number) and the game date.
SaveSlotHeader MakeSlotHeader(uint32_t slot);

// Writes the running game into `image` (SAVE_FILE_SIZE bytes), the slot's new header first; the header is
// also entered into SaveSlotTable, whose copy the block carries. False, with nothing written, for a slot
// above 9 or an image of another size.
bool BuildSaveImage(uint32_t slot, std::span<const ScreenVarBinding> screens, std::span<uint8_t> image);

// Checks a whole file image and unpacks it into `staged`; reads and writes nothing else. False for an
// image of another size, a wrong tag, identifier or state, a house, city, count, index, date, rate or
// flag out of its range, a record that its own checks refuse, or no human house that plays. A current
// house that is not a playing human house gives the turn to the first one that is.
bool ParseSaveImage(std::span<const uint8_t> image, StagedSave& staged);

// Replaces the running game with a staged copy: the houses, the cities, every row of the block but the
// kept and reserved ones, the histories and the queues. Then every screen starts afresh, no house name is
// being typed, the chronicle is locked again after the loaded date and unlocked up to it, and each active
// house's enterprises are validated. Without the extra rows the church collections are empty, the houses'
// encounter dates are the loaded date and the computer skill keeps its running value.
void ApplySave(const StagedSave& staged, std::span<const ScreenVarBinding> screens);

// Writes the bytes of the block's rows of the given kinds, in order, into `out` (the block's size);
// the rows of other kinds are left as they are. The game's hash reads the game rows through it.
void WriteBlockRows(std::span<uint8_t> out, std::span<const ScreenVarBinding> screens,
                    std::initializer_list<SaveRowKind> kinds);
