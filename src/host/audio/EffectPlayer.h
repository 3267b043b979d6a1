// The one-shot effect player: each play overlaps what is already sounding, at the player's
// volume times the play's own.
#pragma once

#include "host/audio/AudioDevice.h"

#include <memory>

namespace host {

class EffectPlayer {
public:
    explicit EffectPlayer(AudioDevice& device) : device_(device) {}

    float volume = 1.0f;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

private:
    AudioDevice& device_;
};

}  // namespace host
