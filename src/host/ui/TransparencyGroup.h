// Fades a whole subtree at once and can make it ignore the pointer: the group's alpha
// multiplies into everything drawn beneath it; with `interactable` false its controls do not
// react, and with `blocksRaycasts` false the pointer passes through it.
#pragma once

#include "host/ui/Component.h"

namespace host {

class TransparencyGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    std::string_view TypeName() const override { return "TransparencyGroup"; }
    std::unique_ptr<Component> Clone() const override;
    bool SetAnimatedValue(std::string_view property, float value) override;
};

}  // namespace host
