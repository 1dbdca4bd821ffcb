#pragma once
#include <array>
#include <cstdint>

#include "world/cities/TradeTip.h"

// The names a trade tip inserts into the tavern's tip text.

// The texts the tip inserts: the dearer good, the tip's city, the other city, the nearest good, then -1
// ending the list.
using TipTexts = std::array<int32_t, 5>;
TipTexts TradeTipTexts(const TradeTip& tip, int32_t city);
