// The draw screens on a session of a player who has won level 1-5 and holds coins of the first
// pool: the draw opened by taps from the main panel, a single draw (the new player's first, a
// souvenir) and ten draws turned up card by card and skipped, the inventory of the dumped state
// holding what was drawn, the refusals short of coins, and the video draw through the video
// page: watched to the end it draws, closed early it does not.
#include "ScreenSessionWorld.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"

#include "config/GameIds.h"
#include "config/LocalizationManager.h"
#include "config/Tables.h"
#include "config/TextIds.h"
#include "features/FeatureServices.h"
#include "features/FeatureText.h"
#include "framework/kit/GuideNodeInfo.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/draw/DrawPanel.h"
#include "screens/draw/DrawPoolContentPop.h"
#include "screens/draw/DrawResultPopCpt.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <map>

namespace mg::app {
namespace {

constexpr int32_t kCoin = 10005;  // the first pool's coin

class DrawPanelTest : public test::ScreenSessionWorld {
protected:
    DrawPanelTest() : ScreenSessionWorld("draw_panel") {}

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        MainManager& m = game->Main();
        // What a save of a player past 1-5 holds: the levels won and ten coins.
        for (int32_t level = ids::kFirstLevel; level <= ids::kDrawUnlockLevel; ++level) m.LevelComplete(level);
        m.AddItem(kCoin, 10 - m.ItemNum(kCoin));  // the levels' rewards hold some already
        Frames(2);
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/Treasurebtn"));
        Frames(30);
        ASSERT_NE(Panel(), nullptr);
    }
    host::Node* Panel() { return screens->Scene().Find("UGUI/Panels/DrawPanel"); }
    host::Node* Pop(const std::string& path) { return screens->Scene().Find("UGUI/Popups/" + path); }
    std::string TextAt(host::Node* root, const std::string& path) {
        host::Node* node = root ? root->Find(path) : nullptr;
        return node && node->GetComponent<host::Text>() ? node->GetComponent<host::Text>()->text : "<no " + path + ">";
    }
    bool TapCard(const std::string& path) { return ClickNode(screens->Scene(), "UGUI/Panels/DrawPanel/Card/" + path); }
    DrawResultPopCpt* Result() {
        host::Node* node = Pop("DrawResultPop");
        return node ? node->GetComponent<DrawResultPopCpt>() : nullptr;
    }
    void CloseResult() {
        ASSERT_NE(Result(), nullptr);
        ASSERT_TRUE(Result()->AllRevealed());
        // The opaque result hides the full screens below while it shows.
        EXPECT_FALSE(screens->Scene().Find("UGUI/Panels")->ActiveSelf());
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/DrawResultPop/Window/closeBtn"));
        Frames(30);
        ASSERT_EQ(Pop("DrawResultPop"), nullptr);
        EXPECT_TRUE(screens->Scene().Find("UGUI/Panels")->ActiveSelf());
    }
    // The amounts of the dumped state's inventory, by item id; money, which the industries pay
    // while frames pass, is left out.
    std::map<int32_t, double> DumpedPackage() {
        const std::string text = SaveCodec::Write(game->Main().Player());
        simdjson::dom::parser parser;
        simdjson::dom::element dumped = parser.parse(text);
        std::map<int32_t, double> out;
        for (auto [key, item] : dumped["Package"].get_object()) out[std::stoi(std::string(key))] = double(item["num"]);
        out.erase(ids::kMoney);
        return out;
    }
    std::string Text(int32_t id) { return cfg::LocalizationManager::TextOf(game->Main().Tables(), id); }
    std::string CoinName() { return game->Main().Tables().TbItemConfig().Get(kCoin).Name; }
};

TEST_F(DrawPanelTest, TheScreenShowsThePoolItsCountersAndItsPrices) {
    host::Node* panel = Panel();
    EXPECT_EQ(TextAt(panel, "Card/Name"), "初级金币池");
    EXPECT_EQ(TextAt(panel, "Pools/Pool1/Label"), "初级金币池");
    EXPECT_TRUE(panel->Find("Pools/Pool2/Lock")->ActiveSelf());
    EXPECT_FALSE(panel->Find("Pools/Pool1/Lock")->ActiveSelf());
    // The bundled guarantees come at 10 and 15 plain draws.
    EXPECT_EQ(TextAt(panel, "Card/Guarantee/Souvenir"), "再抽11次必得藏品");
    EXPECT_EQ(TextAt(panel, "Card/Guarantee/Industry"), "再抽17次必得产业");
    EXPECT_EQ(TextAt(panel, "Card/Coins/ItemCell/Amount"), "10");
    EXPECT_EQ(TextAt(panel, "Card/oneBtn/Amount"), "1");
    EXPECT_EQ(TextAt(panel, "Card/tenBtn/Amount"), "9");
    EXPECT_EQ(TextAt(panel, "Card/Progress/Text"), "0/6");
    // The first pool's badge is lit while its coin is held; the locked ones are not.
    EXPECT_TRUE(panel->Find("Pools/Pool1/RedDot")->ActiveSelf());
    EXPECT_FALSE(panel->Find("Pools/Pool2/RedDot")->ActiveSelf());
    // A tutorial finds the draw buttons by the pool they draw from.
    EXPECT_NE(GuideNodeInfo::Find(*panel, "DrawOne", "1", -1), nullptr);
    EXPECT_NE(GuideNodeInfo::Find(*panel, "DrawPoolTab", "2", -1), nullptr);
    // A locked pool's tab says why and keeps the shown pool.
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/DrawPanel/Pools/Pool2"));
    Frames(2);
    EXPECT_TRUE(TipShown("集齐上一个金币池的藏品与产业后解锁"));
    EXPECT_EQ(panel->GetComponent<DrawPanel>()->Model()->PoolIndex(), 0);
    // The odds pop-up lists the pool with its chances.
    ASSERT_TRUE(TapCard("Coins/oddsBtn"));
    Frames(30);
    auto* odds = Pop("DrawPoolContentPop")->GetComponent<DrawPoolContentPop>();
    ASSERT_EQ(odds->Rows().size(), 13u);
    EXPECT_EQ(TextAt(Pop("DrawPoolContentPop"), "Window/Title"), "初级金币池 奖池内容");
    EXPECT_EQ(TextAt(Pop("DrawPoolContentPop"), "Window/List/Content/Row0/Name"), odds->Rows()[0].name);
}

TEST_F(DrawPanelTest, ASingleAndTenDrawsAreTurnedUpAndLandInTheInventory) {
    MainManager& m = game->Main();
    // The new player's first draw: souvenir 1003, one card popping in after a moment.
    ASSERT_TRUE(TapCard("oneBtn"));
    Frames(1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->Revealed(), 0);
    EXPECT_TRUE(Pop("DrawResultPop/Window/skipBtn")->ActiveSelf());
    Frames(30);
    EXPECT_EQ(Result()->Revealed(), 1);
    EXPECT_EQ(TextAt(Pop("DrawResultPop"), "Window/Cards/Card1/Name"), m.Tables().TbCollectionConfig().Get(1003).Name);
    EXPECT_EQ(TextAt(Pop("DrawResultPop"), "Window/Cards/Card1/Tag/Text"), "藏品");
    EXPECT_FALSE(Pop("DrawResultPop/Window/skipBtn")->ActiveSelf());
    CloseResult();
    EXPECT_TRUE(m.Player().CollecitonList.Contains(1003));
    EXPECT_EQ(DumpedPackage()[kCoin], 9.0);

    // Ten for nine coins: the cards come one by one, 跳过 shows the rest at once.
    const std::map<int32_t, double> before = DumpedPackage();
    const double moneyBefore = m.ItemNum(ids::kMoney);
    ASSERT_TRUE(TapCard("tenBtn"));
    Frames(30);  // half a second: the first two cards are up
    ASSERT_NE(Result(), nullptr);
    const std::vector<DrawResultItem> lines = Result()->Results();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_GT(Result()->Revealed(), 0);
    EXPECT_LT(Result()->Revealed(), 10);
    EXPECT_FALSE(Pop("DrawResultPop/Window/Cards/Card10")->ActiveSelf());
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/DrawResultPop/Window/skipBtn"));
    Frames(1);
    EXPECT_TRUE(Result()->AllRevealed());
    std::map<int32_t, double> drawn;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string card = "Window/Cards/Card" + std::to_string(i + 1);
        EXPECT_TRUE(Pop("DrawResultPop/" + card)->ActiveSelf());
        const std::string name = lines[i].type == DrawResultType::Colleciton ? m.Tables().TbCollectionConfig().Get(lines[i].id).Name
                                                                              : m.Tables().TbItemConfig().Get(lines[i].id).Name;
        EXPECT_EQ(TextAt(Pop("DrawResultPop"), card + "/Name"), name) << card;
        if (lines[i].type != DrawResultType::Colleciton) drawn[lines[i].id] += lines[i].num;
    }
    // Ten cards fit in two rows of five.
    const float top = Pop("DrawResultPop/Window/Cards/Card1")->rect.localPosition.y;
    EXPECT_EQ(Pop("DrawResultPop/Window/Cards/Card5")->rect.localPosition.y, top);
    EXPECT_LT(Pop("DrawResultPop/Window/Cards/Card6")->rect.localPosition.y, top);
    CloseResult();
    const std::map<int32_t, double> after = DumpedPackage();
    // Nine coins paid (a coin may come out of the draw too).
    EXPECT_DOUBLE_EQ(after.at(kCoin), 9.0 - 9.0 + drawn[kCoin]);
    drawn.erase(kCoin);
    // Money drawn is there on top of what the industries paid meanwhile.
    EXPECT_GE(m.ItemNum(ids::kMoney), moneyBefore + drawn[ids::kMoney]);
    drawn.erase(ids::kMoney);
    for (const auto& [id, num] : drawn) {
        const double had = before.count(id) ? before.at(id) : 0.0;
        EXPECT_DOUBLE_EQ(after.at(id), had + num) << "item " << id;
    }
    for (const DrawResultItem& line : lines) {
        if (line.type == DrawResultType::Colleciton) {
            EXPECT_TRUE(m.Player().CollecitonList.Contains(line.id));
        }
    }
    // The counters followed the draws.
    EXPECT_NE(TextAt(Panel(), "Card/Guarantee/Souvenir"), "再抽11次必得藏品");
}

TEST_F(DrawPanelTest, ShortOfCoinsNothingIsTakenAndTheSingleDrawOffersAVideo) {
    MainManager& m = game->Main();
    m.RemoveItem(kCoin, 2);  // eight: short of the ten-draw's nine
    Frames(2);
    const auto package = DumpedPackage();
    ASSERT_TRUE(TapCard("tenBtn"));
    Frames(2);
    EXPECT_TRUE(TipShown(FormatText(Text(cfg::TextId::NotEnoughItem), CoinName())));
    EXPECT_EQ(DumpedPackage(), package);
    EXPECT_EQ(Result(), nullptr);
    m.RemoveItem(kCoin, 8);
    Frames(2);
    ASSERT_TRUE(TapCard("oneBtn"));
    Frames(30);
    ASSERT_NE(Pop("GeneralConfirmPop"), nullptr);
    EXPECT_EQ(TextAt(Pop("GeneralConfirmPop"), "Window/contentText"), FormatText(Text(cfg::TextId::DrawCostVideoOffer), CoinName()));
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/GeneralConfirmPop/Window/cancelBtn"));
    Frames(30);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(m.ItemNum(kCoin), 0.0);
}

TEST_F(DrawPanelTest, TheVideoDrawPaysWatchedToTheEndAndNotWhenClosedEarly) {
    MainManager& m = game->Main();
    Frames(90);  // the stand-in has a video loaded
    ASSERT_TRUE(TapCard("videoBtn"));
    Frames(2);
    host::Node* video = screens->Scene().Root().FindChild("RewardedVideoPop");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(TextAt(video, "Art/Title"), "广告");
    EXPECT_EQ(TextAt(video, "Countdown/Text"), "5秒");
    Frames(120);
    EXPECT_EQ(TextAt(video, "Countdown/Text"), "3秒");
    EXPECT_EQ(Result(), nullptr);
    Frames(200);
    EXPECT_EQ(screens->Scene().Root().FindChild("RewardedVideoPop"), nullptr);
    EXPECT_NE(Result(), nullptr);
    EXPECT_EQ(m.ItemNum(kCoin), 10.0) << "the video draw costs no coin";
    Frames(30);
    CloseResult();

    // Closed early: no draw, and the tip a failed video gives.
    Frames(90);
    const auto package = DumpedPackage();
    ASSERT_TRUE(TapCard("videoBtn"));
    Frames(30);
    ASSERT_NE(screens->Scene().Root().FindChild("RewardedVideoPop"), nullptr);
    ASSERT_TRUE(ClickNode(screens->Scene(), "RewardedVideoPop/closeBtn"));
    Frames(10);
    EXPECT_EQ(screens->Scene().Root().FindChild("RewardedVideoPop"), nullptr);
    EXPECT_TRUE(TipShown("广告播放失败！"));
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(DumpedPackage(), package);
}

}  // namespace
}  // namespace mg::app
