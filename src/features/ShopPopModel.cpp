/*
 * Joins the shop table with the player's rolled slots into display rows. Rows are built anew on
 * each call, so after Buy they must be fetched again to show the new count.
 */
#include "features/ShopPopModel.h"

#include "config/Tables.h"
#include "features/ShopManager.h"
#include "host/Clock.h"
#include "rules/MainManager.h"
#include "state/PlayerData.h"

#include <algorithm>

namespace mg {

namespace {
// Drives only the countdown; the roll happens when ResetShop is called, so the two have to agree.
constexpr int kRollHour = 5;
constexpr int64_t kSecondsPerDay = 86400;
}  // namespace

ShopPopModel::ShopPopModel(MainManager& main, ShopManager& shop) : main_(main), shop_(shop) {}

std::vector<ShopRow> ShopPopModel::Rows() const {
    std::vector<ShopRow> rows;
    const PlayerData& p = main_.Player();
    for (const auto* config : main_.Tables().TbShopConfig().DataList()) {
        const ShopItem* slot = p.shopList.Find(config->Id);
        if (slot == nullptr) continue;
        ShopRow row;
        row.id = config->Id;
        row.itemId = slot->itemId;
        row.itemNum = slot->itemNum;
        const auto* item = main_.Tables().TbItemConfig().GetOrDefault(slot->itemId);
        row.name = item ? item->Name : std::to_string(slot->itemId);
        row.video = config->Type == cfg::shop::ShopType::AD;
        row.costItemId = slot->costItemId;
        row.costItemNum = slot->costItemNum;
        row.limit = config->BuyNum;
        // The floor covers a count above the table's limit: 5 bought with a limit of 3 gives 0
        // left and sold out, not -2.
        row.left = std::max(0, config->BuyNum - slot->BuyNum);
        row.soldOut = row.left == 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

void ShopPopModel::Buy(int32_t id) { shop_.BuyItem(id); }

int64_t ShopPopModel::SecondsToRoll() const {
    const host::DateTime now = main_.Clock().Now();
    const int64_t ofDay = int64_t{now.Hour()} * 3600 + now.Minute() * 60 + now.Second();
    // The added day keeps the difference positive after the roll hour: 06:00 gives 18000 - 21600 +
    // 86400 = 82800, which is 23 hours, and 04:00 gives 90000 % 86400 = 3600.
    const int64_t left = (kRollHour * 3600 - ofDay + kSecondsPerDay) % kSecondsPerDay;
    // At exactly 05:00:00 a full day is left, so the result runs from 1 to 86400.
    return left == 0 ? kSecondsPerDay : left;
}

}  // namespace mg
