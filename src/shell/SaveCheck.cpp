// Checking a save file: every part of a file image against what the game can go on from, into a staged
// copy, touching nothing else.
#include <algorithm>
#include <climits>
#include <cmath>

#include "shell/SaveFileParts.h"
#include "world/Calendar.h"
#include "world/records/PackedBytes.h"

using namespace save_file;

namespace {

using M = SaveMem;

// Accepted for the winner and loser bytes in place of a house index.
constexpr uint8_t kNoHouse = 255;

// -1 passes as no city; any other value must be an index below kCitySlots.
bool IsCityOrNone(int32_t city) { return city >= -1 && city < kCitySlots; }

// The calendar's years: from the first a game can be dated in to the last whose following week still has
// a date number (year x 52 + week within 32 bits). A game played on goes on past 1300.
constexpr uint32_t kFirstYear = 1100;
// With 52 weeks this is 41297761. Week 1 of the year after it has the number 41297762 x 52 + 1 =
// 2147483625, still below the limit of 2147483647.
constexpr uint32_t kLastYear = uint32_t(INT32_MAX / kWeeksPerYear) - 1;
static_assert(int64_t(kLastYear + 1) * kWeeksPerYear + 1 <= INT32_MAX);

bool IsValidDate(const DateRecord& d) {
    if (d.CurrentWeek < 1 || d.CurrentWeek > uint32_t(kWeeksPerYear)) return false;
    if (d.CurrentYear < kFirstYear || d.CurrentYear > kLastYear) return false;
    const uint32_t y = d.CurrentYear, w = d.CurrentWeek;
    // The record also stores the decimal digits, which must agree with the numbers: week 7 needs
    // tens 0 and units 7, year 1312 needs 1, 3, 1 and 2. The thousands digit is taken modulo 10,
    // so year 12345 needs a 2 there.
    return d.weekTens == w / 10 && d.weekUnits == w % 10 && d.yearThousands == y / 1000 % 10 &&
           d.yearHundreds == y / 100 % 10 && d.yearTens == y / 10 % 10 && d.yearUnits == y % 10;
}

// The kind is tested as a range, which relies on the values between kContractCouncil and
// kContractNone all being kinds.
bool IsValidOffer(const ContractRecord& c) {
    return c.kind >= kContractCouncil && c.kind <= kContractNone && IsCityOrNone(c.spareCity) &&
           IsCityOrNone(c.origin) && IsCityOrNone(c.destination);
}

bool IsGood(int32_t category, int32_t good) { return category >= 0 && category < 6 && good >= 0 && good < 6; }

// Every element of a row within what the row accepts; the record rows by their own checks.
bool RowHolds(const SaveRow& row, std::span<const uint8_t> in) {
    // Only the type and count of the row's own variable are used, not its address, so a screen row
    // can be checked without its binding.
    const SaveVarRef& var = row.var;
    // A row without a type has no elements to test and passes before var.count serves as a
    // divisor.
    if (var.type == M::None) return true;
    const uint32_t element = row.width / var.count;
    for (uint32_t i = 0; i < var.count; ++i) {
        std::span<const uint8_t> bytes = in.subspan(size_t(i) * element, element);
        ByteReader r(bytes);
        switch (var.type) {
            case M::F32:
                // NaN and the infinities are refused; any finite value passes.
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
                // Other types, and numbers whose row sets no range, accept any bytes. The
                // comparison is in 64 bits, so an unsigned 4000000000 is not taken for a negative
                // number.
                if (IsNumber(var.type) && row.range.on) {
                    const int64_t value = ReadElement(bytes, var.type);
                    if (value < row.range.min || value > row.range.max) return false;
                }
        }
    }
    return true;
}

bool IsHouseOrNone(uint8_t house) { return house < HOUSE_COUNT || house == kNoHouse; }

// Exactly one of the five lowest bits may be set; 0 and sums such as 3 are refused.
bool IsListFreeMode(uint32_t mode) { return mode == 1 || mode == 2 || mode == 4 || mode == 8 || mode == 16; }

// The two pairs the options set: fast scrolling 12 and 4, slow 4 and 10.
bool IsScrollPair(uint32_t speed, uint32_t step) {
    return (speed == 12 && step == 4) || (speed == 4 && step == 10);
}

// Tests the rows one by one, then the values that allow only a few numbers or depend on each
// other, and last that the header's 16 date bytes equal those in the block.
bool BlockHolds(const uint8_t* block, std::span<const uint8_t> header, bool extras) {
    const std::span<const uint8_t> b(block, SAVE_BLOCK_SIZE);
    for (const SaveRow& row : SaveBlockRows()) {
        // Without the marker these bytes are not read as extra rows, so their content must not
        // make the file fail.
        if (row.kind == SaveRowKind::Extra && !extras) continue;
        if (row.kind != SaveRowKind::Reserved && row.kind != SaveRowKind::Kept &&
            !RowHolds(row, b.subspan(row.offset, row.width)))
            return false;
    }
    // The two bytes after the SAVE_LABEL_GLYPHS bytes at kSpareLabelAt must be zero.
    return IsHouseOrNone(b[kWinnerAt]) && IsHouseOrNone(b[kLoserAt]) &&
           IsListFreeMode(U32At(b, kListFreeModeAt)) &&
           IsScrollPair(U32At(b, kScrollSpeedAt), U32At(b, kScrollStepAt)) &&
           b[kSpareLabelAt + SAVE_LABEL_GLYPHS] == 0 && b[kSpareLabelAt + SAVE_LABEL_GLYPHS + 1] == 0 &&
           std::equal(header.begin() + SLOT_HEADER_DATE_AT, header.begin() + SLOT_HEADER_DATE_AT + 16,
                      b.begin() + kDateAt);
}

bool IsPlayingHuman(const PlayerRecord& house) { return house.active == 1 && house.GetControl() == kControlHuman; }

// Both limits are inclusive; the same maxima bound the history values in ParseSaveImage.
bool HouseHolds(const PlayerRecord& house) {
    return house.money >= 0 && house.money <= PlayerRecord::kMaxMoney && house.points >= 0 &&
           house.points <= PlayerRecord::kMaxPoints;
}

// The queue holds its count of used messages first and no other.
bool QueueHolds(const MessageRecord (&queue)[MESSAGE_SLOTS], uint32_t count) {
    // With a count of 2 the flags must read 1, 1 and then 0 to the end, which rules out gaps and
    // any flag other than 0 and 1.
    for (uint32_t i = 0; i < uint32_t(MESSAGE_SLOTS); ++i)
        if (queue[i].used != (i < count ? 1 : 0)) return false;
    return true;
}

}  // namespace

// Fills the staged copy as it goes, so after a false result it may hold part of a file and must
// not be applied. The tests of size, tag and state come before any unpacking, and the block's rows
// are checked before its counts are compared with the cities and queues.
bool ParseSaveImage(std::span<const uint8_t> image, StagedSave& staged) {
    // The exact size is what lets the fixed offsets below be used without a bounds test at each
    // one.
    if (image.size() != SAVE_FILE_SIZE) return false;
    const std::span<const uint8_t> header = image.first(SAVE_HEADER_SIZE);
    // kTagBytes includes the terminating zero, so that byte must match as well.
    if (!std::equal(header.begin(), header.begin() + kTagBytes, reinterpret_cast<const uint8_t*>(kTag)))
        return false;
    // The state is a four-byte word at the odd offset 133; U32At can read it there because it
    // joins single bytes.
    if (U32At(header, SLOT_HEADER_ID_AT) != SAVE_FORMAT_ID || U32At(image, kCurrentStateAt) != kSavedState)
        return false;
    // Must come before the value is used as an index into staged.houses.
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
    std::copy(block.begin(), block.end(), staged.block);
    // Decides whether BlockHolds tests the extra rows and whether ApplySave loads them or sets
    // defaults.
    staged.hasExtras =
        std::equal(std::begin(kExtrasMarker), std::end(kExtrasMarker), block.begin() + kMarkerAt);
    if (!BlockHolds(staged.block, header, staged.hasExtras)) return false;

    const auto cityCount = int32_t(U32At(block, kCityCountAt));
    // Existing cities fill the slots from 0 without gaps: a count of 3 needs exists to be 1 in
    // slots 0 to 2 and 0 in the rest.
    for (int c = 0; c < kCitySlots; ++c)
        if (staged.cities[c].exists != (c < cityCount ? 1 : 0)) return false;

    // One reader runs through the rest of the file, so these loops must keep the file's order:
    // points, money, then messages.
    ByteReader tail(image.subspan(SAVE_HISTORY_POINTS_AT));
    for (auto& house : staged.historyPoints) tail.U32s(house);
    for (auto& house : staged.historyMoney) tail.U32s(house);
    for (auto& queue : staged.queues)
        for (MessageRecord& message : queue) UnpackMessage(message, tail);
    // Asked once after all the reads and before any of the values is judged.
    if (!tail.ok()) return false;
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        if (std::any_of(std::begin(staged.historyPoints[h]), std::end(staged.historyPoints[h]),
                        [](uint32_t v) { return v > uint32_t(PlayerRecord::kMaxPoints); }) ||
            std::any_of(std::begin(staged.historyMoney[h]), std::end(staged.historyMoney[h]),
                        [](uint32_t v) { return v > uint32_t(PlayerRecord::kMaxMoney); }))
            return false;
        // The message counts are four-byte words from block offset 24 on, one for each house: that
        // of house 2 is at 32.
        if (!QueueHolds(staged.queues[h], U32At(block, 24 + 4 * size_t(h)))) return false;
    }
    return true;
}

