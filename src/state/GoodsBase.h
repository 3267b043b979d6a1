// One trade good the player has seen: its current price and the player's stock of it.
#pragma once

#include <cstdint>

namespace mg {

struct GoodsBase {
    GoodsBase() = default;

    int32_t Id = 0;
    int32_t BuyValue = 0;       // average purchase price of the units held
    int32_t Value = 0;          // current price
    int32_t Num = 0;            // units held
    int32_t CurrentNumMax = 0;  // units bought since the last price drift

    template <typename V>
    void Visit(V& v);
    bool operator==(const GoodsBase&) const = default;
};

template <typename V>
void GoodsBase::Visit(V& v) {
    v("Id", Id);
    v("BuyValue", BuyValue);
    v("Value", Value);
    v("Num", Num);
    v("CurrentNumMax", CurrentNumMax);
}

}  // namespace mg
