/*
 * Shows one offer at a time, each with a model of its own. The buttons go to the current model;
 * its callback only raises taken_, and the next Update shows the following offer or closes the
 * page.
 */
#include "screens/HangupPopCpt.h"

#include "framework/ScreenContext.h"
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

void HangupPopCpt::ApplyInfo(int64_t minutes, const ItemBase& money) {
    const Offer offer{minutes, money};
    // An offer that is taken but not yet handled by Update still counts as shown, so a newcomer
    // queues behind it instead of replacing its model.
    if (model_ && (model_->IsOpen() || taken_)) {
        waiting_.push_back(offer);
        return;
    }
    Show(offer);
}

void HangupPopCpt::Show(const Offer& offer) {
    ScreenContext& context = Context();
    context.video.SetsShowingScenario(cfg::AdScenario::Hangup);
    model_ = std::make_unique<HangupPopModel>(context.main, context.video, offer.minutes, offer.money, [this] { taken_ = true; });
    text_->text = model_->Text();
    amount_->text = model_->AmountText();
}

void HangupPopCpt::Update(const host::FrameTime&) {
    if (!taken_) return;
    // Lowered before Show, so each taken offer moves the queue on by one.
    taken_ = false;
    if (!waiting_.empty()) {
        const Offer next = waiting_.front();
        waiting_.pop_front();
        Show(next);
        return;
    }
    CloseSelf();
}

}  // namespace mg
