// The presentation port of a headless run: every pop-up, tip and effect becomes one log line
// naming the page and the data it was handed. Nothing else happens, so the state a headless
// run reaches is the state the rules made.
#pragma once

#include "rules/Presentation.h"

namespace host {
class Log;
}

namespace mg {

class LoggingPresentation final : public Presentation {
public:
    explicit LoggingPresentation(host::Log& log) : log_(log) {}

    void OpenCommonRewardPop(const std::vector<ItemBase>& items) override;
    void OpenFightResultPop(bool win, FightType type, int32_t id) override;
    void OpenHangupPop(int64_t minutes, const ItemBase& money) override;
    void ShowTip(std::string_view text) override;
    void ShowTipL10N(int32_t id) override;
    void ShowMoney(std::string_view text) override;
    void PlayEffect(std::string_view address) override;

private:
    host::Log& log_;
};

}  // namespace mg
