// Number conversions of the battle. Every product and quotient is taken in single precision
// and truncated toward zero; these helpers also saturate, so a huge army or a broken table value
// gives a clamped pool instead of undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace mg::fight {

// Truncates toward zero; NaN gives 0 and values outside the 32-bit range clamp to its ends.
inline int32_t TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int32_t Clamp32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int32_t AddSat(int32_t a, int32_t b) { return Clamp32(static_cast<int64_t>(a) + b); }
inline int32_t SubSat(int32_t a, int32_t b) { return Clamp32(static_cast<int64_t>(a) - b); }

}  // namespace mg::fight
