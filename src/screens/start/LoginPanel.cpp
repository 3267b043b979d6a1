#include "screens/start/LoginPanel.h"

#include "framework/AudioManager.h"
#include "framework/LoadManager.h"
#include "framework/LoginManager.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "screens/ScreenParts.h"
#include "screens/start/StartServices.h"

namespace mg {

void LoginPanel::Init() {
    Page::Init();
    host::Button& button = PartAt<host::Button>(GetNode(), "Start", "start button");
    start = &button.GetNode();
    click_ = button.onClick.Subscribe([this] { StartGame(); });
    ShowStart();
    // The music player survives the scene change, so the login music carries on.
    if (services_) {
        services_->audio.PlayBgm(BgmType::Login, 1.0f);
        services_->audio.GetNode().dontDestroyOnLoad = true;
    }
}

void LoginPanel::Update(const host::FrameTime&) { ShowStart(); }

void LoginPanel::ShowStart() {
    if (!start) return;
    // Once pressed the button stays hidden, whatever the sign-in reports: the game starts once.
    const bool allowed = services_ && !started_ && services_->login.Status() == AntiAddictionStatus::Logined;
    if (start->ActiveSelf() != allowed) start->SetActive(allowed);
}

void LoginPanel::StartGame() {
    if (!services_ || started_) return;
    if (services_->login.Status() == AntiAddictionStatus::CantLogin) {
        services_->showTip(kBarredTip);
        return;
    }
    services_->log.Info("开始游戏");
    started_ = true;
    start->SetActive(false);
    StartServices* services = services_;
    services->loadManager().LoadScene(
        "MainScene", [services] { RunStartSteps(services->steps); }, [] {});
}

}  // namespace mg
