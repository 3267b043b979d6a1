// One shop slot of the day: what it sells, its price and how often it was bought today.
#pragma once

#include "config/shop/ShopEnums.h"

#include <cstdint>

namespace mg {

struct ShopItem {
    ShopItem() = default;

    int32_t id = 0;  // the shop row
    int32_t BuyNum = 0;
    // 0 names no shop type: an unrolled slot; the shop rules always set it.
    cfg::shop::ShopType type = static_cast<cfg::shop::ShopType>(0);
    int32_t itemId = 0;
    int32_t itemNum = 0;
    int32_t costItemId = 0;
    int32_t costItemNum = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const ShopItem&) const = default;
};

template <typename V>
void ShopItem::Visit(V& v) {
    v("id", id);
    v("BuyNum", BuyNum);
    v("type", type);
    v("itemId", itemId);
    v("itemNum", itemNum);
    v("costItemId", costItemId);
    v("costItemNum", costItemNum);
}

}  // namespace mg
