// The game's screens on a running session, the same for the window, `script` and
// `screenshot`: the preferences, the screens with their page context, the platform's sign-in
// and play-time services (local stand-ins with the policy of settings.json), the start that
// leads from the start screen to the main panel, and what the rules show drawn on the screens
// as well as logged. From the first press of the start button the loading manager's hooks
// drive the session: going away saves, coming back pays out the time away, quitting saves.
#pragma once

#include "app/Game.h"
#include "host/platform/LocalPlayTimeService.h"
#include "host/platform/LocalSignInService.h"
#include "host/platform/PlatformSettings.h"
#include "host/platform/UrlOpener.h"
#include "screens/GameScreens.h"
#include "screens/start/SignInScreen.h"
#include "state/PlayerPrefsManager.h"

#include <memory>

namespace host {
class Assets;
class AudioDevice;
}  // namespace host

namespace mg::app {

class SessionScreens {
public:
    // `urls` opens the privacy policy (null: the address is only logged).
    SessionScreens(Game& game, const host::Assets& assets, host::AudioDevice& audio,
                   std::unique_ptr<host::platform::UrlOpener> urls = nullptr);
    ~SessionScreens();
    SessionScreens(const SessionScreens&) = delete;
    SessionScreens& operator=(const SessionScreens&) = delete;

    // The start: the start screen (or, past it, the start sequence at once), ending with the
    // resource bar of the player brought online.
    void Start(GameScreens::Begin begin = GameScreens::Begin::AtStartScreen);

    GameScreens& Screens() { return screens_; }
    host::Scene& Scene() { return screens_.Scene(); }
    host::AppLifecycle& Lifecycle() { return screens_.Lifecycle(); }
    PlayerPrefsManager& Prefs() { return prefs_; }
    host::platform::LocalPlayTimeService& PlayTime() { return *playTime_; }
    host::platform::LocalSignInService& SignIn() { return *signIn_; }

private:
    class Store;

    Game& game_;
    PlayerPrefsManager prefs_;
    host::platform::PlatformSettings platform_;
    GameScreens screens_;
    SignInScreen signInScreen_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<host::platform::UrlOpener> urls_;
    std::unique_ptr<host::platform::LocalSignInService> signIn_;
    std::unique_ptr<host::platform::LocalPlayTimeService> playTime_;
};

}  // namespace mg::app
