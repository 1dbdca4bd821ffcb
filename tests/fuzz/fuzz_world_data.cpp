// The world data file: the bytes loaded into the booted game's world; a world they are accepted into then
// gets its default houses and plays a week, so that a value the loader lets through meets the rules.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorld.h"
#include "world/WeeklySimulation.h"
#include "world/WorldData.h"
#include "worldview/WorldSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BootFuzzGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!LoadWorldData(std::span<const uint8_t>(data, size))) return 0;
    if (InitTradingHouses()) AdvanceWeek();
    return 0;
}
