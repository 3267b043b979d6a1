// The game's screens, set up once for every front end (the window, `script`, `screenshot`):
// the screen root, every page class registered from one table, the page context every page
// is handed, what the rules show (pop-ups, tips, effects) drawn on these screens, and the
// resource bar above every full screen.
#pragma once

#include "framework/ScreenContext.h"
#include "framework/ScreenRoot.h"
#include "screens/ScreenPresentation.h"
#include "screens/draw/DrawScreenPresentation.h"
#include "screens/start/StartFlow.h"

#include <functional>
#include <memory>

namespace host {
class ComponentRegistry;
class Log;
}  // namespace host

namespace mg {

class FeatureServices;
class MainManager;
class RewardedVideo;

class GameScreens {
public:
    // The rules and services of the session the screens show.
    struct Session {
        MainManager& main;
        FeatureServices& features;
        RewardedVideo& video;
        host::Log& log;
    };

    GameScreens(ScreenRoot::Options root, Session session);
    ~GameScreens();
    GameScreens(const GameScreens&) = delete;
    GameScreens& operator=(const GameScreens&) = delete;

    // Registers every page class and screen component of the game under its type name.
    static void RegisterScreenComponents(host::ComponentRegistry& registry);

    // Where the screens begin: the start screen when the page configuration has one, or
    // straight at the main panel (tools and scripts that test what comes after the start).
    enum class Begin { AtStartScreen, AtMainPanel };
    // The start scene with the sign-in, or the start sequence at once (`rules` are the
    // session's steps and the platform services); it ends with the resource bar of the player
    // it brought online.
    void Start(StartFlow::Rules rules, Begin begin = Begin::AtStartScreen);
    // The start-up (none before Start).
    StartFlow* Startup() { return start_.get(); }

    ScreenRoot& Root() { return root_; }
    host::Scene& Scene() { return root_.Scene(); }
    host::AppLifecycle& Lifecycle() { return root_.Lifecycle(); }
    ScreenContext& Context() { return *context_; }
    // What the rules show, on these screens.
    Presentation& Shown() { return *presentation_; }
    // What the draws show, on these screens.
    DrawPresentation& DrawsShown() { return *drawsShown_; }
    // One frame of `dt` seconds.
    void Update(float dt) { root_.Update(dt); }

private:
    void OpenItemDetail(int32_t itemId);
    // The tutorial's manager and overlays on the screen root's guide layer.
    void InstallGuide();

    // In this order, so the pages (in the root's scene) go before the context and the start-up
    // they use.
    std::unique_ptr<ScreenContext> context_;
    std::unique_ptr<StartFlow> start_;
    ScreenRoot root_;
    std::unique_ptr<ScreenPresentation> presentation_;
    std::unique_ptr<DrawScreenPresentation> drawsShown_;
};

}  // namespace mg
