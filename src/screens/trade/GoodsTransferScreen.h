#pragma once
#include <cstdint>

// State 8: moving goods, without money, between the house's stores in the city where it stands: from its
// warehouse, a fleet lying there or one of its enterprises into its warehouse or a fleet lying there. Six
// sliders pick amounts of the goods of one category; the amounts picked in every category move together.
// OK goes back to the market hub.
uint32_t GoodsTransferScreen_Run();
void GoodsTransferScreen_Init();
void GoodsTransferScreen_Update();
void GoodsTransferScreen_Draw();
