/*
 * Moves a city record between memory and its fixed-size save form. PackFields and UnpackFields
 * walk the same fields in the same order with no tags between them, so a byte's position alone
 * tells what it means. Unpack reads into a staged record, checks its size and indices, rebuilds
 * the enterprise marks and only then replaces the live record.
 */
#include "world/records/CityRecord.h"
#include "world/records/PackedBytes.h"

// The packed city record of a save game: the fields back to back without alignment gaps, little-endian,
// with the warehouses and enterprises in their own stored layouts (18360 bytes in all).

void CityRecord::PackFields(ByteWriter& out) const {
    // The order of these calls is the format: a field added, moved or resized here needs the same
    // change in UnpackFields and, if the size changes, in kPackedSize. With no gaps the index
    // starts at byte 19, after 1 byte of exists and 18 of name.
    out.U8(exists);
    out.Bytes(name, kNameGlyphs);
    out.U32(index);
    out.Bytes(known, kHouses);
    out.Bytes(visited, kHouses);
    out.Bytes(upkeepNotice, kHouses);
    out.U8(voted);
    out.I32(population);
    out.F32(growth);
    out.F32(spread);
    out.F32(loanRate);
    out.F32(investmentRate);
    out.F32(taxRate);
    voteDate.Pack(out);
    referenceDate.Pack(out);
    for (const DateRecord& d : warStarts) d.Pack(out);
    for (const DateRecord& d : warEnds) d.Pack(out);
    out.I32(turnover);
    out.I32(taxIncome);
    out.I32(weather);
    out.I32(event);
    out.I32s(eventCounts);
    out.U32s(eventLastStarts);
    out.I32(eventWeeksLeft);
    out.I32s(stock);
    out.I32s(baseStock);
    out.I32s(production);
    out.I32s(price);
    out.I32s(referencePrice);
    out.I32s(consumption);
    out.F32s(saleFactor);
    // Warehouses and enterprises come here in the stream although the class declares enterprises_
    // last. The slot marks are not written, as they can be derived from the used bytes.
    for (const WarehouseRecord& store : warehouses) store.Pack(out);
    for (const auto& houseSlots : enterprises_)
        for (const EnterpriseRecord& e : houseSlots) e.Pack(out);
    out.I32s(topCategory);
    out.I32s(topGood);
    out.U8(reservedByte);
    out.U8(tradeTip);
    out.U8(cityMission);
    out.U8(fleetMission);
    out.I32(bigMapX);
    out.I32(bigMapY);
    out.I32(smallMapX);
    out.I32(smallMapY);
    out.I32(region);
    out.Bytes(reservedBlock, kReservedBlock);
}

// Values are taken as they come, without range checks, so this belongs on a staged record that can
// still be thrown away.
void CityRecord::UnpackFields(ByteReader& in) {
    exists = in.U8();
    in.Bytes(name, kNameGlyphs);
    index = in.U32();
    in.Bytes(known, kHouses);
    in.Bytes(visited, kHouses);
    in.Bytes(upkeepNotice, kHouses);
    voted = in.U8();
    population = in.I32();
    growth = in.F32();
    spread = in.F32();
    loanRate = in.F32();
    investmentRate = in.F32();
    taxRate = in.F32();
    voteDate.Unpack(in);
    referenceDate.Unpack(in);
    for (DateRecord& d : warStarts) d.Unpack(in);
    for (DateRecord& d : warEnds) d.Unpack(in);
    turnover = in.I32();
    taxIncome = in.I32();
    weather = in.I32();
    event = in.I32();
    in.I32s(eventCounts);
    in.U32s(eventLastStarts);
    eventWeeksLeft = in.I32();
    in.I32s(stock);
    in.I32s(baseStock);
    in.I32s(production);
    in.I32s(price);
    in.I32s(referencePrice);
    in.I32s(consumption);
    in.F32s(saleFactor);
    for (WarehouseRecord& store : warehouses) store.Unpack(in);
    for (auto& houseSlots : enterprises_)
        for (EnterpriseRecord& e : houseSlots) e.Unpack(in);
    in.I32s(topCategory);
    in.I32s(topGood);
    reservedByte = in.U8();
    tradeTip = in.U8();
    cityMission = in.U8();
    fleetMission = in.U8();
    bigMapX = in.I32();
    bigMapY = in.I32();
    smallMapX = in.I32();
    smallMapY = in.I32();
    region = in.I32();
    in.Bytes(reservedBlock, kReservedBlock);
}

// A longer buffer is accepted and its tail left alone. The closing position test fails if the
// fields written no longer add up to kPackedSize; by then the buffer may already hold part of a
// record.
bool CityRecord::Pack(std::span<uint8_t> out) const {
    if (out.size() < kPackedSize) return false;
    ByteWriter writer(out.first(kPackedSize));
    PackFields(writer);
    return writer.ok() && writer.Position() == kPackedSize;
}

bool CityRecord::Unpack(std::span<const uint8_t> in) {
    if (in.size() < kPackedSize) return false;
    ByteReader reader(in.first(kPackedSize));
    CityRecord staged;
    staged.UnpackFields(reader);
    if (!reader.ok() || reader.Position() != kPackedSize || !staged.HasValidIndices()) return false;
    // The constructor left the marks at 0 and the stream carries none, so without this step
    // UsedEnterpriseSlots would report no enterprises for a loaded city. It comes before the copy
    // so that records and marks arrive together.
    staged.MarkEnterpriseSlots();
    *this = staged;
    return true;
}

namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool ValidWarehouse(const WarehouseRecord& store) {
    // Level -1 stands for no warehouse, as the constructor sets it, and is accepted only while the
    // warehouse does not exist.
    return store.exists ? InRange(store.level, 0, WarehouseRecord::kLevels - 1)
                        : InRange(store.level, -1, WarehouseRecord::kLevels - 1);
}

// A used enterprise names its own slot, a slot of its kind, and a level, type row and good in range.
bool ValidEnterprise(const EnterpriseRecord& e, int32_t slotIndex) {
    // An unused slot passes whatever else it holds, which lets the constructor's kind and level of
    // -1 through.
    if (!e.used) return true;
    // Slots go in fours by kind: slot 13 must hold kind 13 / 4 = 3, and the 24 slots cover kinds 0
    // to 5.
    return e.slot == slotIndex && e.kind == slotIndex / 4 && InRange(e.level, 0, EnterpriseRecord::kLevels - 1) &&
           InRange(e.typeRow, 0, 3) && IsGoodsIndex(e.category, e.good);
}

}  // namespace

// Every field that the rules later use as an index must be in range.
bool CityRecord::HasValidIndices() const {
    // The index is unsigned, so this one comparison also catches a stored negative number, which
    // reads as a huge value.
    if (index >= static_cast<uint32_t>(kCitySlots)) return false;
    if (!InRange(region, 0, kRegions - 1) || !InRange(weather, 0, 2) || !InRange(event, 0, kEventNone))
        return false;
    for (const WarehouseRecord& store : warehouses)
        if (!ValidWarehouse(store)) return false;
    for (const auto& houseSlots : enterprises_)
        for (int32_t s = 0; s < kEnterpriseSlots; ++s)
            if (!ValidEnterprise(houseSlots[s], s)) return false;
    for (int rank = 0; rank < kTopGoods; ++rank)
        for (int house = 0; house < kHouses; ++house) {
            const int32_t c = topCategory[rank][house], g = topGood[rank][house];
            // Only the pair -1, -1 marks an empty rank; a pair with just one half at -1 is
            // refused.
            if (!(c == -1 && g == -1) && !IsGoodsIndex(c, g)) return false;
        }
    return true;
}
