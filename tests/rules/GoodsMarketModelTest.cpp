// The market's model on two goods: what a row shows (price move at the last refresh, stock,
// average price, this period's purchases, the purchase bound), the refresh countdown, and buying
// and selling with every refusal changing nothing and tipping its reason.
#include "TimedRulesDocs.h"

#include "config/GameIds.h"
#include "rules/GoodsMarketModel.h"

#include <gmock/gmock.h>

using mg::test::RulesWorld;
using mg::test::SetAttribute;
using mg::test::TimedDocs;

namespace {
struct MarketWorld : RulesWorld {
    static cfg::fixture::FixtureDocs Docs() {
        auto docs = TimedDocs();
        docs.Set("common_tbl10nconfig", R"([{"Id": 69, "Text": {"key": "t69", "text": "{0}不足"}}])");
        return docs;
    }
    MarketWorld() : RulesWorld(Docs()) {
        SetAttribute(M(), cfg::Property::GoodNumMax, 100);
        SetAttribute(M(), cfg::Property::OneGoodMax, 30);
        Held(1, 0, 0, 20);
        Held(2, 0, 0, 150);
    }
    void Held(int id, int num, int buyValue, int value) {
        mg::GoodsBase goods;
        goods.Id = id;
        goods.Num = num;
        goods.BuyValue = buyValue;
        goods.Value = value;
        P().GoodsList.Set(id, goods);
        int total = 0;
        for (const auto& [k, g] : P().GoodsList) total += g.Num;
        P().goodNum = total;
    }
    void Money(double amount) {
        M().RemoveItem(ids::kMoney, M().ItemNum(ids::kMoney));
        if (amount > 0) M().AddItem(ids::kMoney, amount);
    }
    mg::GoodsMarketModel model{M()};
};
}  // namespace

TEST(GoodsMarketModel, RowsShowPriceMoveStockAndAverage) {
    MarketWorld w;
    w.Held(1, 4, 18, 20);
    auto rows = w.model.Goods();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].drift, 0) << "no refresh seen yet: no move";
    EXPECT_EQ(rows[0].held, 4);
    EXPECT_EQ(rows[0].averageBuy, 18);

    // 20 × 0.8 = 16 and 150 × 1.1 = 165: one down, one up.
    w.random.Floats({-0.2f, 0.1f});
    w.M().DriftAllGoods();
    rows = w.model.Goods();
    EXPECT_EQ(rows[0].price, 16);
    EXPECT_EQ(rows[0].drift, -4);
    EXPECT_EQ(rows[1].price, 165);
    EXPECT_EQ(rows[1].drift, 15);
    // Of a run of refreshes (a long absence) only the last one is the move shown.
    w.random.Floats({0.0f, 0.0f, 0.25f, 0.0f});
    w.M().DriftAllGoods(2);
    rows = w.model.Goods();
    EXPECT_EQ(rows[0].price, 20);
    EXPECT_EQ(rows[0].drift, 4);
    EXPECT_EQ(rows[1].drift, 0);
    // Another player (a new game, an imported save) starts with no earlier prices.
    w.M().InitPlayer();
    w.Held(1, 0, 0, 33);
    w.Held(2, 0, 0, 120);
    EXPECT_EQ(w.model.Goods()[0].drift, 0);
    EXPECT_EQ(w.model.Goods()[1].drift, 0);
}

TEST(GoodsMarketModel, PurchaseBoundIsTheLeastOfMoneyCapacityAndPeriod) {
    struct Case {
        double money;
        int otherHeld;   // of good 2, counting toward the capacity of 100
        int boughtNow;   // of good 1 this period, against 30
        int most;
    };
    for (const Case c : {Case{200, 0, 0, 10}, Case{1e6, 80, 0, 20}, Case{1e6, 0, 25, 5}, Case{1e6, 100, 0, 0},
                         Case{19, 0, 0, 0}, Case{1e6, 0, 30, 0}}) {
        MarketWorld w;
        w.Money(c.money);
        w.Held(2, c.otherHeld, 150, 150);
        w.P().GoodsList.Find(1)->CurrentNumMax = c.boughtNow;
        const auto rows = w.model.Goods();
        EXPECT_EQ(rows[0].mostBuy, c.most) << c.money << " " << c.otherHeld << " " << c.boughtNow;
        EXPECT_EQ(rows[0].boughtThisPeriod, c.boughtNow);
        EXPECT_EQ(rows[0].periodMax, 30);
        EXPECT_EQ(w.model.Stock(), c.otherHeld);
        EXPECT_EQ(w.model.Capacity(), 100);
    }
}

TEST(GoodsMarketModel, BuyAndSellMoveMoneyAndStock) {
    MarketWorld w;
    w.Money(1000);
    EXPECT_TRUE(w.model.Buy(1, 10));
    EXPECT_DOUBLE_EQ(w.M().ItemNum(ids::kMoney), 800);
    EXPECT_EQ(w.model.Goods()[0].held, 10);
    EXPECT_EQ(w.model.Goods()[0].averageBuy, 20);
    EXPECT_EQ(w.model.Goods()[0].boughtThisPeriod, 10);
    w.P().GoodsList.Find(1)->Value = 35;
    EXPECT_TRUE(w.model.Sell(1, 4));
    EXPECT_DOUBLE_EQ(w.M().ItemNum(ids::kMoney), 940);
    EXPECT_EQ(w.model.Goods()[0].held, 6);
    EXPECT_EQ(w.model.Stock(), 6);
    EXPECT_TRUE(w.presentation.Tips().empty());
}

TEST(GoodsMarketModel, RefusalsChangeNothingAndTipTheReason) {
    struct Case {
        double money;
        int otherHeld;
        int boughtNow;
        bool buy;
        int n;
        const char* tip;
    };
    for (const Case c : {Case{199, 0, 0, true, 10, "不足"}, Case{1e6, 95, 0, true, 10, "超过库存"},
                         Case{1e6, 0, 25, true, 10, "本期限购已满"}, Case{1e6, 0, 0, false, 1, "数量不足"},
                         Case{1e6, 0, 0, true, 0, nullptr}, Case{1e6, 0, 0, false, -3, nullptr}}) {
        MarketWorld w;
        w.Money(c.money);
        w.Held(2, c.otherHeld, 150, 150);
        w.P().GoodsList.Find(1)->CurrentNumMax = c.boughtNow;
        const mg::PlayerData before = w.P();
        EXPECT_FALSE(c.buy ? w.model.Buy(1, c.n) : w.model.Sell(1, c.n));
        EXPECT_EQ(w.P(), before) << c.n;
        if (c.tip && c.money < 1000) {
            // Short of money: the shortage tip names the currency.
            ASSERT_EQ(w.presentation.Tips().size(), 1u);
            EXPECT_EQ(w.presentation.Tips().back(), w.tables->TbItemConfig().Get(ids::kMoney).Name + "不足");
        } else if (c.tip) {
            ASSERT_EQ(w.presentation.Tips().size(), 1u) << c.tip;
            EXPECT_THAT(w.presentation.Tips().back(), testing::HasSubstr(c.tip));
        } else {
            EXPECT_TRUE(w.presentation.Tips().empty());
        }
    }
}

TEST(GoodsMarketModel, RefreshCountdownFollowsTheGoodsTimer) {
    MarketWorld w;  // prices refresh every 120 s in these tables
    w.P().goodsTime = 30.5f;
    EXPECT_DOUBLE_EQ(w.model.SecondsToRefresh(), 89.5);
    // A refresh under way (its event comes before the timer is wound back): the next one.
    w.P().goodsTime = 200.0f;
    EXPECT_DOUBLE_EQ(w.model.SecondsToRefresh(), 40.0);
}
