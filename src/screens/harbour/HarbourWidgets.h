#pragma once
#include <cstdint>
#include <span>

#include "shell/ButtonTable.h"

// What the harbour's pages share besides the trade screens' widgets and the pages' drawing helpers
// (screens/enterprises/PageWidgets.h).

// Pictures of the repair and information pages: the harbour and the page they stand on.
inline constexpr uint32_t PICTURE_HARBOUR = 36;
inline constexpr uint32_t PICTURE_SMALL_PAGE = 217;

// A page's Update: its own buttons (a hit sets the side panel's buttons back to normal); else the side
// panel's end-of-turn and menu buttons (not its statistics and chronicle) and its fleet buttons.
bool UpdateHarbourPage(std::span<const ButtonRow> buttons);
