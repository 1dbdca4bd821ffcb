/*
 * Moves single points between a house's free points and its edited attributes, so that their sum
 * stays the same whatever the order of the calls.
 */
#include "screens/common/AttributeEditing.h"

#include "world/GameState.h"

uint32_t EditedAttributes[HOUSE_COUNT][PlayerRecord::kAttributes];
uint32_t AttributeFloors[HOUSE_COUNT][PlayerRecord::kAttributes];

bool RaiseAttribute(uint8_t house, int attribute) {
    if (FreeAttributePoints[house] == 0) return false;
    ++EditedAttributes[house][attribute];
    --FreeAttributePoints[house];
    return true;
}

bool LowerAttribute(uint8_t house, int attribute) {
    // With a floor of 3, a 4 drops to 3 and a 3 stays. The test also keeps the unsigned value from
    // wrapping below 0.
    if (EditedAttributes[house][attribute] <= AttributeFloors[house][attribute]) return false;
    --EditedAttributes[house][attribute];
    ++FreeAttributePoints[house];
    return true;
}
