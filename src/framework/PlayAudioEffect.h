// A click sound for a button: when the element's button is clicked and `clipOnClick` is set,
// the clip plays through the AudioBridge at full effect volume.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <memory>

namespace host {
class AudioClip;
}

namespace mg {

class PlayAudioEffect final : public host::Component {
public:
    std::shared_ptr<const host::AudioClip> clipOnClick;

    std::string_view TypeName() const override { return "PlayAudioEffect"; }
    std::unique_ptr<host::Component> Clone() const override;
    void Awake() override;
    void OnClick();

private:
    host::Subscription click_;
};

}  // namespace mg
