// The presentation the session hands the rules: every pop-up, tip and effect is logged (so a
// run without a window says everything it would show), and passed on to the screens while a
// window or a scripted run has them.
#pragma once

#include "rules/LoggingPresentation.h"
#include "rules/Presentation.h"

namespace mg::app {

class PresentationRelay final : public Presentation {
public:
    explicit PresentationRelay(host::Log& log) : log_(log) {}

    // Where to show things besides the log; null: the log only.
    void ShowOn(Presentation* screens) { screens_ = screens; }

    void OpenCommonRewardPop(const std::vector<ItemBase>& items) override {
        log_.OpenCommonRewardPop(items);
        if (screens_) screens_->OpenCommonRewardPop(items);
    }
    void OpenFightResultPop(bool win, FightType type, int32_t id) override {
        log_.OpenFightResultPop(win, type, id);
        if (screens_) screens_->OpenFightResultPop(win, type, id);
    }
    void OpenHangupPop(int64_t minutes, const ItemBase& money) override {
        log_.OpenHangupPop(minutes, money);
        if (screens_) screens_->OpenHangupPop(minutes, money);
    }
    void ShowTip(std::string_view text) override {
        log_.ShowTip(text);
        if (screens_) screens_->ShowTip(text);
    }
    void ShowTipL10N(int32_t id) override {
        log_.ShowTipL10N(id);
        if (screens_) screens_->ShowTipL10N(id);
    }
    void ShowMoney(std::string_view text) override {
        log_.ShowMoney(text);
        if (screens_) screens_->ShowMoney(text);
    }
    void PlayEffect(std::string_view address) override {
        log_.PlayEffect(address);
        if (screens_) screens_->PlayEffect(address);
    }

private:
    LoggingPresentation log_;
    Presentation* screens_ = nullptr;
};

}  // namespace mg::app
