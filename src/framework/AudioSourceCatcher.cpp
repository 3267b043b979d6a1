/*
 * Hands the component to the bridge's catch function on each enable, and does nothing while no
 * such function is set.
 */
#include "framework/AudioSourceCatcher.h"

#include "framework/AudioBridge.h"
#include "host/audio/AudioSource.h"
#include "host/ui/Node.h"

namespace mg {

void AudioSourceCatcher::OnEnable() {
    if (AudioBridge::CatchAudioSourceAction) AudioBridge::CatchAudioSourceAction(*this);
}

host::AudioSource* AudioSourceCatcher::Source() const {
    return GetNode().GetComponent<host::AudioSource>();
}

}  // namespace mg
