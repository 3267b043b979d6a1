// What the amount chooser pop-up holds, without a scene: a value between a minimum and a
// maximum in steps, moved by the slider, the −/+ steppers and the max button. The maximum is
// always reachable even when it is off the step grid (buying "all I can afford"). A range whose
// maximum is below its minimum (the player can afford none) is empty: the value is 0 and nothing can be confirmed.
#pragma once

#include <cstdint>

namespace mg {

class AmountChooser {
public:
    AmountChooser() = default;
    // A step of 0 or below counts as 1; `value` is brought into the range.
    AmountChooser(int64_t min, int64_t max, int64_t step, int64_t value);

    int64_t Min() const { return min_; }
    int64_t Max() const { return max_; }
    int64_t Step() const { return step_; }
    int64_t Value() const { return value_; }
    bool Empty() const { return max_ < min_; }
    // Only one value to choose: the slider and steppers have nothing to do.
    bool Fixed() const { return max_ <= min_; }

    void Set(int64_t value);
    void Minus() { Set(value_ - step_); }
    void Plus() { Set(value_ + step_); }
    void ToMax() { Set(max_); }
    bool CanMinus() const { return !Fixed() && value_ > min_; }
    bool CanPlus() const { return !Fixed() && value_ < max_; }
    // Something to confirm: a range that is not empty and an amount above 0.
    bool CanConfirm() const { return !Empty() && value_ > 0; }

    // Where the slider stands for the value (0 at min, 1 at max; 1 for a fixed range).
    float Ratio() const;
    // The value a slider position stands for: the nearest step, the max at the far right.
    void SetRatio(float ratio);

private:
    int64_t min_ = 0;
    int64_t max_ = 0;
    int64_t step_ = 1;
    int64_t value_ = 0;
};

}  // namespace mg
