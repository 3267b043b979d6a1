#include "screens/GameScreens.h"

#include "framework/PageManager.h"
#include "host/Log.h"
#include "host/ui/ComponentRegistry.h"
#include "screens/CommonRewardPopCpt.h"
#include "screens/FreeGiftPopCpt.h"
#include "screens/GiftPopCpt.h"
#include "screens/HangupPopCpt.h"
#include "screens/ResourceBar.h"
#include "screens/campaign/CampaignPanel.h"
#include "screens/draw/DrawPanel.h"
#include "screens/draw/DrawPoolContentPop.h"
#include "screens/draw/DrawResultPopCpt.h"
#include "screens/campaign/LevelPop.h"
#include "screens/main/MainPanel.h"
#include "screens/headquarters/HeadQuartersPanel.h"
#include "screens/business/BusinessPanel.h"
#include "screens/settings/SettingPop.h"
#include "screens/shop/ShopPop.h"
#include "screens/start/LoginPanel.h"
#include "screens/start/PrivacyPolicyPopCpt.h"
#include "screens/tasks/TaskPop.h"

#include <string>

namespace mg {

namespace {

// Registers each listed class under its own type name.
template <class... Components>
void RegisterEach(host::ComponentRegistry& registry) {
    (registry.RegisterSimple<Components>(std::string(Components::kTypeName)), ...);
}

}  // namespace

void GameScreens::RegisterScreenComponents(host::ComponentRegistry& registry) {
    // Every page class and screen component of the game: a new screen adds its class here.
    RegisterEach<MainPanel, HeadQuartersPanel, BusinessPanel, CampaignPanel, LevelPop, SettingPop, TaskPop, ShopPop,
                 HangupPopCpt, CommonRewardPopCpt, GiftPopCpt, FreeGiftPopCpt, ResourceBar, LoginPanel,
                 PrivacyPolicyPopCpt, DrawPanel, DrawResultPopCpt, DrawPoolContentPop>(registry);
}

GameScreens::GameScreens(ScreenRoot::Options root, Session session)
    : root_([&] {
          // A tap on any item cell opens the item's detail.
          root.openItemDetail = [this](int32_t itemId) { OpenItemDetail(itemId); };
          return std::move(root);
      }()) {
    RegisterScreenComponents(root_.Registry());
    context_ = std::make_unique<ScreenContext>(ScreenContext{session.main, session.features, session.video, root_.Pages(),
                                                             root_.Addresses(), root_.Audio(), session.log, {}, {}, {}});
    root_.Pages().SetContext(context_.get());
    presentation_ = std::make_unique<ScreenPresentation>(*context_);
    drawsShown_ = std::make_unique<DrawScreenPresentation>(*context_);
}

GameScreens::~GameScreens() = default;

void GameScreens::OpenItemDetail(int32_t itemId) {
    if (!context_) return;
    context_->log.Info("物品详情 " + std::to_string(itemId));
    context_->OpenIfBuilt(PageName::GeneralItemDetialPop);
}

void GameScreens::Start(StartFlow::Rules rules, Begin begin) {
    const bool startScreen = begin == Begin::AtStartScreen && root_.Pages().Configs().count(PageName::LoginPanel) > 0;
    start_ = std::make_unique<StartFlow>(root_, *context_, std::move(rules),
                                         [this] { ResourceBar::Attach(root_, context_->main); });
    if (startScreen) {
        start_->AtStartScreen();
    } else {
        start_->AtMainPanel();
    }
}

}  // namespace mg
