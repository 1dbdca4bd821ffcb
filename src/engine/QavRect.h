#pragma once
#include <cstdint>

// A rectangle of pixels; right and bottom are exclusive.
struct QavRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int64_t Width() const { return int64_t(right) - left; }
    int64_t Height() const { return int64_t(bottom) - top; }
    bool operator==(const QavRect&) const = default;
};
