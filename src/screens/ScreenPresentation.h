// What the rules show, on the screens: pop-ups through the page manager, tips and money pops
// through the tip presenter, effects through the audio manager. The log records everything the
// rules show as well.
#pragma once

#include "rules/Presentation.h"

namespace mg {

struct ScreenContext;

class ScreenPresentation final : public Presentation {
public:
    explicit ScreenPresentation(ScreenContext& context) : context_(context) {}

    void OpenCommonRewardPop(const std::vector<ItemBase>& items) override;
    void OpenFightResultPop(bool win, FightType type, int32_t id) override;
    void OpenHangupPop(int64_t minutes, const ItemBase& money) override;
    void ShowTip(std::string_view text) override;
    void ShowTipL10N(int32_t id) override;
    void ShowMoney(std::string_view text) override;
    void PlayEffect(std::string_view address) override;

private:
    ScreenContext& context_;
};

}  // namespace mg
