/*
 * Spreads a scene change over many frames and passes application events on to the session hooks.
 * LoadScene only starts the load and marks the loading screen as wanted; Update then finishes a
 * completed load, shows the screen and advances the bar. The bar reaching 100 permits activation,
 * and a later Update that finds the load done runs the callback. Going away clears loaded, so the
 * next TryLoad brings the player online again.
 */
#include "framework/LoadManager.h"

#include "framework/MonoSingle.h"
#include "host/Log.h"
#include "host/ui/AppLifecycle.h"
#include "host/ui/Scene.h"
#include "host/ui/SceneLoader.h"
#include "host/ui/Slider.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/Text.h"

#include <exception>

namespace mg {

namespace {
constexpr const char* kLoadingPanel = "UI/LoadingPanel";
}

void LoadManager::Awake() {
    host::AppLifecycle* life = services_.life;
    if (life == nullptr) return;
    const Hooks& h = services_.hooks;
    // Each hook acts on its own: a pause and a focus loss that come together both save, and
    // the matching resume and focus gain both pay out, each from the last stamp.
    hooks_.push_back(life->onPause.Subscribe([this] { GoneAway(); }));
    hooks_.push_back(life->onFocusLost.Subscribe([this] { GoneAway(); }));
    // h refers to the hooks inside services_, so it is valid as long as this component; OnDestroy
    // drops the subscriptions before that ends.
    hooks_.push_back(life->onResume.Subscribe([&h] {
        if (h.onlineGetFun) h.onlineGetFun();
    }));
    hooks_.push_back(life->onFocusGained.Subscribe([&h] {
        if (h.onlineGetFun) h.onlineGetFun();
    }));
    hooks_.push_back(life->onQuit.Subscribe([this] {
        if (services_.hooks.quit) services_.hooks.quit();
    }));
}

void LoadManager::OnDestroy() {
    hooks_.clear();
    MonoSingle<LoadManager>::OnDestroyed(this);
}

void LoadManager::GoneAway() {
    if (services_.hooks.offLine) services_.hooks.offLine();
    loaded = false;
}

void LoadManager::TryLoad() {
    if (loaded) return;
    if (services_.hooks.online) services_.hooks.online();
    // Set only after the hook returns, so a hook that throws leaves loaded false and TryLoad can
    // be called again.
    loaded = true;
}

void LoadManager::LoadScene(const std::string& sceneName, LoadCallback callback, LoadingCallback loadingContent) {
    // async doubles as the busy flag: it is set for the whole load and reset in Update before the
    // callback runs.
    if (async) {
        services_.log->Error("正在加载场景，不再加载 " + sceneName);
        return;
    }
    culload = 0;
    progrssvalue = 0;
    // The loading screen is asked for now and shown when it is available (the next frame).
    panelPending_ = true;
    try {
        async = services_.loader->LoadSceneAsync(sceneName);
    } catch (const std::exception& e) {
        services_.log->Error("cannot load the scene " + sceneName + ": " + e.what());
        return;
    }
    async->allowSceneActivation = false;
    callback_ = std::move(callback);
    if (loadingContent) loadingContent();
}

void LoadManager::ShowLoadingPanel() {
    // Cleared before anything can fail, so a missing UGUI or template is logged once and not on
    // every frame.
    panelPending_ = false;
    host::Node* ugui = services_.scene->Find("UGUI");
    if (!ugui) {
        services_.log->Error("cannot show the loading screen: the scene has no UGUI");
        return;
    }
    std::unique_ptr<host::Node> panel;
    try {
        panel = services_.templates->Instantiate(kLoadingPanel);
    } catch (const std::exception& e) {
        services_.log->Error(std::string("cannot show the loading screen: ") + e.what());
        return;
    }
    services_.log->Info("加载Loading");
    panel->SetName("LoadingPanel");
    host::Node& shown = ugui->AddChild(std::move(panel));
    shown.rect.Stretch();
    // The token lets Update notice that the panel is gone without touching the node, whose slider
    // and text are held as raw pointers.
    panelLife_ = shown.LifeToken();
    host::Node* bar = shown.Find("DownRoot/Slider");
    host::Node* text = shown.Find("DownRoot/SliderT");
    slider = bar ? bar->GetComponent<host::Slider>() : nullptr;
    SliderT = text ? text->GetComponent<host::Text>() : nullptr;
    if (!slider || !SliderT) services_.log->Error("UI/LoadingPanel: no DownRoot/Slider or DownRoot/SliderT");
}

void LoadManager::Update(const host::FrameTime&) {
    // The loading routine: once the scene is active, the finishing function.
    if (async && async->IsDone()) {
        async.reset();
        panelPending_ = false;
        // The callback is moved out and async already reset, so the callback may itself call
        // LoadScene without being refused or having its new callback wiped.
        LoadCallback done = std::move(callback_);
        callback_ = nullptr;
        if (done) {
            try {
                done();
            } catch (const std::exception& e) {
                services_.log->Error(std::string("start-up stopped: ") + e.what());
            }
        }
    }
    if (panelPending_) ShowLoadingPanel();
    // The loading screen went with the scene it was in.
    if (panelLife_.expired()) {
        slider = nullptr;
        SliderT = nullptr;
    }
    StepBar();
}

void LoadManager::StepBar() {
    if (!async || !slider) return;
    const float progress = async->Progress();
    // A progress of 0.5 gives 50, while 0.9 or more counts as 100, because the load can't finish
    // while activation is held back.
    progrssvalue = progress < 0.9f ? int32_t(progress * 100.0f) : 100;
    // One step per frame means the bar needs at least 100 frames to fill, however fast the load
    // is.
    if (culload < progrssvalue) {
        ++culload;
        slider->SetValue(float(culload) / 100.0f);
        if (SliderT) SliderT->text = std::to_string(culload) + "%";
    }
    if (culload >= 100) async->allowSceneActivation = true;
}

}  // namespace mg
