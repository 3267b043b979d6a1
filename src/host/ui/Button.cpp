#include "host/ui/Button.h"

#include "host/ui/Node.h"

namespace host {

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>();
    copy->interactable = interactable;
    copy->pressedColor = pressedColor;
    copy->disabledColor = disabledColor;
    return copy;
}

void Button::Click() {
    if (!interactable || !HasNode() || !GetNode().ActiveInHierarchy()) return;
    onClick.Invoke();
}

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    if (pressed_) return pressedColor;
    return Color{};
}

}  // namespace host
