// The headless presentation writes one line per request naming the page and its data; the
// recording keeps the same words in order; neither touches the player.
#include "RulesWorld.h"

#include "rules/LoggingPresentation.h"

#include <gmock/gmock.h>

using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// Both tests send this same sequence, and each call here matches the entry at the same position in
// kLines, so a call that is added, removed or moved needs the same change there.
void ShowEverything(mg::Presentation& p, const cfg::Tables& tables) {
    const auto& items = tables.TbItemConfig();
    // The two amounts cover both ways a number is written: 500 appears without decimals, while 2.5
    // keeps its fraction.
    p.OpenCommonRewardPop({mg::ItemBase(10001, 500, items.Get(10001)), mg::ItemBase(10002, 2.5, items.Get(10002))});
    p.OpenFightResultPop(true, mg::FightType::Main, 1010);
    p.OpenFightResultPop(false, mg::FightType::Offer, 2);
    p.OpenHangupPop(25, mg::ItemBase(10001, 600, items.Get(10001)));
    p.ShowTip("广告还没准备好");
    p.ShowTipL10N(69);
    p.ShowMoney("+120");
    p.PlayEffect("Effect/ui_coinCost");
}

const std::vector<std::string> kLines = {
    "打开页面 CommonRewardPop: 10001×500, 10002×2.5",
    "打开页面 FightResultPop: 胜利 Main 1010",
    "打开页面 FightResultPop: 失败 Offer 2",
    "打开页面 HangupPop: 25分钟 10001×600",
    "提示 广告还没准备好",
    "提示 L10N 69",
    "金钱提示 +120",
    "播放音效 Effect/ui_coinCost",
};

}  // namespace

TEST(Presentation, HeadlessRunLogsPageAndData) {
    RulesWorld w;
    w.M().InitPlayer();
    // A copy, not a reference, taken after InitPlayer, so that the comparison at the end shows a
    // change made by the presentation calls alone.
    const mg::PlayerData before = w.P();
    mg::LoggingPresentation logging(w.log);
    // Drops lines logged during setup; the exact comparison with kLines would fail on a single
    // extra one.
    w.log.ClearCapture();
    ShowEverything(logging, *w.tables);
    std::vector<std::string> lines;
    for (const auto& line : w.log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, kLines);
    EXPECT_EQ(w.P(), before);
}

TEST(Presentation, RecordingKeepsRequestsByKindAndInOrder) {
    RulesWorld w;
    ShowEverything(w.presentation, *w.tables);
    EXPECT_EQ(w.presentation.Transcript(), kLines);
    ASSERT_EQ(w.presentation.RewardPops().size(), 1u);
    // The first index picks the pop-up, the second the item in it, so this is the 2.5 of item
    // 10002.
    EXPECT_EQ(w.presentation.RewardPops()[0][1].num, 2.5);
    ASSERT_EQ(w.presentation.FightResults().size(), 2u);
    EXPECT_EQ(w.presentation.FightResults()[1].type, mg::FightType::Offer);
    EXPECT_EQ(w.presentation.HangupPops()[0].minutes, 25);
    EXPECT_THAT(w.presentation.L10NTips(), ElementsAre(69));
    EXPECT_THAT(w.presentation.MoneyTips(), ElementsAre("+120"));
    w.presentation.Clear();
    EXPECT_TRUE(w.presentation.Empty());
    EXPECT_TRUE(w.presentation.Tips().empty());
}
