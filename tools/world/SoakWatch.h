#pragma once
#include <cstdint>
#include <string>

#include "world/records/PlayerRecord.h"

// What a long run of the world shows of each computer house: when it reached each rank, when it bought
// and sold goods, took loans, founded its first enterprise and went bankrupt, and how often its money
// moved; and whether any house that is still in the game has got stuck.
namespace worldrunner {

struct HouseLife {
    int32_t rankWeek[PlayerRecord::kMaxRank + 1];  // first week at each rank; -1 never
    int32_t firstPurchase = -1, lastPurchase = -1;
    int32_t firstSale = -1, lastSale = -1;
    int64_t unitsBought = 0, unitsSold = 0;
    int32_t loansTaken = 0;
    int32_t firstEnterprise = -1;  // first week the house owned an enterprise
    int32_t bankrupt = -1;         // first week with three periods in debt
    int32_t bankruptcies = 0;      // times the periods in debt reached three
    int32_t moneyMoved = 0;        // weeks whose end found the money changed
};

class SoakWatch {
public:
    SoakWatch();

    // Around one house's turn and around the rest of the week (encounters and the weekly simulation).
    void BeforeTurn(uint8_t house);
    void AfterTurn(uint8_t house, int32_t week);
    void BeforeWeekEnd();
    void AfterWeekEnd(int32_t week);

    const HouseLife& Life(uint8_t house) const { return lives_[house]; }

    // The first house still in the game (a bankrupt computer house stays in it) that has stopped living:
    // it never bought or sold, has not traded in the last two years, never founded an enterprise, or its
    // money stood still most weeks. Empty when none; judged only on runs long enough to judge.
    std::string FindStuckHouse(int32_t weeks) const;

    // One line per house: money, points, rank, fleets, ships, enterprises, warehouses, loans, bankruptcy and
    // the week each rank was reached.
    std::string Table() const;

private:
    HouseLife lives_[HOUSE_COUNT];
    int64_t cargoBefore_[HOUSE_COUNT][PlayerRecord::kFleetSlots] = {};
    int32_t loansBefore_[HOUSE_COUNT] = {};
    int32_t moneyBefore_[HOUSE_COUNT] = {};
    bool wasBankrupt_[HOUSE_COUNT] = {};
};

}  // namespace worldrunner
