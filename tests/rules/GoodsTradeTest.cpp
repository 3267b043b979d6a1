// Goods: the average purchase price, the capacity limit, selling, the price drift within its
// band, and the trade screen's buy and sell rules with their three limits.
#include "TimedRulesDocs.h"

#include "rules/TradeRules.h"

#include <gmock/gmock.h>

using mg::test::EventCounter;
using mg::test::RulesWorld;
using mg::test::SetAttribute;
using mg::test::TimedDocs;

namespace {
// The limits of 5000 in stock and 500 a period are wide enough to stay out of the way; a test that
// is about a limit lowers it itself.
struct GoodsWorld : RulesWorld {
    GoodsWorld() : RulesWorld(TimedDocs()) {
        SetAttribute(M(), cfg::Property::GoodNumMax, 5000);
        SetAttribute(M(), cfg::Property::OneGoodMax, 500);
    }
    // Adds the stock to the running total instead of counting again, so call it once per good: a
    // second call would replace the record but leave its old units in goodNum. The returned
    // reference is the record in the player's list, open to further changes.
    mg::GoodsBase& Held(int id, int num, int buyValue, int value) {
        mg::GoodsBase goods;
        goods.Id = id;
        goods.Num = num;
        goods.BuyValue = buyValue;
        goods.Value = value;
        mg::GoodsBase& held = P().GoodsList.Set(id, goods);
        P().goodNum += num;
        return held;
    }
};
}  // namespace

TEST(Goods, BuyingAveragesThePurchasePrice) {
    struct Case {
        int held, heldPrice, bought, price, average;
    };
    // The average is weighted by units and cut to a whole number: (10×50 + 10×100) / 20 = 75,
    // (4×11 + 3×10) / 7 = 10.57 gives 10, and (1×1 + 2×2) / 3 = 1.67 gives 1. With nothing held,
    // the price paid is the average.
    for (const Case c : {Case{10, 50, 10, 100, 75}, Case{4, 11, 3, 10, 10}, Case{0, 0, 5, 7, 7}, Case{1, 1, 2, 2, 1}}) {
        GoodsWorld w;
        w.Held(1, c.held, c.heldPrice, 30);
        EventCounter events(w.M().GoodsEvent);
        EXPECT_TRUE(w.M().AddGoods(1, c.bought, c.price));
        const mg::GoodsBase& g = *w.P().GoodsList.Find(1);
        EXPECT_EQ(g.BuyValue, c.average) << c.held << "@" << c.heldPrice << " + " << c.bought << "@" << c.price;
        EXPECT_EQ(g.Num, c.held + c.bought);
        // CurrentNumMax counts the units bought in this period, not a maximum, so units held
        // before do not appear in it.
        EXPECT_EQ(g.CurrentNumMax, c.bought);
        EXPECT_EQ(w.P().goodNum, c.held + c.bought);
        EXPECT_EQ(events.Count(), 1);
    }
}

TEST(Goods, CapacityCountsEveryGood) {
    GoodsWorld w;
    SetAttribute(w.M(), cfg::Property::GoodNumMax, 20);
    w.Held(1, 10, 5, 30);
    w.Held(2, 5, 100, 150);
    // A copy of the whole player, so the comparison after the refusal covers every field and not
    // just the stock.
    const mg::PlayerData before = w.P();
    EXPECT_FALSE(w.M().AddGoods(1, 6, 30));
    EXPECT_EQ(w.P(), before);
    ASSERT_FALSE(w.log.Lines().empty());
    EXPECT_TRUE(w.log.Lines().back().isError);
    EXPECT_EQ(w.log.Lines().back().text, "超过库存");
    // 15 of 20 places are taken. Six more would make 21 and were refused; five of the other good
    // make exactly 20, which is still allowed.
    EXPECT_TRUE(w.M().AddGoods(2, 5, 150));
    EXPECT_EQ(w.P().goodNum, 20);
}

TEST(Goods, SellingTheLastUnitForgetsThePrice) {
    GoodsWorld w;
    w.Held(1, 3, 40, 30);
    EXPECT_TRUE(w.M().RemoveGoods(1, 2));
    // One unit is left, so the purchase price stays 40. It goes back to 0 only when the last unit
    // is sold, and a sale of two from one changes nothing.
    EXPECT_EQ(w.P().GoodsList.Find(1)->BuyValue, 40);
    EXPECT_FALSE(w.M().RemoveGoods(1, 2));
    EXPECT_EQ(w.log.Lines().back().text, "商品1数量不足");
    EXPECT_TRUE(w.M().RemoveGoods(1, 1));
    EXPECT_EQ(w.P().GoodsList.Find(1)->Num, 0);
    EXPECT_EQ(w.P().GoodsList.Find(1)->BuyValue, 0);
    EXPECT_EQ(w.P().goodNum, 0);
    EXPECT_FALSE(w.M().RemoveGoods(1, -5));  // no stock out of thin air
    EXPECT_EQ(w.P().GoodsList.Find(1)->Num, 0);
}

TEST(Goods, DriftStaysInThePriceBandAndOpensANewPeriod) {
    // Good 1: price band 10 to 50.5 (kept as 10..50), drift -20 %..+30 %.
    struct Case {
        int value;
        float drift;
        int after;
    };
    // Below and above the band the price stops at its edge: 40 × 1.3 = 52 becomes 50, and 12 × 0.8
    // = 9.6 becomes 10. Inside it the drift applies as it is: 20 × 1.25 = 25 and 30 × 0.9 = 27.
    for (const Case c : {Case{40, 0.3f, 50}, Case{12, -0.2f, 10}, Case{20, 0.25f, 25}, Case{30, -0.1f, 27},
                         Case{50, 0.0f, 50}}) {
        GoodsWorld w;
        mg::GoodsBase& g = w.Held(1, 1, 1, c.value);
        // Starts above zero so that the check below can see the drift clear the period's
        // purchases.
        g.CurrentNumMax = 9;
        w.random.Floats({c.drift});
        w.M().GoodDrift(g);
        EXPECT_EQ(g.Value, c.after) << c.value << " " << c.drift;
        EXPECT_EQ(g.CurrentNumMax, 0);
    }
}

TEST(Goods, DriftAllGoodsTouchesEveryHeldGoodOnce) {
    GoodsWorld w;
    w.Held(1, 0, 0, 20).CurrentNumMax = 3;
    w.Held(2, 0, 0, 150).CurrentNumMax = 4;
    EventCounter events(w.M().GoodsEvent);
    // One scripted number per good, in list order: 20 × 1.1 = 22 and 150 × 0.9 = 135. None left
    // over means no good drew twice, and the event comes once for the whole run.
    w.random.Floats({0.1f, -0.1f});
    w.M().DriftAllGoods();
    EXPECT_EQ(w.P().GoodsList.Find(1)->Value, 22);
    EXPECT_EQ(w.P().GoodsList.Find(2)->Value, 135);
    EXPECT_EQ(w.P().GoodsList.Find(1)->CurrentNumMax + w.P().GoodsList.Find(2)->CurrentNumMax, 0);
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ(w.random.FloatsLeft(), 0u);
}

TEST(Trade, SliderMaximumIsTheLeastOfTheThreeLimits) {
    struct Case {
        double money;
        int capacity, held, boughtThisPeriod, periodMax, most;
    };
    for (const Case c : {Case{1000, 5000, 0, 0, 500, 33},  // money: 1000 / 30
                         Case{100000, 100, 90, 0, 500, 10},  // capacity
                         Case{100000, 5000, 0, 495, 500, 5},  // this period's allowance
                         Case{10, 5000, 0, 0, 500, 0},        // not even one
                         Case{100000, 50, 60, 0, 500, 0}}) {  // over capacity already: never negative
        GoodsWorld w;
        w.P().Package.Find(10001)->num = c.money;
        SetAttribute(w.M(), cfg::Property::GoodNumMax, static_cast<float>(c.capacity));
        SetAttribute(w.M(), cfg::Property::OneGoodMax, static_cast<float>(c.periodMax));
        // The stock is in good 2 while good 1 is bought, because the capacity is shared by all
        // goods: 100 - 90 leaves 10.
        w.Held(2, c.held, 100, 150);
        w.Held(1, 0, 0, 30).CurrentNumMax = c.boughtThisPeriod;
        mg::TradeRules trade(w.M());
        EXPECT_EQ(trade.MaxBuy(1), c.most) << c.money << " " << c.capacity << " " << c.boughtThisPeriod;
        // Checks the bound from both sides: the maximum itself can be bought and one more cannot.
        // At 30 each, 1000 money pays for 33 (990) but not 34 (1020). A bound of 0 skips the first
        // check, as buying none is no purchase.
        EXPECT_TRUE(c.most == 0 || trade.CanBuy(1, c.most));
        EXPECT_FALSE(trade.CanBuy(1, c.most + 1));
    }
}

TEST(Trade, BuyingPaysAndStocksSellingStocksOutAndPays) {
    GoodsWorld w;
    w.Held(1, 0, 0, 30);
    mg::TradeRules trade(w.M());
    EXPECT_TRUE(trade.Buy(1, 10));
    EXPECT_EQ(w.M().ItemNum(10001), 9700);
    EXPECT_EQ(w.P().GoodsList.Find(1)->Num, 10);
    EXPECT_EQ(w.P().GoodsList.Find(1)->BuyValue, 30);
    // The price moves after the purchase, so the sale shows which one counts: 4 × 45 = 180 on top
    // of 9700 gives 9880, at today's price and not the 30 paid.
    w.P().GoodsList.Find(1)->Value = 45;
    EXPECT_TRUE(trade.Sell(1, 4));
    EXPECT_EQ(w.M().ItemNum(10001), 9880);
    EXPECT_EQ(w.P().GoodsList.Find(1)->Num, 6);
    // A refused sale pays nothing.
    EXPECT_FALSE(trade.Sell(1, 7));
    EXPECT_EQ(w.M().ItemNum(10001), 9880);
    // A refused purchase costs nothing.
    w.P().Package.Find(10001)->num = 40;
    // One unit now costs 45, so 40 is too little. A purchase of zero units is refused as well,
    // although it would cost nothing.
    EXPECT_FALSE(trade.Buy(1, 1));
    EXPECT_FALSE(trade.Buy(1, 0));
    EXPECT_EQ(w.M().ItemNum(10001), 40);
    EXPECT_EQ(w.P().GoodsList.Find(1)->Num, 6);
}
