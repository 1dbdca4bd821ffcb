// Writing a save file: the slot's header and the running game packed in file order.
#include <algorithm>
#include <cstring>

#include "engine/QavGlyphCodes.h"
#include "shell/ImageGroups.h"
#include "shell/ProgramState.h"
#include "shell/SaveFileParts.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenState.h"
#include "world/Calendar.h"
#include "world/records/PackedBytes.h"

using namespace save_file;

namespace {

using M = SaveMem;

// The slot captions, 10 glyphs in German and 8 in English, each padded with blanks to the label's 16.
constexpr uint8_t GlyphOf(char c) {
    // A digit's glyph code is its value, so '7' becomes 7. MakeSlotHeader uses this when it puts
    // the slot number into the label without converting it.
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    if (c >= 'A' && c <= 'Z') return uint8_t(QAV_GLYPH_FIRST_CAPITAL + (c - 'A'));
    if (c >= 'a' && c <= 'z') return uint8_t(QAV_GLYPH_FIRST_SMALL + (c - 'a'));
    return QAV_GLYPH_BLANK;
}
struct Caption {
    uint8_t glyphs[SAVE_LABEL_GLYPHS] = {};
};
constexpr Caption MakeCaption(const char* text) {
    Caption caption;
    for (int i = 0; i < SAVE_LABEL_GLYPHS; ++i) caption.glyphs[i] = QAV_GLYPH_BLANK;
    for (int i = 0; text[i] != 0 && i < SAVE_LABEL_GLYPHS; ++i) caption.glyphs[i] = GlyphOf(text[i]);
    return caption;
}
constexpr Caption kCaptions[2] = {MakeCaption("Spielstand"), MakeCaption("Savegame")};
// "Spielstand" fills glyphs 0 to 9 and glyph 10 stays blank as a gap. The English caption is
// shorter but has its number in the same place.
constexpr int kSlotDigitAt = 11;

bool KindIn(SaveRowKind kind, std::initializer_list<SaveRowKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A pointer has no meaning in a file, so an image list is stored as the number of its group. A
// null list or one that is no group gives -1.
int32_t ImageSetNumber(const QAV_IMAGELIST* list) {
    for (uint32_t n = 0; n < IMAGE_GROUP_COUNT; ++n)
        if (list != nullptr && ImageGroup(n) == list) return int32_t(n);
    return -1;
}

void WriteRow(const SaveRow& row, const SaveVarRef* var, const RefContext& at, std::span<uint8_t> out) {
    // Rows without a variable end up as these zeros, apart from the marker, which is copied over
    // them.
    std::fill(out.begin(), out.end(), uint8_t(0));
    if (row.kind == SaveRowKind::Marker)
        std::copy(std::begin(kExtrasMarker), std::end(kExtrasMarker), out.begin());
    if (var == nullptr) return;
    const uint32_t element = row.width / var->count;
    for (uint32_t i = 0; i < var->count; ++i) {
        std::span<uint8_t> bytes = out.subspan(size_t(i) * element, element);
        ByteWriter w(bytes);
        switch (var->type) {
            case M::F32: w.F32(static_cast<const float*>(var->address)[i]); break;
            case M::Date: static_cast<const DateRecord*>(var->address)[i].Pack(w); break;
            case M::Contract: static_cast<const ContractRecord*>(var->address)[i].Pack(w); break;
            case M::Encounter: static_cast<const EncounterRecord*>(var->address)[i].Pack(w); break;
            case M::SlotHeader:
                w.Bytes(static_cast<const SaveSlotHeader*>(var->address)[i].bytes, SAVE_HEADER_SIZE);
                break;
            case M::ImageSet:
                w.I32(ImageSetNumber(static_cast<QAV_IMAGELIST* const*>(var->address)[i]));
                break;
            default: {
                // EncodeRef turns the value into its file form according to the row's reference
                // kind. A plain -1 becomes 0xFFFFFFFF in four bytes and 0xFF in one.
                const auto value = uint32_t(EncodeRef(row.ref, LoadValue(*var, i), at));
                element == 1 ? w.U8(uint8_t(value)) : w.U32(value);
            }
        }
    }
}

}  // namespace

SaveSlotHeader MakeSlotHeader(uint32_t slot) {
    SaveSlotHeader header;
    std::span<uint8_t> h(header.bytes);
    std::memcpy(h.data(), kTag, kTagBytes);
    PutU32At(h, 32, 0);
    PutU32At(h, 36, 1);
    PutU32At(h, SLOT_HEADER_ID_AT, SAVE_FORMAT_ID);
    PutU32At(h, 60, 0);
    PutU32At(h, 64, 4);
    uint8_t* label = h.data() + SLOT_HEADER_LABEL_AT;
    std::memcpy(label, kCaptions[TextLanguage == 1 ? 1 : 0].glyphs, SAVE_LABEL_GLYPHS);
    const uint32_t number = slot + 1;
    if (number < 10) {
        label[kSlotDigitAt] = uint8_t(number);
    } else {
        // Slot 9 has the number 10: glyph 11 gets 10 / 10 % 10 = 1 and glyph 12 gets 10 % 10 = 0.
        label[kSlotDigitAt] = uint8_t(number / 10 % 10);
        label[kSlotDigitAt + 1] = uint8_t(number % 10);
    }
    ByteWriter date(h.subspan(SLOT_HEADER_DATE_AT, DateRecord::kPackedSize));
    DateBlock.Pack(date);
    return header;
}

void WriteBlockRows(std::span<uint8_t> out, std::span<const ScreenVarBinding> screens,
                    std::initializer_list<SaveRowKind> kinds) {
    if (out.size() != SAVE_BLOCK_SIZE) return;
    RefContext at{CurrentPlayer, 0};
    // The shown city needs a pass of its own. It is part of the context given to EncodeRef for
    // each row, and Trade.enterprise at 964 is written long before the row at 41324 that holds the
    // city.
    for (const SaveRow& row : SaveBlockRows())
        if (row.screen == ScreenVar::TradeShownCity)
            if (const SaveVarRef* city = VariableOf(row, screens)) at.shownCity = LoadValue(*city, 0);
    for (const SaveRow& row : SaveBlockRows())
        if (KindIn(row.kind, kinds))
            WriteRow(row, VariableOf(row, screens), at, out.subspan(row.offset, row.width));
}

bool BuildSaveImage(uint32_t slot, std::span<const ScreenVarBinding> screens, std::span<uint8_t> image) {
    if (slot >= SAVE_SLOT_COUNT || image.size() != SAVE_FILE_SIZE) return false;
    // Has to happen before the rows are written, because the block contains SaveSlotTable itself
    // and should hold the new header. SaveGameToSlot puts the former header back when the save
    // fails.
    SaveSlotTable[slot] = MakeSlotHeader(slot);
    std::fill(image.begin(), image.end(), uint8_t(0));
    std::copy(std::begin(SaveSlotTable[slot].bytes), std::end(SaveSlotTable[slot].bytes), image.begin());
    image[kCurrentPlayerAt] = CurrentPlayer;
    // Stores a fixed state, not the one the program is in while saving.
    PutU32At(image, kCurrentStateAt, kSavedState);
    for (int h = 0; h < HOUSE_COUNT; ++h)
        Houses[h].Pack(
            image.subspan(SAVE_HOUSES_AT + size_t(h) * PlayerRecord::kPackedSize, PlayerRecord::kPackedSize));
    for (int c = 0; c < kCitySlots; ++c)
        Cities[c].Pack(
            image.subspan(SAVE_CITIES_AT + size_t(c) * CityRecord::kPackedSize, CityRecord::kPackedSize));
    using K = SaveRowKind;
    // Slot is left out, so the thumbnail fingerprint is still zero here; SaveGameToSlot writes it
    // into the finished image.
    WriteBlockRows(image.subspan(SAVE_BLOCK_AT, SAVE_BLOCK_SIZE), screens,
                   {K::Game, K::Screen, K::Kept, K::Marker, K::Extra});
    // From here on nothing has a stated offset: each value follows the last, so the order of these
    // loops is part of the file format.
    ByteWriter tail(image.subspan(SAVE_HISTORY_POINTS_AT));
    for (const auto& house : HistoryPoints) tail.U32s(house);
    for (const auto& house : HistoryMoney) tail.U32s(house);
    for (const auto& queue : MessageQueues)
        for (const MessageRecord& message : queue) PackMessage(message, tail);
    // The tail has to fill the image to its last byte; a changed array or message size makes the
    // save fail here.
    return tail.ok() && tail.Position() == SAVE_FILE_SIZE - SAVE_HISTORY_POINTS_AT;
}

