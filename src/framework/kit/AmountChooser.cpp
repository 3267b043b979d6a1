/*
 * Keeps an amount within its range: the constructor, steppers and slider all change it through
 * Set, which clamps.
 */
#include "framework/kit/AmountChooser.h"

#include <algorithm>
#include <cmath>

namespace mg {

AmountChooser::AmountChooser(int64_t min, int64_t max, int64_t step, int64_t value)
    : min_(min), max_(max), step_(step > 0 ? step : 1) {
    Set(value);
}

void AmountChooser::Set(int64_t value) {
    if (Empty()) {
        value_ = 0;
        return;
    }
    value_ = std::clamp(value, min_, max_);
}

float AmountChooser::Ratio() const {
    if (Empty()) return 0.0f;
    if (Fixed()) return 1.0f;
    return float(double(value_ - min_) / double(max_ - min_));
}

void AmountChooser::SetRatio(float ratio) {
    if (Fixed()) return;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    if (ratio >= 1.0f) {
        Set(max_);
        return;
    }
    // Rounds to whole steps from the minimum: with 1 to 10 in steps of 4, ratio 0.5 gives 1.125,
    // so one step and the value 5.
    const double steps = std::round(double(ratio) * double(max_ - min_) / double(step_));
    Set(min_ + int64_t(steps) * step_);
}

}  // namespace mg
