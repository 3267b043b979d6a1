// Sound through SDL2_mixer. Opening can fail (no sound hardware); Open says so and the caller
// falls back to the silent device. With SDL_AUDIODRIVER=dummy it opens and discards the sound.
#pragma once

#include "host/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace host {

class MixerAudioDevice final : public AudioDevice {
public:
    // The device, or nothing with the reason in `error`.
    static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
    ~MixerAudioDevice() override;

    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop) override;
    void StopMusic() override;
    bool MusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;

private:
    MixerAudioDevice() = default;
    std::shared_ptr<const AudioClip> music_;
};

}  // namespace host
