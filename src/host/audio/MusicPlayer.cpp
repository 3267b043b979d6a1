#include "host/audio/MusicPlayer.h"

#include <algorithm>

namespace host {

void MusicPlayer::Play() {
    if (!clip) {
        Stop();
        return;
    }
    device_.SetMusicVolume(volume_);
    device_.PlayMusic(clip, loop);
    playing_ = true;
}

void MusicPlayer::Stop() {
    device_.StopMusic();
    playing_ = false;
}

bool MusicPlayer::IsPlaying() const {
    // A clip that does not loop ends by itself; the device knows when.
    return playing_ && (loop || device_.MusicPlaying());
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    device_.SetMusicVolume(volume_);
}

}  // namespace host
