// A shop slot: how its goods are paid, the pool from which one entry is rolled each day, and
// how many purchases a day it allows.
#pragma once

#include "config/core/Table.h"
#include "config/shop/ShopEnums.h"
#include "config/shop/ShopItemPair.h"

namespace cfg::shop {

class ShopConfig : public RowBase {
public:
    static std::unique_ptr<ShopConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    cfg::shop::ShopType Type = cfg::shop::ShopType::Normal;
    std::vector<std::unique_ptr<ShopItemPair>> Pool;
    int32_t BuyNum = 0;
};

class TbShopConfig : public MapTable<ShopConfig> {
public:
    TbShopConfig() : MapTable("shop_tbshopconfig", [](const ShopConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::shop
