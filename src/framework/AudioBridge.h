// How components on screen templates reach the audio manager without knowing it: the audio
// manager sets these when it is created (and clears them when it goes).
#pragma once

#include <functional>
#include <memory>

namespace host {
class AudioClip;
}

namespace mg {

class AudioSourceCatcher;

struct AudioBridge {
    static inline std::function<void(std::shared_ptr<const host::AudioClip>, float)> PlayEffectAction;
    static inline std::function<void(AudioSourceCatcher&)> CatchAudioSourceAction;
};

}  // namespace mg
