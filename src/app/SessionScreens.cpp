#include "app/SessionScreens.h"

#include "config/ConfigManager.h"
#include "config/LocalizationManager.h"
#include "host/Files.h"
#include "host/platform/LoggingUrlOpener.h"
#include "host/platform/PlatformStore.h"
#include "screens/RewardedVideoScreen.h"
#include "screens/start/StartFlow.h"
#include "framework/LoginManager.h"

#include <stdexcept>

namespace mg::app {

// The platform stand-ins keep what they keep on the device among the preferences.
class SessionScreens::Store final : public host::platform::PlatformStore {
public:
    explicit Store(PlayerPrefsManager& prefs) : prefs_(prefs) {}
    // Everything goes under the one group "Platform", with the empty string as the fallback, so a
    // key that was never set cannot be told from one set to nothing.
    std::string Get(std::string_view key) const override { return prefs_.RawGetString("Platform", key, ""); }
    void Set(std::string_view key, std::string_view value) override { prefs_.RawSetString("Platform", key, value); }

private:
    // Borrowed, so the preferences must outlive the store.
    PlayerPrefsManager& prefs_;
};

// Members are initialised in the order the class declares them, not the order written here. Later
// ones use earlier ones: the screens take the preferences, and the sign-in service takes the store
// and the sign-in screen. Without an opener from the caller, links go to the logging one.
SessionScreens::SessionScreens(Game& game, const host::Assets& assets, host::AudioDevice& audio,
                               std::unique_ptr<host::platform::UrlOpener> urls)
    : game_(game),
      prefs_(PlayerPrefsManager::DefaultPath(), game.Log()),
      platform_(host::platform::PlatformSettings::Read(assets)),
      screens_(ScreenRoot::Options{assets, &game.Log(), &prefs_, &audio,
                                   [](int id) { return cfg::LocalizationManager::Instance().GetLocalizedValue(id); },
                                   "UI/UGUI", {}},
               GameScreens::Session{game.Main(), game.Features(), game.Ads(), game.Log()}),
      signInScreen_(screens_.Scene(), screens_.Root().Templates()),
      store_(std::make_unique<Store>(prefs_)),
      urls_(urls ? std::move(urls) : std::make_unique<host::platform::LoggingUrlOpener>(game.Log())),
      signIn_(std::make_unique<host::platform::LocalSignInService>(
          host::platform::LocalSignInService::Settings{platform_.signInCancels}, *store_, game.Randomness(), game.Log(),
          &signInScreen_)),
      playTime_(std::make_unique<host::platform::LocalPlayTimeService>(platform_.playTime, game.Clock(), *store_,
                                                                       game.Log())) {
    // From here on, what the rules show reaches these screens as well as the log.
    game_.ShowOn(&screens_.Shown());
    game_.ShowDrawsOn(&screens_.DrawsShown());
    // Every video flow plays through the stand-in: its page shows while any video plays.
    game_.Video().SetOnPlay([this] {
        RewardedVideoScreen::Show(screens_.Scene(), screens_.Root().Templates(), game_.Video());
    });
    ScreenContext& context = screens_.Context();
    context.openUrl = [this](const std::string& url) { return urls_->OpenUrl(url); };
    context.privacyPolicyUrl = platform_.PrivacyPolicyUrl;
    // Gift codes are redeemed for the signed-in player's open id.
    game_.Features().gifts.SetAccountSource([this]() -> std::string {
        // Looked up on each call, because the start flow and the profile may not exist yet or may
        // change. Without either, the account is an empty string.
        StartFlow* start = screens_.Startup();
        if (!start) return "";
        const auto& profile = start->Login().proInfo();
        return profile ? profile->openId : std::string();
    });
    game_.AlsoEachFrame([this](float dt) {
        signIn_->Update();
        playTime_->Update(dt);
    });
}

// The game lives on after this object, so every hook that captures it or points into its screens
// is cleared here. A hook added in the constructor needs its counterpart here, or the game would
// call into a destroyed object.
SessionScreens::~SessionScreens() {
    game_.Features().gifts.SetAccountSource(nullptr);
    game_.AlsoEachFrame(nullptr);
    game_.ShowOn(nullptr);
    game_.ShowDrawsOn(nullptr);
    game_.Video().SetOnPlay(nullptr);
}

// The services are passed as plain pointers and stay owned by this object, so the start flow must
// not outlive it.
void SessionScreens::Start(GameScreens::Begin begin) {
    StartFlow::Rules rules;
    rules.signIn = signIn_.get();
    rules.playTime = playTime_.get();
    rules.urls = urls_.get();
    rules.prefs = &prefs_;
    rules.clientId = platform_.ClientId;
    rules.privacyPolicyUrl = platform_.PrivacyPolicyUrl;
    // The session loaded the tables before any screen, to stop on a broken one with its place;
    // here they are only confirmed (loading them again would replace tables the rules hold).
    rules.initTables = [] {
        // Throws rather than loading, since missing tables at this point mean the session was not
        // opened properly.
        if (!cfg::ConfigManager::Instance().HasConfigs()) throw std::logic_error("the tables are not loaded");
    };
    // Going online is reachable from two places, this rule and the online hook below, and both
    // lead to the same call.
    rules.online = [this] { game_.GoOnline(); };
    rules.dailyCheck = [this] { game_.StartDaily(); };
    rules.hooks.offLine = [this] { game_.Pause(); };
    rules.hooks.onlineGetFun = [this] { game_.Resume(); };
    rules.hooks.quit = [this] { game_.Quit(); };
    rules.hooks.online = [this] { game_.GoOnline(); };
    // The rules are moved away here, so everything must be filled in before this call.
    screens_.Start(std::move(rules), begin);
}

}  // namespace mg::app
