/*
 * Turns six line-based text sources into a Source, stopping at the first line that does not parse
 * or falls outside its range. ReadSource runs the readers in turn, and goods come first because
 * the key-to-index map they fill is what later resolves the good names in the enterprise and city
 * lines. A reader hands ForEachLine a small parser that only accepts or refuses a line, while
 * ForEachLine words the message. Goods, ships, enterprises and warehouse also check after the last
 * line that enough was read.
 */
#include "WorldDataSource.h"

#include <functional>
#include <map>
#include <sstream>

#include "DataFiles.h"
#include "SourceLines.h"

namespace worlddata {
namespace {

// Calls handle for each line that is not blank or a comment; handle returns false to report a fault.
bool ForEachLine(const std::string& path, std::string& error,
                 const std::function<bool(std::istringstream&, const std::string&)>& handle) {
    std::string text;
    if (!datafile::ReadTextFile(path, text, error)) return false;
    return datafile::ForEachSourceLine(text, [&](const std::string& line, int number) {
        std::istringstream fields(line);
        if (handle(fields, line)) return true;
        // Handlers leave error alone: a plain false from them becomes the place in the file plus
        // the whole line, quoted.
        error = datafile::SourcePlace(path, number) + "cannot use \"" + line + "\"";
        return false;
    });
}

template <size_t N>
bool ReadInts(std::istringstream& in, std::array<int, N>& values) {
    for (int& v : values)
        if (!(in >> v)) return false;
    return true;
}

bool ReadGoods(const std::string& dir, Source& s, std::map<std::string, int>& keys, std::string& error) {
    int count = 0;
    bool ok = ForEachLine(dir + "/goods.txt", error, [&](std::istringstream& in, const std::string&) {
        int category, good;
        Good g;
        if (!(in >> category >> good >> g.key >> g.weight >> g.price)) return false;
        if (category < 0 || category > 5 || good < 0 || good > 5 || g.weight < 1 || g.price < 1) return false;
        // Goods are numbered category-major, so category 2, good 3 gives 2 * 6 + 3 = 15. City
        // roles and enterprise goods use the same index.
        const int index = category * 6 + good;
        // An empty key marks a slot not filled yet, since a successful read never yields an empty
        // word. Both a repeated slot and a repeated key are refused.
        if (!s.goods[index].key.empty() || keys.count(g.key)) return false;
        s.goods[index] = g;
        keys[g.key] = index;
        ++count;
        return true;
    });
    // With repeats refused and the index held to 0..35, a count of 36 proves that no slot was left
    // out. Testing ok first keeps the message of a faulty line from being replaced.
    if (ok && count != kGoods) {
        error = dir + "/goods.txt: needs all 36 goods";
        return false;
    }
    return ok;
}

bool ReadShips(const std::string& dir, Source& s, std::string& error) {
    int count = 0;
    bool ok = ForEachLine(dir + "/ships.txt", error, [&](std::istringstream& in, const std::string&) {
        int type;
        Ship ship;
        if (!(in >> type >> ship.capacity >> ship.maxHull >> ship.price)) return false;
        // The type must equal the number of ships read so far, which forces the order 0, 1, 2 and
        // so on and rules out gaps, repeats and negatives. The upper limit refuses a seventh line
        // before it could index past the array.
        if (type != count || type > 5 || ship.capacity < 1 || ship.maxHull < 1 || ship.price < 1) return false;
        s.ships[type] = ship;
        ++count;
        return true;
    });
    if (ok && count != 6) {
        error = dir + "/ships.txt: needs the six ship types in order";
        return false;
    }
    return ok;
}

bool ReadEnterprises(const std::string& dir, Source& s, const std::map<std::string, int>& keys, std::string& error) {
    // A separate table is needed because an unfilled EnterpriseType cannot be told apart by its
    // good: the default 0 is a valid index.
    std::array<std::array<bool, 4>, 6> seen{};
    bool ok = ForEachLine(dir + "/enterprises.txt", error, [&](std::istringstream& in, const std::string&) {
        int kind, type;
        std::string good;
        EnterpriseType e;
        if (!(in >> kind >> type >> good)) return false;
        // The range tests must stand before seen[kind][type], as they keep that lookup inside the
        // table.
        if (kind < 0 || kind > 5 || type < 0 || type > 3 || seen[kind][type] || !keys.count(good)) return false;
        e.good = keys.at(good);
        if (!ReadInts(in, e.maxCondition) || !ReadInts(in, e.storeCapacity) || !ReadInts(in, e.output) ||
            !ReadInts(in, e.value) || !ReadInts(in, e.maxWorkers))
            return false;
        for (int level = 0; level < 3; ++level)
            if (e.maxCondition[level] < 1 || e.storeCapacity[level] < 1 || e.maxWorkers[level] < 1) return false;
        seen[kind][type] = true;
        s.enterprises[kind][type] = e;
        return true;
    });
    // Having ok in both loop conditions skips the scan after a line fault and ends it at the first
    // gap, so one message is reported.
    for (int kind = 0; ok && kind < 6; ++kind)
        for (int type = 0; ok && type < 4; ++type)
            if (!seen[kind][type]) {
                error = dir + "/enterprises.txt: kind " + std::to_string(kind) + " type " + std::to_string(type) +
                        " is missing";
                ok = false;
            }
    return ok;
}

bool ReadWarehouse(const std::string& dir, Source& s, std::string& error) {
    int found = 0;
    bool ok = ForEachLine(dir + "/warehouse.txt", error, [&](std::istringstream& in, const std::string&) {
        std::string name;
        in >> name;
        // The first word picks the array that the next three numbers fill, one per level; any
        // other word leaves target null and the line is refused.
        std::array<int, 3>* target = name == "condition" ? &s.warehouseCondition
                                     : name == "capacity" ? &s.warehouseCapacity
                                     : name == "price"    ? &s.warehousePrice
                                                          : nullptr;
        if (target == nullptr || !ReadInts(in, *target)) return false;
        for (int v : *target)
            if (v < 1) return false;
        ++found;
        return true;
    });
    if (ok && found != 3) {
        error = dir + "/warehouse.txt: needs condition, capacity and price";
        return false;
    }
    return ok;
}

bool ReadEconomy(const std::string& dir, Source& s, std::string& error) {
    return ForEachLine(dir + "/economy.txt", error, [&](std::istringstream& in, const std::string&) {
        std::string name;
        in >> name;
        if (name == "role") {
            std::string role;
            RoleNumbers n;
            if (!(in >> role >> n.production >> n.consumption >> n.pricePercent >> n.stockSpread)) return false;
            if (n.production < 1 || n.consumption < 1 || n.pricePercent < 1 || n.stockSpread < 0 || n.stockSpread > 90)
                return false;
            // The numbers are read and checked in n before the role is looked up, so a refused
            // line leaves the stored role untouched.
            RoleNumbers* target = role == "produces" ? &s.produces
                                  : role == "neutral" ? &s.neutral
                                  : role == "consumes" ? &s.consumes
                                                       : nullptr;
            if (target == nullptr) return false;
            *target = n;
            return true;
        }
        if (name == "stock-per-thousand") return ReadInts(in, s.stockPerThousand);
        if (name == "min-stock") return static_cast<bool>(in >> s.minStock) && s.minStock >= 2;
        return false;
    });
}

// Gives role to each good named up to the next bar or the end of the line. ReadCities calls it
// twice on one stream: in "a b | c" the first call marks a and b and consumes the bar, and the
// second marks c.
bool ReadGoodList(std::istringstream& in, const std::map<std::string, int>& keys, Role role, City& city) {
    std::string key;
    while (in >> key) {
        if (key == "|") return true;
        auto it = keys.find(key);
        // Neutral means not listed yet, so a good named twice, in one list or across both, is
        // refused.
        if (it == keys.end() || city.roles[it->second] != Role::Neutral) return false;
        city.roles[it->second] = role;
    }
    // Running out of words is a normal end, so either list may be empty and the closing bar may be
    // missing when nothing is consumed.
    return true;
}

bool ReadCities(const std::string& dir, Source& s, const std::map<std::string, int>& keys, std::string& error) {
    return ForEachLine(dir + "/cities.txt", error, [&](std::istringstream& in, const std::string&) {
        City c;
        std::string bar;
        if (!(in >> c.slot >> c.key >> c.population >> c.growth >> c.spread >> c.taxBase >> c.weather >> bar))
            return false;
        // The slot must equal the number of cities already stored, which keeps a city's position
        // in the vector the same as its slot. The bar read here is the one that opens the list of
        // produced goods.
        if (c.slot != static_cast<int>(s.cities.size()) || c.slot >= kCitySlots || bar != "|") return false;
        // Growth may not be smaller than spread, so growth minus spread never drops below zero.
        if (c.population < 1 || c.spread < 0 || c.growth < c.spread || c.taxBase <= 0 || c.weather < 0 ||
            c.weather > 2)
            return false;
        if (!ReadGoodList(in, keys, Role::Produces, c) || !ReadGoodList(in, keys, Role::Consumes, c)) return false;
        s.cities.push_back(c);
        return true;
    });
}

}  // namespace

// Expects a freshly constructed out: goods already filled would be refused as repeats, and cities
// already present would shift the expected slot. On failure out keeps whatever was read before the
// fault.
bool ReadSource(const std::string& dir, Source& out, std::string& error) {
    std::map<std::string, int> keys;
    return ReadGoods(dir, out, keys, error) && ReadShips(dir, out, error) &&
           ReadEnterprises(dir, out, keys, error) && ReadWarehouse(dir, out, error) && ReadEconomy(dir, out, error) &&
           ReadCities(dir, out, keys, error);
}

}  // namespace worlddata
