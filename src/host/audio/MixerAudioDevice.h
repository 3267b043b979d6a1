// Sound through SDL2_mixer. Opening can fail (no sound hardware); Open says so and the caller
// falls back to the silent device. With SDL_AUDIODRIVER=dummy it opens and discards the sound.
// MIDI music plays through the mixer's FluidSynth synthesizer with a General MIDI sound font
// found when the device opens; without one, MIDI music plays as silence and the log says so
// once, while wave music and effects still sound.
#pragma once

#include "host/audio/AudioDevice.h"

#include <filesystem>
#include <memory>
#include <string>

namespace host {

class Log;

class MixerAudioDevice final : public AudioDevice {
public:
    // The device with the sound font SoundFontFinder finds, or nothing with the reason in
    // `error`. Notes about the music go to `log`, or to SDL's log without one.
    static std::unique_ptr<MixerAudioDevice> Open(std::string* error, Log* log = nullptr);
    // The same with this sound font; an empty path means there is none.
    static std::unique_ptr<MixerAudioDevice> Open(std::string* error, Log* log, std::filesystem::path soundFont);
    ~MixerAudioDevice() override;

    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop) override;
    void StopMusic() override;
    bool MusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;

    const std::filesystem::path& SoundFont() const { return soundFont_; }

private:
    MixerAudioDevice(Log* log, std::filesystem::path soundFont) : log_(log), soundFont_(std::move(soundFont)) {}
    void Note(const std::string& text);

    Log* log_;
    std::filesystem::path soundFont_;
    std::shared_ptr<const AudioClip> music_;
    // MIDI music without a sound font: "playing", without a sound.
    bool silentMusic_ = false;
    bool toldNoSoundFont_ = false;
};

}  // namespace host
