// What the goods market of the business screen shows and what its buy and sell do, without
// widgets: each good's price and its move at the last refresh, the stock held with its average
// buying price, this period's purchases, the total capacity and the time to the next refresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

class MainManager;

class GoodsMarketModel {
public:
    struct GoodsRow {
        int32_t id = 0;
        std::string name;
        int32_t price = 0;
        int32_t drift = 0;          // price now minus the price before the last refresh
        int32_t held = 0;
        int32_t averageBuy = 0;     // 0 while none are held
        int32_t boughtThisPeriod = 0;
        int32_t periodMax = 0;      // units of one good that may be bought per period
        int32_t mostBuy = 0;        // what the slider of a purchase may reach now
    };

    explicit GoodsMarketModel(MainManager& main);

    // Every good of the table, in table order. Looking them up creates the player's records,
    // so a good first seen here gets its price.
    std::vector<GoodsRow> Goods() const;
    // Units held of all goods, and how many may be held at most.
    int32_t Stock() const;
    int32_t Capacity() const;
    // Seconds until the prices refresh again (0 when the period is not set); during a refresh,
    // until the one after it.
    double SecondsToRefresh() const;

    // Buys `n` units at the current price. A refusal (money, total capacity, this period's
    // allowance, n below 1) changes nothing and tips why.
    bool Buy(int32_t id, int32_t n);
    // Sells `n` units at the current price; fewer held changes nothing and tips why.
    bool Sell(int32_t id, int32_t n);

private:
    std::string Name(int32_t id) const;

    MainManager& main_;
};

}  // namespace mg
