/*
 * Records requests instead of playing them: new music replaces the clip held before, while effects
 * pile up in call order.
 */
#include "host/audio/SilentAudioDevice.h"

namespace host {

void SilentAudioDevice::PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop) {
    music_ = clip;
    loop_ = loop;
    ++musicStarts_;
}

void SilentAudioDevice::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
    effects_.push_back(EffectPlay{clip ? clip->Name() : std::string(), volume});
}

}  // namespace host
