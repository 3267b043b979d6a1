// One entry of a shop slot's pool: the goods sold, the weight in the daily roll and the price.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"

namespace cfg::item {
class ItemConfig;
}

namespace cfg::shop {

class ShopItemPair : public RowBase {
public:
    static std::unique_ptr<ShopItemPair> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    int32_t Num = 0;
    int32_t Weight = 0;
    int32_t CostItemId = 0;
    int32_t CostItemNum = 0;
    const item::ItemConfig* Id_Ref = nullptr;
};

}  // namespace cfg::shop
