#pragma once
#include <cstdint>
#include <string>

#include "SoakWatch.h"

// The headless world: set up from a data folder and a seed with four computer houses, then run week after
// week as the game runs them, checking the world's invariants after every week.
namespace worldrunner {

// Sets up a new world: calendar, cities, travel table, the world data file under dataDir/resource, four
// computer houses with their cities sorted and revealed, the chronicle, the contract offers and empty
// message queues. False, with a reason, when the world data cannot be loaded.
bool SetUpWorld(const std::string& dataDir, uint32_t seed, std::string& error);

// One game week, the world's whole week (RunWholeWeek). A watch, when given, sees each turn and the end of
// the week, which it books as the given week.
void RunWeek(SoakWatch* watch = nullptr, int32_t week = 0);

// The first invariant the world breaks, with what breaks it; empty while all hold.
std::string FindBrokenInvariant();

struct RunResult {
    bool setUp = false;
    std::string error;       // set-up failure or the invariant broken
    int32_t weeksRun = 0;    // weeks completed with every invariant holding
    uint64_t hash = 0;
    SoakWatch watch;         // the houses' lives over the weeks run
    std::string stuck;       // the first house still in the game that got stuck, when the run was long enough
};

// Sets up the world and runs it for the given weeks; stops at the first broken invariant. Then judges
// whether a house got stuck.
RunResult RunWorld(const std::string& dataDir, uint32_t seed, int32_t weeks);

// A few lines on the houses and the cities, for the runner's output.
std::string Summary();

}  // namespace worldrunner
