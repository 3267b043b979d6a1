// Soldiers: the reserve and the team of each kind, the recruitment queue that the frame tick
// works off, and the headquarters trainings that raise a kind's attributes level by level.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"

#include <stdexcept>

namespace mg {

void MainManager::AddSoldier(int32_t id, int32_t num, int32_t type) {
    if (type == 1) {
        player_.GetSoldier(id).Num += num;
        TaskEvent.Invoke();
        SoldierRecruitEvent.Invoke();
        return;
    }
    if (type != 2) return;
    SoldierBase& soldier = player_.GetSoldier(id);
    if (soldier.Num < num) {
        log_.Info("兵种储备不足");
        return;
    }
    // Withdrawing more than the team holds would leave a negative team count.
    if (-num > soldier.BattleNum) {
        log_.Info("上阵兵种不足");
        return;
    }
    soldier.Num -= num;
    soldier.BattleNum += num;
    SetTeamProperty();
}

void MainManager::AddSoldierRecruit(const SoldierRecruitItem& item) {
    // A count below one would recruit a soldier for nothing before the entry is dropped.
    if (item.num <= 0) return;
    player_.SoldierRecruitQueue.push_back(item);
    player_.isRecruiting = true;
    log_.Info("添加招募队列");
    SoldierRecruitEvent.Invoke();
}

void MainManager::RemoveSoldierRecruit() {
    if (player_.SoldierRecruitQueue.empty()) return;
    player_.SoldierRecruitQueue.erase(player_.SoldierRecruitQueue.begin());
    SoldierRecruitEvent.Invoke();
}

void MainManager::AddSoldierTrianLevel(int32_t id) {
    const auto& row = tables_.TbSoldierTrainConfig().Get(id);
    mg::SoldierTrain& train = player_.GetSoldierTrain(id, records_);
    if (train.Level >= row.MaxLevel) return;
    train.Level += 1;
    ResetProperty();
    SoldierTrainEvent.Invoke();
}

bool MainManager::RecruitSoldier(int32_t id, int32_t count) {
    const auto& row = tables_.TbSoldierConfig().Get(id);
    if (count <= 0) return false;
    // Every item of the cost is checked before anything is spent; two pairs of one item count
    // together, so the second spend cannot fail after the first went through.
    OrderedMap<int32_t, double> cost;
    for (const auto& pair : row.CostItems) {
        cost.FindOrCreate(pair->Id, [] { return 0.0; }) += static_cast<double>(pair->Num) * count;
    }
    for (const auto& [itemId, amount] : cost) {
        if (ItemNum(itemId) < amount) {
            log_.Info("添加招募队列错误");
            return false;
        }
    }
    for (const auto& pair : row.CostItems) RemoveItem(pair->Id, static_cast<double>(pair->Num) * count);
    AddSoldierRecruit(SoldierRecruitItem(id, count));
    return true;
}

bool MainManager::BuySoldierTrainLevel(int32_t id) {
    const auto& row = tables_.TbSoldierTrainConfig().Get(id);
    const mg::SoldierTrain& train = player_.GetSoldierTrain(id, records_);
    if (train.Level >= row.MaxLevel) return false;
    // Element L of the cost list is the money from level L to L + 1.
    if (static_cast<size_t>(train.Level) >= row.CostItems.size()) {
        throw std::runtime_error("soldier_tbsoldiertrainconfig row " + std::to_string(id) + ": CostItems has no entry for level " +
                                 std::to_string(train.Level));
    }
    const double cost = row.CostItems[static_cast<size_t>(train.Level)]->Num;
    if (ItemNum(ids::kMoney) < cost) {
        log_.Info("物品不足或没有该物品");
        return false;
    }
    presentation_.PlayEffect("Effect/ui_coinCost");
    RemoveItem(ids::kMoney, cost);
    AddSoldierTrianLevel(id);
    return true;
}

}  // namespace mg
