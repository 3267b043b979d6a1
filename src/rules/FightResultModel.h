// What the fight-result pop-up shows, without a scene: the outcome, the rewards the win paid (the
// level's or the bounty's) and the soldiers the fight cost, kind by kind.
#pragma once

#include "rules/FightType.h"
#include "state/ItemBase.h"
#include "state/SoldierPair.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cfg {
class Tables;
}

namespace mg {

class PlayerData;

struct FightResultView {
    bool win = false;
    std::string title;     // 胜利 / 失败
    std::string subtitle;  // the level's or the bounty's name
    std::vector<ItemBase> rewards;  // empty for a loss
    std::string rewardNote;         // said instead of the rewards when there are none
    std::vector<std::string> losses;  // one line per kind, "鼠兵 -12"
    std::string lossNote;             // said when nobody was lost
    std::string hint;                 // after a loss: what would make the team stronger
};

class FightResultModel {
public:
    // `id` is the level id (Main) or the bounty's index in the offer list (Offer); a bounty index
    // outside the list shows no reward rather than failing, as the rules pay none for it.
    static FightResultView Make(const cfg::Tables& tables, const PlayerData& player, bool win, FightType type,
                                int32_t id, const std::vector<SoldierPair>& lost);

    // After a loss, what a player stuck at this fight should do next: use a stronger kind that is
    // already open, where the next stronger kind's order comes from, or else train and grow.
    // `fought` are the kinds that were in the team.
    static std::string LossHint(const cfg::Tables& tables, const PlayerData& player, const std::vector<SoldierPair>& fought);
};

}  // namespace mg
