/*
 * Plays a node's clip as a one-shot effect on the shared output. A clone takes the settings but
 * starts its own play count at zero.
 */
#include "host/audio/AudioSource.h"

#include <algorithm>

namespace host {

std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>();
    copy->clip = clip;
    copy->volume = volume;
    copy->playOnEnable = playOnEnable;
    return copy;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

bool AudioSource::SetAnimatedValue(std::string_view property, float value) {
    if (property != "volume") return false;
    volume = value;
    return true;
}

void AudioSource::Play() {
    // Counted even without an output or a clip.
    ++plays_;
    if (output_ && clip) output_->PlayEffect(clip, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace host
