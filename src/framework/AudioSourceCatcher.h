// Put on an object that has its own audio source (an effect, an actor): every time the object
// becomes active its source takes the current effect volume, through the AudioBridge.
#pragma once

#include "host/ui/Component.h"

namespace host {
class AudioSource;
}

namespace mg {

class AudioSourceCatcher final : public host::Component {
public:
    std::string_view TypeName() const override { return "AudioSourceCatcher"; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<AudioSourceCatcher>(); }
    void OnEnable() override;
    // The object's own audio source, if it has one.
    host::AudioSource* Source() const;
};

}  // namespace mg
