#pragma once
#include <cstdint>

#include "screens/common/TradeState.h"

// What the stock overview shows, without drawing: its three views of the house's 36 goods and the sums the
// local and global views show.

enum class StockView { Selection, Local, Global };

// The house's goods in the city: its warehouse stock there and the cargo of every fleet of the house whose
// city it is, in port or at sea. Enterprises do not count.
void SumLocalStock(uint8_t house, int32_t city, int32_t (&totals)[kGoodsCategories][kGoodsPerCategory]);
// Everything the house holds: its warehouses and its enterprises' stored goods in every city, and the cargo
// of all its fleets wherever they are.
void SumGlobalStock(uint8_t house, int32_t (&totals)[kGoodsCategories][kGoodsPerCategory]);

// The screen's start in the city: the local view; the warehouse as the selected store when the house has
// one there, else its first fleet lying there (or none); its first enterprise there remembered; both sums.
void StartStockOverview(TradeScreenState& trade, uint8_t house, int32_t city);
// Makes the view the shown one (exactly one flag set).
void ChooseStockView(TradeScreenState& trade, StockView view);
StockView ShownStockView(const TradeScreenState& trade);
// The amount the shown view has at a good: a sum, or the selected store's stock (0 for a missing store).
int32_t ShownStock(const TradeScreenState& trade, uint8_t house, int32_t category, int32_t good);
