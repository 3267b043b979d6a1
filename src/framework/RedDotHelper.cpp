/*
 * Computes badge counts by walking the red-dot table from a badge down to its leaves, where each
 * leaf id selects one check on the player and the configuration. Nothing is cached: each call
 * reads the current state through the MainManager reference, which must outlive the helper. The
 * checks only read, so counting claims and spends nothing. Rows missing from a configuration table
 * are passed over instead of failing.
 */
#include "framework/RedDotHelper.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "features/DrawManager.h"
#include "framework/RedDotInfo.h"
#include "rules/CampaignPanelModel.h"
#include "rules/MainManager.h"

#include <algorithm>

namespace mg {

namespace {

constexpr int kChapterBadges = 41;  // 41…50: chapters 1…10
constexpr int kPoolBadges = 51;     // 51…53: pools in table order

bool Holds(const MainManager& main, const cfg::item::ItemPair& cost) { return main.ItemNum(cost.Id) >= cost.Num; }

}  // namespace

// Badges sharing a subtree have it counted again for each of them. The pointers in the list are
// dereferenced unchecked, so none may be null.
void RedDotHelper::CheckAll(const MainManager& main, const std::vector<RedDotInfo*>& infos) {
    const RedDotHelper helper(main);
    for (RedDotInfo* info : infos) info->Show(helper.Count(info->Id));
}

// Recursion ends at rows without children, so the table must not contain a cycle. A row with
// children never reaches Leaf, even if its id has a case there.
int RedDotHelper::Count(int32_t id) const {
    const auto* row = main_.Tables().TbRedDotConfig().GetOrDefault(id);
    if (!row) return 0;
    if (row->Children.empty()) return Leaf(id);
    int sum = 0;
    for (const int32_t child : row->Children) sum += Count(child);
    return sum;
}

// Turns a badge id into a check. The two ranges become zero-based table positions: 43 asks for
// chapter index 2, 52 for pool index 1. An id without a check counts 0.
int RedDotHelper::Leaf(int32_t id) const {
    if (id >= kChapterBadges && id < kPoolBadges) return UnlockableChapter(id - kChapterBadges);
    if (id >= kPoolBadges && id < kPoolBadges + 3) return DrawablePool(id - kPoolBadges);
    switch (id) {
        case 21: return AffordableTrainings(false);
        case 22: return AffordableTrainings(true);
        case 23: return ReserveWithRoom();
        case 31: return AffordableIndustries();
        case 32: return ProfitableGoods();
        case 61: return WaitingCandidates();
        case 62: return FinishedMatches();
        case 63: return IdleVideoTraining();
        case 71: return ClaimableMainTasks();
        case 72: return ClaimableDayTasks();
        case 8: return FreeShopItems();
        case 91: return LevellableSouvenirs();
        default: return 0;
    }
}

// Each training is compared with the full holding, not with what would remain after buying
// another: with 100 coins and two trainings at 80 each, the result is 2.
int RedDotHelper::AffordableTrainings(bool headquartersWide) const {
    int n = 0;
    for (const auto* row : main_.Tables().TbSoldierTrainConfig().DataList()) {
        if (row->UnLockItem && main_.ItemNum(*row->UnLockItem) <= 0) continue;
        // A record whose SoldierId is 0 belongs to the headquarters, so a row counts under badge
        // 22 or badge 21, never under both.
        if ((main_.Records().NewSoldierTrain(row->Id).SoldierId == 0) != headquartersWide) continue;
        const mg::SoldierTrain* train = main_.Player().SoldierTrain.Find(row->Id);
        const int32_t level = train ? train->Level : 0;
        // The current level indexes the cost of the next one, so level 0 pays CostItems[0]. The
        // size check covers a cost list shorter than MaxLevel.
        if (level >= row->MaxLevel || static_cast<size_t>(level) >= row->CostItems.size()) continue;
        if (Holds(main_, *row->CostItems[static_cast<size_t>(level)])) ++n;
    }
    return n;
}

// Gives 1 at the first soldier that fits, not a number of soldiers. A soldier's value is taken as
// at least 1, so a full team (20 of 20) never has room, even for a soldier configured with 0.
int RedDotHelper::ReserveWithRoom() const {
    const PlayerData& p = main_.Player();
    for (const auto& [id, soldier] : p.Soldiers) {
        const auto* row = main_.Tables().TbSoldierConfig().GetOrDefault(id);
        if (soldier.Num > 0 && row && p.SoldierValue + std::max(row->BaseSoliderValue, 1) <= p.SoldierValueMax) return 1;
    }
    return 0;
}

int RedDotHelper::AffordableIndustries() const {
    int n = 0;
    for (const auto& [id, industry] : main_.Player().IndustryList) {
        const auto* row = main_.Tables().TbIndustryConfig().GetOrDefault(id);
        if (!row || !industry.isUnlock || industry.IsFullLevel || industry.level >= row->MaxLevel) continue;
        // A negative level turns into a huge size_t in this cast, so it is skipped too and never
        // indexes the list.
        if (static_cast<size_t>(industry.level) >= row->CostItem.size()) continue;
        if (Holds(main_, *row->CostItem[static_cast<size_t>(industry.level)])) ++n;
    }
    return n;
}

int RedDotHelper::ProfitableGoods() const {
    int n = 0;
    for (const auto& [id, goods] : main_.Player().GoodsList) {
        // The comparison is strict: goods selling at exactly their buying price do not count.
        if (goods.Num > 0 && goods.Value > goods.BuyValue) ++n;
    }
    return n;
}

// The index is a position in the chapter table, not a chapter id. A chapter the player has no
// entry for is treated as locked. Without an ItemCost only the earlier chapter and the fame
// matter.
int RedDotHelper::UnlockableChapter(int index) const {
    const auto& chapters = main_.Tables().TbChapterConfig().DataList();
    if (index < 0 || static_cast<size_t>(index) >= chapters.size()) return 0;
    const auto* row = chapters[static_cast<size_t>(index)];
    const ChapterBase* chapter = main_.Player().ChapterList.Find(row->Id);
    if (chapter && chapter->isUnlock) return 0;
    if (!CampaignPanelModel::PreviousPlayedThrough(main_, index)) return 0;
    if (main_.ItemNum(ids::kFame) < row->FameLimit) return 0;
    return !row->ItemCost || main_.ItemNum(ids::kMoney) >= row->ItemCost->Num ? 1 : 0;
}

// A badge beyond the table's pools gives 0, and a pool without a cost item counts as drawable at
// once.
int RedDotHelper::DrawablePool(int index) const {
    const auto& pools = main_.Tables().TbDrawConfig().DataList();
    if (index < 0 || static_cast<size_t>(index) >= pools.size()) return 0;
    const auto* row = pools[static_cast<size_t>(index)];
    // The first pool is open from the start, each next one once the one before is complete.
    if (index > 0) {
        const DrawPoolBase* before = main_.Player().PoolDataList.Find(pools[static_cast<size_t>(index) - 1]->Id);
        if (!before || !DrawManager::IsComplete(*before)) return 0;
    }
    return !row->CostItem || Holds(main_, *row->CostItem) ? 1 : 0;
}

// Counts slots, not candidates: an idle slot offering three mice adds 1.
int RedDotHelper::WaitingCandidates() const {
    int n = 0;
    for (const auto& [id, slot] : main_.Player().MouseTrainList) {
        if (!slot.isTraining && std::any_of(slot.mouses.begin(), slot.mouses.end(), [](const auto& m) { return m.has_value(); })) ++n;
    }
    return n;
}

int RedDotHelper::FinishedMatches() const {
    const auto& matches = main_.Player().MouseMatchList;
    return static_cast<int>(std::count_if(matches.begin(), matches.end(), [](const MouseMatchBase& m) { return m.isComplete; }));
}

// Gives 1 only while the video slot is neither training nor holding candidates; a slot with
// candidates is counted by WaitingCandidates instead.
int RedDotHelper::IdleVideoTraining() const {
    const PlayerData& p = main_.Player();
    if (p.CurrentLevelID < ids::kMouseUnlockLevel || p.MouseADTrainNum <= 0) return 0;
    const MouseTrainBase* slot = p.MouseTrainList.Find(ids::kVideoTrainSlot);
    if (!slot || slot->isTraining) return 0;
    return std::any_of(slot->mouses.begin(), slot->mouses.end(), [](const auto& m) { return m.has_value(); }) ? 0 : 1;
}

// The smaller of free slots and undisplayed mice: with 5 slots, 3 mice on display and 4 owned,
// free is 2 and waiting is 1, giving 1. The sizes are cast to int first so that a difference below
// zero stays negative and ends as 0.
int RedDotHelper::IdleDisplaySlots() const {
    const PlayerData& p = main_.Player();
    const int free = static_cast<int>(main_.ItemNum(ids::kDisplaySlot)) - static_cast<int>(p.MouseDisplayList.size());
    const int waiting = static_cast<int>(p.MouseList.size()) - static_cast<int>(p.MouseDisplayList.size());
    return std::max(0, std::min(free, waiting));
}

int RedDotHelper::ClaimableMainTasks() const {
    int n = 0;
    for (const auto& [id, task] : main_.Player().MainTaskDataList) {
        const auto* row = main_.Tables().TbMainTaskInfoConfig().GetOrDefault(id);
        if (row && !task.isFinish && task.Value >= row->NeedValue) ++n;
    }
    return n;
}

int RedDotHelper::ClaimableDayTasks() const {
    int n = 0;
    for (const auto& [id, task] : main_.Player().DayTaskDataList) {
        const auto* row = main_.Tables().TbDayTaskInfoConfig().GetOrDefault(id);
        // DayTaskLevel is the index of the step to claim next, so a negative one must be dropped
        // before the cast. With NeedValue {1, 3, 5} and level 1, a value of 3 counts; level 3 is
        // past the last step and does not.
        if (!row || task.isFinish || task.DayTaskLevel < 0) continue;
        const auto step = static_cast<size_t>(task.DayTaskLevel);
        if (step < row->NeedValue.size() && task.Value >= row->NeedValue[step]) ++n;
    }
    return n;
}

int RedDotHelper::FreeShopItems() const {
    int n = 0;
    for (const auto& [id, slot] : main_.Player().shopList) {
        const auto* row = main_.Tables().TbShopConfig().GetOrDefault(id);
        if (!row || slot.BuyNum >= row->BuyNum) continue;
        // A video item counts whatever its price; other items need a price of zero or less.
        if (row->Type == cfg::shop::ShopType::AD || slot.costItemNum <= 0) ++n;
    }
    return n;
}

int RedDotHelper::LevellableSouvenirs() const {
    int n = 0;
    for (const auto& [id, souvenir] : main_.Player().CollecitonList) {
        const auto* row = main_.Tables().TbCollectionConfig().GetOrDefault(id);
        if (!row || souvenir.IsFullStar || static_cast<size_t>(souvenir.level) >= row->StarUpMatList.size()) continue;
        const auto& step = *row->StarUpMatList[static_cast<size_t>(souvenir.level)];
        // Every material of the step must be held; a step with an empty list counts as affordable.
        if (std::all_of(step.List.begin(), step.List.end(), [&](const auto& pair) { return Holds(main_, *pair); })) ++n;
    }
    return n;
}

}  // namespace mg
