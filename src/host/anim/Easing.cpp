/*
 * Computes each easing curve from a clamped time fraction, and finds a curve by the name used for
 * it in documents.
 */
#include "host/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace host {

float Evaluate(Ease ease, float t) {
    // Times before the start or after the end give the end values of the curve.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        // Two mirrored halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 =
        // 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine: return std::sin(t * pi / 2.0f);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InBack: return (back + 1.0f) * t * t * t - back * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0; at t = 0.5 the result is about 1.088, already past the end
            // value.
            float u = t - 1.0f;
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
    }
    return t;
}

// The match is exact and case-sensitive, so "OutQuad" gives nullopt. An enumerator missing from
// the table cannot be parsed.
std::optional<Ease> ParseEase(std::string_view name) {
    static const std::pair<std::string_view, Ease> names[] = {
        {"linear", Ease::Linear},       {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad}, {"inCubic", Ease::InCubic},     {"outCubic", Ease::OutCubic},
        {"inOutCubic", Ease::InOutCubic}, {"inSine", Ease::InSine},     {"outSine", Ease::OutSine},
        {"inOutSine", Ease::InOutSine}, {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},
    };
    for (const auto& [n, e] : names) {
        if (n == name) return e;
    }
    return std::nullopt;
}

}  // namespace host
