// Small numeric and text helpers that many rules and screens share: abbreviated amounts for
// the resource bar, the weighted pick every random table uses, timer texts and mouse names.
#pragma once

#include "host/Random.h"

#include <cstdint>
#include <span>
#include <string>

namespace mg {

class MathTools {
public:
    // 12345 -> "12.3K", 12000 -> "12K", 9999 -> "9999": one decimal at most, halves to even.
    static std::string GetAbbrevateNum(double value);

    // Truncates toward zero into the integer type, saturating at its limits (NaN gives 0): an
    // amount from a table or a save too large for the stored type stays at its largest value
    // instead of wrapping around or being undefined.
    static int32_t SaturatedInt32(double value);
    static int64_t SaturatedInt64(double value);
    // a + b, held at the limits of the result's type.
    static int32_t SaturatedAdd(int32_t a, int64_t b);
    static int64_t SaturatedAdd(int64_t a, int64_t b);

    // Draws r in [1, total] and walks the weights in order, subtracting each; returns the first
    // index at which r has fallen to 0 or below, or -1 when there is none (total below 1).
    static int GetRandomIndexLinear(std::span<const int> weights, int total, host::Random& random);

    // Minutes and two-digit seconds, "2:05"; minutes are neither padded nor wrapped at an hour.
    static std::string GetTimeFromFloat(float seconds);

    // A first name from the male or the female pool followed by "鼠".
    static std::string GetMouseName(bool isMan, host::Random& random);

    static std::span<const char* const> MaleNames();
    static std::span<const char* const> FemaleNames();
};

}  // namespace mg
