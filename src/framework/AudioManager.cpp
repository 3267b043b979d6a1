/*
 * Plays music through one source and one-shot effects through another, and publishes its effect
 * functions on AudioBridge. Every music change ends in FadeTo, which builds a sequence that Update
 * advances by the frame's time. The track asked for by type is remembered apart from the fight's
 * music, so StopBattleBgm can return to it. Awake has to run before the bridge works, and
 * OnDestroy undoes it.
 */
#include "framework/AudioManager.h"

#include "framework/AddressManager.h"
#include "framework/AudioBridge.h"
#include "framework/AudioSourceCatcher.h"
#include "host/anim/Tweens.h"
#include "host/audio/AudioSource.h"
#include "host/ui/FrameTime.h"
#include "state/PlayerPrefsManager.h"

namespace mg {

AudioManager::AudioManager(AddressManager& addresses, PlayerPrefsManager& prefs, host::AudioDevice& device)
    : BgmSource(device), EffectSource(device), addresses_(addresses), prefs_(prefs) {}

void AudioManager::Awake() {
    instance = this;
    // Read, not written back: the preferences keep what the player chose (or nothing).
    SetBgmVolume(prefs_.CommonGetFloat("BgmVolume", 1.0f), false);
    SetEffectVolume(prefs_.CommonGetFloat("EffectVolume", 1.0f), false);
    // Both bridge functions capture this raw pointer, which is why OnDestroy has to clear them.
    AudioBridge::PlayEffectAction = [this](std::shared_ptr<const host::AudioClip> clip, float volume) {
        PlayEffect(std::move(clip), volume);
    };
    AudioBridge::CatchAudioSourceAction = [this](AudioSourceCatcher& catcher) { CatchAudioSource(catcher); };
    BgmClips = {};
}

void AudioManager::OnDestroy() {
    // If a later manager's Awake has replaced this one as instance, the bridge functions belong to
    // that manager and must stay set.
    if (instance != this) return;
    instance = nullptr;
    // Components that outlive the manager must not call into it.
    AudioBridge::PlayEffectAction = nullptr;
    AudioBridge::CatchAudioSourceAction = nullptr;
}

void AudioManager::Update(const host::FrameTime& time) {
    if (FadeBgmSq && FadeBgmSq->Step(time.deltaTime)) FadeBgmSq.reset();
}

void AudioManager::SetBgmVolume(float volume, bool needSave) {
    BgmVolume = volume;
    BgmSource.SetVolume(volume);
    if (needSave) prefs_.CommonSetFloat("BgmVolume", volume);
}

void AudioManager::SetEffectVolume(float volume, bool needSave) {
    EffectVolume = volume;
    EffectSource.volume = volume;
    if (needSave) prefs_.CommonSetFloat("EffectVolume", volume);
}

std::shared_ptr<const host::AudioClip> AudioManager::GetBgmClip(BgmType type) {
    int index = int(type);
    // Max (3) falls outside the three slots and gives null. None (0) passes the check but has no
    // file to load, so its slot stays null and FadeTo treats it as silence.
    if (index < 0 || index >= int(BgmClips.size())) return nullptr;
    auto& entry = BgmClips[size_t(index)];
    if (!entry) {
        if (type == BgmType::Main) entry = addresses_.LoadAudioClipAsync("Bgm/bgm_main");
        if (type == BgmType::Login) entry = addresses_.LoadAudioClipAsync("Bgm/bgm_login");
    }
    return entry;
}

void AudioManager::PlayBgm(BgmType type, float volume) {
    if (type == BgmType::Max) return;
    // A track asked for by type ends the fight's music, whoever asks.
    inBattle_ = false;
    currentBgm_ = type;
    currentVolume_ = volume;
    FadeTo(GetBgmClip(type), volume);
}

std::shared_ptr<const host::AudioClip> AudioManager::GetBattleClip() {
    if (!BattleClip) BattleClip = addresses_.LoadAudioClipAsync("Bgm/bgm_battle");
    return BattleClip;
}

void AudioManager::PlayBattleBgm(float volume) {
    std::shared_ptr<const host::AudioClip> clip = GetBattleClip();
    // currentBgm_ and currentVolume_ are left untouched here, since StopBattleBgm reads them to
    // return to the earlier track.
    inBattle_ = true;
    FadeTo(clip, volume);
}

void AudioManager::StopBattleBgm() {
    if (!inBattle_) return;
    inBattle_ = false;
    FadeTo(currentBgm_ == BgmType::None ? nullptr : GetBgmClip(currentBgm_), currentVolume_);
}

void AudioManager::FadeTo(std::shared_ptr<const host::AudioClip> clip, float volume) {
    if (clip == BgmSource.clip) return;
    bool fading = FadeBgmSq && !FadeBgmSq->IsDone();
    // Asked again for the music a running fade is bringing in: that fade goes on unchanged.
    if (fading && clip == fadingTo_) return;
    // The unfinished fade is completed before fadingTo_ and FadeBgmSq are overwritten, so two
    // sequences never drive the same source volume.
    if (fading) FadeBgmSq->Complete();
    fadingTo_ = clip;
    FadeBgmSq = host::Tweens::MakeSequence();
    auto getVolume = [this] { return BgmSource.Volume(); };
    auto setVolume = [this](float v) { BgmSource.SetVolume(v); };
    // With nothing playing there is nothing to fade out, so the switch becomes the first part of
    // the sequence.
    if (BgmSource.IsPlaying()) FadeBgmSq->Append(host::Tweens::FloatTo(getVolume, setVolume, 0.0f, 1.0f));
    FadeBgmSq->AppendCallback([this, clip] {
        BgmSource.clip = clip;
        BgmSource.loop = true;
        BgmSource.SetVolume(0.0f);
        BgmSource.Play();
    });
    // The target is the player's volume times the track's: with BgmVolume 0.5 and volume 0.8 the
    // music rises to 0.4.
    FadeBgmSq->Append(host::Tweens::FloatTo(getVolume, setVolume, BgmVolume * volume, 1.0f));
    // The parts at time 0 (the switch when nothing was playing) happen now.
    FadeBgmSq->Step(0.0f);
}

void AudioManager::PlayEffect(std::shared_ptr<const host::AudioClip> clip, float volume) {
    EffectSource.PlayOneShot(clip, volume);
}

void AudioManager::CatchAudioSource(AudioSourceCatcher& catcher) {
    if (host::AudioSource* source = catcher.Source()) source->volume = EffectVolume;
}

}  // namespace mg
