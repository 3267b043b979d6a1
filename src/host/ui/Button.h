// A clickable control. `onClick` runs when a press starts and ends on the button (or when
// Click() is called by the headless driver). While pressed or not interactable, the image on
// the same node is drawn with the matching tint.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

namespace host {

class Button final : public Component {
public:
    bool interactable = true;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.8f};
    Event onClick;

    std::string_view TypeName() const override { return "Button"; }
    std::unique_ptr<Component> Clone() const override;
    bool HandlesClick() const override { return true; }
    bool Interactable() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDisable() override { pressed_ = false; }

    // Runs the click handlers if the button is interactable and its node active.
    void Click();
    bool IsPressed() const { return pressed_; }
    // The tint for the image of this node.
    Color CurrentTint() const;

private:
    bool pressed_ = false;
};

}  // namespace host
