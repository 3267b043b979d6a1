/*
 * Waking subscribes to the button on the same node, if it has one; a click then plays the clip,
 * provided both the clip and the bridge's play function are set.
 */
#include "framework/PlayAudioEffect.h"

#include "framework/AudioBridge.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"

namespace mg {

std::unique_ptr<host::Component> PlayAudioEffect::Clone() const {
    auto copy = std::make_unique<PlayAudioEffect>();
    copy->clipOnClick = clipOnClick;
    return copy;
}

void PlayAudioEffect::Awake() {
    if (auto* button = GetNode().GetComponent<host::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void PlayAudioEffect::OnClick() {
    if (clipOnClick && AudioBridge::PlayEffectAction) AudioBridge::PlayEffectAction(clipOnClick, 1.0f);
}

}  // namespace mg
