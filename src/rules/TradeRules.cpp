/*
 * Checks and carries out trades against the money, stock and limits that MainManager holds. Buy
 * goes through CanBuy, takes the money and then adds the goods; Sell takes the goods and then
 * pays. Both use the goods' current Value as the unit price.
 */
#include "rules/TradeRules.h"
#include "config/GameIds.h"

#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace mg {

namespace {

int64_t Trunc(double value) { return MathTools::SaturatedInt64(value); }
}  // namespace

int32_t TradeRules::MaxBuy(int32_t id) const {
    PlayerData& player = main_.Player();
    const GoodsBase& goods = player.GetGoods(id, main_.Records());
    // Goods with a price of zero or less skip the division and start from this ceiling, so only
    // the two stock limits hold them back.
    int64_t most = std::numeric_limits<int32_t>::max();
    // Integer division drops the remainder: 1000 money at price 300 gives 3. With a GoodNumMax of
    // 50 and 48 units held, the next line lowers that to 2.
    if (goods.Value > 0) most = Trunc(main_.ItemNum(ids::kMoney)) / goods.Value;
    most = std::min(most, Trunc(main_.PropertyNum(cfg::Property::GoodNumMax)) - player.goodNum);
    most = std::min(most, Trunc(main_.PropertyNum(cfg::Property::OneGoodMax)) - goods.CurrentNumMax);
    // A stock already over a limit makes its difference negative, which becomes 0 here.
    return static_cast<int32_t>(std::max<int64_t>(0, most));
}

bool TradeRules::CanBuy(int32_t id, int32_t n) const {
    if (n <= 0) return false;
    PlayerData& player = main_.Player();
    const GoodsBase& goods = player.GetGoods(id, main_.Records());
    // Multiplied as doubles, because 100000 units at 50000 would overflow a 32-bit integer.
    const double cost = static_cast<double>(n) * goods.Value;
    return main_.ItemNum(ids::kMoney) >= cost &&
           static_cast<double>(player.goodNum) + n <= main_.PropertyNum(cfg::Property::GoodNumMax) &&
           static_cast<double>(goods.CurrentNumMax) + n <= main_.PropertyNum(cfg::Property::OneGoodMax);
}

bool TradeRules::Buy(int32_t id, int32_t n) {
    if (!CanBuy(id, n)) {
        main_.Log().Info("无法购买商品" + std::to_string(id) + "×" + std::to_string(n));
        return false;
    }
    // The price is copied first, so the sum paid and the price given to AddGoods are the same.
    const int32_t value = main_.Player().GetGoods(id, main_.Records()).Value;
    if (!main_.RemoveItem(ids::kMoney, static_cast<double>(n) * value)) return false;
    main_.AddGoods(id, n, value);
    return true;
}

bool TradeRules::Sell(int32_t id, int32_t n) {
    const int32_t value = main_.Player().GetGoods(id, main_.Records()).Value;
    // The stock is taken first: paying before a refused sale would hand out money for nothing.
    if (!main_.RemoveGoods(id, n)) return false;
    {
        // The inner block confines this money source to the one payment below.
        const MainManager::MoneyFrom source(main_, MoneySource::Trade);
        main_.AddItem(ids::kMoney, static_cast<double>(n) * value);
    }
    return true;
}

}  // namespace mg
