// The business screen's market tab, its industry details and its rule pop-ups on the real
// session, reached by taps from the main panel: a new player with money buys and sells a good
// (the state and the row's texts show it), refusals change nothing and show their tips, and an
// industry is levelled from its details.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "config/GameIds.h"
#include "config/LocalizationManager.h"
#include "config/TextIds.h"
#include "framework/kit/CountdownText.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"

#include <gtest/gtest.h>

namespace mg::app {
namespace {

// These prefixes end in a slash, so callers append a child path directly. Row0 of the market list
// is the row for good 1, which the tests also read through Good(1).
constexpr const char* kPanel = "UGUI/Panels/BusinessPanel/";
constexpr const char* kGood = "UGUI/Panels/BusinessPanel/Market/List/Content/Row0/";
constexpr const char* kSlider = "UGUI/Popups/SliderPop/Window/";

class GoodsMarketTest : public test::ScreenSessionWorld {
protected:
    GoodsMarketTest() : ScreenSessionWorld("goods_market") {}

    // The tap needs the main panel on screen first, hence the two frames before it. The thirty
    // after it let the business panel open before a test looks for its nodes.
    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/Businessbtn"));
        Frames(30);
    }
    // Open means the node exists, whatever its active state, so a test has to run frames after a
    // close button before expecting false.
    bool Open(const char* page) { return At(std::string("UGUI/Popups/") + page) != nullptr; }
    // Sets the money to exactly the given amount by removing all that is held first. Zero skips
    // the add and leaves none.
    void Money(double amount) {
        M().RemoveItem(ids::kMoney, M().ItemNum(ids::kMoney));
        if (amount > 0) M().AddItem(ids::kMoney, amount);
    }
    // Checks both halves of the tab switch: the market is active and the industry list is not. It
    // stays void because ASSERT macros return from the function they stand in.
    void ToMarket() {
        ASSERT_TRUE(Tap(std::string(kPanel) + "tabs/Tab2"));
        Frames(5);
        ASSERT_TRUE(At(std::string(kPanel) + "Market")->ActiveSelf());
        ASSERT_FALSE(At(std::string(kPanel) + "List")->ActiveSelf());
    }
    // The id must already be in the player's list, since the result of Find is dereferenced
    // unchecked. The reference is to the live entry, so calling again after a trade reads the new
    // numbers.
    const GoodsBase& Good(int id) { return *M().Player().GoodsList.Find(id); }
};

TEST_F(GoodsMarketTest, ANewPlayerBuysAndSellsAGoodByTaps) {
    ToMarket();
    // Opening the market gave the player a price for every good.
    ASSERT_NE(M().Player().GoodsList.Find(1), nullptr);
    // Copied before trading, as the later money and average-price checks are all worked out from
    // it.
    const int32_t price = Good(1).Value;
    ASSERT_GT(price, 0);
    EXPECT_EQ(TextAt(std::string(kGood) + "Name"), "奶酪");
    EXPECT_EQ(TextAt(std::string(kGood) + "Price"), "价格 " + NumberText(price));
    EXPECT_EQ(TextAt(std::string(kGood) + "Held"), "持有 0");
    EXPECT_EQ(TextAt(std::string(kPanel) + "Market/Info/Stock"), "库存：0/5000");
    EXPECT_NE(TextAt(std::string(kPanel) + "Market/Info/Countdown"), "00:00:00");

    // Enough for ten with 5 over, which buys no eleventh while the price is above 5. At a price of
    // 20 that is 205: ten cost 200 and 5 remain.
    Money(price * 10.0 + 5);
    Frames(2);
    ASSERT_TRUE(Tap(std::string(kGood) + "buyBtn"));
    Frames(20);
    ASSERT_TRUE(Open("SliderPop"));
    // The chooser reaches what the money pays for: ten.
    ASSERT_TRUE(Tap(std::string(kSlider) + "maxBtn"));
    EXPECT_EQ(TextAt(std::string(kSlider) + "valueText"), "10");
    ASSERT_TRUE(Tap(std::string(kSlider) + "confirmBtn"));
    Frames(20);
    EXPECT_EQ(Good(1).Num, 10);
    EXPECT_EQ(Good(1).BuyValue, price);
    // The purchase also counts against the limit for the period, which the row shows as 10/500
    // below.
    EXPECT_EQ(Good(1).CurrentNumMax, 10);
    EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), 5.0);
    EXPECT_EQ(TextAt(std::string(kGood) + "Held"), "持有 10  均价 " + NumberText(price));
    EXPECT_EQ(TextAt(std::string(kGood) + "Limit"), "本期限购：10/500");
    EXPECT_EQ(TextAt(std::string(kPanel) + "Market/Info/Stock"), "库存：10/5000");

    // Selling starts at all held; one less keeps one.
    ASSERT_TRUE(Tap(std::string(kGood) + "sellBtn"));
    Frames(20);
    ASSERT_TRUE(Open("SliderPop"));
    ASSERT_TRUE(Tap(std::string(kSlider) + "minusBtn"));
    ASSERT_TRUE(Tap(std::string(kSlider) + "confirmBtn"));
    Frames(20);
    // The chooser opened at 10 and minus took it to 9, so nine are sold and one stays.
    EXPECT_EQ(Good(1).Num, 1);
    // The nine sell at the price they were bought for, as no refresh came in between. At 20 each
    // that gives 5 + 180 = 185.
    EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), 5.0 + 9.0 * price);
    // Selling leaves the average purchase price as it was.
    EXPECT_EQ(TextAt(std::string(kGood) + "Held"), "持有 1  均价 " + NumberText(price));
    EXPECT_EQ(TextAt(std::string(kPanel) + "Market/Info/Stock"), "库存：1/5000");
}

TEST_F(GoodsMarketTest, APriceRefreshShowsItsMoveAndRestartsTheTimer) {
    ToMarket();
    const int32_t before = Good(1).Value;
    M().DriftAllGoods();
    Frames(2);
    // The move can go either way or be nothing, so each outcome has its own expected text. The
    // arrow carries the sign and the number is printed positive: 20 to 17 reads ▼3.
    const int32_t move = Good(1).Value - before;
    const std::string drift = TextAt(std::string(kGood) + "Drift");
    if (move > 0) {
        EXPECT_EQ(drift, "▲" + NumberText(move));
    } else if (move < 0) {
        EXPECT_EQ(drift, "▼" + NumberText(-move));
    } else {
        EXPECT_EQ(drift, "持平");
    }
    // The periodic refresh comes from the frame tick: the timer runs down and starts again.
    M().Player().goodsTime = float(M().Tables().TbCommonConst().TradeRefreshTime()) - 0.5f;
    Frames(2);
    EXPECT_EQ(TextAt(std::string(kPanel) + "Market/Info/Countdown"), "00:00:01");
    Frames(60);
    // A small value shows the timer has passed the refresh time and begun again from near zero.
    EXPECT_LT(M().Player().goodsTime, 5.0f);
    EXPECT_EQ(TextAt(std::string(kPanel) + "Market/Info/Countdown"),
              CountdownText::Format(double(M().Tables().TbCommonConst().TradeRefreshTime()) - M().Player().goodsTime));
}

TEST_F(GoodsMarketTest, RefusedTradesChangeNothingAndShowTheTip) {
    ToMarket();
    struct Case {
        const char* label;
        double money;
        int32_t otherStock;  // units of good 2 already held
        const char* button;
        const char* tip;
    };
    // Each case leaves one reason to refuse. The full stock is made of 5000 units of good 2,
    // because the goods share one capacity, and the large sum there rules out a lack of money.
    for (const Case c : {Case{"no money", 0, 0, "buyBtn", "金币不足"}, Case{"stock full", 1e9, 5000, "buyBtn", "超过库存"},
                         Case{"none to sell", 1e9, 0, "sellBtn", "奶酪数量不足"}}) {
        SCOPED_TRACE(c.label);
        if (c.otherStock > 0) {
            ASSERT_TRUE(M().AddGoods(2, c.otherStock, 10));
        }
        Money(c.money);
        Frames(30);
        // Taken by value after the case is set up, so the stock and money just given don't count
        // as changes made by the tap.
        const PlayerData before = M().Player();
        ASSERT_TRUE(Tap(std::string(kGood) + c.button));
        Frames(5);
        EXPECT_FALSE(Open("SliderPop"));
        EXPECT_TRUE(TipShown(c.tip));
        EXPECT_EQ(M().Player().GoodsList.Find(1)->Num, before.GoodsList.Find(1)->Num);
        EXPECT_EQ(M().Player().goodNum, before.goodNum);
        EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), c.money);
        if (c.otherStock > 0) {
            // Empties the shared stock again, so the next case starts with nothing held.
            ASSERT_TRUE(M().RemoveGoods(2, c.otherStock));
        }
        Frames(200);  // the tip fades before the next case
    }
}

TEST_F(GoodsMarketTest, AnIndustryIsLevelledFromItsDetails) {
    const std::string row = std::string(kPanel) + "List/Content/Row0/";
    const std::string pop = "UGUI/Popups/IndustryPop/Window/";
    // Locked: the details show the deed.
    ASSERT_TRUE(Tap(row + "Lock"));
    Frames(20);
    ASSERT_TRUE(Open("IndustryPop"));
    EXPECT_TRUE(At(pop + "Deed")->ActiveSelf());
    EXPECT_NE(TextAt(pop + "Deed/Text").find("解锁"), std::string::npos);
    EXPECT_FALSE(At(pop + "levelBtn")->ActiveSelf());

    // The deed arrives while the details are open: they show the level-up at once.
    M().AddItem(10401, 1);
    Frames(2);
    const auto& table = M().Tables().TbIndustryConfig().Get(1);
    EXPECT_FALSE(At(pop + "Deed")->ActiveSelf());
    EXPECT_TRUE(At(pop + "levelBtn")->ActiveSelf());
    EXPECT_EQ(TextAt(pop + "Level"), "等级 0/" + std::to_string(table.MaxLevel));
    // Income is indexed by level: entry 0 is what level 0 earns and entry 1 the next level. After
    // the level-up below, entry 1 becomes the current income.
    EXPECT_EQ(TextAt(pop + "Income"), "每轮收益 " + NumberText(table.Income[0]->Num));
    EXPECT_EQ(TextAt(pop + "NextIncome"), "下一级收益 " + NumberText(table.Income[1]->Num));

    Money(0);
    Frames(2);
    ASSERT_TRUE(Tap(pop + "levelBtn"));
    Frames(3);
    EXPECT_TRUE(TipShown("金币不足"));
    EXPECT_EQ(M().Player().IndustryList.Find(1)->level, 0);

    // CostItem is indexed by the level being left, so entry 0 pays for going from 0 to 1. Giving
    // exactly that sum and ending on 0.0 shows the full cost is taken.
    Money(table.CostItem[0]->Num);
    Frames(2);
    ASSERT_TRUE(Tap(pop + "levelBtn"));
    Frames(3);
    EXPECT_EQ(M().Player().IndustryList.Find(1)->level, 1);
    EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), 0.0);
    EXPECT_EQ(TextAt(pop + "Level"), "等级 1/" + std::to_string(table.MaxLevel));
    EXPECT_EQ(TextAt(pop + "Income"), "每轮收益 " + NumberText(table.Income[1]->Num));
    ASSERT_TRUE(Tap(pop + "closeBtn"));
    Frames(30);
    EXPECT_FALSE(Open("IndustryPop"));
    // The row behind the pop-up has to follow the new level too.
    EXPECT_NE(TextAt(row + "Name").find("Lv.1/"), std::string::npos);
    // An unlocked row opens its details with a tap too.
    ASSERT_TRUE(Tap(row));
    Frames(20);
    EXPECT_TRUE(Open("IndustryPop"));
}

TEST_F(GoodsMarketTest, RuleButtonsShowTheirScreensRules) {
    struct Case {
        const char* button;
        const char* title;
        int32_t text;
    };
    // The first button sits inside the market, so its tab must be showing. The second belongs to
    // the panel itself and is tapped with the market still open.
    ToMarket();
    for (const Case c : {Case{"Market/Info/ruleBtn", "贸易规则", cfg::TextId::MarketRule},
                         Case{"ruleBtn", "产业规则", cfg::TextId::BusinessRule}}) {
        ASSERT_TRUE(Tap(std::string(kPanel) + c.button));
        Frames(20);
        ASSERT_TRUE(Open("GeneralRulePop"));
        EXPECT_EQ(TextAt("UGUI/Popups/GeneralRulePop/Window/Title/titleText"), c.title);
        EXPECT_EQ(TextAt("UGUI/Popups/GeneralRulePop/Window/Scroll/Content/Text"),
                  cfg::LocalizationManager::TextOf(M().Tables(), c.text));
        // The text scrolls over all of its height.
        EXPECT_GT(At("UGUI/Popups/GeneralRulePop/Window/Scroll/Content")->rect.sizeDelta.y, 300.0f);
        ASSERT_TRUE(Tap("UGUI/Popups/GeneralRulePop/Window/closeBtn"));
        Frames(30);
        // The pop-up must be gone before the next round, or its check that the pop-up opened could
        // pass on this one.
        EXPECT_FALSE(Open("GeneralRulePop"));
    }
}

}  // namespace
}  // namespace mg::app
