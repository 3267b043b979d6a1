// A presentation port that only remembers what it was asked to show, for tests of the rules
// and of the layers above them. Every request is kept by kind and, in order, as one line of
// transcript in the same words the headless log uses.
#pragma once

#include "rules/Presentation.h"

#include <string>
#include <vector>

namespace mg {

class RecordingPresentation final : public Presentation {
public:
    struct FightResult {
        bool win = false;
        FightType type = FightType::Main;
        int32_t id = 0;
    };
    struct Hangup {
        int64_t minutes = 0;
        ItemBase money;
    };

    void OpenCommonRewardPop(const std::vector<ItemBase>& items) override;
    void OpenFightResultPop(bool win, FightType type, int32_t id) override;
    void OpenHangupPop(int64_t minutes, const ItemBase& money) override;
    void ShowTip(std::string_view text) override;
    void ShowTipL10N(int32_t id) override;
    void ShowMoney(std::string_view text) override;
    void PlayEffect(std::string_view address) override;

    const std::vector<std::vector<ItemBase>>& RewardPops() const { return rewardPops_; }
    const std::vector<FightResult>& FightResults() const { return fightResults_; }
    const std::vector<Hangup>& HangupPops() const { return hangupPops_; }
    const std::vector<std::string>& Tips() const { return tips_; }
    const std::vector<int32_t>& L10NTips() const { return l10nTips_; }
    const std::vector<std::string>& MoneyTips() const { return moneyTips_; }
    const std::vector<std::string>& Effects() const { return effects_; }
    // Every request in order, one line each.
    const std::vector<std::string>& Transcript() const { return transcript_; }
    bool Empty() const { return transcript_.empty(); }
    void Clear();

private:
    std::vector<std::vector<ItemBase>> rewardPops_;
    std::vector<FightResult> fightResults_;
    std::vector<Hangup> hangupPops_;
    std::vector<std::string> tips_;
    std::vector<int32_t> l10nTips_;
    std::vector<std::string> moneyTips_;
    std::vector<std::string> effects_;
    std::vector<std::string> transcript_;
};

}  // namespace mg
