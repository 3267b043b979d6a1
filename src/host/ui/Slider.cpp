/*
 * Keeps a value clamped to 0..1 and mirrors it onto the anchors of two child nodes. Pointer and
 * animation input both pass through SetValue, which notifies listeners, while
 * SetValueWithoutNotify only stores and shows.
 */
#include "host/ui/Slider.h"

#include "host/ui/Node.h"

#include <algorithm>

namespace host {

std::unique_ptr<Component> Slider::Clone() const {
    auto copy = std::make_unique<Slider>();
    copy->interactable = interactable;
    copy->fill = fill;
    copy->handle = handle;
    copy->value_ = value_;
    return copy;
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void Slider::SetValue(float value) {
    float old = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a slider already at 1 notifies nobody.
    if (value_ != old) onValueChanged.Invoke(value_);
}

bool Slider::SetAnimatedValue(std::string_view property, float value) {
    if (property != "value") return false;
    SetValue(value);
    return true;
}

void Slider::SetFromPointer(Vec2 position) {
    if (!interactable) return;
    Rect r = GetNode().WorldRect();
    // Guards the division below. With the left edge at 100 and a width of 200, a pointer at 150
    // gives 0.25; positions beyond the ends are clamped later.
    if (r.size.x <= 0.0f) return;
    SetValue((position.x - r.min.x) / r.size.x);
}

void Slider::ShowValue() {
    if (!HasNode()) return;
    if (!fill.empty()) {
        if (Node* f = GetNode().Find(fill)) f->rect.anchorMax.x = value_;
    }
    if (!handle.empty()) {
        if (Node* h = GetNode().Find(handle)) {
            h->rect.anchorMin.x = value_;
            h->rect.anchorMax.x = value_;
        }
    }
}

}  // namespace host
