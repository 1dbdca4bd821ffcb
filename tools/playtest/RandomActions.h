#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/QavRect.h"

// Random input for the game as play-test script lines: clicks held for the driver's 100 ms (and quicker
// ones) at random places and at the places where the last frame's buttons took input, right clicks, drags
// (from slider knobs and buttons too), hovers, the game's keys, typed letters and pauses. One seed and the
// same places give the same lines.
class RandomActions {
public:
    explicit RandomActions(uint64_t seed);

    // The next action (one line or a few), for a frame whose buttons and slider knobs took input in the areas given.
    std::string Next(const std::vector<QavRect>& buttons, const std::vector<QavRect>& knobs);

private:
    uint32_t Below(uint32_t bound);
    int32_t Between(int32_t low, int32_t high);
    std::string AnyPoint();
    std::string PointIn(const QavRect& area);
    // A point in one of the areas, or anywhere when there are none.
    std::string PointAmong(const std::vector<QavRect>& areas);
    std::string Letters();

    uint64_t state_;
    std::vector<std::string_view> keys_;
};
