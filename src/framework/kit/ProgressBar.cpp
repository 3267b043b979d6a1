/*
 * Turns a value and its maximum into a label and a fill width. SetValue writes the label at once
 * and moves target_; Update then brings shown_ towards it frame by frame, and ShowFill passes
 * shown_ to the fill's right anchor. Awake must come before SetValue, which writes to the text
 * unchecked.
 */
#include "framework/kit/ProgressBar.h"

#include "framework/kit/KitParts.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <cmath>

namespace mg {

std::unique_ptr<host::Component> ProgressBar::Clone() const {
    auto copy = std::make_unique<ProgressBar>();
    copy->percent = percent;
    copy->fillSpeed = fillSpeed;
    return copy;
}

void ProgressBar::Awake() {
    fill_ = GetNode().Find("Fill");
    if (!fill_) throw std::runtime_error(GetNode().Path() + ": no \"Fill\" node");
    text_ = &kit::Part<host::Text>(GetNode(), "Text", "text");
    ShowFill();
}

std::string ProgressBar::LabelOf(double value, double max, bool percent) {
    if (percent) {
        // The tiny addend below offsets binary rounding: 0.29 * 100 comes out just under 29 and
        // would print 28%. It is too small to lift 999 of 1000, which reads 99%.
        double share = max > 0.0 ? std::clamp(value / max, 0.0, 1.0) : 0.0;
        // Rounded down: a bar one short of full never reads 100%.
        return std::to_string(int(std::floor(share * 100.0 + 1e-9))) + "%";
    }
    return MathTools::GetAbbrevateNum(value) + "/" + MathTools::GetAbbrevateNum(max);
}

void ProgressBar::SetValue(double value, double max) {
    target_ = max > 0.0 ? float(std::clamp(value / max, 0.0, 1.0)) : 0.0f;
    text_->text = LabelOf(value, max, percent);
    // At speed 0 Update would never move the fill, so it jumps here.
    if (fillSpeed <= 0.0f) Snap();
}

void ProgressBar::Snap() {
    shown_ = target_;
    ShowFill();
}

const std::string& ProgressBar::Label() const {
    return text_->text;
}

void ProgressBar::Update(const host::FrameTime& time) {
    if (shown_ == target_) return;
    float step = fillSpeed * time.deltaTime;
    // min and max stop the step at target_ itself, so the equality test above is met exactly.
    shown_ = shown_ < target_ ? std::min(target_, shown_ + step) : std::max(target_, shown_ - step);
    ShowFill();
}

void ProgressBar::ShowFill() {
    if (fill_) fill_->rect.anchorMax.x = shown_;
}

}  // namespace mg
