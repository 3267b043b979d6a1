/*
 * Reads a pool entry and links the goods to their item row in Resolve.
 */
#include "config/shop/ShopItemPair.h"

#include "config/item/ItemConfig.h"

namespace cfg::shop {

std::unique_ptr<ShopItemPair> ShopItemPair::Deserialize(const Json& json) {
    auto row = std::make_unique<ShopItemPair>();
    row->Id = json.Int("Id");
    row->Num = json.Int("Num");
    row->Weight = json.Int("Weight");
    // Unlike Id, the price item gets no pointer; code that needs its row must look it up by this
    // id.
    row->CostItemId = json.Int("CostItemId");
    row->CostItemNum = json.Int("CostItemNum");
    return row;
}

void ShopItemPair::Resolve(const Registry& registry) {
    Id_Ref = registry.Find<item::ItemConfig>("item.TbItemConfig", Id);
}

}  // namespace cfg::shop
