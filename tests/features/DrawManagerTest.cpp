// Draws with scripted picks: the two guarantees in a row, completed kinds weighted out, ten
// draws crossing a guarantee, the first draw of a new game, and the draw screen's rules.
#include "FeatureWorld.h"
#include "features/DrawPoolContentModel.h"

#include <gmock/gmock.h>

using mg::DrawResultItem;
using mg::DrawResultType;
using mg::test::FeatureWorld;

namespace {

DrawResultItem Line(int id, int num, DrawResultType type) { return DrawResultItem{id, num, type}; }

class Draws : public testing::Test {
protected:
    void SetUp() override { w.services.draws.InitPool(); }
    mg::DrawManager& D() { return w.services.draws; }
    FeatureWorld w;
};

TEST_F(Draws, PlainDrawsThenSouvenirThenIndustry) {
    // kind 1 of 140 is common, then entry 1 of 100; then guarantees pick 1 of 20 and 15 of 20.
    w.random.Ints({1, 1, 60, 51, 1, 15});
    for (int i = 0; i < 4; ++i) D().OneDraw(0);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
    ASSERT_EQ(w.pages.pops.size(), 4u);
    EXPECT_EQ(w.pages.pops[0][0], Line(10001, 100, DrawResultType::Item));
    EXPECT_EQ(w.pages.pops[1][0], Line(10002, 5, DrawResultType::Item));
    EXPECT_EQ(w.pages.pops[2][0], Line(1001, 1, DrawResultType::Colleciton));
    EXPECT_EQ(w.pages.pops[3][0], Line(20002, 1, DrawResultType::Industry));
    const mg::DrawPoolBase& pool = D().PoolData(0);
    EXPECT_EQ(pool.collectionPoolPromiseNum, 0);
    EXPECT_EQ(pool.industryPoolPromiseNum, 0);
    EXPECT_EQ(pool.CollectionCompleteValue, 1);
    EXPECT_EQ(pool.IndustryCompleteValue, 1);
    EXPECT_TRUE(w.P().CollecitonList.Contains(1001));
    EXPECT_EQ(w.M().ItemNum(20002), 1.0);
    EXPECT_TRUE(w.log.Contains("藏品解锁进度:1"));
    EXPECT_TRUE(w.log.Contains("产业解锁进度:1"));
    EXPECT_TRUE(w.log.Contains("添加卡池信息1"));
}

TEST_F(Draws, CompletedKindsHaveNoWeight) {
    w.M().AddCollection(1001);
    w.M().AddCollection(1002);
    mg::DrawPoolBase& pool = D().PoolData(0);
    D().SetCollectionCompleteValue(pool);
    pool.IndustryCompleteValue = pool.IndustryCompleteMax;
    // The top of the whole weight range: with the other kinds at 0 it is still common.
    w.random.Ints({100, 100});
    mg::test::EventCounter events(D().DrawEvent);
    D().OneDraw(0);
    EXPECT_EQ(w.pages.pops.at(0).at(0), Line(10002, 5, DrawResultType::Item));
    EXPECT_EQ(events.Count(), 1);
    EXPECT_TRUE(mg::DrawManager::IsComplete(pool));
}

TEST_F(Draws, TenDrawsCrossAGuaranteeDrawByDraw) {
    // 2 common, souvenir (1002), industry (20001), 2 common, souvenir (1001), industry (20002),
    // then both kinds are complete: 2 common from the common weight alone.
    w.random.Ints({1, 1, 1, 1, 11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    mg::test::EventCounter events(D().DrawEvent);
    D().TenDraw(0);
    ASSERT_EQ(w.pages.pops.size(), 1u);
    const auto& lines = w.pages.pops[0];
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], Line(1002, 1, DrawResultType::Colleciton));
    EXPECT_EQ(lines[3], Line(20001, 1, DrawResultType::Industry));
    EXPECT_EQ(lines[6], Line(1001, 1, DrawResultType::Colleciton));
    EXPECT_EQ(lines[7], Line(20002, 1, DrawResultType::Industry));
    EXPECT_EQ(lines[9].type, DrawResultType::Item);
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
}

TEST_F(Draws, FirstDrawOfANewGameGivesSouvenir1003) {
    w.P().isFirstDraw = true;
    D().OneDraw(0);
    EXPECT_EQ(w.pages.pops.at(0), std::vector<DrawResultItem>{Line(1003, 1, DrawResultType::Colleciton)});
    EXPECT_FALSE(w.P().isFirstDraw);
    EXPECT_TRUE(w.P().CollecitonList.Contains(1003));
    const mg::DrawPoolBase& pool = D().PoolData(0);
    EXPECT_EQ(pool.collectionPoolPromiseNum, 0);
    EXPECT_EQ(pool.industryPoolPromiseNum, 0);
    // 1003 is not one of pool 1's souvenirs.
    EXPECT_EQ(pool.CollectionCompleteValue, 0);
}

TEST_F(Draws, IndustryGuaranteeWithEveryDeedHeldStillPays) {
    w.M().AddItem(20001, 1);
    w.M().AddItem(20002, 1);
    mg::DrawPoolBase& pool = D().PoolData(0);
    pool.industryPoolPromiseNum = 2;
    w.random.Ints({1});  // the common entry
    D().OneDraw(0);
    EXPECT_EQ(w.pages.pops.at(0).at(0), Line(10001, 100, DrawResultType::Item));
    EXPECT_EQ(pool.IndustryCompleteValue, pool.IndustryCompleteMax);
}

TEST_F(Draws, ProgressCountsSouvenirsAndIndustries) {
    mg::DrawPanelModel panel(w.M(), D(), w.video, w.pages);
    EXPECT_EQ(panel.ProgressText(), "0/4");
    w.M().AddCollection(1002);
    D().SetCollectionCompleteValue(D().PoolData(0));
    D().PoolData(0).IndustryCompleteValue = 1;
    EXPECT_EQ(panel.ProgressText(), "2/4");
}

TEST_F(Draws, NavigationSkipsLockedPoolsAndWraps) {
    mg::DrawPanelModel panel(w.M(), D(), w.video, w.pages);
    panel.Next();
    EXPECT_EQ(panel.PoolIndex(), 0);  // 1 and 2 locked, only three pools
    panel.Previous();
    EXPECT_EQ(panel.PoolIndex(), 0);
    // Pool 0 complete: 1 opens, 2 stays locked.
    mg::DrawPoolBase& first = D().PoolData(0);
    first.CollectionCompleteValue = 2;
    first.IndustryCompleteValue = 2;
    panel.Next();
    EXPECT_EQ(panel.PoolIndex(), 1);
    panel.Next();
    EXPECT_EQ(panel.PoolIndex(), 0);
    panel.Previous();
    EXPECT_EQ(panel.PoolIndex(), 1);
    D().PoolData(1).CollectionCompleteValue = 1;
    panel.Next();
    EXPECT_EQ(panel.PoolIndex(), 2);
    panel.Previous();
    EXPECT_EQ(panel.PoolIndex(), 1);
}

TEST_F(Draws, PaidDrawsAndTheVideoOffer) {
    mg::DrawPanelModel panel(w.M(), D(), w.video, w.pages);
    // Short of coins: the video offer, and a watched video draws for free.
    panel.OneDrawClick();
    ASSERT_EQ(w.pages.confirms, std::vector<std::string>{"item10005不足，看视频抽一次？"});
    EXPECT_TRUE(w.pages.pops.empty());
    w.random.Ints({1, 1});
    w.pages.Confirm();
    EXPECT_EQ(w.video.scenarios.back(), cfg::AdScenario::Draw);
    EXPECT_TRUE(w.pages.pops.empty());
    w.video.Finish(true);
    EXPECT_EQ(w.pages.pops.size(), 1u);
    // Ten draws cost nine.
    w.M().AddItem(10005, 8);
    panel.TenDrawClick();
    EXPECT_EQ(w.presentation.Tips().back(), "item10005不足");
    w.M().AddItem(10005, 1);
    for (int i = 0; i < 30; ++i) w.random.Ints({1});
    panel.TenDrawClick();
    EXPECT_EQ(w.M().ItemNum(10005), 0.0);
    EXPECT_EQ(w.pages.pops.size(), 2u);
    EXPECT_EQ(w.presentation.Tips().back(), "解锁中级金币池");
    EXPECT_TRUE(w.P().IsFirstDraw1);
}

TEST_F(Draws, VideoDrawNotReadyOrFailed) {
    mg::DrawPanelModel panel(w.M(), D(), w.video, w.pages);
    w.video.ready = false;
    panel.VideoDraw();
    EXPECT_EQ(w.presentation.Tips().back(), "广告还没准备好");
    w.video.ready = true;
    panel.VideoDraw();
    w.video.Finish(false);
    EXPECT_EQ(w.presentation.Tips().back(), "广告播放失败！");
    EXPECT_TRUE(w.pages.pops.empty());
}

TEST_F(Draws, EveryDrawIsAnnouncedGuaranteesAndFirstDrawIncluded) {
    mg::test::EventCounter events(D().DrawEvent);
    w.P().isFirstDraw = true;
    D().OneDraw(0);  // the first draw's souvenir
    EXPECT_EQ(events.Count(), 1);
    D().PoolData(0).collectionPoolPromiseNum = 2;
    w.random.Ints({1});
    D().OneDraw(0);  // the souvenir guarantee, no weighted choice
    EXPECT_EQ(w.pages.pops.at(1).at(0).type, DrawResultType::Colleciton);
    EXPECT_EQ(events.Count(), 2);
}

TEST_F(Draws, TabsSelectOnlyReachablePools) {
    mg::DrawPanelModel panel(w.M(), D(), w.video, w.pages);
    EXPECT_FALSE(panel.Select(1));
    EXPECT_FALSE(panel.Select(3));  // past the end
    EXPECT_EQ(panel.PoolIndex(), 0);
    D().PoolData(0).CollectionCompleteValue = 2;
    D().PoolData(0).IndustryCompleteValue = 2;
    EXPECT_TRUE(panel.Select(1));
    EXPECT_EQ(panel.PoolIndex(), 1);
    EXPECT_FALSE(panel.Select(2));
    EXPECT_EQ(panel.PoolIndex(), 1);
}

// The counters say within how many draws the guarantee comes, and the said draw is really it.
TEST_F(Draws, GuaranteeCountersMatchTheDrawThatGivesIt) {
    mg::DrawPanelModel panel(w.M(), D(), w.video, w.pages);
    // Both counters at 0 with guarantees at 2: two plain draws, then the souvenir, then the
    // industry item one draw later (the souvenir draw does not move the industry counter).
    EXPECT_EQ(panel.SouvenirGuaranteeIn(), 3);
    EXPECT_EQ(panel.IndustryGuaranteeIn(), 4);
    EXPECT_EQ(panel.SouvenirGuaranteeText(), "再抽3次必得藏品");
    EXPECT_EQ(panel.IndustryGuaranteeText(), "再抽4次必得产业");
    w.random.Ints({1, 1, 1, 1, 1, 1});
    D().OneDraw(0);
    D().OneDraw(0);
    EXPECT_EQ(panel.SouvenirGuaranteeIn(), 1);
    EXPECT_EQ(panel.IndustryGuaranteeIn(), 2);
    D().OneDraw(0);
    EXPECT_EQ(w.pages.pops.back().at(0).type, DrawResultType::Colleciton);
    EXPECT_EQ(panel.IndustryGuaranteeIn(), 1);
    D().OneDraw(0);
    EXPECT_EQ(w.pages.pops.back().at(0).type, DrawResultType::Industry);
    // A complete kind has no counter.
    D().PoolData(0).IndustryCompleteValue = 2;
    EXPECT_EQ(panel.IndustryGuaranteeIn(), std::nullopt);
    EXPECT_EQ(panel.IndustryGuaranteeText(), "");
}

TEST_F(Draws, ContentChancesFollowTheRulesWeights) {
    mg::DrawPoolContentModel content(w.M(), D());
    // Pool 1: common 100, souvenirs 20, industries 20 of 140.
    auto rows = content.Rows(0);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].id, 1001);
    EXPECT_EQ(rows[2].type, DrawResultType::Industry);
    EXPECT_EQ(rows[4].id, 10001);
    EXPECT_NEAR(rows[0].chance, 20.0 / 140 * 0.5, 1e-9);
    EXPECT_NEAR(rows[4].chance, 100.0 / 140 * 0.5, 1e-9);
    double sum = 0;
    for (const auto& r : rows) sum += r.chance;
    EXPECT_NEAR(sum, 1.0, 1e-9);
    // An owned souvenir cannot come out: its weight goes to the other one.
    w.M().AddCollection(1001);
    D().SetCollectionCompleteValue(D().PoolData(0));
    rows = content.Rows(0);
    EXPECT_TRUE(rows[0].owned);
    EXPECT_EQ(rows[0].chance, 0.0);
    EXPECT_NEAR(rows[1].chance, 20.0 / 140, 1e-9);
    // Every industry draw used up: that kind weighs nothing, the rest share the whole.
    D().PoolData(0).IndustryCompleteValue = 2;
    rows = content.Rows(0);
    EXPECT_EQ(rows[2].chance, 0.0);
    EXPECT_NEAR(rows[1].chance, 20.0 / 120, 1e-9);
    const auto shares = mg::DrawPoolContentModel::ByQuality(rows);
    double shareSum = 0;
    for (const auto& q : shares) shareSum += q.chance;
    EXPECT_NEAR(shareSum, 1.0, 1e-9);
}

TEST(DrawPercent, ReadsAsAPlayerExpects) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0%"}, {0.125, "12.5%"}, {0.5, "50%"}, {0.0004, "0.04%"}, {1.0 / 3, "33.3%"}, {0.0714285, "7.1%"}};
    for (const auto& [chance, text] : cases) EXPECT_EQ(mg::DrawPoolContentModel::Percent(chance), text) << chance;
}

}  // namespace
