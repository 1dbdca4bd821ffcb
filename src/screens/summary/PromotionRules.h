#pragma once
#include <cstdint>

// The rules of the promotion screen that do not draw. It edits the house's attributes in the new game's
// copies (screens/game/NewGameSetup.h), whose plus and minus steps it shares.

// Attribute points a promotion gives; points not spent stay for later.
inline constexpr uint32_t kPromotionPoints = 3;

// The screen opens: the house gains the promotion's points, and its floors and edited copies become its
// attributes.
void BeginPromotion(uint8_t house);
// OK: the house takes its edited attributes; the free points left stay in FreeAttributePoints.
void FinishPromotion(uint8_t house);
