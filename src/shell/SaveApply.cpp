// Applying a checked save: the staged copy replaces the running game.
#include <algorithm>
#include <cstring>

#include "shell/HouseNameEntry.h"
#include "shell/ImageGroups.h"
#include "shell/ProgramState.h"
#include "shell/SaveFileParts.h"
#include "shell/ScreenState.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/records/PackedBytes.h"

using namespace save_file;

namespace {

using M = SaveMem;

// Unpacks a row's bytes into its variable, element by element. Each element takes row.width /
// var.count bytes: a 16-byte row of four elements gives 4 bytes each, and element 2 starts at
// offset 8.
void ReadRow(const SaveRow& row, const SaveVarRef& var, const RefContext& at, std::span<const uint8_t> in) {
    const uint32_t element = row.width / var.count;
    for (uint32_t i = 0; i < var.count; ++i) {
        std::span<const uint8_t> bytes = in.subspan(size_t(i) * element, element);
        ByteReader r(bytes);
        switch (var.type) {
            case M::F32: static_cast<float*>(var.address)[i] = r.F32(); break;
            case M::Date: static_cast<DateRecord*>(var.address)[i].Unpack(r); break;
            case M::Contract: static_cast<ContractRecord*>(var.address)[i].Unpack(r); break;
            case M::Encounter: static_cast<EncounterRecord*>(var.address)[i].Unpack(r); break;
            case M::SlotHeader:
                r.Bytes(static_cast<SaveSlotHeader*>(var.address)[i].bytes, SAVE_HEADER_SIZE);
                break;
            case M::ImageSet: {
                // The file holds a group number in place of the pointer; a negative number or one
                // from IMAGE_GROUP_COUNT up becomes null.
                const int32_t number = r.I32();
                static_cast<QAV_IMAGELIST**>(var.address)[i] =
                    number >= 0 && uint32_t(number) < IMAGE_GROUP_COUNT ? ImageGroup(uint32_t(number))
                                                                        : nullptr;
                break;
            }
            // Number rows may hold references: a stored fleet or enterprise number turns back into
            // a slot, or into -1 when it belongs to another house or city.
            default: StoreValue(var, i, DecodeRef(row.ref, ReadElement(bytes, var.type), at));
        }
    }
}

}  // namespace

// Reports no failure, so the staged copy must have passed ParseSaveImage first. The chronicle pass
// compares with the loaded date and therefore follows the rows.
void ApplySave(const StagedSave& staged, std::span<const ScreenVarBinding> screens) {
    CurrentPlayer = staged.currentPlayer;
    std::copy(std::begin(staged.houses), std::end(staged.houses), std::begin(Houses));
    std::copy(std::begin(staged.cities), std::end(staged.cities), std::begin(Cities));

    const std::span<const uint8_t> block(staged.block);
    // References are resolved with the player and shown city taken from the staged copy, so the
    // result does not depend on the order in which rows are loaded.
    const RefContext at{staged.currentPlayer, int64_t(U32At(block, kShownCityAt))};
    for (const SaveRow& row : SaveBlockRows()) {
        // Rows of other kinds leave the running game's variables as they are.
        const bool loaded = row.kind == SaveRowKind::Game || row.kind == SaveRowKind::Screen ||
                            (row.kind == SaveRowKind::Extra && staged.hasExtras);
        if (!loaded) continue;
        if (const SaveVarRef* var = VariableOf(row, screens))
            ReadRow(row, *var, at, block.subspan(row.offset, row.width));
    }
    std::memcpy(HistoryPoints, staged.historyPoints, sizeof HistoryPoints);
    std::memcpy(HistoryMoney, staged.historyMoney, sizeof HistoryMoney);
    std::copy(&staged.queues[0][0], &staged.queues[0][0] + HOUSE_COUNT * MESSAGE_SLOTS, &MessageQueues[0][0]);
    // A file without the extras marker has no values for these. They get a defined start here, or
    // those of the game that was running would remain.
    if (!staged.hasExtras) {
        std::fill(std::begin(ChurchCollectionPending), std::end(ChurchCollectionPending), uint8_t(0));
        std::fill(std::begin(ChurchCollectionSum), std::end(ChurchCollectionSum), 0);
        std::fill(std::begin(ChurchCollectionCount), std::end(ChurchCollectionCount), 0);
        std::fill(std::begin(HouseDates), std::end(HouseDates), DateBlock);
    }

    ScreenNeedsInit = 1;
    HouseNameEntry.active = 0;
    // The chronicle is not in the file: entries after the loaded date lock again (the first one stays) and
    // those up to it unlock. Whether this week's entry is still news is the file's flag, which the unlocking
    // would raise again.
    for (int e = 1; e < HISTORY_EVENT_COUNT; ++e) {
        HistoryEventRecord& entry = HistoryEvents[e];
        if (DateNumber(int32_t(entry.year), int32_t(entry.week)) > DateNumber(DateBlock)) entry.unlocked = 0;
    }
    const uint8_t newEntry = ChronicleNewFlag;
    UpdateChronicle();
    ChronicleNewFlag = newEntry;
    // Needs both Houses and Cities replaced, since it pairs each active house with its enterprises
    // in each city.
    for (int c = 0; c < kCitySlots; ++c)
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h)
            if (Houses[h].active == 1 && Cities[c].CountEnterprises(h) > 0) Cities[c].ValidateEnterprises(h);
}
