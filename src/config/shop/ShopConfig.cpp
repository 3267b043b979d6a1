/*
 * Reads a shop slot with the pool entries it owns and passes Resolve on to them, which links the
 * goods to their item rows.
 */
#include "config/shop/ShopConfig.h"

namespace cfg::shop {

std::unique_ptr<ShopConfig> ShopConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<ShopConfig>();
    row->Id = json.Int("Id");
    row->Type = json.Enum<cfg::shop::ShopType>("Type");
    row->Pool = json.RecordList<ShopItemPair>("Pool");
    row->BuyNum = json.Int("BuyNum");
    return row;
}

void ShopConfig::Resolve(const Registry& registry) { ResolveAll(Pool, registry); }

}  // namespace cfg::shop
