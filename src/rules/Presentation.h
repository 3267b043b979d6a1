// The narrow port through which the rules show things to the player: the pop-ups a payout or
// a fight opens, tips and sound effects. The framework implements it with the page manager and
// the tip presenter; headless runs log it; tests record it.
#pragma once

#include "rules/FightType.h"
#include "state/ItemBase.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mg {

class Presentation {
public:
    virtual ~Presentation() = default;

    // The common reward pop-up (page CommonRewardPop) showing what a payout granted.
    virtual void OpenCommonRewardPop(const std::vector<ItemBase>& items) = 0;
    // The fight-result pop-up (page FightResultPop): the outcome, the fight type and the level
    // id (Main) or the bounty index (Offer).
    virtual void OpenFightResultPop(bool win, FightType type, int32_t id) = 0;
    // The hang-up pop-up (page HangupPop): whole minutes away and the money it offers.
    virtual void OpenHangupPop(int64_t minutes, const ItemBase& money) = 0;
    virtual void ShowTip(std::string_view text) = 0;
    // A tip with the localized text `id`.
    virtual void ShowTipL10N(int32_t id) = 0;
    // The money channel ("+120" for industry income).
    virtual void ShowMoney(std::string_view text) = 0;
    // A one-shot sound effect by address, e.g. "Effect/ui_coinCost".
    virtual void PlayEffect(std::string_view address) = 0;
};

}  // namespace mg
