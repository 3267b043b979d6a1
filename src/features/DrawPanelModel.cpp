/*
 * Decides which pool the draw screen shows, takes the price of a draw and works out the texts on
 * progress and guarantees. Paid clicks check the stock, remove the cost, have DrawManager draw and
 * then look for a newly unlocked pool. poolIndex_ is the screen's own choice and goes to the draw
 * manager with each draw.
 */
#include "features/DrawPanelModel.h"

#include "config/LocalizationManager.h"
#include "config/Tables.h"
#include "config/TextIds.h"
#include "rules/RewardedVideo.h"
#include "features/DrawManager.h"
#include "features/DrawPresentation.h"
#include "features/FeatureText.h"
#include "rules/MainManager.h"
#include "state/DrawPoolBase.h"

#include <algorithm>

namespace mg {

namespace {
// Ten draws for the price of nine.
constexpr int32_t kTenDrawPriceCount = 9;
}  // namespace

DrawPanelModel::DrawPanelModel(MainManager& main, DrawManager& draws, RewardedVideo& video, DrawPresentation& pages)
    : main_(main), draws_(draws), video_(video), pages_(pages) {}

bool DrawPanelModel::IsPoolComplete(int index) {
    if (index < 0 || index >= draws_.PoolCount()) return false;
    return DrawManager::IsComplete(draws_.PoolData(index));
}

// Pools 1 and 2 depend on the pool before them; any other index just has to be in the list.
bool DrawPanelModel::IsReachable(int index) {
    if (index == 1) return IsPoolComplete(0);
    if (index == 2) return IsPoolComplete(1);
    return index >= 0 && index < draws_.PoolCount();
}

bool DrawPanelModel::Select(int index) {
    if (!IsReachable(index)) return false;
    poolIndex_ = index;
    return true;
}

void DrawPanelModel::Next() {
    const int count = draws_.PoolCount();
    if (count == 0) return;
    int i = poolIndex_ + 1;
    // The skips run upwards so one can lead into the next. With three pools, from pool 0 while
    // pools 0 and 1 are incomplete, i goes 1, 2, 3 and wraps to 0, so the screen stays put.
    if (i == 1 && !IsPoolComplete(0)) i = 2;
    if (i == 2 && !IsPoolComplete(1)) i = 3;
    if (i >= count) i = 0;
    poolIndex_ = i;
}

void DrawPanelModel::Previous() {
    const int count = draws_.PoolCount();
    if (count == 0) return;
    int i = poolIndex_ - 1;
    // Wrapping lands on the last pool; the skips below keep a locked pool 2 or 1 from showing
    // when there are only three pools.
    if (i < 0) i = count - 1;
    // Checked downwards, the reverse of Next: from pool 0 of three with nothing complete, i goes
    // -1, 2, 1, 0.
    if (i == 2 && !IsPoolComplete(1)) i = 1;
    if (i == 1 && !IsPoolComplete(0)) i = 0;
    poolIndex_ = i;
}

void DrawPanelModel::OneDrawClick() {
    const auto* pool = draws_.poolList.at(static_cast<size_t>(poolIndex_));
    // Kept in a local so that the draw and the unlock tip concern the pool that was paid for,
    // whatever poolIndex_ becomes meanwhile.
    const int index = poolIndex_;
    if (pool->CostItem) {
        const auto& cost = *pool->CostItem;
        if (main_.ItemNum(cost.Id) < cost.Num) {
            const std::string& text = cfg::LocalizationManager::TextOf(main_.Tables(), cfg::TextId::DrawCostVideoOffer);
            pages_.OpenVideoConfirmPop(FormatText(text, CostItemName()), [this] { VideoDraw(); });
            return;
        }
        main_.RemoveItem(cost.Id, cost.Num);
    }
    draws_.OneDraw(index);
    CheckUnlockTips(index);
}

void DrawPanelModel::TenDrawClick() {
    const auto* pool = draws_.poolList.at(static_cast<size_t>(poolIndex_));
    const int index = poolIndex_;
    if (pool->CostItem) {
        const auto& cost = *pool->CostItem;
        // Worked out in double, as a large Num times 9 could overflow 32 bits; a Num of 100 gives
        // 900.
        const double price = static_cast<double>(cost.Num) * kTenDrawPriceCount;
        if (main_.ItemNum(cost.Id) < price) {
            const std::string& text = cfg::LocalizationManager::TextOf(main_.Tables(), cfg::TextId::NotEnoughItem);
            main_.Presenter().ShowTip(FormatText(text, CostItemName()));
            return;
        }
        main_.RemoveItem(cost.Id, price);
    }
    draws_.TenDraw(index);
    CheckUnlockTips(index);
}

void DrawPanelModel::VideoDraw() {
    const int index = poolIndex_;
    // The index is captured by value because another pool may be shown by the time the reward
    // runs. The captured this has to stay valid until then.
    WatchVideo(video_, main_.Presenter(), cfg::AdScenario::Draw, [this, index] { draws_.OneDraw(index); });
}

void DrawPanelModel::CheckUnlockTips(int index) {
    PlayerData& player = main_.Player();
    // The flag is set together with the tip, so each unlock is told once.
    if (index == 0 && !player.IsFirstDraw1 && IsPoolComplete(0)) {
        player.IsFirstDraw1 = true;
        main_.Presenter().ShowTip("解锁中级金币池");
    } else if (index == 1 && !player.IsFirstDraw2 && IsPoolComplete(1)) {
        player.IsFirstDraw2 = true;
        main_.Presenter().ShowTip("解锁高级金币池");
    }
}

std::string DrawPanelModel::ProgressText() {
    const DrawPoolBase& pool = draws_.PoolData(poolIndex_);
    return std::to_string(pool.CollectionCompleteValue + pool.IndustryCompleteValue) + "/" +
           std::to_string(pool.CollectionCompleteMax + pool.IndustryCompleteMax);
}

std::optional<int> DrawPanelModel::SouvenirGuaranteeIn() {
    const DrawPoolBase& pool = draws_.PoolData(poolIndex_);
    if (pool.CollectionCompleteValue >= pool.CollectionCompleteMax) return std::nullopt;
    const int32_t count = main_.Tables().TbDrawCollectionConst().CollectionPromiseCount();
    // The guarantee is checked before a draw: once `count` plain draws are behind, the next is it.
    return std::max(count - pool.collectionPoolPromiseNum, 0) + 1;
}

std::optional<int> DrawPanelModel::IndustryGuaranteeIn() {
    const DrawPoolBase& pool = draws_.PoolData(poolIndex_);
    if (pool.IndustryCompleteValue >= pool.IndustryCompleteMax) return std::nullopt;
    const int32_t count = main_.Tables().TbDrawCollectionConst().IndustryPromiseCount();
    int in = std::max(count - pool.industryPoolPromiseNum, 0) + 1;
    const std::optional<int> souvenir = SouvenirGuaranteeIn();
    // Souvenir due in 2 and industry in 5: the second draw adds nothing to the industry counter,
    // so the industry comes at draw 6.
    if (souvenir && *souvenir <= in) ++in;
    return in;
}

namespace {
std::string GuaranteeText(std::optional<int> in, const char* kind) {
    return in ? "再抽" + std::to_string(*in) + "次必得" + kind : std::string();
}
}  // namespace

std::string DrawPanelModel::SouvenirGuaranteeText() { return GuaranteeText(SouvenirGuaranteeIn(), "藏品"); }

std::string DrawPanelModel::IndustryGuaranteeText() { return GuaranteeText(IndustryGuaranteeIn(), "产业"); }

std::string DrawPanelModel::CostItemName() const {
    const auto* pool = draws_.poolList.at(static_cast<size_t>(poolIndex_));
    // CostItem must be set; both callers ask for the name inside their own CostItem check.
    return main_.Tables().TbItemConfig().Get(pool->CostItem->Id).Name;
}

}  // namespace mg
