/*
 * Rolls one slot per shop row into the player's shopList and sells from those slots. ResetShop
 * copies the goods and price of the picked pool entry into the slot, so a purchase uses what was
 * rolled, while the limit and the kind of payment are read from the table. BuyItem checks and
 * charges an item price before Deliver; for a video, Deliver runs from the callback after the slot
 * and its limit have been checked again.
 */
#include "features/ShopManager.h"

#include "config/LocalizationManager.h"
#include "config/Tables.h"
#include "config/TextIds.h"
#include "rules/RewardedVideo.h"
#include "features/FeatureText.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

#include <stdexcept>
#include <string>

namespace mg {

ShopManager::ShopManager(MainManager& main, RewardedVideo& video) : main_(main), video_(video) {}

// The methods of this class ask `main_` for the player themselves, so ResetShop does not depend on
// Init having run.
void ShopManager::Init() { player = &main_.Player(); }

void ShopManager::ResetShop() {
    PlayerData& p = main_.Player();
    p.shopList.Clear();
    for (const auto* row : main_.Tables().TbShopConfig().DataList()) {
        std::vector<int> weights;
        int total = 0;
        for (const auto& entry : row->Pool) {
            weights.push_back(entry->Weight);
            total += entry->Weight;
        }
        // The weights were collected in Pool order, so the picked index is also the index into
        // row->Pool. A negative result means nothing could be picked, and the roll stops rather
        // than store a slot without goods.
        const int picked = MathTools::GetRandomIndexLinear(weights, total, main_.Random());
        if (picked < 0) {
            throw std::runtime_error("shop_tbshopconfig: row " + std::to_string(row->Id) + " has a Pool without weight");
        }
        const auto& entry = *row->Pool[static_cast<size_t>(picked)];
        ShopItem slot;
        slot.id = row->Id;
        slot.BuyNum = 0;
        slot.type = row->Type;
        slot.itemId = entry.Id;
        slot.itemNum = entry.Num;
        slot.costItemId = entry.CostItemId;
        slot.costItemNum = entry.CostItemNum;
        p.shopList.Set(row->Id, slot);
    }
}

void ShopManager::BuyItem(int32_t id) {
    const auto& row = main_.Tables().TbShopConfig().Get(id);
    ShopItem* slot = main_.Player().GetShopItem(id, main_.Log());
    if (slot == nullptr) return;
    // The slot counts purchases made and the row holds the limit: with a limit of 3, counts 0, 1
    // and 2 pass and 3 is refused.
    if (slot->BuyNum >= row.BuyNum) {
        main_.Log().Info("shopitem  ID：" + std::to_string(id) + "购买次数到达上线");
        return;
    }
    if (row.Type == cfg::shop::ShopType::Normal) {
        // Owning exactly the price is enough. The test comes before RemoveItem, so a refused
        // purchase takes nothing.
        if (main_.ItemNum(slot->costItemId) < slot->costItemNum) {
            main_.Log().Info("资源  ID：" + std::to_string(slot->costItemId) + "不足");
            const std::string& text = cfg::LocalizationManager::TextOf(main_.Tables(), cfg::TextId::NotEnoughItem);
            const std::string& name = main_.Tables().TbItemConfig().Get(slot->costItemId).Name;
            main_.Presenter().ShowTip(FormatText(text, name));
            return;
        }
        main_.Presenter().PlayEffect("Effect/ui_coinCost");
        main_.RemoveItem(slot->costItemId, slot->costItemNum);
        Deliver(id);
    } else if (row.Type == cfg::shop::ShopType::AD) {
        main_.Log().Info("广告商品购买");
        ShopAd(id);
    }
}

void ShopManager::ShopAd(int32_t id) {
    // The callback keeps the id and not a slot pointer, because ResetShop may clear the list while
    // the video plays.
    WatchVideo(video_, main_.Presenter(), cfg::AdScenario::Shop, [this, id] {
        // The day may have turned while the video played: the slot is then a new one, and
        // its limit still holds.
        const auto& row = main_.Tables().TbShopConfig().Get(id);
        const ShopItem* slot = main_.Player().GetShopItem(id, main_.Log());
        if (slot == nullptr) return;
        if (slot->BuyNum >= row.BuyNum) {
            main_.Log().Info("shopitem  ID：" + std::to_string(id) + "购买次数到达上线");
            return;
        }
        Deliver(id);
    });
}

void ShopManager::Deliver(int32_t id) {
    // Both callers have found this slot and checked its limit, so there is no null test here; a
    // new caller has to do the same first.
    ShopItem* slot = main_.Player().GetShopItem(id, main_.Log());
    const int32_t itemId = slot->itemId;
    const int32_t itemNum = slot->itemNum;
    slot->BuyNum += 1;
    // AddItem may grow the player's lists; the slot is not touched after it.
    main_.Presenter().OpenCommonRewardPop(main_.AddItem(itemId, itemNum));
}

}  // namespace mg
