/*
 * Holds an on/off state, shows it through a graphic node and keeps it in step with an optional
 * group. Clone copies the group's path but neither the group pointer nor the listeners, so a copy
 * joins its own group in Awake.
 */
#include "host/ui/Toggle.h"

#include "host/ui/Node.h"
#include "host/ui/ToggleGroup.h"

#include <stdexcept>

namespace host {

std::unique_ptr<Component> Toggle::Clone() const {
    auto copy = std::make_unique<Toggle>();
    copy->interactable = interactable;
    copy->graphic = graphic;
    copy->groupPath = groupPath;
    copy->isOn_ = isOn_;
    return copy;
}

void Toggle::Awake() {
    if (!groupPath.empty()) {
        Node* groupNode = GetNode().Find(groupPath);
        ToggleGroup* group = groupNode ? groupNode->GetComponent<ToggleGroup>() : nullptr;
        if (!group) {
            throw std::runtime_error("toggle " + GetNode().Path() + ": no toggle group at \"" + groupPath + "\"");
        }
        SetGroup(group);
    }
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(*this);
    group_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group_) {
        group_->Register(*this);
        // A toggle that joins while on turns the others off, so of two that start on, the later to
        // join stays on.
        if (isOn_) group_->NotifyToggleOn(*this);
    }
}

void Toggle::ShowGraphic() {
    if (graphic.empty() || !HasNode()) return;
    if (Node* g = GetNode().Find(graphic)) g->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The state is already set here, so listeners of the toggles being turned off run first and
    // see this one on.
    if (on && group_) group_->NotifyToggleOn(*this);
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::Click() {
    if (!interactable || !HasNode() || !GetNode().ActiveInHierarchy()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace host
