/*
 * Serves the goods screen by reading prices, stock and limits live from the player and the tables,
 * and by passing purchases and sales to TradeRules. Buy and Sell put a tip in front of a refusal
 * they can explain and play a sound only after the trade has gone through.
 */
#include "rules/GoodsMarketModel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "rules/TradeRules.h"

#include <algorithm>
#include <cmath>

namespace mg {

GoodsMarketModel::GoodsMarketModel(MainManager& main) : main_(main) {}

std::vector<GoodsMarketModel::GoodsRow> GoodsMarketModel::Goods() const {
    std::vector<GoodsRow> out;
    const TradeRules trade(main_);
    // Read once, since the per-period limit is the same for every good.
    const int32_t periodMax = MathTools::SaturatedInt32(main_.PropertyNum(cfg::Property::OneGoodMax));
    for (const auto* row : main_.Tables().TbGoodsConfig().DataList()) {
        const GoodsBase& goods = main_.Player().GetGoods(row->Id, main_.Records());
        GoodsRow r;
        r.id = row->Id;
        r.name = row->Name;
        r.price = goods.Value;
        // Signed change since the last drift: a price that went from 100 to 120 shows 20, and one
        // that fell to 90 shows -10.
        r.drift = goods.Value - main_.GoodsValueBeforeDrift(row->Id);
        r.held = goods.Num;
        r.averageBuy = goods.BuyValue;
        r.boughtThisPeriod = goods.CurrentNumMax;
        r.periodMax = periodMax;
        r.mostBuy = trade.MaxBuy(row->Id);
        out.push_back(std::move(r));
    }
    return out;
}

int32_t GoodsMarketModel::Stock() const { return main_.Player().goodNum; }

int32_t GoodsMarketModel::Capacity() const {
    return MathTools::SaturatedInt32(main_.PropertyNum(cfg::Property::GoodNumMax));
}

double GoodsMarketModel::SecondsToRefresh() const {
    const int32_t period = main_.Tables().TbCommonConst().TradeRefreshTime();
    if (period <= 0) return 0.0;
    // While a refresh is being made (its event fires before the timer is wound back) the time
    // is already counted toward the next one.
    const double into = std::fmod(std::max(0.0, static_cast<double>(main_.Player().goodsTime)), static_cast<double>(period));
    // The result lies above 0 and at most at the full period. With a period of 60, a timer at 75
    // counts as 15 into the next one and gives 45.
    return static_cast<double>(period) - into;
}

std::string GoodsMarketModel::Name(int32_t id) const { return main_.Tables().TbGoodsConfig().Get(id).Name; }

bool GoodsMarketModel::Buy(int32_t id, int32_t n) {
    TradeRules trade(main_);
    // Zero or negative amounts are refused without a tip, before they can reach the trade rules.
    if (n <= 0) return false;
    if (!trade.CanBuy(id, n)) {
        // The first limit the purchase breaks, in the order a player can do something about.
        const GoodsBase& goods = main_.Player().GetGoods(id, main_.Records());
        // The count is widened to double before multiplying, so a large order cannot overflow an
        // integer. Money is tested first, then storage: 95 in stock plus 10 more breaks a capacity
        // of 100. Whatever remains is reported as the period's limit.
        if (main_.ItemNum(ids::kMoney) < static_cast<double>(n) * goods.Value) {
            main_.ShowItemShortTip(ids::kMoney);
        } else if (static_cast<double>(main_.Player().goodNum) + n > main_.PropertyNum(cfg::Property::GoodNumMax)) {
            main_.Presenter().ShowTip("超过库存");
        } else {
            main_.Presenter().ShowTip(Name(id) + "本期限购已满");
        }
        return false;
    }
    // The sale can still be refused here, and then no sound is played.
    if (!trade.Buy(id, n)) return false;
    main_.Presenter().PlayEffect("Effect/ui_coinCost");
    return true;
}

bool GoodsMarketModel::Sell(int32_t id, int32_t n) {
    if (n <= 0) return false;
    const GoodsBase& goods = main_.Player().GetGoods(id, main_.Records());
    // Selling everything held is allowed: with 5 in stock, 5 passes and 6 gets the tip.
    if (goods.Num < n) {
        main_.Presenter().ShowTip(Name(id) + "数量不足");
        return false;
    }
    TradeRules trade(main_);
    if (!trade.Sell(id, n)) return false;
    main_.Presenter().PlayEffect("Effect/ui_getItem");
    return true;
}

}  // namespace mg
