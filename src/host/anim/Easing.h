// Easing curves for tweens and animation keys: each maps a fraction of elapsed time (0-1) to a
// fraction of the change (0 at the start, 1 at the end; "back" curves overshoot on the way).
#pragma once

#include <optional>
#include <string_view>

namespace host {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

float Evaluate(Ease ease, float t);
// "linear", "inQuad", "outCubic", ... (the enumerator names with a lower-case first letter).
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace host
