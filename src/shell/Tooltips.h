#pragma once
#include <cstdint>

#include "engine/QavMmTimer.h"

// Numbered one-line help texts from the tooltip archive. A screen asks for its tooltip on every update
// while the pointer rests on a thing; it shows at once, stays while asked for, and goes 220 ms after the
// last request. EndFrame draws it over everything.
extern uint8_t TooltipVisible;
extern uint32_t TooltipId;
extern int32_t TooltipX;  // where its text starts
extern int32_t TooltipY;
extern QAV_MMTIMER TooltipTimer;

inline constexpr uint32_t TOOLTIP_TIMEOUT_MS = 220;
// Tooltip numbers with a meaning of their own.
inline constexpr uint32_t TOOLTIP_FIRST_GOOD = 78;        // + 6 x category + good: shows the unit weight
inline constexpr uint32_t TOOLTIP_FIRST_FLEET_SLOT = 114;  // + slot: where the fleet lies
inline constexpr uint32_t TOOLTIP_AT_SEA = 25;
inline constexpr uint32_t TOOLTIP_FIRST_CITY = 128;  // + city: the city's name

// False, and nothing happens, while tooltips are switched off. Else: nothing shown → shows it at
// (x + 12, y - 10) and starts the timeout; the same number shown → the timeout starts again and the
// position is kept; another number shown → ignored until that one has gone.
bool ShowTooltip(uint32_t tooltip, int32_t x, int32_t y);
// The timeout: hides the tooltip and stops the timer.
void TooltipTimerProc(void* unused);
// Draws the shown tooltip with TextFont10 from the tooltip archive (EndFrame calls it while one shows).
void DrawTooltip();
// The market trade screen's six goods rows of a category (its selected one): the first under the pointer
// asks for its good's tooltip at (pointer x - 60, pointer y); true when the pointer lies on a row.
bool ShowColumnTooltips(int32_t category);
// The bank's loan cards, upper or lower row: a card under the pointer asks for its city's tooltip.
void ShowCardTooltips(bool lower);
