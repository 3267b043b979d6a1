// An on/off control. Clicking flips it (within a group, clicking the toggle that is on does
// nothing unless the group allows switching off). `graphic` names a node (a path from the
// toggle's node) shown while the toggle is on; `groupPath` names the node holding its group.
#pragma once

#include "host/ui/Component.h"
#include "host/Event.h"

#include <string>

namespace host {

class ToggleGroup;

class Toggle final : public Component {
public:
    bool interactable = true;
    std::string graphic;
    std::string groupPath;
    Signal<bool> onValueChanged;

    std::string_view TypeName() const override { return "Toggle"; }
    std::unique_ptr<Component> Clone() const override;
    void Awake() override;
    void OnDestroy() override;
    bool HandlesClick() const override { return true; }
    bool Interactable() const override { return interactable; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Changes the state without telling the listeners (restoring a saved choice).
    void SetIsOnWithoutNotify(bool on);
    // As a click would.
    void Click();
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }

    // Settings as a template gives them: the starting state.
    void SetInitialIsOn(bool on) { isOn_ = on; }

private:
    friend class ToggleGroup;
    void ShowGraphic();
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace host
