/*
 * Builds the asset libraries, the scene and the managers in dependency order, then takes them down
 * in a fixed order. The address and page managers are reached through process-wide holders, so two
 * roots alive at once would replace each other's managers. The page manager is only given a
 * factory here and comes into being on the first Pages call.
 */
#include "framework/ScreenRoot.h"

#include "config/LocalizationManager.h"
#include "framework/AddressManager.h"
#include "framework/AudioManager.h"
#include "framework/FrameworkComponents.h"
#include "framework/MonoSingle.h"
#include "framework/PageManager.h"
#include "framework/Single.h"
#include "framework/TipsManager.h"
#include "host/Log.h"

#include <stdexcept>

namespace mg {

ScreenRoot::ScreenRoot(Options options) : options_(std::move(options)) {
    if (!options_.log || !options_.prefs || !options_.audio) {
        throw std::invalid_argument("ScreenRoot: the log, the preferences and the audio device are required");
    }
    sheets_ = std::make_unique<host::SpriteSheetLibrary>(options_.assets);
    templates_ = std::make_unique<host::TemplateLibrary>(options_.assets, registry_, *sheets_);
    scene_ = std::make_unique<host::Scene>();
    addresses_ = &Single<AddressManager>::Install(
        std::make_unique<AddressManager>(options_.assets, *templates_, *sheets_));
    // The loader reads addresses_ through this when a clip is requested, which is why the root may
    // not be copied.
    templates_->SetAudioLoader([this](std::string_view address) {
        // Templates name clips as the game does ("Effect/ui_getItem").
        return addresses_->LoadAudioClipAsync(address);
    });
    // Without a lookup of its own, the screens read the game's localization table.
    auto localize = options_.localize ? options_.localize
                                      : [](int id) { return cfg::LocalizationManager::Instance().GetLocalizedValue(id); };
    // The registry must know the framework's components before the root template is instantiated
    // below, as templates build their components from it.
    RegisterFrameworkComponents(registry_, FrameworkServices{scene_->Input(), *options_.log, *addresses_, localize, options_.openItemDetail});

    // The music player lives across scene changes, as the start screen keeps it.
    host::Node& audioNode = scene_->Root().AddChild(std::make_unique<host::Node>("AudioManager"));
    audioNode.dontDestroyOnLoad = true;
    audio_ = &audioNode.AddComponent<AudioManager>(*addresses_, *options_.prefs, *options_.audio);

    std::unique_ptr<host::Node> root = templates_->Instantiate(options_.rootTemplate);
    root->SetName("UGUI");
    scene_->Root().AddChild(std::move(root)).rect.Stretch();

    MonoSingRoot::SetScene(scene_.get());
    // Drops a page manager left by an earlier root, so the next one is made by the factory for
    // this scene.
    MonoSingle<PageManager>::Reset();
    host::Scene* scene = scene_.get();
    host::TemplateLibrary* templates = templates_.get();
    host::Log* log = options_.log;
    host::Assets assets = options_.assets;
    // Captures copies of the pointers and assets, as the factory runs after the constructor has
    // returned.
    MonoSingle<PageManager>::SetFactory([scene, templates, log, assets] {
        return std::make_unique<PageManager>(
            PageManager::Services{scene, templates, log, [assets] { return LoadPageConfigs(assets); }});
    });
}

ScreenRoot::~ScreenRoot() {
    // Everything in the scene goes first: its components may still reach the managers.
    scene_.reset();
    MonoSingle<PageManager>::Reset();
    MonoSingRoot::SetScene(nullptr);
    // The address manager refers to the template and sprite libraries, so it goes here, before the
    // members holding them are destroyed.
    Single<AddressManager>::Reset();
}

TipsManager* ScreenRoot::Tips() {
    return TipsManager::instance;
}

PageManager& ScreenRoot::Pages() {
    PageManager* pages = MonoSingle<PageManager>::Instance();
    if (!pages) throw std::logic_error("ScreenRoot: the page manager is gone (the application is quitting)");
    return *pages;
}

Page* ScreenRoot::OpenFirstScreen() {
    return Pages().OpenPage(PageName::MainPanel);
}

}  // namespace mg
