#include "screens/HangupPopCpt.h"

#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "rules/RewardedVideo.h"
#include "screens/ScreenParts.h"

namespace mg {

void HangupPopCpt::Init() {
    Page::Init();
    text_ = &PartAt<host::Text>(GetNode(), "Window/Text", "text");
    amount_ = &PartAt<host::Text>(GetNode(), "Window/Amount", "text");
    collect_ = PartAt<host::Button>(GetNode(), "Window/Collect", "button").onClick.Subscribe([this] {
        if (model_) model_->Collect();
    });
    video_ = PartAt<host::Button>(GetNode(), "Window/Video", "button").onClick.Subscribe([this] {
        if (model_) model_->WatchVideo();
    });
}

void HangupPopCpt::ApplyInfo(MainManager& main, RewardedVideo& video, int64_t minutes, const ItemBase& money) {
    video.SetsShowingScenario(cfg::AdScenario::Hangup);
    model_ = std::make_unique<HangupPopModel>(main, video, minutes, money, [this] { Destroy(); });
    text_->text = model_->Text();
    amount_->text = model_->AmountText();
}

}  // namespace mg
