#pragma once
#include <cstdint>

#include "world/records/EnterpriseRecord.h"

// A type of the kind making good 3 of category 4, with its values for the three levels; a founding's fields
// (condition, store, workers) set to stray values the founding must overwrite.
inline EnterpriseRecord Template(int32_t kind) {
    EnterpriseRecord t;
    t.kind = kind;
    t.level = 0;
    t.typeRow = 1;
    t.good = 3;
    t.category = 4;
    t.maxCondition[0] = 80, t.maxCondition[1] = 100, t.maxCondition[2] = 130;
    t.condition = 5;
    t.storeCapacity[0] = 500, t.storeCapacity[1] = 600, t.storeCapacity[2] = 700;
    t.storedWeight = 40;
    t.storedAmount = 7;
    t.output[0] = 100, t.output[1] = 150, t.output[2] = 200;
    t.value[0] = 2500, t.value[1] = 4000, t.value[2] = 6000;
    t.maxWorkers[0] = 20, t.maxWorkers[1] = 30, t.maxWorkers[2] = 40;
    t.workers = 99;
    t.slot = -1;
    return t;
}
