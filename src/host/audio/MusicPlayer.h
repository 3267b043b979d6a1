// The looping music player: one clip at a time with its own volume, on the device's music
// channel.
#pragma once

#include "host/audio/AudioDevice.h"

#include <memory>

namespace host {

class MusicPlayer {
public:
    explicit MusicPlayer(AudioDevice& device) : device_(device) {}

    std::shared_ptr<const AudioClip> clip;
    bool loop = true;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);

private:
    AudioDevice& device_;
    float volume_ = 1.0f;
    bool playing_ = false;
};

}  // namespace host
