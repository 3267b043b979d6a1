// Draws with scripted picks: the two guarantees in a row, completed kinds weighted out, ten
// draws crossing a guarantee, the first draw of a new game, and the draw screen's rules.
#include "FeatureWorld.h"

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

}  // namespace
