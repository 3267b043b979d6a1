// Brings up what every screen stands on, in order: the scene with the "UGUI" screen root
// (page containers, tips, tap effect) from its template, the template library with the
// framework's components, the address, audio and page managers, and the application's life
// events. The window front end and the headless commands both build one, step it once per
// frame and draw its scene.
#pragma once

#include "host/Files.h"
#include "host/ui/AppLifecycle.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"

#include <functional>
#include <memory>
#include <string>

namespace host {
class AudioDevice;
class Log;
}  // namespace host

namespace mg {

class AddressManager;
class AudioManager;
class Page;
class PageManager;
class PlayerPrefsManager;
class TipsManager;

class ScreenRoot {
public:
    struct Options {
        host::Assets assets;
        host::Log* log = nullptr;
        PlayerPrefsManager* prefs = nullptr;
        host::AudioDevice* audio = nullptr;
        // The text of a localization id; without one, the game's localization table.
        std::function<std::string(int)> localize;
        // The screen root template.
        std::string rootTemplate = "UI/UGUI";
        // What a tap on an item cell does (the item detail, once the screens are set up).
        std::function<void(int32_t itemId)> openItemDetail;
    };

    explicit ScreenRoot(Options options);
    ~ScreenRoot();
    ScreenRoot(const ScreenRoot&) = delete;
    ScreenRoot& operator=(const ScreenRoot&) = delete;

    host::Scene& Scene() { return *scene_; }
    host::TemplateLibrary& Templates() { return *templates_; }
    host::ComponentRegistry& Registry() { return registry_; }
    host::AppLifecycle& Lifecycle() { return lifecycle_; }
    const host::Assets& Assets() const { return options_.assets; }
    AddressManager& Addresses() { return *addresses_; }
    AudioManager& Audio() { return *audio_; }
    TipsManager* Tips();
    // The page manager (made on first use, in the scene's persistent root).
    PageManager& Pages();

    // Opens the first screen: the page MainPanel.
    Page* OpenFirstScreen();
    // One frame of `dt` seconds.
    void Update(float dt) { scene_->Update(dt); }

private:
    Options options_;
    host::AppLifecycle lifecycle_;
    host::ComponentRegistry registry_;
    std::unique_ptr<host::SpriteSheetLibrary> sheets_;
    std::unique_ptr<host::TemplateLibrary> templates_;
    std::unique_ptr<host::Scene> scene_;
    AddressManager* addresses_ = nullptr;
    AudioManager* audio_ = nullptr;
};

}  // namespace mg
