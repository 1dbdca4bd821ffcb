#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The attribute editing the new game and promotion screens share. Per house the six attributes being edited
// and the floors they cannot go below (the values they had when the editing began); the edited copies go
// to the house when the screen is left with OK.
extern uint32_t EditedAttributes[HOUSE_COUNT][PlayerRecord::kAttributes];
extern uint32_t AttributeFloors[HOUSE_COUNT][PlayerRecord::kAttributes];

// Plus takes a free point while there is one; minus gives one back while the attribute is above its floor.
// False when nothing changed.
bool RaiseAttribute(uint8_t house, int attribute);
bool LowerAttribute(uint8_t house, int attribute);
