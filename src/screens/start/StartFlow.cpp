/*
 * Joins the start screen, the scene change and the main panel: it builds the services they share
 * and supplies the loader that leads from one to the other. The game enters through AtStartScreen,
 * which puts up the "Init" node, or through AtMainPanel, which runs the start steps directly. Both
 * use the same steps_, filled in the constructor.
 */
#include "screens/start/StartFlow.h"

#include "framework/LoginManager.h"
#include "framework/MonoSingle.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/ScreenRoot.h"
#include "framework/TipsManager.h"
#include "host/Log.h"
#include "screens/start/Init.h"
#include "screens/start/StartServices.h"

#include <stdexcept>

namespace mg {

StartFlow::StartFlow(ScreenRoot& root, ScreenContext& context, Rules rules, std::function<void()> afterStart)
    : root_(root), context_(context), rules_(std::move(rules)) {
    steps_.openMainPanel = [this] { return root_.Pages().OpenPage(PageName::MainPanel); };
    // Taken from rules_, since the parameter has already been moved from.
    steps_.initTables = rules_.initTables;
    steps_.online = rules_.online;
    steps_.dailyCheck = rules_.dailyCheck;
    steps_.afterStart = std::move(afterStart);

    // Activating the main scene takes away what only the start scene had: the start-up object
    // with the start screen and the privacy pop-up, and the loading screen. The screen root,
    // its containers and the tips serve both scenes here.
    host::Scene& scene = root_.Scene();
    scenes_.Add(kMainScene, [&scene] {
        for (const char* path : {"Init", "UGUI/LoadingPanel"}) {
            // Either node may be absent: AtMainPanel, for one, never adds "Init".
            if (host::Node* node = scene.Find(path)) node->Destroy();
        }
    });
    MonoSingle<LoadManager>::Reset();
    MonoSingle<LoadManager>::SetFactory([this] {
        return std::make_unique<LoadManager>(LoadManager::Services{&root_.Scene(), &root_.Templates(), &scenes_,
                                                                   &root_.Lifecycle(), &context_.log, rules_.hooks});
    });
}

// The loader's factory captures this flow and its services point to scenes_, so neither may be
// used after the flow is gone.
StartFlow::~StartFlow() { MonoSingle<LoadManager>::Reset(); }

LoginManager& StartFlow::Login() {
    // Made on first use and then kept, so a flow that goes straight to the main panel can do
    // without the two platform services.
    if (!login_) {
        if (!rules_.signIn || !rules_.playTime) throw std::logic_error("StartFlow: the sign-in needs both platform services");
        host::AppLifecycle& life = root_.Lifecycle();
        login_ = std::make_unique<LoginManager>(
            rules_.clientId,
            LoginManager::Services{*rules_.signIn, *rules_.playTime, context_.log, [&life] { life.RequestQuit(); }});
    }
    return *login_;
}

LoadManager& StartFlow::Loader() {
    LoadManager* loads = MonoSingle<LoadManager>::Instance();
    if (!loads) throw std::logic_error("StartFlow: the loading manager is gone (the application is quitting)");
    return *loads;
}

void StartFlow::AtStartScreen() {
    if (!rules_.urls || !rules_.prefs) throw std::logic_error("StartFlow: the start screen needs the browser and the preferences");
    host::AppLifecycle& life = root_.Lifecycle();
    ScreenContext& context = context_;
    // The values are given by position and must follow the order of the fields in StartServices.
    // The result is kept in a member because Init and its pages hold on to it by reference or
    // pointer.
    services_ = std::make_unique<StartServices>(StartServices{
        Login(), *rules_.prefs, *rules_.urls, rules_.privacyPolicyUrl, root_.Templates(), root_.Audio(), context_.log,
        [&context](const std::string& text) {
            context.log.Info(text);
            if (TipsManager* tips = context.Tips()) tips->ShowTip(text);
        },
        [&life] { life.RequestQuit(); }, [this]() -> LoadManager& { return Loader(); }, steps_});
    // Below the screen root: its containers are empty until the main panel opens, and its tips
    // show above the start screen.
    host::Node& sceneRoot = root_.Scene().Root();
    host::Node* ugui = root_.Scene().Find("UGUI");
    // With "UGUI" at index 2, the start node is added at 2. Without that node the largest size_t
    // is passed in place of an index.
    const size_t below = ugui ? ugui->SiblingIndex() : size_t(-1);
    host::Node& start = sceneRoot.AddChild(Init::Make(*services_), below);
    start.GetComponent<Init>()->Run();
}

void StartFlow::AtMainPanel() {
    // Called for its check alone: a missing loader throws here, before any start step has run.
    Loader();
    RunStartSteps(steps_);
}

}  // namespace mg
