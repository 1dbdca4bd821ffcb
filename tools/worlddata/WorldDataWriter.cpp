/*
 * Lays a Source out as one fixed-size byte image and writes it to disk. BuildWorldData reads the
 * sources, has Encode build the whole image in memory and only then touches the output, so a
 * source fault writes nothing. Encode places values at the offsets from the layout header through
 * Writer, while ships and enterprises first become game records and are packed by their own Pack.
 * City figures are partly derived here, from population, role and the goods' prices.
 */
#include "WorldDataWriter.h"

#include <algorithm>
#include <cstring>

#include "DataFiles.h"
#include "world/WorldDataLayout.h"
#include "world/records/EnterpriseRecord.h"
#include "world/records/PackedBytes.h"
#include "world/records/ShipRecord.h"

namespace worlddata {
namespace {

using namespace worldfile;

// Stores values low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01. It
// holds only a reference, so the vector must outlive it, and it never grows the vector: the
// single-value methods throw through at() when an offset lies past the end.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    void U8(size_t at, uint8_t v) { bytes_.at(at) = v; }
    void U32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
    }
    void I32(size_t at, int32_t v) { U32(at, static_cast<uint32_t>(v)); }
    void F64(size_t at, double v) {
        uint64_t bits;
        // Copying the bits is the defined way to view a double as an integer; the shifts below
        // then fix the byte order.
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes_.at(at + i) = static_cast<uint8_t>(bits >> (8 * i));
    }
    // The first count bytes of a record packed as the game packs it.
    template <typename Record>
    void PackedRecord(size_t at, const Record& record, size_t count) {
        uint8_t packed[Record::kPackedSize] = {};
        ByteWriter out(packed);
        record.Pack(out);
        // The smaller size wins: a short count cuts the packed record off, and a count above the
        // packed size leaves the remaining bytes of the entry as they were.
        std::memcpy(&bytes_.at(at), packed, std::min(count, sizeof packed));
    }

private:
    std::vector<uint8_t>& bytes_;
};

int BaseStock(const Source& s, const City& c, int good) {
    const int perThousand = s.stockPerThousand[good / 6];
    // The product is taken in 64 bits because 3,000,000 people at 1000 per thousand already exceed
    // an int. Division rounds down before the floor applies: 500 people at 3 per thousand give 1,
    // which a minStock of 2 raises to 2.
    return std::max(s.minStock, static_cast<int>(int64_t{c.population} * perThousand / 1000));
}

void EncodeCity(const Source& s, const City& c, Writer& w, size_t at) {
    w.U32(at + city::kPopulation, static_cast<uint32_t>(c.population));
    w.F64(at + city::kGrowth, c.growth);
    w.F64(at + city::kSpread, c.spread);
    w.F64(at + city::kTaxBase, c.taxBase);
    w.U8(at + city::kWeather, static_cast<uint8_t>(c.weather));
    for (int g = 0; g < kGoods; ++g) {
        const RoleNumbers& n = s.NumbersFor(c.roles[g]);
        w.I32(at + city::kBaseStock + 4 * g, BaseStock(s, c, g));
        w.I32(at + city::kStockSpread + 4 * g, n.stockSpread);
        w.I32(at + city::kProduction + 4 * g, n.production);
        // The role's percentage scales the good's price, rounding down: 15 at 90 percent gives 13.
        // A price of 1 at 50 percent would become 0, so 1 is the least.
        w.I32(at + city::kBasePrice + 4 * g, std::max(1, s.goods[g].price * n.pricePercent / 100));
        w.I32(at + city::kConsumption + 4 * g, n.consumption);
    }
}

// A fresh enterprise of level 0: stored weight, stored amount and workers 0.
EnterpriseRecord EnterpriseTemplate(const EnterpriseType& e, int kind, int type) {
    EnterpriseRecord r;
    r.used = 1;
    r.kind = kind;
    r.level = 0;
    r.typeRow = type;
    // Splits the category-major index again: 15 becomes good 3 of category 2.
    r.good = e.good % 6;
    r.category = e.good / 6;
    for (int level = 0; level < 3; ++level) {
        r.maxCondition[level] = e.maxCondition[level];
        r.storeCapacity[level] = e.storeCapacity[level];
        r.output[level] = e.output[level];
        r.value[level] = e.value[level];
        r.maxWorkers[level] = e.maxWorkers[level];
    }
    // Starts in full condition for level 0, the level set above.
    r.condition = e.maxCondition[0];
    return r;
}

// A new ship starts with its maximum hull.
ShipRecord ShipTemplate(const Ship& ship, int type) {
    ShipRecord r;
    r.used = 1;
    r.type = type;
    r.capacity = ship.capacity;
    r.maxHull = ship.maxHull;
    r.hull = ship.maxHull;
    r.price = ship.price;
    return r;
}

}  // namespace

std::vector<uint8_t> Encode(const Source& s) {
    // Zero-filled at full size first, so city slots without a city and bytes that no step below
    // writes stay zero.
    std::vector<uint8_t> bytes(kFileSize, 0);
    Writer w(bytes);
    w.U32(kMagicAt, kMagic);
    w.I32(kCityCountAt, static_cast<int32_t>(s.cities.size()));
    // The slot, not the loop position, decides where a city's record goes.
    for (const City& c : s.cities) EncodeCity(s, c, w, kCitiesAt + c.slot * kCityRecordSize);
    for (int g = 0; g < kGoods; ++g) w.U32(kWeightsAt + 4 * g, static_cast<uint32_t>(s.goods[g].weight));
    for (int t = 0; t < kShipEntries; ++t) w.PackedRecord(kShipsAt + kShipEntrySize * t, ShipTemplate(s.ships[t], t), kShipEntrySize);
    for (int kind = 0; kind < kEnterpriseTables; ++kind)
        for (int type = 0; type < kEnterpriseEntries; ++type)
            w.PackedRecord(kEnterprisesAt + kind * kEnterpriseTableSize + type * kEnterpriseEntrySize,
                           EnterpriseTemplate(s.enterprises[kind][type], kind, type), kEnterpriseEntryRead);
    // Each warehouse figure takes three consecutive 32-bit entries, one per level, starting at its
    // own index in the table.
    for (int level = 0; level < 3; ++level) {
        w.U32(kWarehouseAt + 4 * (kWarehouseConditionIndex + level), static_cast<uint32_t>(s.warehouseCondition[level]));
        w.U32(kWarehouseAt + 4 * (kWarehouseCapacityIndex + level), static_cast<uint32_t>(s.warehouseCapacity[level]));
        w.U32(kWarehouseAt + 4 * (kWarehousePriceIndex + level), static_cast<uint32_t>(s.warehousePrice[level]));
    }
    return bytes;
}

bool BuildWorldData(const std::string& sourceDir, const std::string& outPath, std::string& error) {
    Source source;
    if (!ReadSource(sourceDir, source, error)) return false;
    const std::vector<uint8_t> bytes = Encode(source);
    return datafile::WriteFileAtomically(outPath, bytes, error);
}

}  // namespace worlddata
