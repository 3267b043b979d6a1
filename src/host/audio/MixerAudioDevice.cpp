/*
 * Plays clips through SDL_mixer, with one music stream and 16 effect channels. A clip is decoded
 * on its first play and the result is stored on the clip itself, so later plays skip the loading.
 * The device holds on to the current music clip, and a flag stands in for playback when a MIDI
 * clip has no sound font. Built without SDL, Open fails with a reason and the other methods do
 * nothing.
 */
#include "host/audio/MixerAudioDevice.h"

#include "host/Log.h"
#include "host/audio/SoundFontFinder.h"

#if MG_WITH_SDL
#include <SDL.h>
#include <SDL_mixer.h>
#endif

#include <algorithm>
#include <cmath>

namespace host {

#if MG_WITH_SDL

namespace {

int MixVolume(float volume) {
    // Scales 0-1 to the mixer's whole steps: 0.5 becomes 64 of 128.
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error, Log* log) {
    return Open(error, log, SoundFontFinder::FindInstalled());
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error, Log* log, std::filesystem::path soundFont) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        // Undoes the step that succeeded, so a failed Open leaves no audio subsystem reference
        // behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    // The mixer would otherwise guess a path of its own; the finder has already looked.
    Mix_SetSoundFonts(soundFont.empty() ? nullptr : soundFont.c_str());
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(log, std::move(soundFont)));
}

void MixerAudioDevice::Note(const std::string& text) {
    if (log_) log_->Info(text);
    else SDL_Log("%s", text.c_str());
}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback stops before the clip is let go, and the mixer closes before the audio subsystem it
    // runs on.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    music_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop) {
    // Halts first, because replacing music_ may drop the last reference to the old clip and free
    // the music that is playing.
    Mix_HaltMusic();
    music_ = clip;
    silentMusic_ = false;
    if (!clip) return;
    if (clip->Format() == AudioFormat::Midi && soundFont_.empty()) {
        // Told once per device, not for every track.
        if (!toldNoSoundFont_) Note("没有找到 MIDI 音色库 (SoundFont)，音乐静音: " + clip->Name());
        toldNoSoundFont_ = true;
        // Makes MusicPlaying report true, so a caller sees the muted track as running until the
        // next PlayMusic or StopMusic.
        silentMusic_ = true;
        return;
    }
    if (!clip->deviceMusic) {
        // Reads the clip's own bytes without copying them, so they must outlast the playback;
        // music_ keeps the clip for that.
        SDL_RWops* rw = SDL_RWFromConstMem(clip->Bytes().data(), int(clip->Bytes().size()));
        // The 1 hands the stream to the mixer, which closes it.
        Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
        if (!music) {
            Note("音乐无法播放 " + clip->Name() + ": " + Mix_GetError());
            return;
        }
        clip->deviceMusic = std::shared_ptr<void>(music, [](void* m) { Mix_FreeMusic(static_cast<Mix_Music*>(m)); });
    }
    // Here -1 repeats without end and 1 plays once, while the channel call for effects counts
    // extra repeats, so its 0 plays once.
    Mix_PlayMusic(static_cast<Mix_Music*>(clip->deviceMusic.get()), loop ? -1 : 1);
}

void MixerAudioDevice::StopMusic() {
    Mix_HaltMusic();
    music_.reset();
    silentMusic_ = false;
}

bool MixerAudioDevice::MusicPlaying() const {
    return silentMusic_ || Mix_PlayingMusic() != 0;
}

void MixerAudioDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixVolume(volume));
}

void MixerAudioDevice::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) return;
    if (!clip->deviceChunk) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip->Bytes().data(), int(clip->Bytes().size()));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        // An effect that cannot be decoded is skipped without a message, and decoding is tried
        // again on its next play.
        if (!chunk) return;
        clip->deviceChunk = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    // Set the volume on a free channel before starting, so no sample plays at a stale volume.
    int channels = Mix_AllocateChannels(-1);
    // Takes the first idle channel. When all are busy the new effect is dropped, and no sounding
    // one is cut off.
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixVolume(volume));
        Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip->deviceChunk.get()), 0);
        return;
    }
}

#else

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error, Log*) {
    if (error) *error = "built without SDL";
    return nullptr;
}
std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error, Log*, std::filesystem::path) {
    if (error) *error = "built without SDL";
    return nullptr;
}
void MixerAudioDevice::Note(const std::string&) {}
MixerAudioDevice::~MixerAudioDevice() = default;
void MixerAudioDevice::PlayMusic(const std::shared_ptr<const AudioClip>&, bool) {}
void MixerAudioDevice::StopMusic() {}
bool MixerAudioDevice::MusicPlaying() const { return false; }
void MixerAudioDevice::SetMusicVolume(float) {}
void MixerAudioDevice::PlayEffect(const std::shared_ptr<const AudioClip>&, float) {}

#endif

}  // namespace host
