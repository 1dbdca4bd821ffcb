#pragma once
#include <algorithm>
#include <cstdint>

// The one way the rules multiply an integer by a floating-point factor: the product is formed in double
// precision and truncated toward zero. Results beyond the 32-bit range saturate instead of overflowing.
inline int32_t MulTrunc(double value, double factor) {
    const double product = value * factor;
    if (!(product == product)) return 0;
    if (product >= 2147483647.0) return INT32_MAX;
    if (product <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(product);
}

// Truncation of a double to a 32-bit integer with the same saturation.
inline int32_t TruncToInt(double value) { return MulTrunc(value, 1.0); }

// A 64-bit intermediate brought back into the 32-bit range, saturating.
inline int32_t ClampToI32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
