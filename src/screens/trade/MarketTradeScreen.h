#pragma once
#include <cstdint>

// State 6: buying goods from the shown city's market into the house's warehouse or a fleet lying there,
// and selling goods from the warehouse, a fleet or an enterprise of the house there to the market. Six
// sliders pick amounts of the goods of one category; the amounts picked stay when another category is
// shown, so one trade can move goods of every kind. OK goes back to the market hub.
uint32_t MarketTradeScreen_Run();
void MarketTradeScreen_Init();
void MarketTradeScreen_Update();
// The buy or the sell view, by the trade mode.
void MarketTradeScreen_Draw();
