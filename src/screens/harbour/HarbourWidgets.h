#pragma once
#include <cstdint>

// What the harbour's pages share besides the trade screens' widgets and the pages' drawing helpers
// (screens/enterprises/PageWidgets.h).

// Pictures of the repair and information pages: the harbour and the page they stand on.
inline constexpr uint32_t PICTURE_HARBOUR = 36;
inline constexpr uint32_t PICTURE_SMALL_PAGE = 217;
