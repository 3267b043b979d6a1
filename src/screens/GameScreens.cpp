#include "screens/GameScreens.h"

#include "framework/PageManager.h"
#include "host/ui/ComponentRegistry.h"
#include "screens/CommonRewardPopCpt.h"
#include "screens/FreeGiftPopCpt.h"
#include "screens/GiftPopCpt.h"
#include "screens/HangupPopCpt.h"
#include "screens/ResourceBar.h"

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
    RegisterEach<HangupPopCpt, CommonRewardPopCpt, GiftPopCpt, FreeGiftPopCpt, ResourceBar>(registry);
}

GameScreens::GameScreens(ScreenRoot::Options root, Session session) : root_(std::move(root)) {
    RegisterScreenComponents(root_.Registry());
    context_ = std::make_unique<ScreenContext>(ScreenContext{session.main, session.features, session.video, root_.Pages(),
                                                             root_.Addresses(), root_.Audio(), session.log});
    root_.Pages().SetContext(context_.get());
    presentation_ = std::make_unique<ScreenPresentation>(*context_);
}

GameScreens::~GameScreens() = default;

void GameScreens::Start(const std::function<void()>& startRules, Begin begin) {
    PageManager& pages = root_.Pages();
    const bool startScreen = begin == Begin::AtStartScreen && pages.Configs().count(PageName::LoginPanel) > 0;
    pages.OpenPage(startScreen ? PageName::LoginPanel : PageName::MainPanel);
    if (startRules) startRules();
    ResourceBar::Attach(root_, context_->main);
}

}  // namespace mg
