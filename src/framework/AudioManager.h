// Music and sound effects with the volumes kept in the local preferences. The music player
// changes tracks with a fade: the old music fades out over 1 s, the new one starts at volume 0
// and fades in over 1 s; asking for the music already playing changes nothing. A fight plays
// its own music over whatever track was on and gives that track back when it ends. A scene
// object with a static `instance`, set when it is created.
#pragma once

#include "framework/BgmType.h"
#include "host/anim/Sequence.h"
#include "host/audio/EffectPlayer.h"
#include "host/audio/MusicPlayer.h"
#include "host/ui/Component.h"

#include <array>
#include <memory>

namespace host {
class AudioClip;
class AudioDevice;
}  // namespace host

namespace mg {

class AddressManager;
class AudioSourceCatcher;
class PlayerPrefsManager;

class AudioManager final : public host::Component {
public:
    static inline AudioManager* instance = nullptr;

    AudioManager(AddressManager& addresses, PlayerPrefsManager& prefs, host::AudioDevice& device);

    std::string_view TypeName() const override { return "AudioManager"; }
    // Takes the volumes from the preferences and sets the AudioBridge functions.
    void Awake() override;
    void Update(const host::FrameTime& time) override;
    void OnDestroy() override;

    void SetBgmVolume(float volume, bool needSave);
    void SetEffectVolume(float volume, bool needSave);
    // The clip of a track, loaded on first use ("Bgm/bgm_main", "Bgm/bgm_login").
    std::shared_ptr<const host::AudioClip> GetBgmClip(BgmType type);
    void PlayBgm(BgmType type, float volume = 1.0f);
    // The fight's music ("Bgm/bgm_battle", loaded on first use), with the same fade; the track
    // it replaces is remembered.
    void PlayBattleBgm(float volume = 1.0f);
    // Back to the track the fight replaced (silence if there was none); nothing outside a fight.
    void StopBattleBgm();
    std::shared_ptr<const host::AudioClip> GetBattleClip();
    // Plays `clip` once at EffectVolume × volume, over whatever is sounding.
    void PlayEffect(std::shared_ptr<const host::AudioClip> clip, float volume = 1.0f);
    // Sets the volume of the catcher's own audio source to EffectVolume.
    void CatchAudioSource(AudioSourceCatcher& catcher);

    host::MusicPlayer BgmSource;
    host::EffectPlayer EffectSource;
    float BgmVolume = 1.0f;
    float EffectVolume = 1.0f;
    std::array<std::shared_ptr<const host::AudioClip>, 3> BgmClips;
    std::shared_ptr<host::Sequence> FadeBgmSq;
    std::shared_ptr<const host::AudioClip> BattleClip;

private:
    // Switches the music to `clip` with the fade described at the top (nothing if it plays).
    void FadeTo(std::shared_ptr<const host::AudioClip> clip, float volume);

    AddressManager& addresses_;
    // The track last asked for by type, and its volume: what a fight's end goes back to.
    BgmType currentBgm_ = BgmType::None;
    float currentVolume_ = 1.0f;
    bool inBattle_ = false;
    // The clip the running fade is switching to.
    std::shared_ptr<const host::AudioClip> fadingTo_;
    PlayerPrefsManager& prefs_;
};

}  // namespace mg
