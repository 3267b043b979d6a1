// The fight-result pop-up, opened by the rules when a battle has been reported: win or loss, the
// rewards paid as item cells and the soldiers lost per kind. Closing it goes back to the screen
// the battle was started from; a campaign fight also closes the level pop-up it came from, so
// the campaign screen shows the new state.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/FightResultModel.h"

#include <cstdint>
#include <vector>

namespace mg {

class FightResultPopCpt final : public PageClass<FightResultPopCpt> {
public:
    static constexpr std::string_view kTypeName = "FightResultPopCpt";
    static constexpr int kRewardSlots = 5;  // "Window/Reward/Item1".."Item5"

    // Takes the texts, the reward slots and the button "Window/closeBtn".
    void Init() override;
    // The outcome: `id` is the level id (Main) or the bounty's index (Offer).
    void ApplyInfo(bool win, FightType type, int32_t id);
    // What the fight cost, kind by kind (told by the battle, which knew the team before it).
    void SetLosses(std::vector<SoldierPair> lost);

    const FightResultView& View() const { return view_; }

private:
    void Show();
    void Leave();

    bool applied_ = false;
    bool win_ = false;
    FightType type_ = FightType::Main;
    int32_t id_ = 0;
    std::vector<SoldierPair> lost_;
    FightResultView view_;
    host::Subscription close_;
};

}  // namespace mg
