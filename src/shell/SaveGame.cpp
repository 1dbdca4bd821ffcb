/*
 * Turns the running game into one image of fixed size and back, working directly on the game's
 * global variables. Houses, cities, histories and messages pack themselves field by field; the
 * block between them is driven by the row table, with WriteRow and ReadRow as mirror images that
 * must change together. A load has to call ParseSaveImage first and ApplySave after it succeeds,
 * because the second step has no way to fail and leaves the limits to the first. Slot references
 * in the block depend on the current house and the shown city, so both directions settle these two
 * before they touch a row.
 */
#include "shell/SaveGame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/QavGlyphCodes.h"
#include "shell/HouseNameEntry.h"
#include "shell/ImageGroups.h"
#include "shell/ProgramState.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenState.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/PackedBytes.h"

namespace {

using M = SaveMem;

constexpr char kTag[] = "KARVEL.- ZELK";  // 13 characters and the zero byte: 14 bytes
// Counts the zero byte too, so the header is written with 14 bytes and a load compares the same
// 14; a longer text that merely begins with the tag does not match.
constexpr size_t kTagBytes = sizeof kTag;
constexpr uint32_t kSavedState = 48;  // the save screen's state, the only one a save is made in
// File offsets, unlike the block offsets below: the house is the byte right after the 132-byte
// header, and the state takes bytes 133 to 136, just before the houses at 137.
constexpr size_t kCurrentPlayerAt = 132, kCurrentStateAt = 133;

// Block offsets the checks look at.
enum : size_t {
    // These count from the start of the block, not of the file, and repeat offsets of the row
    // table. A row that moves there must be moved here too, or the checks read the wrong bytes.
    kCityCountAt = 520,
    kListFreeModeAt = 548,
    kWinnerAt = 554,
    kLoserAt = 555,
    kSpareLabelAt = 610,
    kDateAt = 652,
    kShownCityAt = 41324,
    kScrollSpeedAt = 41892,
    kScrollStepAt = 41896,
    kMarkerAt = 43380,
};

// The mark that the block's reserved area holds the extra game rows in this program's layout.
constexpr uint8_t kExtrasMarker[8] = {'K', 'V', 'E', 'X', 'T', 'R', 'A', 1};
// Outside the house numbers, so a byte can hold either a house or none.
constexpr uint8_t kNoHouse = 255;

// The slot captions, 10 glyphs in German and 8 in English, each padded with blanks to the label's 16.
constexpr uint8_t GlyphOf(char c) {
    // A digit's glyph code is its own value, which lets MakeSlotHeader store the slot number's
    // digits without converting them. Characters other than digits and plain letters become
    // blanks.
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
    // The zero that a fresh Caption holds is the glyph of the digit 0, so the label must be
    // blanked first or its unused places would show zeros.
    for (int i = 0; i < SAVE_LABEL_GLYPHS; ++i) caption.glyphs[i] = QAV_GLYPH_BLANK;
    for (int i = 0; text[i] != 0 && i < SAVE_LABEL_GLYPHS; ++i) caption.glyphs[i] = GlyphOf(text[i]);
    return caption;
}
// Index 1 is taken when TextLanguage is 1, index 0 for every other value.
constexpr Caption kCaptions[2] = {MakeCaption("Spielstand"), MakeCaption("Savegame")};
// The longer caption fills places 0 to 9, so place 10 stays blank as a gap and the number starts
// at 11 in both languages.
constexpr int kSlotDigitAt = 11;

// Builds the word byte by byte, which keeps the file little-endian on any machine and permits odd
// offsets such as 133. There is no bounds check: the caller must have four bytes from `at` on.
uint32_t U32At(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}
void PutU32At(std::span<uint8_t> bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

bool KindIn(SaveRowKind kind, std::initializer_list<SaveRowKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// --- a row's variable -------------------------------------------------------------------------------------

// The variable a row reads and writes: its own, or the screens library's binding of matching type and
// count; null for a reserved row and an unbound one.
const SaveVarRef* VariableOf(const SaveRow& row, std::span<const ScreenVarBinding> screens) {
    // A row that names no screen variable carries its own address; a null one marks a row without
    // storage, such as a reserved one.
    if (row.screen == ScreenVar::None) return row.var.address != nullptr ? &row.var : nullptr;
    // Type and count must both agree, since WriteRow and ReadRow cast the address by the type and
    // divide the row's width by the count. A binding that differs is passed over as if it were not
    // there.
    for (const ScreenVarBinding& binding : screens)
        if (binding.var == row.screen && binding.ref.address != nullptr && binding.ref.type == row.var.type &&
            binding.ref.count == row.var.count)
            return &binding.ref;
    return nullptr;
}

// The 64-bit result holds negative i32 values and u32 values above the signed range alike, so
// references and ranges can be worked out without wrapping. Types that are not plain numbers have
// cases of their own in the callers.
int64_t LoadValue(const SaveVarRef& v, uint32_t i) {
    switch (v.type) {
        case M::U8: return static_cast<const uint8_t*>(v.address)[i];
        case M::U32: return static_cast<const uint32_t*>(v.address)[i];
        case M::I32: return static_cast<const int32_t*>(v.address)[i];
        case M::AtomicU32: return static_cast<const std::atomic<uint32_t>*>(v.address)[i].load();
        default: return 0;
    }
}

// The cast keeps the low bits, so a -1 from DecodeRef arrives unchanged in an i32 variable.
void StoreValue(const SaveVarRef& v, uint32_t i, int64_t value) {
    switch (v.type) {
        case M::U8: static_cast<uint8_t*>(v.address)[i] = uint8_t(value); break;
        case M::U32: static_cast<uint32_t*>(v.address)[i] = uint32_t(value); break;
        case M::I32: static_cast<int32_t*>(v.address)[i] = int32_t(value); break;
        case M::AtomicU32: static_cast<std::atomic<uint32_t>*>(v.address)[i].store(uint32_t(value)); break;
        default: break;
    }
}

bool IsNumber(SaveMem type) {
    return type == M::U8 || type == M::U32 || type == M::I32 || type == M::AtomicU32;
}

// One element as the file holds it: 1 byte, or 4 read as signed for an i32 variable.
int64_t ReadElement(std::span<const uint8_t> bytes, SaveMem type) {
    // The stored width decides here, not the variable's type, to match WriteRow, which picks one
    // byte or four in the same way. With four bytes the type settles the sign: FF FF FF FF is -1
    // for an i32 and 4294967295 for a u32.
    if (bytes.size() == 1) return bytes[0];
    const uint32_t word = U32At(bytes, 0);
    return type == M::I32 ? int64_t(int32_t(word)) : int64_t(word);
}

// Who a reference is formed with: the current house and the shown city.
struct RefContext {
    int64_t player = 0;
    int64_t shownCity = 0;
};

// Makes a slot number unique across houses, or across cities and houses. House 2 with fleet slot 3
// gives 2 x 4 + 3 = 11; city 5, house 2 and enterprise slot 7 give (5 x 4 + 2) x 24 + 7 = 535. A
// slot or shown city out of range is stored as -1, so no reference to a wrong owner is formed.
int64_t EncodeRef(SaveRef ref, int64_t slot, const RefContext& at) {
    switch (ref) {
        case SaveRef::Fleet:
            return slot >= 0 && slot < PlayerRecord::kFleetSlots
                       ? at.player * PlayerRecord::kFleetSlots + slot
                       : -1;
        case SaveRef::Enterprise:
            return slot >= 0 && slot < CityRecord::kEnterpriseSlots && at.shownCity >= 0 &&
                           at.shownCity < kCitySlots
                       ? (at.shownCity * HOUSE_COUNT + at.player) * CityRecord::kEnterpriseSlots + slot
                       : -1;
        default: return slot;
    }
}

// Undoes EncodeRef and gives back the bare slot, provided the owner still matches. With 96
// enterprise slots to a city, 535 splits into city 5 and rest 55, and 55 into house 2 and slot 7.
// For any other current house or shown city the same number yields -1.
int64_t DecodeRef(SaveRef ref, int64_t stored, const RefContext& at) {
    switch (ref) {
        case SaveRef::Fleet:
            return stored >= 0 && stored < HOUSE_COUNT * PlayerRecord::kFleetSlots &&
                           stored / PlayerRecord::kFleetSlots == at.player
                       ? stored % PlayerRecord::kFleetSlots
                       : -1;
        case SaveRef::Enterprise: {
            const int64_t perCity = int64_t(HOUSE_COUNT) * CityRecord::kEnterpriseSlots;
            return stored >= 0 && stored < kCitySlots * perCity && stored / perCity == at.shownCity &&
                           stored % perCity / CityRecord::kEnterpriseSlots == at.player
                       ? stored % CityRecord::kEnterpriseSlots
                       : -1;
        }
        default: return stored;
    }
}

// A pointer means nothing in a later run, so the list is stored by its place among the image
// groups. A null list, or one that is no group, gives -1, which ReadRow turns back into null.
int32_t ImageSetNumber(const QAV_IMAGELIST* list) {
    for (uint32_t n = 0; n < IMAGE_GROUP_COUNT; ++n)
        if (list != nullptr && ImageGroup(n) == list) return int32_t(n);
    return -1;
}

void WriteRow(const SaveRow& row, const SaveVarRef* var, const RefContext& at, std::span<uint8_t> out) {
    // Zeroing first gives a row without a variable its defined content and clears any bytes that
    // the elements do not cover.
    std::fill(out.begin(), out.end(), uint8_t(0));
    if (row.kind == SaveRowKind::Marker)
        std::copy(std::begin(kExtrasMarker), std::end(kExtrasMarker), out.begin());
    if (var == nullptr) return;
    // The width of one element in the file follows from the row, not from the variable's size in
    // memory: a row of 16 bytes with 4 elements has 4 bytes for each.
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
                // A reference of -1 becomes FF FF FF FF here, which ReadElement reads back as -1
                // for an i32. Plain values pass through EncodeRef unchanged.
                const auto value = uint32_t(EncodeRef(row.ref, LoadValue(*var, i), at));
                element == 1 ? w.U8(uint8_t(value)) : w.U32(value);
            }
        }
    }
}

// Stores what it finds without testing ranges; RowHolds has to accept the same bytes first. The
// cases must consume each element just as WriteRow produced it.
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
                const int32_t number = r.I32();
                // The group number has no range check in RowHolds, so it is tested here: -1 or a
                // number past the last group gives null instead of an invalid index.
                static_cast<QAV_IMAGELIST**>(var.address)[i] =
                    number >= 0 && uint32_t(number) < IMAGE_GROUP_COUNT ? ImageGroup(uint32_t(number))
                                                                        : nullptr;
                break;
            }
            default: StoreValue(var, i, DecodeRef(row.ref, ReadElement(bytes, var.type), at));
        }
    }
}

// --- checks -----------------------------------------------------------------------------------------------

bool IsCityOrNone(int32_t city) { return city >= -1 && city < kCitySlots; }

// The calendar's years: from the first a game can be dated in to the last whose following week still has
// a date number (year x 52 + week within 32 bits). A game played on goes on past 1300.
constexpr uint32_t kFirstYear = 1100;
// With 52 weeks the division gives 41297762, and one less is 41297761. The week after that year's
// last is week 1 of year 41297762, number 2147483625, which still fits in 32 signed bits.
constexpr uint32_t kLastYear = uint32_t(INT32_MAX / kWeeksPerYear) - 1;
static_assert(int64_t(kLastYear + 1) * kWeeksPerYear + 1 <= INT32_MAX);

// A date holds its numbers twice, as values and as single digits, and both must agree. Week 37 of
// 1234 needs week digits 3 and 7 and year digits 1, 2, 3 and 4; week 7 needs a tens digit of 0.
// From year 10000 on, the thousands digit is the last digit of the thousands.
bool IsValidDate(const DateRecord& d) {
    if (d.CurrentWeek < 1 || d.CurrentWeek > uint32_t(kWeeksPerYear)) return false;
    if (d.CurrentYear < kFirstYear || d.CurrentYear > kLastYear) return false;
    const uint32_t y = d.CurrentYear, w = d.CurrentWeek;
    return d.weekTens == w / 10 && d.weekUnits == w % 10 && d.yearThousands == y / 1000 % 10 &&
           d.yearHundreds == y / 100 % 10 && d.yearTens == y / 10 % 10 && d.yearUnits == y % 10;
}

bool IsValidOffer(const ContractRecord& c) {
    return c.kind >= kContractCouncil && c.kind <= kContractNone && IsCityOrNone(c.spareCity) &&
           IsCityOrNone(c.origin) && IsCityOrNone(c.destination);
}

// A good is named by two indices, each from 0 to 5, and both are tested since both must be in
// range.
bool IsGood(int32_t category, int32_t good) { return category >= 0 && category < 6 && good >= 0 && good < 6; }

// Every element of a row within what the row accepts; the record rows by their own checks.
bool RowHolds(const SaveRow& row, std::span<const uint8_t> in) {
    // Uses the row's own type and count even for a screens-library row, whose address is null
    // here. That is why a file can be checked without any bindings.
    const SaveVarRef& var = row.var;
    // Must come before the division below, as a row without a variable has a count of 0.
    if (var.type == M::None) return true;
    const uint32_t element = row.width / var.count;
    for (uint32_t i = 0; i < var.count; ++i) {
        std::span<const uint8_t> bytes = in.subspan(size_t(i) * element, element);
        ByteReader r(bytes);
        switch (var.type) {
            case M::F32:
                // Refuses infinities and NaN, which would spread through later calculations.
                if (!std::isfinite(r.F32())) return false;
                break;
            case M::Date: {
                DateRecord date;
                date.Unpack(r);
                if (!IsValidDate(date)) return false;
                break;
            }
            case M::Contract: {
                ContractRecord offer;
                offer.Unpack(r);
                if (!IsValidOffer(offer)) return false;
                break;
            }
            case M::Encounter: {
                EncounterRecord encounter;
                encounter.Unpack(r);
                if (!IsGood(encounter.categoryA, encounter.goodA) ||
                    !IsGood(encounter.categoryB, encounter.goodB))
                    return false;
                break;
            }
            default:
                // The range applies to the number as stored, so for a fleet or enterprise row it
                // limits the combined reference, not the slot. Slot headers and image sets are not
                // numbers and pass.
                if (IsNumber(var.type) && row.range.on) {
                    const int64_t value = ReadElement(bytes, var.type);
                    if (value < row.range.min || value > row.range.max) return false;
                }
        }
    }
    return true;
}

bool IsHouseOrNone(uint8_t house) { return house < HOUSE_COUNT || house == kNoHouse; }

bool IsListFreeMode(uint32_t mode) { return mode == 1 || mode == 2 || mode == 4 || mode == 8 || mode == 16; }

// The two pairs the options set: fast scrolling 12 and 4, slow 4 and 10.
bool IsScrollPair(uint32_t speed, uint32_t step) {
    return (speed == 12 && step == 4) || (speed == 4 && step == 10);
}

// Tests each row by itself first, then the rules that a single range cannot express: values from a
// set, pairs that belong together, and the header's date matching the block's byte for byte.
bool BlockHolds(const uint8_t* block, std::span<const uint8_t> header, bool extras) {
    const std::span<const uint8_t> b(block, SAVE_BLOCK_SIZE);
    for (const SaveRow& row : SaveBlockRows()) {
        // Without the marker the bytes behind it are not this program's rows, so judging them
        // would refuse files that are otherwise good.
        if (row.kind == SaveRowKind::Extra && !extras) continue;
        // Neither kind is loaded, so whatever the file holds there is no reason to refuse it.
        if (row.kind != SaveRowKind::Reserved && row.kind != SaveRowKind::Kept &&
            !RowHolds(row, b.subspan(row.offset, row.width)))
            return false;
    }
    return IsHouseOrNone(b[kWinnerAt]) && IsHouseOrNone(b[kLoserAt]) &&
           IsListFreeMode(U32At(b, kListFreeModeAt)) &&
           IsScrollPair(U32At(b, kScrollSpeedAt), U32At(b, kScrollStepAt)) &&
           b[kSpareLabelAt + SAVE_LABEL_GLYPHS] == 0 && b[kSpareLabelAt + SAVE_LABEL_GLYPHS + 1] == 0 &&
           std::equal(header.begin() + SLOT_HEADER_DATE_AT, header.begin() + SLOT_HEADER_DATE_AT + 16,
                      b.begin() + kDateAt);
}

bool IsPlayingHuman(const PlayerRecord& house) { return house.active == 1 && house.GetControl() == kControlHuman; }

bool HouseHolds(const PlayerRecord& house) {
    return house.money >= 0 && house.money <= PlayerRecord::kMaxMoney && house.points >= 0 &&
           house.points <= PlayerRecord::kMaxPoints;
}

// Writes the fields one by one in the order UnpackMessage reads them. Each message must come to
// SAVE_MESSAGE_SIZE bytes, or the length test at the end of BuildSaveImage fails.
void PackMessage(const MessageRecord& m, ByteWriter& w) {
    w.U8(m.used);
    w.Bytes(m.align, sizeof m.align);
    w.U32(m.spare);
    w.U32(m.kind);
    for (int32_t p : m.params) w.I32(p);
}

void UnpackMessage(MessageRecord& m, ByteReader& r) {
    m.used = r.U8();
    r.Bytes(m.align, sizeof m.align);
    m.spare = r.U32();
    m.kind = r.U32();
    for (int32_t& p : m.params) p = r.I32();
}

// The queue holds its count of used messages first and no other.
bool QueueHolds(const MessageRecord (&queue)[MESSAGE_SLOTS], uint32_t count) {
    // With a count of 2, slots 0 and 1 must hold exactly 1 and the rest 0; a gap in front of a
    // used message is refused.
    for (uint32_t i = 0; i < uint32_t(MESSAGE_SLOTS); ++i)
        if (queue[i].used != (i < count ? 1 : 0)) return false;
    return true;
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
    // Slot 0 shows 1, a single digit at place 11 with the blank after it kept. Slot 9 is number 10
    // and puts 1 at place 11 and 0 at place 12.
    if (number < 10) {
        label[kSlotDigitAt] = uint8_t(number);
    } else {
        label[kSlotDigitAt] = uint8_t(number / 10 % 10);
        label[kSlotDigitAt + 1] = uint8_t(number % 10);
    }
    // The writer is given just the date's own bytes, so it cannot run into the identifier that
    // follows at 56.
    ByteWriter date(h.subspan(SLOT_HEADER_DATE_AT, DateRecord::kPackedSize));
    DateBlock.Pack(date);
    return header;
}

void WriteBlockRows(std::span<uint8_t> out, std::span<const ScreenVarBinding> screens,
                    std::initializer_list<SaveRowKind> kinds) {
    // A buffer of the wrong size is left untouched, and the caller gets no sign of it.
    if (out.size() != SAVE_BLOCK_SIZE) return;
    // The shown city has to be found in a pass of its own, because a row that holds an enterprise
    // reference may stand before the city's row in the table. If the city is not bound, references
    // are formed with city 0.
    RefContext at{CurrentPlayer, 0};
    for (const SaveRow& row : SaveBlockRows())
        if (row.screen == ScreenVar::TradeShownCity)
            if (const SaveVarRef* city = VariableOf(row, screens)) at.shownCity = LoadValue(*city, 0);
    for (const SaveRow& row : SaveBlockRows())
        if (KindIn(row.kind, kinds))
            WriteRow(row, VariableOf(row, screens), at, out.subspan(row.offset, row.width));
}

bool BuildSaveImage(uint32_t slot, std::span<const ScreenVarBinding> screens, std::span<uint8_t> image) {
    if (slot >= SAVE_SLOT_COUNT || image.size() != SAVE_FILE_SIZE) return false;
    // Has to happen before the block is written: the slot table is among the block's rows, and the
    // file would otherwise carry this slot's old header inside it.
    SaveSlotTable[slot] = MakeSlotHeader(slot);
    // Rows of the kinds left out below, Reserved and Slot, are not written at all, so their zeros
    // come from here.
    std::fill(image.begin(), image.end(), uint8_t(0));
    std::copy(std::begin(SaveSlotTable[slot].bytes), std::end(SaveSlotTable[slot].bytes), image.begin());
    image[kCurrentPlayerAt] = CurrentPlayer;
    PutU32At(image, kCurrentStateAt, kSavedState);
    for (int h = 0; h < HOUSE_COUNT; ++h)
        Houses[h].Pack(
            image.subspan(SAVE_HOUSES_AT + size_t(h) * PlayerRecord::kPackedSize, PlayerRecord::kPackedSize));
    for (int c = 0; c < kCitySlots; ++c)
        Cities[c].Pack(
            image.subspan(SAVE_CITIES_AT + size_t(c) * CityRecord::kPackedSize, CityRecord::kPackedSize));
    using K = SaveRowKind;
    WriteBlockRows(image.subspan(SAVE_BLOCK_AT, SAVE_BLOCK_SIZE), screens,
                   {K::Game, K::Screen, K::Kept, K::Marker, K::Extra});
    // One writer runs through the rest of the file, so points, money and queues must keep this
    // order, the one ParseSaveImage reads.
    ByteWriter tail(image.subspan(SAVE_HISTORY_POINTS_AT));
    for (const auto& house : HistoryPoints) tail.U32s(house);
    for (const auto& house : HistoryMoney) tail.U32s(house);
    for (const auto& queue : MessageQueues)
        for (const MessageRecord& message : queue) PackMessage(message, tail);
    // Together they must fill exactly the 169984 bytes after the block; a record that grew or
    // shrank shows up here as a failed save.
    return tail.ok() && tail.Position() == SAVE_FILE_SIZE - SAVE_HISTORY_POINTS_AT;
}

// Goes from cheap tests to costly ones and unpacks as it goes. After false, `staged` may be partly
// filled and must not be handed to ApplySave.
bool ParseSaveImage(std::span<const uint8_t> image, StagedSave& staged) {
    // Comes first because the reads below use fixed offsets without looking at the length.
    if (image.size() != SAVE_FILE_SIZE) return false;
    const std::span<const uint8_t> header = image.first(SAVE_HEADER_SIZE);
    if (!std::equal(header.begin(), header.begin() + kTagBytes, reinterpret_cast<const uint8_t*>(kTag)))
        return false;
    if (U32At(header, SLOT_HEADER_ID_AT) != SAVE_FORMAT_ID || U32At(image, kCurrentStateAt) != kSavedState)
        return false;
    // Needed before the number is used as an index into the staged houses.
    if (image[kCurrentPlayerAt] >= HOUSE_COUNT) return false;

    for (int h = 0; h < HOUSE_COUNT; ++h) {
        PlayerRecord& house = staged.houses[h];
        if (!house.Unpack(image.subspan(SAVE_HOUSES_AT + size_t(h) * PlayerRecord::kPackedSize,
                                        PlayerRecord::kPackedSize)) ||
            !HouseHolds(house))
            return false;
    }
    // The turn is a human house's that plays (a save is made in its turn); a file that names another gives
    // it to the first such house, and one without any is refused: nobody could go on with it.
    staged.currentPlayer = image[kCurrentPlayerAt];
    if (!IsPlayingHuman(staged.houses[staged.currentPlayer])) {
        const auto* first = std::find_if(std::begin(staged.houses), std::end(staged.houses), IsPlayingHuman);
        if (first == std::end(staged.houses)) return false;
        staged.currentPlayer = uint8_t(first - std::begin(staged.houses));
    }
    for (int c = 0; c < kCitySlots; ++c)
        if (!staged.cities[c].Unpack(
                image.subspan(SAVE_CITIES_AT + size_t(c) * CityRecord::kPackedSize, CityRecord::kPackedSize)))
            return false;

    const std::span<const uint8_t> block = image.subspan(SAVE_BLOCK_AT, SAVE_BLOCK_SIZE);
    // The block stays in its file form; its rows are decoded in ApplySave, where the bindings are
    // known.
    std::copy(block.begin(), block.end(), staged.block);
    staged.hasExtras =
        std::equal(std::begin(kExtrasMarker), std::end(kExtrasMarker), block.begin() + kMarkerAt);
    if (!BlockHolds(staged.block, header, staged.hasExtras)) return false;

    const auto cityCount = int32_t(U32At(block, kCityCountAt));
    // Cities fill the slots from the front without gaps: for a count of 30, slots 0 to 29 must
    // exist and 30 to 99 must not.
    for (int c = 0; c < kCitySlots; ++c)
        if (staged.cities[c].exists != (c < cityCount ? 1 : 0)) return false;

    ByteReader tail(image.subspan(SAVE_HISTORY_POINTS_AT));
    for (auto& house : staged.historyPoints) tail.U32s(house);
    for (auto& house : staged.historyMoney) tail.U32s(house);
    for (auto& queue : staged.queues)
        for (MessageRecord& message : queue) UnpackMessage(message, tail);
    // One test after the whole run of reads is enough, as the values are not judged until after
    // it.
    if (!tail.ok()) return false;
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        if (std::any_of(std::begin(staged.historyPoints[h]), std::end(staged.historyPoints[h]),
                        [](uint32_t v) { return v > uint32_t(PlayerRecord::kMaxPoints); }) ||
            std::any_of(std::begin(staged.historyMoney[h]), std::end(staged.historyMoney[h]),
                        [](uint32_t v) { return v > uint32_t(PlayerRecord::kMaxMoney); }))
            return false;
        // The four queue counts lie in the block at 24, 28, 32 and 36, one for each house, and
        // must agree with the messages actually marked as used.
        if (!QueueHolds(staged.queues[h], U32At(block, 24 + 4 * size_t(h)))) return false;
    }
    return true;
}

// Overwrites the globals one after another with no way back, so it needs a copy that
// ParseSaveImage accepted in full.
void ApplySave(const StagedSave& staged, std::span<const ScreenVarBinding> screens) {
    CurrentPlayer = staged.currentPlayer;
    std::copy(std::begin(staged.houses), std::end(staged.houses), std::begin(Houses));
    std::copy(std::begin(staged.cities), std::end(staged.cities), std::begin(Cities));

    const std::span<const uint8_t> block(staged.block);
    // References are decoded with the staged house, not the one named in the file. If the turn
    // went to another house, the fleet and enterprise choices of the first one read as none,
    // instead of pointing at slots that the new house did not choose.
    const RefContext at{staged.currentPlayer, int64_t(U32At(block, kShownCityAt))};
    for (const SaveRow& row : SaveBlockRows()) {
        // Marker and Slot rows are passed over along with the kept and reserved ones; extra rows
        // count only when the marker was found.
        const bool loaded = row.kind == SaveRowKind::Game || row.kind == SaveRowKind::Screen ||
                            (row.kind == SaveRowKind::Extra && staged.hasExtras);
        if (!loaded) continue;
        if (const SaveVarRef* var = VariableOf(row, screens))
            ReadRow(row, *var, at, block.subspan(row.offset, row.width));
    }
    std::memcpy(HistoryPoints, staged.historyPoints, sizeof HistoryPoints);
    std::memcpy(HistoryMoney, staged.historyMoney, sizeof HistoryMoney);
    // The queues lie one behind the other in memory, so a single run over houses x slots copies
    // them all.
    std::copy(&staged.queues[0][0], &staged.queues[0][0] + HOUSE_COUNT * MESSAGE_SLOTS, &MessageQueues[0][0]);
    // Stands after the row loop because the houses' dates are filled from DateBlock, which must
    // already be the loaded one. Without this reset, values of the game played before would carry
    // over.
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
        // Date numbers make the comparison work across years: week 10 of 1200 is 62410, so an
        // entry for week 11, 62411, locks while one for week 10 keeps its state.
        if (DateNumber(int32_t(entry.year), int32_t(entry.week)) > DateNumber(DateBlock)) entry.unlocked = 0;
    }
    // Taken after the rows are loaded, so it is the file's value that gets put back once the
    // chronicle has been updated.
    const uint8_t newEntry = ChronicleNewFlag;
    UpdateChronicle();
    ChronicleNewFlag = newEntry;
    // Comes last, since it needs the loaded houses and cities together. Inactive houses, and
    // cities where a house has no enterprise, are skipped.
    for (int c = 0; c < kCitySlots; ++c)
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h)
            if (Houses[h].active == 1 && Cities[c].CountEnterprises(h) > 0) Cities[c].ValidateEnterprises(h);
}
