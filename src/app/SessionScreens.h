// The game's screens on a running session, the same for the window, `script` and
// `screenshot`: the preferences, the screens with their page context, the application's life
// events driving the session, and what the rules show drawn on the screens as well as logged.
#pragma once

#include "app/Game.h"
#include "screens/GameScreens.h"
#include "state/PlayerPrefsManager.h"

#include <vector>

namespace host {
class Assets;
class AudioDevice;
}  // namespace host

namespace mg::app {

class SessionScreens {
public:
    SessionScreens(Game& game, const host::Assets& assets, host::AudioDevice& audio);
    ~SessionScreens();
    SessionScreens(const SessionScreens&) = delete;
    SessionScreens& operator=(const SessionScreens&) = delete;

    // The start: the first screen, the session's start (save, catch-up, daily check) and the
    // resource bar of the player it brought online.
    void Start(GameScreens::Begin begin = GameScreens::Begin::AtStartScreen);

    GameScreens& Screens() { return screens_; }
    host::Scene& Scene() { return screens_.Scene(); }
    host::AppLifecycle& Lifecycle() { return screens_.Lifecycle(); }

private:
    Game& game_;
    PlayerPrefsManager prefs_;
    GameScreens screens_;
    std::vector<host::Subscription> hooks_;
};

}  // namespace mg::app
