#pragma once
#include <array>
#include <string>
#include <vector>

// The world as read from the readable sources under data/world/.
namespace worlddata {

constexpr int kGoods = 36;
constexpr int kCitySlots = 100;

struct Good {
    std::string key;
    int weight = 0;
    int price = 0;
};

struct Ship {
    int capacity = 0;
    int maxHull = 0;
    int price = 0;
};

struct EnterpriseType {
    int good = 0;  // category-major index 0..35
    std::array<int, 3> maxCondition{}, storeCapacity{}, output{}, value{}, maxWorkers{};
};

enum class Role { Neutral, Produces, Consumes };

struct RoleNumbers {
    int production = 0;
    int consumption = 0;
    int pricePercent = 100;
    int stockSpread = 0;
};

struct City {
    int slot = -1;
    std::string key;
    int population = 0;
    double growth = 0, spread = 0, taxBase = 0;
    int weather = 0;
    std::array<Role, kGoods> roles{};
};

struct Source {
    std::array<Good, kGoods> goods;
    std::array<Ship, 6> ships;
    std::array<std::array<EnterpriseType, 4>, 6> enterprises;
    std::array<int, 3> warehouseCondition{}, warehouseCapacity{}, warehousePrice{};
    RoleNumbers produces, neutral, consumes;
    std::array<int, 6> stockPerThousand{};
    int minStock = 0;
    std::vector<City> cities;  // in slot order, slots 0..count-1

    const RoleNumbers& NumbersFor(Role role) const {
        return role == Role::Produces ? produces : role == Role::Consumes ? consumes : neutral;
    }
};

// Reads goods.txt, ships.txt, enterprises.txt, warehouse.txt, economy.txt and cities.txt from dir.
// False with a message naming the file and line on the first fault.
bool ReadSource(const std::string& dir, Source& out, std::string& error);

}  // namespace worlddata
