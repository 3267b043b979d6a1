// A sound that belongs to a scene node (an effect of a particle or an actor): its clip and
// volume, optionally played whenever the node becomes active. It plays on the platform's audio
// output, which the application sets once.
#pragma once

#include "host/audio/AudioDevice.h"
#include "host/ui/Component.h"

#include <memory>

namespace host {

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool playOnEnable = false;

    std::string_view TypeName() const override { return "AudioSource"; }
    std::unique_ptr<Component> Clone() const override;
    void OnEnable() override;
    bool SetAnimatedValue(std::string_view property, float value) override;

    void Play();
    int PlayCount() const { return plays_; }

    // The output every audio source plays on; none (silence) until the application sets it.
    static void SetOutput(AudioDevice* device) { output_ = device; }
    static AudioDevice* Output() { return output_; }

private:
    int plays_ = 0;
    static inline AudioDevice* output_ = nullptr;
};

}  // namespace host
