#include "WorldDataWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace worlddata {
namespace {

constexpr uint32_t kMagic = 1111;
constexpr size_t kHeaderSize = 152;
constexpr size_t kCityRecordSize = 1480;
constexpr size_t kWeightsOffset = 148152;
constexpr size_t kShipsOffset = 148296;
constexpr size_t kEnterprisesOffset = 148488;
constexpr size_t kWarehouseOffset = 151560;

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
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes_.at(at + i) = static_cast<uint8_t>(bits >> (8 * i));
    }

private:
    std::vector<uint8_t>& bytes_;
};

int BaseStock(const Source& s, const City& c, int good) {
    const int perThousand = s.stockPerThousand[good / 6];
    return std::max(s.minStock, static_cast<int>(int64_t{c.population} * perThousand / 1000));
}

void EncodeCity(const Source& s, const City& c, Writer& w, size_t at) {
    w.U32(at + 0, static_cast<uint32_t>(c.population));
    w.F64(at + 8, c.growth);
    w.F64(at + 16, c.spread);
    w.F64(at + 24, c.taxBase);
    w.U8(at + 33, static_cast<uint8_t>(c.weather));
    for (int g = 0; g < kGoods; ++g) {
        const RoleNumbers& n = s.NumbersFor(c.roles[g]);
        w.I32(at + 36 + 4 * g, BaseStock(s, c, g));
        w.I32(at + 180 + 4 * g, n.stockSpread);
        w.I32(at + 324 + 4 * g, n.production);
        w.I32(at + 756 + 4 * g, std::max(1, s.goods[g].price * n.pricePercent / 100));
        w.I32(at + 1044 + 4 * g, n.consumption);
    }
}

void EncodeEnterprise(const EnterpriseType& e, int kind, int type, Writer& w, size_t at) {
    w.U8(at + 0, 1);
    w.U32(at + 4, static_cast<uint32_t>(kind));
    w.U32(at + 8, 0);
    w.U32(at + 12, static_cast<uint32_t>(type));
    w.U32(at + 16, static_cast<uint32_t>(e.good % 6));
    w.U32(at + 20, static_cast<uint32_t>(e.good / 6));
    for (int level = 0; level < 3; ++level) {
        w.U32(at + 24 + 4 * level, static_cast<uint32_t>(e.maxCondition[level]));
        w.U32(at + 40 + 4 * level, static_cast<uint32_t>(e.storeCapacity[level]));
        w.U32(at + 60 + 4 * level, static_cast<uint32_t>(e.output[level]));
        w.U32(at + 72 + 4 * level, static_cast<uint32_t>(e.value[level]));
        w.U32(at + 84 + 4 * level, static_cast<uint32_t>(e.maxWorkers[level]));
    }
    w.U32(at + 36, static_cast<uint32_t>(e.maxCondition[0]));
    // Stored weight, stored amount and workers stay 0.
}

}  // namespace

std::vector<uint8_t> Encode(const Source& s) {
    std::vector<uint8_t> bytes(kFileSize, 0);
    Writer w(bytes);
    w.U32(12, kMagic);
    w.I32(16, static_cast<int32_t>(s.cities.size()));
    for (const City& c : s.cities) EncodeCity(s, c, w, kHeaderSize + c.slot * kCityRecordSize);
    for (int g = 0; g < kGoods; ++g) w.U32(kWeightsOffset + 4 * g, static_cast<uint32_t>(s.goods[g].weight));
    for (int t = 0; t < 6; ++t) {
        const size_t at = kShipsOffset + 32 * t;
        const Ship& ship = s.ships[t];
        w.U8(at + 0, 1);
        w.U32(at + 4, static_cast<uint32_t>(t));
        w.U32(at + 8, static_cast<uint32_t>(ship.capacity));
        w.U32(at + 16, static_cast<uint32_t>(ship.maxHull));
        w.U32(at + 20, static_cast<uint32_t>(ship.maxHull));
        w.U32(at + 28, static_cast<uint32_t>(ship.price));
    }
    for (int kind = 0; kind < 6; ++kind)
        for (int type = 0; type < 4; ++type)
            EncodeEnterprise(s.enterprises[kind][type], kind, type, w, kEnterprisesOffset + kind * 512 + type * 128);
    for (int level = 0; level < 3; ++level) {
        w.U32(kWarehouseOffset + 4 * level, static_cast<uint32_t>(s.warehouseCondition[level]));
        w.U32(kWarehouseOffset + 12 + 4 * level, static_cast<uint32_t>(s.warehouseCapacity[level]));
        w.U32(kWarehouseOffset + 24 + 4 * level, static_cast<uint32_t>(s.warehousePrice[level]));
    }
    return bytes;
}

bool BuildWorldData(const std::string& sourceDir, const std::string& outPath, std::string& error) {
    Source source;
    if (!ReadSource(sourceDir, source, error)) return false;
    const std::vector<uint8_t> bytes = Encode(source);
    const std::string temp = outPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            error = "cannot write " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), outPath.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + outPath;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace worlddata
