/*
 * Uses the node's own active flag as the lock state, so there is no separate field to keep in
 * step.
 */
#include "framework/kit/PadlockOverlay.h"

#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"

namespace mg {

void PadlockOverlay::Awake() {
    hint_ = &kit::Part<host::Text>(GetNode(), "Hint", "hint text");
    // onTap_ is read at tap time, so the action may be set or replaced after Awake.
    tap_ = kit::Part<host::Button>(GetNode(), "", "button").onClick.Subscribe([this] {
        if (onTap_) onTap_();
    });
}

void PadlockOverlay::Lock(const std::string& hint) {
    hint_->text = hint;
    GetNode().SetActive(true);
}

void PadlockOverlay::Unlock() {
    GetNode().SetActive(false);
}

bool PadlockOverlay::IsLocked() const {
    return GetNode().ActiveSelf();
}

const std::string& PadlockOverlay::Hint() const {
    return hint_->text;
}

}  // namespace mg
