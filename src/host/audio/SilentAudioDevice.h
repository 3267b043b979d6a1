// An audio device that makes no sound, for headless runs and tests; it keeps what it was asked
// to play so tests can check it. It takes wave and MIDI clips alike and needs no sound font.
#pragma once

#include "host/audio/AudioDevice.h"

#include <string>
#include <vector>

namespace host {

class SilentAudioDevice final : public AudioDevice {
public:
    struct EffectPlay {
        std::string clip;
        float volume;
    };

    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop) override;
    void StopMusic() override { music_.reset(); }
    bool MusicPlaying() const override { return music_ != nullptr; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;

    const AudioClip* Music() const { return music_.get(); }
    bool MusicLoops() const { return loop_; }
    float MusicVolume() const { return musicVolume_; }
    int MusicStarts() const { return musicStarts_; }
    const std::vector<EffectPlay>& Effects() const { return effects_; }

private:
    std::shared_ptr<const AudioClip> music_;
    bool loop_ = false;
    float musicVolume_ = 1.0f;
    int musicStarts_ = 0;
    std::vector<EffectPlay> effects_;
};

}  // namespace host
