// Trade goods: the price drift at every refresh period and the stock the player buys and
// sells. Money moves in the trade rules (TradeRules); these only keep prices and stock.
#include "rules/MainManager.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "host/Random.h"
#include "rules/MathTools.h"

#include <cmath>
#include <string>
#include <vector>

namespace mg {

namespace {
int32_t Trunc(float value) { return MathTools::SaturatedInt32(value); }

void RecountGoods(PlayerData& player) {
    int32_t total = 0;
    for (const auto& [id, goods] : player.GoodsList) total = MathTools::SaturatedAdd(total, goods.Num);
    player.goodNum = total;
}
}  // namespace

namespace {
void Drift(GoodsBase& goods, const cfg::business::GoodsConfig& row, host::Random& random) {
    goods.CurrentNumMax = 0;
    const float f = random.Range(row.GoodDriftMin, row.GoodDriftMax);
    int32_t v = Trunc((f + 1.0f) * static_cast<float>(goods.Value));
    const int32_t low = Trunc(row.MinValue);
    const int32_t high = Trunc(row.MaxValue);
    if (v < low) {
        v = low;
    } else if (v > high) {
        v = high;
    }
    goods.Value = v;
}
}  // namespace

void MainManager::GoodDrift(GoodsBase& goods) { Drift(goods, tables_.TbGoodsConfig().Get(goods.Id), random_); }

void MainManager::DriftAllGoods() { DriftAllGoods(1); }

void MainManager::DriftAllGoods(int64_t times) {
    if (times <= 0) return;
    // Rows looked up once: after a long absence this runs many times over.
    std::vector<const cfg::business::GoodsConfig*> rows;
    rows.reserve(player_.GoodsList.size());
    for (const auto& [id, goods] : player_.GoodsList) rows.push_back(&tables_.TbGoodsConfig().Get(id));
    for (int64_t k = 0; k < times; ++k) {
        // Only the last of a run of drifts is the change a player sees on the market.
        if (k == times - 1) {
            goodsValueBefore_.clear();
            for (const auto& [id, goods] : player_.GoodsList) goodsValueBefore_.emplace_back(id, goods.Value);
        }
        size_t i = 0;
        for (auto& [id, goods] : player_.GoodsList) Drift(goods, *rows[i++], random_);
    }
    GoodsEvent.Invoke();
}

int32_t MainManager::GoodsValueBeforeDrift(int32_t id) const {
    for (const auto& [held, value] : goodsValueBefore_) {
        if (held == id) return value;
    }
    const GoodsBase* goods = player_.GoodsList.Find(id);
    return goods ? goods->Value : 0;
}

bool MainManager::AddGoods(int32_t id, int32_t num, int32_t value) {
    // A zero or negative purchase would sell through the back door.
    if (num <= 0) return false;
    const float capacity = PropertyNum(cfg::Property::GoodNumMax);
    if (capacity < static_cast<float>(num) + static_cast<float>(player_.goodNum)) {
        log_.Error("超过库存");
        return false;
    }
    GoodsBase& goods = player_.GetGoods(id, records_);
    const int64_t units = static_cast<int64_t>(num) + goods.Num;
    const int64_t paid = static_cast<int64_t>(num) * value + static_cast<int64_t>(goods.Num) * goods.BuyValue;
    goods.BuyValue = units == 0 ? 0 : static_cast<int32_t>(paid / units);
    goods.Num = MathTools::SaturatedAdd(goods.Num, num);
    goods.CurrentNumMax = MathTools::SaturatedAdd(goods.CurrentNumMax, num);
    RecountGoods(player_);
    GoodsEvent.Invoke();
    return true;
}

bool MainManager::RemoveGoods(int32_t id, int32_t num) {
    // A negative sale would hand out stock for nothing.
    if (num <= 0) return false;
    GoodsBase& goods = player_.GetGoods(id, records_);
    if (goods.Num < num) {
        log_.Error("商品" + std::to_string(id) + "数量不足");
        return false;
    }
    goods.Num -= num;
    if (goods.Num == 0) goods.BuyValue = 0;
    RecountGoods(player_);
    GoodsEvent.Invoke();
    return true;
}

}  // namespace mg
