// Keeps at most one of its toggles on (tab buttons, option rows): turning one on turns the
// others off. Without `allowSwitchOff` the toggle that is on cannot be clicked off.
#pragma once

#include "host/ui/Component.h"

#include <vector>

namespace host {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    std::string_view TypeName() const override { return "ToggleGroup"; }
    std::unique_ptr<Component> Clone() const override;
    void OnDestroy() override;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Called by a toggle that turned on: every other toggle of the group turns off.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace host
