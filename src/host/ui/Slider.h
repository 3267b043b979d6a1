// A value between 0 and 1 chosen by dragging along the node (left to right). `fill` and
// `handle` name child nodes (paths from the slider's node) that show the value: the fill's
// right anchor and the handle's anchors follow it.
#pragma once

#include "host/ui/Component.h"
#include "host/Event.h"

#include <string>

namespace host {

class Slider final : public Component {
public:
    bool interactable = true;
    std::string fill;
    std::string handle;
    Signal<float> onValueChanged;

    std::string_view TypeName() const override { return "Slider"; }
    std::unique_ptr<Component> Clone() const override;
    void Awake() override { ShowValue(); }
    bool IsRaycastTarget() const override { return true; }
    bool HandlesClick() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool Interactable() const override { return interactable; }
    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }
    bool SetAnimatedValue(std::string_view property, float value) override;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void SetFromPointer(Vec2 position);
    void ShowValue();
    float value_ = 0.0f;
};

}  // namespace host
