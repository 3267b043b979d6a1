/*
 * Formats a number with the fewest digits that read back as the same double, independent of
 * locale.
 */
#include "rules/NumberText.h"

#include <array>
#include <charconv>

namespace mg {

std::string NumberText(double num) {
    if (num == 0.0) return "0";  // also -0
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), num);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace mg
