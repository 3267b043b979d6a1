// The sound output: one music channel and overlapping one-shot effects. The mixer device plays
// through SDL2_mixer; the silent device plays nothing and only remembers what it was asked
// (headless runs and tests).
#pragma once

#include "host/audio/AudioClip.h"

#include <memory>

namespace host {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() const = 0;
    // 0-1.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
};

}  // namespace host
