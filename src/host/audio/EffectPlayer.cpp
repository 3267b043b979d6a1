/*
 * Plays effects at the product of both volumes, held to 0-1, and ignores a null clip.
 */
#include "host/audio/EffectPlayer.h"

#include <algorithm>

namespace host {

void EffectPlayer::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    device_.PlayEffect(clip, std::clamp(volume * volumeScale, 0.0f, 1.0f));
}

}  // namespace host
