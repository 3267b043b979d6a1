// Takes the game from the start scene to the main scene behind the loading screen, and owns
// the application's hooks from then on. LoadScene shows "UI/LoadingPanel" (bar
// "DownRoot/Slider", text "DownRoot/SliderT") and loads the scene with activation held back;
// the bar moves at most one percent a frame towards the load's progress and the scene is
// allowed to activate only once it shows 100 %; then the caller's finishing function runs.
// A scene manager on the persistent root, made by the first press of the start button.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {
class AppLifecycle;
class AsyncSceneLoad;
class Log;
class Node;
class Scene;
class SceneLoader;
class Slider;
class TemplateLibrary;
class Text;
}  // namespace host

namespace mg {

class LoadManager final : public host::Component {
public:
    using LoadCallback = std::function<void()>;
    using LoadingCallback = std::function<void()>;

    // What the application's hooks do to the session.
    struct Hooks {
        std::function<void()> offLine;       // stamp the time into the save and write it
        std::function<void()> onlineGetFun;  // pay out the time away
        std::function<void()> quit;          // the quit path: stamp and save
        std::function<void()> online;        // bring the player online (TryLoad)
    };
    struct Services {
        host::Scene* scene = nullptr;
        host::TemplateLibrary* templates = nullptr;
        host::SceneLoader* loader = nullptr;
        host::AppLifecycle* life = nullptr;
        host::Log* log = nullptr;
        Hooks hooks;
    };

    explicit LoadManager(Services services) : services_(std::move(services)) {}

    std::string_view TypeName() const override { return "LoadManager"; }
    // Subscribes the application hooks: they act from now on.
    void Awake() override;
    void OnDestroy() override;
    // The loading routine's step, then the loading bar's.
    void Update(const host::FrameTime& time) override;

    // Shows the loading screen and loads `sceneName`; `loadingContent` runs once the load has
    // started, `callback` once the new scene is active. A load while one runs is refused.
    void LoadScene(const std::string& sceneName, LoadCallback callback, LoadingCallback loadingContent);
    // Brings the player online unless that is done (and not undone by going away).
    void TryLoad();

    host::Slider* slider = nullptr;
    host::Text* SliderT = nullptr;
    int32_t culload = 0;        // the percentage shown
    int32_t progrssvalue = 0;   // the percentage the bar moves towards
    std::shared_ptr<host::AsyncSceneLoad> async;
    bool loaded = false;

    bool Loading() const { return async != nullptr; }

private:
    void ShowLoadingPanel();
    void StepBar();
    void GoneAway();

    Services services_;
    LoadCallback callback_;
    bool panelPending_ = false;
    std::weak_ptr<void> panelLife_;
    std::vector<host::Subscription> hooks_;
};

}  // namespace mg
