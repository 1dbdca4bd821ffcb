#pragma once
#include <cstdint>

#include "screens/common/TradeState.h"

// The market trade screen's rules: the totals of a selection, whether the trade may be booked, and the
// bookings between the shown city's market and a store of the house there. Nothing here draws.

struct TradeTotals {
    int32_t total = 0;   // a purchase's after the tax rate
    int32_t extra = 0;   // the trade factor's share, added to what the buyer pays or the seller gets
    int32_t weight = 0;  // amounts times the goods' weights
};

// The plain sum of the values and the weight of the amounts; a purchase adds the tax rate (percent) to
// the sum, and its extra is the total x trade factor / 100; a sale's extra is 80 % of that. Products are
// truncated toward zero.
TradeTotals SumTradeSelection(const TradeScreenState& trade, bool buy, float taxRate, float tradeFactor);
// The state's totals from its selection, the shown city's tax rate and the house's trade factor.
void UpdateTradeTotals(TradeScreenState& trade, uint8_t house);
// Whether the trade button answers: the store exists and, for a purchase, the total with the extra is
// within the house's money and the weight within the store's free space (equality allowed).
bool MarketTradeAllowed(const TradeScreenState& trade, uint8_t house);

// Each books every good of the selection with an amount above 0, then adds the sum of the values booked
// (without tax or extra) to the shown city's turnover. Money is not touched. False, with nothing booked,
// when the store does not exist (for the fleets: no fleet in the slot lying in the shown city).
bool MarketBuyToWarehouse(TradeScreenState& trade, uint8_t house);
bool MarketSellFromWarehouse(TradeScreenState& trade, uint8_t house);
bool MarketBuyToFleet(TradeScreenState& trade, uint8_t house, int32_t slot);
bool MarketSellFromFleet(TradeScreenState& trade, uint8_t house, int32_t slot);
// Only the enterprise's own good is booked; the state's category becomes the enterprise's.
bool MarketSellEnterpriseOutput(TradeScreenState& trade, uint8_t house, int32_t slot);

// The trade button: the selection is cut to the stock each amount leaves (the market's when buying, the
// store's when selling, keeping each value at its amount times the unit price it was picked at), the totals
// are summed afresh, and a purchase is tested again against the money and the space. With a total above 0
// the selection is booked into or out of the selected store, the house pays total + extra or receives it,
// and the selection is cleared. False, with nothing booked or paid, otherwise.
bool MarketTrade(TradeScreenState& trade, uint8_t house);
