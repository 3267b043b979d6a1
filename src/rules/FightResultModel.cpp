// The fight-result pop-up's texts and items.
#include "rules/FightResultModel.h"

#include "config/Tables.h"
#include "rules/MathTools.h"
#include "state/PlayerData.h"

#include <algorithm>

namespace mg {

// After a loss the list of lost soldiers serves twice: for the loss lines and, through LossHint,
// as the kinds that fought. Entries with a count of zero or less are passed over in both.
FightResultView FightResultModel::Make(const cfg::Tables& tables, const PlayerData& player, bool win, FightType type,
                                       int32_t id, const std::vector<SoldierPair>& lost) {
    FightResultView view;
    view.win = win;
    view.title = win ? "胜利" : "失败";
    // Points into the table row rather than copying it. It stays null when the level or bounty is
    // not found, and the view then carries the no-reward note instead of failing.
    const std::vector<std::unique_ptr<cfg::item::ItemPair>>* reward = nullptr;
    if (type == FightType::Main) {
        if (const auto* level = tables.TbLevelConfig().GetOrDefault(id)) {
            view.subtitle = level->Title + " " + level->Name;
            reward = &level->Reward;
        }
    } else {
        // The index counts from 0 and the title from 1, so index 0 reads "悬赏1".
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
        // A kind without a table row is still listed, under its id.
        const std::string name = soldier != nullptr ? soldier->Name : std::to_string(p.Id);
        view.losses.push_back(name + " -" + MathTools::GetAbbrevateNum(p.Num));
    }
    if (view.losses.empty()) view.lossNote = "无人阵亡";
    if (!win) view.hint = LossHint(tables, player, lost);
    return view;
}

namespace {

// What one place of the team is worth with a kind: attack and hit points both grow with the
// count, so a team's strength goes with their product per place squared.
double PerPlace(const cfg::soldier::SoldierConfig& row) {
    // The floor of 1 keeps the division away from zero, and working in double keeps fractions.
    // Attack 10 and hit points 40 at 2 places give 400 / 4 = 100, which beats attack 8 and hit
    // points 10 at 1 place, giving 80.
    const double value = std::max(1, row.BaseSoliderValue);
    return double(row.BaseAtk) * double(row.BaseHp) / (value * value);
}

// A kind that names no unlock item is open from the start. Otherwise the item must be held in a
// positive amount; a record left at 0 does not count.
bool Open(const cfg::soldier::SoldierConfig& row, const PlayerData& player) {
    if (!row.UnLockItem) return true;
    const ItemBase* held = player.Package.Find(*row.UnLockItem);
    return held != nullptr && held->num > 0.0;
}

}  // namespace

// Tries its advice in order: swap in a better kind already open, then unlock the next better one,
// then the general tip. All comparisons use PerPlace, so they rate a place in the team and not a
// single soldier.
std::string FightResultModel::LossHint(const cfg::Tables& tables, const PlayerData& player,
                                       const std::vector<SoldierPair>& fought) {
    const cfg::soldier::SoldierConfig* weakest = nullptr;
    for (const SoldierPair& p : fought) {
        if (p.Num <= 0) continue;
        const auto* row = tables.TbSoldierConfig().GetOrDefault(p.Id);
        if (row != nullptr && (weakest == nullptr || PerPlace(*row) < PerPlace(*weakest))) weakest = row;
    }
    const cfg::soldier::SoldierConfig* bestOpen = nullptr;
    const cfg::soldier::SoldierConfig* nextLocked = nullptr;
    for (const auto& row : tables.TbSoldierConfig().DataList()) {
        if (Open(*row, player)) {
            if (bestOpen == nullptr || PerPlace(*row) > PerPlace(*bestOpen)) bestOpen = row;
        }
    }
    // Needs a second pass because the best open kind must be settled first. It picks the weakest
    // locked kind that still beats it: against an open best of 100, locked kinds of 90, 150 and
    // 300 yield 150. With no open kind, every locked one is a candidate.
    for (const auto& row : tables.TbSoldierConfig().DataList()) {
        if (Open(*row, player) || (bestOpen != nullptr && PerPlace(*row) <= PerPlace(*bestOpen))) continue;
        if (nextLocked == nullptr || PerPlace(*row) < PerPlace(*nextLocked)) nextLocked = row;
    }
    // The comparison is strict, so a team whose weakest kind already equals the best open one
    // moves on to the unlock advice.
    if (bestOpen != nullptr && weakest != nullptr && PerPlace(*bestOpen) > PerPlace(*weakest)) {
        return "提示：已解锁更强的" + bestOpen->Name + "，去总部招募上阵，替换较弱的兵种";
    }
    if (nextLocked != nullptr && nextLocked->UnLockItem) {
        const auto* order = tables.TbItemConfig().GetOrDefault(*nextLocked->UnLockItem);
        const std::string orderName = order != nullptr ? order->Name : nextLocked->Name + "招募令";
        // Names the first level in table order whose reward contains the order. If no level gives
        // it, the text after the loops leaves the source out.
        for (const auto& level : tables.TbLevelConfig().DataList()) {
            for (const auto& pair : level->Reward) {
                if (pair->Id == *nextLocked->UnLockItem) {
                    return "提示：需要更强的兵种。通关" + level->Title + "可获得" + orderName + "，解锁" + nextLocked->Name;
                }
            }
        }
        return "提示：需要更强的兵种。获得" + orderName + "可解锁" + nextLocked->Name;
    }
    return "提示：升级训练、收集藏品、展示斗鼠都能让队伍更强";
}

}  // namespace mg
