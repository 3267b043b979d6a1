/*
 * Joins the industry table with the player's records to build display rows, and carries out a
 * level-up through the main manager. RowOf does the joining for both the single row and the list,
 * while LevelUp reads the table and the record again and makes its own checks before anything is
 * paid.
 */
#include "rules/BusinessModel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MainManager.h"

#include <algorithm>

namespace mg {

BusinessModel::BusinessModel(MainManager& main) : main_(main) {}

BusinessModel::IndustryRow BusinessModel::RowOf(int32_t id) const {
    const auto& row = main_.Tables().TbIndustryConfig().Get(id);
    IndustryRow out;
    out.id = row.Id;
    out.name = row.Name;
    out.desc = row.Desc;
    out.maxLevel = row.MaxLevel;
    out.cycle = row.Cycle;
    out.deedId = row.UnLockItem;
    // The player may have no record for this industry; the row then stays locked at level 0.
    const IndustryBase* held = main_.Player().IndustryList.Find(row.Id);
    out.unlocked = held && held->isUnlock;
    if (held) out.level = held->level;
    if (!out.unlocked && row.UnLockItem_Ref) out.lockHint = "获得" + row.UnLockItem_Ref->Name + "解锁";
    // The current level indexes both lists: Income[level] is what it earns now, CostItem[level]
    // the price of going to level + 1.
    const auto level = static_cast<size_t>(out.level);
    if (level < row.Income.size()) out.income = row.Income[level]->Num;
    // A table whose cost list ends early stops the industry there instead of selling a level.
    out.canLevel = out.level < out.maxLevel && level < row.CostItem.size();
    if (out.canLevel) out.nextCost = row.CostItem[level]->Num;
    // With three costs and three incomes, level 2 can still level, but nextIncome stays 0 because
    // there is no Income[3].
    if (out.canLevel && level + 1 < row.Income.size()) out.nextIncome = row.Income[level + 1]->Num;
    return out;
}

BusinessModel::IndustryRow BusinessModel::Industry(int32_t id) const { return RowOf(id); }

std::vector<BusinessModel::IndustryRow> BusinessModel::Industries() const {
    std::vector<IndustryRow> open;
    std::vector<IndustryRow> locked;
    for (const auto* row : main_.Tables().TbIndustryConfig().DataList()) {
        IndustryRow out = RowOf(row->Id);
        (out.unlocked ? open : locked).push_back(std::move(out));
    }
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

float BusinessModel::CycleProgress(int32_t id) const {
    const IndustryBase* held = main_.Player().IndustryList.Find(id);
    // The cycle length is checked before it divides; 3 seconds into a cycle of 12 gives 0.25.
    if (!held || !held->isUnlock || held->Cycle <= 0.0f) return 0.0f;
    return std::clamp(held->time / held->Cycle, 0.0f, 1.0f);
}

bool BusinessModel::LevelUp(int32_t id) {
    const auto& row = main_.Tables().TbIndustryConfig().Get(id);
    const IndustryBase* held = main_.Player().IndustryList.Find(id);
    if (!held || !held->isUnlock) {
        main_.Presenter().ShowTip("尚未解锁");
        return false;
    }
    // The same two limits as canLevel in RowOf; the second also keeps the index below in range.
    if (held->level >= row.MaxLevel || static_cast<size_t>(held->level) >= row.CostItem.size()) {
        main_.Presenter().ShowTip("已满级");
        return false;
    }
    const auto& cost = *row.CostItem[static_cast<size_t>(held->level)];
    if (main_.ItemNum(cost.Id) < cost.Num) {
        main_.Presenter().ShowTip(cost.Id == ids::kMoney ? "金币不足" : "物品不足");
        return false;
    }
    main_.Presenter().PlayEffect("Effect/ui_coinCost");
    main_.RemoveItem(cost.Id, cost.Num);
    main_.AddIndustryLevel(id);
    return true;
}

}  // namespace mg
