// The way into the game for every front end: the start scene (its "Init" object under the
// scene root, below the screen root so tips show above it), the sign-in, the loading manager
// with the application's hooks, and the main scene's activation, after which the start
// sequence runs. Tools that begin past the start (`--skip-start`) run the same sequence at once.
#pragma once

#include "framework/LoadManager.h"
#include "host/ui/LocalSceneLoader.h"
#include "screens/start/StartSteps.h"

#include <memory>
#include <string>

namespace host::platform {
class PlayTimeService;
class SignInService;
class UrlOpener;
}  // namespace host::platform

namespace mg {

class LoginManager;
class PlayerPrefsManager;
class ScreenRoot;
class SignInScreen;
struct ScreenContext;
struct StartServices;

class StartFlow {
public:
    // The platform services and the session's steps.
    struct Rules {
        host::platform::SignInService* signIn = nullptr;
        host::platform::PlayTimeService* playTime = nullptr;
        host::platform::UrlOpener* urls = nullptr;
        PlayerPrefsManager* prefs = nullptr;
        std::string clientId;
        std::string privacyPolicyUrl;
        // The tables are there (the session loaded them before any screen, to stop on a
        // broken one with its place).
        std::function<void()> initTables;
        std::function<void()> online;
        std::function<void()> dailyCheck;
        LoadManager::Hooks hooks;
    };
    static constexpr const char* kMainScene = "MainScene";

    // `afterStart` runs last in the start sequence (what stands on the player online).
    StartFlow(ScreenRoot& root, ScreenContext& context, Rules rules, std::function<void()> afterStart);
    ~StartFlow();
    StartFlow(const StartFlow&) = delete;
    StartFlow& operator=(const StartFlow&) = delete;

    // The start scene: the start screen, then the privacy pop-up or the sign-in.
    void AtStartScreen();
    // Past the start: the loading manager and its hooks, then the start sequence at once.
    void AtMainPanel();

    // Made on first use, with both platform services set up.
    LoginManager& Login();
    LoadManager& Loader();
    const StartSteps& Steps() const { return steps_; }

private:
    ScreenRoot& root_;
    ScreenContext& context_;
    Rules rules_;
    StartSteps steps_;
    host::LocalSceneLoader scenes_;
    std::unique_ptr<LoginManager> login_;
    std::unique_ptr<StartServices> services_;
};

}  // namespace mg
