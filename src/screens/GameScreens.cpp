/*
 * Builds the screen side of the game around a session: the screen root, the context the screens
 * share, two presentations and the tutorial. The constructor's order matters, since each part uses
 * what was made before it: the context refers to the root's services, and the presentations and
 * the guide use the context. Start then picks the first screen, and taps on item cells arrive
 * through OpenItemDetail.
 */
#include "screens/GameScreens.h"

#include "framework/AddressManager.h"
#include "framework/PageManager.h"
#include "framework/guide/GuideManager.h"
#include "host/Log.h"
#include "host/ui/ComponentRegistry.h"
#include "screens/CommonRewardPopCpt.h"
#include "screens/FreeGiftPopCpt.h"
#include "screens/GiftPopCpt.h"
#include "screens/HangupPopCpt.h"
#include "screens/ResourceBar.h"
#include "screens/battle/FightPopCpt.h"
#include "screens/battle/FightResultPopCpt.h"
#include "screens/campaign/CampaignPanel.h"
#include "screens/draw/DrawPanel.h"
#include "screens/draw/DrawPoolContentPop.h"
#include "screens/draw/DrawResultPopCpt.h"
#include "screens/campaign/LevelPop.h"
#include "screens/campaign/MapPanel.h"
#include "screens/main/MainPanel.h"
#include "screens/mice/MouseDetailPop.h"
#include "screens/mice/MousePanel.h"
#include "screens/headquarters/HeadQuartersPanel.h"
#include "screens/business/BusinessPanel.h"
#include "screens/business/IndustryPop.h"
#include "screens/headquarters/TeamManagePop.h"
#include "screens/GeneralRulePop.h"
#include "screens/settings/SettingPop.h"
#include "screens/shop/ShopPop.h"
#include "screens/start/LoginPanel.h"
#include "screens/start/PrivacyPolicyPopCpt.h"
#include "screens/tasks/TaskPop.h"
#include "rules/MainManager.h"
#include "host/ui/Scene.h"
#include "screens/warehouse/GeneralItemDetialPop.h"
#include "screens/warehouse/WarehousePanel.h"
#include "screens/collection/CollectionPanel.h"

#include <string>

namespace mg {

namespace {

// Registers each listed class under its own type name.
template <class... Components>
void RegisterEach(host::ComponentRegistry& registry) {
    (registry.RegisterSimple<Components>(std::string(Components::kTypeName)), ...);
}

}  // namespace

// Uses no member state, only the registry passed in. A class must have a kTypeName to be listed,
// because that is the name it is registered under.
void GameScreens::RegisterScreenComponents(host::ComponentRegistry& registry) {
    // Every page class and screen component of the game: a new screen adds its class here.
    RegisterEach<MainPanel, HeadQuartersPanel, BusinessPanel, CampaignPanel, MapPanel, LevelPop, SettingPop, TaskPop, ShopPop,
                 HangupPopCpt, CommonRewardPopCpt, GiftPopCpt, FreeGiftPopCpt, ResourceBar, LoginPanel,
                 PrivacyPolicyPopCpt, IndustryPop, TeamManagePop, GeneralRulePop,
                 WarehousePanel, GeneralItemDetialPop, CollectionPanel,
                 FightPopCpt, FightResultPopCpt>(registry);
    RegisterEach<MousePanel, MouseDetailPop>(registry);
    RegisterEach<DrawPanel, DrawResultPopCpt, DrawPoolContentPop>(registry);
}

// The lambda runs in the initializer list because the tap handler has to be in the options before
// root_ is built from them. The handler captures this object, so it must not be called after the
// screens are gone.
GameScreens::GameScreens(ScreenRoot::Options root, Session session)
    : root_([&] {
          // A tap on any item cell opens the item's detail.
          root.openItemDetail = [this](int32_t itemId) { OpenItemDetail(itemId); };
          // The captured options would be copied on return without the move.
          return std::move(root);
      }()) {
    RegisterScreenComponents(root_.Registry());
    // Holds references to the session's and the root's services, so those must outlive it.
    // InstallGuide later sets the context's guide pointer.
    context_ = std::make_unique<ScreenContext>(ScreenContext{session.main, session.features, session.video, root_.Pages(),
                                                             root_.Addresses(), root_.Audio(), session.log, {}, {}, {}, nullptr});
    // The page manager gets a plain pointer; context_ keeps the ownership.
    root_.Pages().SetContext(context_.get());
    presentation_ = std::make_unique<ScreenPresentation>(*context_);
    InstallGuide();
    drawsShown_ = std::make_unique<DrawScreenPresentation>(*context_);
}

// The trigger set in InstallGuide refers to the guide, so it is cleared before the screens go. The
// session's MainManager must therefore still be alive at this point.
GameScreens::~GameScreens() { context_->main.SetGuideTrigger(nullptr); }

void GameScreens::InstallGuide() {
    host::Node* ugui = root_.Scene().Find("UGUI");
    host::Node* layer = ugui ? ugui->Find("Guide") : nullptr;
    if (!layer) return;  // a screen root without a guide layer runs without the tutorial
    PageManager& pages = root_.Pages();
    AddressManager& addresses = root_.Addresses();
    GuideManager::Services services;
    services.tables = &context_->main.Tables();
    services.main = &context_->main;
    services.log = &context_->log;
    // Both checks ask the page manager when they are called, so they follow the current page. With
    // a pop-up open over the main panel this one is true and mainOnTop is false, because that one
    // also needs an empty pop stack.
    services.onMainPanel = [&pages] { return pages.CurrentPanel() && pages.CurrentPanel()->name == PageName::MainPanel; };
    services.mainOnTop = [&pages] {
        return pages.CurrentPanel() && pages.CurrentPanel()->name == PageName::MainPanel && pages.PopStack().empty();
    };
    // Looks the atlas up at each call and answers with no sprite when the atlas is not available.
    services.portrait = [&addresses](std::string_view role) -> std::optional<host::Sprite> {
        auto sheet = addresses.GetSpriteAtlas("SpriteAtlas/CatRoleAtlas.spriteatlas");
        return sheet ? sheet->GetSprite(role) : std::nullopt;
    };
    // The services are moved into the guide, so each field has to be filled before this call.
    GuideManager& guide = GuideManager::Install(*layer, *ugui, root_.Templates(), std::move(services));
    context_->guide = &guide;
    // A won level's guide points at the main panel: it starts once the player is back there.
    context_->main.SetGuideTrigger([&guide](int32_t guideId) { guide.TriggerOnMainPanel(guideId); });
}

void GameScreens::OpenItemDetail(int32_t itemId) {
    if (!context_) return;
    context_->log.Info("物品详情 " + std::to_string(itemId));
    // When no page comes back, or one of another class, the cast gives null; the tap is then
    // logged and nothing more happens.
    if (auto* pop = dynamic_cast<GeneralItemDetialPop*>(context_->OpenIfBuilt(PageName::GeneralItemDetialPop))) {
        pop->ApplyInfo(itemId);
    }
}

void GameScreens::Start(StartFlow::Rules rules, Begin begin) {
    // The start screen needs both the request and a LoginPanel entry in the page configuration.
    // With AtStartScreen but no such entry the count is 0, and the game goes straight to the main
    // panel.
    const bool startScreen = begin == Begin::AtStartScreen && root_.Pages().Configs().count(PageName::LoginPanel) > 0;
    // The flow is kept in a member so that it outlives this call; calling Start again replaces it.
    // Its last argument lets the flow attach the resource bar when it chooses.
    start_ = std::make_unique<StartFlow>(root_, *context_, std::move(rules),
                                         [this] { ResourceBar::Attach(root_, context_->main); });
    if (startScreen) {
        start_->AtStartScreen();
    } else {
        start_->AtMainPanel();
    }
}

}  // namespace mg
