#pragma once
#include <cstdint>

#include "world/records/CityRecord.h"

// The tavern's trade tip: a good worth carrying from the house's city to another city it knows, and the
// good whose price differs least between the two.

inline constexpr int32_t kTradeTipChance = 90;  // percent: somebody in the tavern knows something

struct TipGood {
    int32_t category = 0;
    int32_t good = 0;
    bool operator==(const TipGood&) const = default;
};

// Both goods are looked for in category-then-good order over the base prices. The dearer good: the largest
// difference `other` minus `here` of at least 0, the last of equal ones winning; category 0 good 0 when
// every good is cheaper in `other`. The nearest good: the smallest absolute difference of at most 6, the
// last of equal ones winning; the dearer good when no difference is that small.
struct TipGoods {
    TipGood dearer;
    TipGood nearest;
};
TipGoods ChooseTipGoods(const CityRecord& here, const CityRecord& other);

struct TradeTip {
    bool found = false;  // false: nobody knows anything today
    int32_t otherCity = -1;
    TipGoods goods;
};
// Today's tip in the city's tavern for the house: with the tip chance, a random one of the other cities
// the house knows (in city order) and the two goods between them. Nothing is found when the chance fails,
// when the house knows no other city, or for a city or house outside the tables.
TradeTip DrawTradeTip(uint8_t house, int32_t city);
