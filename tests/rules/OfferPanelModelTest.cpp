// The bounty list's model: the rows as the list shows them, the fight that is free while the
// day's free fights last and behind a video after (counted only when the battle opens), the
// video-paid refresh, and a screen that goes while its video still plays.
#include "ScriptedVideo.h"
#include "TimedRulesDocs.h"

#include "rules/OfferPanelModel.h"

#include <gmock/gmock.h>

using mg::OfferPanelModel;
using mg::test::ScriptedVideo;
using mg::test::SetAttribute;
using testing::ElementsAre;
using testing::Pair;

namespace {
// TimedDocs: one bounty (reward 10002×5, correction 1.5) on level 1005's army 1001×10 + 1002×4;
// two free fights a day here, bounties rebuilt every 600 s.
struct OfferPanelWorld : mg::test::RulesWorld {
    OfferPanelWorld() : RulesWorld(mg::test::TimedDocs()) {
        M().ResetProperty();
        // Must follow ResetProperty, which would put the default allowance back over this value.
        SetAttribute(M(), cfg::Property::OfferCompleteValue, 2);
        P().CurrentChapterID = 1;
        // One draw for each of the five bounties, queued before BuildOffers consumes them.
        random.Ints({1, 1, 1, 1, 1});
        M().BuildOffers();
    }
    OfferPanelModel Model() {
        // Records the index even when the launch is set to fail, so tests can tell a failed
        // attempt from none. The lambda holds this world's address, so the world must outlive the
        // model.
        return OfferPanelModel(M(), video, [this](int32_t index) {
            launched.push_back(index);
            return launchWorks;
        });
    }
    ScriptedVideo video;
    std::vector<int32_t> launched;
    bool launchWorks = true;
};
}  // namespace

TEST(OfferPanel, ARowShowsTheScaledArmyTheRewardAndTheCompletion) {
    OfferPanelWorld w;
    OfferPanelModel model = w.Model();
    ASSERT_EQ(model.Count(), 5);
    const mg::OfferRowView row = model.Row(3);
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.stars, 1);
    ASSERT_EQ(row.enemies.size(), 2u);
    EXPECT_EQ(row.enemies[0].soldierId, 1001);
    // The army is scaled by the correction: 10 × 1.5 = 15 and 4 × 1.5 = 6.
    EXPECT_EQ(row.enemies[0].num, 15);
    EXPECT_EQ(row.enemies[1].num, 6);
    EXPECT_THAT(row.reward, ElementsAre(Pair(10002, 5)));
    EXPECT_FALSE(row.completed);
    // Completes the bounty at index 3 behind the model's back; the existing model shows it at
    // once, so rows are read from the player's list and not cached.
    w.M().FightFinishOffer(true, 3, {{1001, 1}});
    EXPECT_TRUE(model.Row(3).completed);
    EXPECT_FALSE(model.Row(2).completed);
    EXPECT_FALSE(model.Fight(3)) << "a completed bounty is not fought again";
    EXPECT_TRUE(w.launched.empty());
}

TEST(OfferPanel, FreeFightsAreCountedOnlyWhenTheBattleOpens) {
    OfferPanelWorld w;
    OfferPanelModel model = w.Model();
    EXPECT_EQ(model.FightText(), "免费挑战 2/2");
    // The launcher refuses, so the fight reports failure and the counter stays at 0.
    w.launchWorks = false;
    EXPECT_FALSE(model.Fight(1));
    EXPECT_EQ(w.P().FreeOfferCompleteValue, 0);
    w.launchWorks = true;
    EXPECT_TRUE(model.Fight(1));
    EXPECT_EQ(model.FightText(), "免费挑战 1/2");
    EXPECT_TRUE(model.Fight(4));
    // Index 1 appears twice: the refused launch and the one that opened. Only the second was
    // counted, which with index 4 makes two.
    EXPECT_THAT(w.launched, ElementsAre(1, 1, 4));
    EXPECT_EQ(w.P().FreeOfferCompleteValue, 2);
    EXPECT_FALSE(model.FightIsFree());
    EXPECT_EQ(model.FightText(), "看视频挑战");
    EXPECT_EQ(w.video.shows, 0);
    // The list has five rows, so valid indexes run from 0 to 4.
    EXPECT_FALSE(model.Fight(5)) << "past the end of the list";
    EXPECT_FALSE(model.Fight(-1));
}

TEST(OfferPanel, BeyondTheFreeFightsAVideoComesFirst) {
    struct Case {
        bool ready;
        std::optional<bool> watched;
        std::vector<int32_t> launched;
        std::vector<std::string> tips;
    };
    // In order: no video ready, a video not watched to the end, and a watched one. Only the last
    // launches row 2, and it gives no tip.
    for (const Case& c : {Case{false, std::nullopt, {}, {"广告还没准备好"}}, Case{true, false, {}, {"广告播放失败！"}},
                          Case{true, true, {2}, {}}}) {
        OfferPanelWorld w;
        // Equals the daily allowance set in OfferPanelWorld, so the next fight needs a video.
        w.P().FreeOfferCompleteValue = 2;
        w.video.ready = c.ready;
        w.video.answer = c.watched;
        OfferPanelModel model = w.Model();
        model.Fight(2);
        EXPECT_EQ(w.launched, c.launched);
        EXPECT_EQ(w.presentation.Tips(), c.tips);
        EXPECT_EQ(w.P().FreeOfferCompleteValue, 2) << "a video-paid fight uses no free one";
        // Video-paid fights ask for the OfferRefresh scenario as well, and the request is recorded
        // even when no video is ready.
        EXPECT_THAT(w.video.scenarios, ElementsAre(cfg::AdScenario::OfferRefresh));
    }
}

TEST(OfferPanel, TheVideoRefreshRebuildsTheListOnceWatched) {
    OfferPanelWorld w;
    w.P().FreeOfferRefreshValue = 3;
    // A marker: freshly built bounties are not completed, so this flag disappears only when the
    // list is rebuilt.
    w.P().OfferList[0].isCompleted = true;
    OfferPanelModel model = w.Model();
    EXPECT_FALSE(model.RefreshIsFree());
    EXPECT_EQ(model.RefreshText(), "免费刷新3/3");
    // The scripted video has no answer yet, so its result waits for Finish.
    model.VideoRefresh();
    EXPECT_TRUE(w.P().OfferList[0].isCompleted) << "nothing before the video ends";
    // The rebuild runs inside Finish, so its five draws must be queued first.
    w.random.Ints({1, 1, 1, 1, 1});
    w.video.Finish(true);
    EXPECT_FALSE(w.P().OfferList[0].isCompleted);
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("悬赏已刷新！"));
    // The video-paid refresh doesn't add to the free ones already used.
    EXPECT_EQ(w.P().FreeOfferRefreshValue, 3);
}

TEST(OfferPanel, AVideoThatEndsAfterTheScreenWentDoesNothing) {
    OfferPanelWorld w;
    // With the free fights used up, Fight goes to a video, so both calls below leave a result
    // pending.
    w.P().FreeOfferCompleteValue = 2;
    {
        OfferPanelModel model = w.Model();
        model.Fight(0);
        model.VideoRefresh();
    }
    // One Finish for each of the two pending videos, both after the model is destroyed.
    w.video.Finish(true);
    w.video.Finish(true);  // would draw from the empty random source if it rebuilt
    EXPECT_TRUE(w.launched.empty());
    EXPECT_TRUE(w.presentation.Tips().empty());
}

TEST(OfferPanel, TheRebuildTimerCountsDownFromTheRefreshPeriod) {
    OfferPanelWorld w;
    OfferPanelModel model = w.Model();
    w.P().offerTime = 0;
    // With no time elapsed the whole period of 600 seconds remains.
    EXPECT_DOUBLE_EQ(model.SecondsToRebuild(), 600);
    // 600 - 450.5 = 149.5. The half second has an exact float value, so the comparison suffers no
    // rounding.
    w.P().offerTime = 450.5f;
    EXPECT_DOUBLE_EQ(model.SecondsToRebuild(), 149.5);
}
