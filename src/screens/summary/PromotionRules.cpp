/*
 * Brackets one editing session of a house's attributes: BeginPromotion copies them into floors and
 * working values, and FinishPromotion writes the working values back.
 */
#include "screens/summary/PromotionRules.h"

#include <algorithm>

#include "screens/common/AttributeEditing.h"
#include "world/GameState.h"

void BeginPromotion(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    // Adds rather than sets: 2 points left over become 5.
    FreeAttributePoints[house] += kPromotionPoints;
    const uint32_t* attributes = Houses[house].GetAttributes();
    std::copy(attributes, attributes + PlayerRecord::kAttributes, AttributeFloors[house]);
    std::copy(attributes, attributes + PlayerRecord::kAttributes, EditedAttributes[house]);
}

void FinishPromotion(uint8_t house) {
    if (house < HOUSE_COUNT) Houses[house].SetAttributes(EditedAttributes[house]);
}
