/*
 * Keeps a list of plain pointers to its toggles and switches the others off when one reports that
 * it is on. Both sides clear the link in OnDestroy, so neither keeps a pointer to a destroyed
 * partner.
 */
#include "host/ui/ToggleGroup.h"

#include "host/ui/Toggle.h"

#include <algorithm>

namespace host {

std::unique_ptr<Component> ToggleGroup::Clone() const {
    auto copy = std::make_unique<ToggleGroup>();
    copy->allowSwitchOff = allowSwitchOff;
    return copy;
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // SetIsOn runs listeners that may join or leave the group, so the loop walks a copy.
    std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others) {
        if (t != &toggle && t->IsOn()) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

}  // namespace host
