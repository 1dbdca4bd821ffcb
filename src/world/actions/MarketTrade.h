#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/actions/TradeSelection.h"

// Trading between a city's market and a store of a house there: the human house's purchase and sale
// with tax and trade factor, and the computer house's purchase into a fleet at the base price.

// What a house trades: the store in the market's city, buying into it or selling from it, and the goods.
struct MarketSelection {
    HouseStore store;
    bool buy = true;
    PickedGoods picked;
};

struct TradeTotals {
    int32_t total = 0;   // a purchase's after the tax rate
    int32_t extra = 0;   // the trade factor's share, added to what the buyer pays or the seller gets
    int32_t weight = 0;  // amounts times the goods' weights
};

// The plain sum of the values and the weight of the amounts; a purchase adds the tax rate (percent) to
// the sum, and its extra is the total x trade factor / 100; a sale's extra is 80 % of that. Products are
// truncated toward zero.
TradeTotals SumTradeSelection(const PickedGoods& picked, bool buy, float taxRate, float tradeFactor);
// The selection's totals at its city's tax rate and its house's trade factor.
TradeTotals MarketTotals(const MarketSelection& selection);
// Whether the trade button answers: the store exists and, for a purchase, the total with the extra is
// within the house's money and the weight within the store's free space (equality allowed).
bool MarketTradeAllowed(const MarketSelection& selection);

// The trade: the picked goods are cut to the stock each amount leaves (the market's when buying, the
// store's when selling, each value kept at its amount times the unit price it was picked at), the totals
// summed afresh and a purchase tested again against the money and the space. Then every good picked goes
// into or out of the store and out of or into the market, the values booked (without tax or extra) are
// added to the city's turnover, and the house pays total + extra or receives it. Refused, with nothing
// booked or paid, for a house out of play, a missing store (an enterprise buys nothing), a total of 0,
// too little money or too little space.
ActionResult MarketTrade(const MarketSelection& selection);

// The computer house's purchase: units of a good from the port's market into its fleet at the base
// price, without tax or trade factor, told as no gain. The fleet's sale limit for the good becomes that
// price and its sale is switched on, even for 0 units. Answers with what the house paid.
ActionResult BuyAtBasePriceIntoFleet(PlayerRecord& house, FleetRecord& fleet, CityRecord& port,
                                     int32_t category, int32_t good, int64_t units);
