// The trade screen's buy and sell rules: what a purchase costs, the money check and the three
// stock limits (money, total capacity, units per price period), the slider's maximum, and the
// money paid for a sale. The screen calls these; the stock itself changes in MainManager.
#pragma once

#include <cstdint>

namespace mg {

class MainManager;

class TradeRules {
public:
    explicit TradeRules(MainManager& main) : main_(main) {}

    // The most units of goods `id` the player may buy now: the least of what the money pays
    // for, the free total capacity and what is left of this period's allowance (never below 0).
    int32_t MaxBuy(int32_t id) const;
    // Whether `n` units may be bought now.
    bool CanBuy(int32_t id, int32_t n) const;
    // Pays n × the current price and adds the units. False (nothing changed) when not allowed.
    bool Buy(int32_t id, int32_t n);
    // Takes `n` units out of the stock and pays n × the current price. False (nothing changed)
    // when fewer are held.
    bool Sell(int32_t id, int32_t n);

private:
    MainManager& main_;
};

}  // namespace mg
