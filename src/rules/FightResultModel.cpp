// The fight-result pop-up's texts and items.
#include "rules/FightResultModel.h"

#include "config/Tables.h"
#include "rules/MathTools.h"
#include "state/PlayerData.h"

namespace mg {

FightResultView FightResultModel::Make(const cfg::Tables& tables, const PlayerData& player, bool win, FightType type,
                                       int32_t id, const std::vector<SoldierPair>& lost) {
    FightResultView view;
    view.win = win;
    view.title = win ? "胜利" : "失败";
    const std::vector<std::unique_ptr<cfg::item::ItemPair>>* reward = nullptr;
    if (type == FightType::Main) {
        if (const auto* level = tables.TbLevelConfig().GetOrDefault(id)) {
            view.subtitle = level->Title + " " + level->Name;
            reward = &level->Reward;
        }
    } else {
        view.subtitle = "悬赏" + std::to_string(id + 1);
        if (id >= 0 && static_cast<size_t>(id) < player.OfferList.size()) {
            if (const auto* offer = tables.TbOfferConfig().GetOrDefault(player.OfferList[static_cast<size_t>(id)].Id)) {
                reward = &offer->Reward;
            }
        }
    }
    if (win && reward != nullptr) {
        for (const auto& pair : *reward) {
            view.rewards.emplace_back(pair->Id, static_cast<double>(pair->Num), tables.TbItemConfig().Get(pair->Id));
        }
    }
    if (view.rewards.empty()) view.rewardNote = win ? "本次没有奖励" : "战斗失败，没有奖励";
    for (const SoldierPair& p : lost) {
        if (p.Num <= 0) continue;
        const auto* soldier = tables.TbSoldierConfig().GetOrDefault(p.Id);
        const std::string name = soldier != nullptr ? soldier->Name : std::to_string(p.Id);
        view.losses.push_back(name + " -" + MathTools::GetAbbrevateNum(p.Num));
    }
    if (view.losses.empty()) view.lossNote = "无人阵亡";
    return view;
}

}  // namespace mg
