// The campaign: a won level pays and may complete its chapter, chapters are unlocked with
// money and fame, and the battle's reports write the survivors back before anything else.
#include "TimedRulesDocs.h"

#include <gmock/gmock.h>

using mg::SoldierPair;
using mg::test::EventCounter;
using mg::test::RulesWorld;
using mg::test::TimedDocs;
using testing::ElementsAre;

namespace {
// Every test starts from a CampaignWorld: chapter 1 is current, ten soldiers of kind 1001 are in
// the team and four in reserve. LevelComplete is called directly where only pay and progress
// matter. FightFinish and FightFinishOffer are called where the whole report of a battle counts:
// survivors, the result shown, completion and guides. The guide rows added here tie guides 7 and 8
// to the end of level 1002 and guide 9 to level 1003, and leave level 1004 with none.
cfg::fixture::FixtureDocs CampaignDocs() {
    auto docs = TimedDocs();
    docs.Set("guide_tbguideconfig", mg::test::Doc({mg::test::GuideRow(1, 0), mg::test::GuideRow(7, 1002),
                                                   mg::test::GuideRow(8, 1002), mg::test::GuideRow(9, 1003)}));
    return docs;
}

struct CampaignWorld : RulesWorld {
    CampaignWorld() : RulesWorld(CampaignDocs()) {
        M().InitSoldier();
        M().ResetProperty();
        P().CurrentChapterID = 1;
        P().GetSoldier(1001).BattleNum = 10;
        P().GetSoldier(1001).Num = 4;
        // This comes last because totals such as TeamAtk follow from the BattleNum set above. The
        // lost-fight test needs an attack above zero to see it fall.
        M().SetTeamProperty();
    }
};
}  // namespace

TEST(Campaign, WinningTheLastOpenLevelCompletesTheChapter) {
    CampaignWorld w;
    EventCounter levelEvents(w.M().LevelEvent);
    // Four of the chapter's levels are not enough; the chapter is complete only once 1005 is won
    // as well.
    for (const int id : {1001, 1002, 1003, 1004}) w.M().LevelComplete(id);
    EXPECT_FALSE(w.P().GetChapter(1).isCompleted);
    w.M().LevelComplete(1005);
    EXPECT_TRUE(w.P().GetChapter(1).isCompleted);
    EXPECT_EQ(w.P().CurrentLevelID, 1005);
    EXPECT_EQ(levelEvents.Count(), 5);
    // Each of the five wins pays 100 on top of the starting 10000.
    EXPECT_EQ(w.M().ItemNum(10001), 10500);
}

TEST(Campaign, WinningALevelTwicePaysTwice) {
    CampaignWorld w;
    w.M().LevelComplete(1002);
    w.M().LevelComplete(1002);
    // Pay is not tied to the first win: 10000 + 2 × 100. The second win of 1002 does not count
    // towards the chapter either.
    EXPECT_EQ(w.M().ItemNum(10001), 10200);
    EXPECT_EQ(w.P().CurrentLevelID, 1002);
    EXPECT_TRUE(w.P().LevelList.Find(1002)->isCompleted);
    EXPECT_FALSE(w.P().GetChapter(1).isCompleted);
}

TEST(Campaign, ReplayingAWonLevelNeverMovesProgressBack) {
    struct Case {
        std::vector<int32_t> wins;
        int32_t current;
    };
    // Progress keeps the furthest level won. 1002 after 1003 leaves it at 1003, and 1005 cannot
    // pull it back from 2001 in the next chapter. The last case makes sure that it still moves
    // forward.
    for (const Case& c : {Case{{1003, 1002}, 1003}, Case{{1005, 1001, 1004}, 1005}, Case{{2001, 1005}, 2001},
                          Case{{1002, 1003}, 1003}}) {
        CampaignWorld w;
        for (const int32_t id : c.wins) w.M().FightFinish(true, id, {});
        EXPECT_EQ(w.P().CurrentLevelID, c.current) << "after winning " << c.wins.front() << " first";
    }
}

TEST(Campaign, AReplayStartsTheGuideOfTheLevelWonNotOfTheFurthest) {
    CampaignWorld w;
    std::vector<int32_t> guides;
    w.M().SetGuideTrigger([&](int32_t id) { guides.push_back(id); });
    w.M().FightFinish(true, 1003, {});
    w.M().FightFinish(true, 1002, {});
    // When 1002 is won, CurrentLevelID is still 1003. Choosing the guide by that field would start
    // 9 twice instead of 9 and then 7.
    EXPECT_THAT(guides, ElementsAre(9, 7));
}

TEST(Campaign, TheCurrentChapterFollowsTheFurthestUnlockAndTheBountiesFollowIt) {
    CampaignWorld w;
    // Unlocking chapter 2 needs 200 fame; the 500 money is covered by the starting balance.
    w.P().Package.Find(10003)->num = 1000;
    w.M().LevelComplete(1005);
    ASSERT_TRUE(w.M().UnlockChapter(2));
    EXPECT_EQ(w.P().CurrentChapterID, 2);
    // The reference army is now chapter 2's fifth level (1001 x20), scaled by 1.5.
    EXPECT_THAT(w.M().NewOfferBase(1).soldiers, ElementsAre(SoldierPair(1001, 30)));
    w.M().LevelComplete(1002);  // a replay in chapter 1 leaves the chapter where it is
    EXPECT_EQ(w.P().CurrentChapterID, 2);
}

TEST(Campaign, ASaveWhoseChapterLagsBehindItsUnlocksIsCaughtUpOnReading) {
    CampaignWorld w;
    // The lagging state is made by hand: both chapters are open while the current one is still 1.
    // UnlockChapter would have moved it to 2.
    w.P().GetChapter(1).isUnlock = true;
    w.P().GetChapter(2).isUnlock = true;
    w.P().CurrentChapterID = 1;
    w.M().OffLine();
    auto next = w.Restart();
    // The chapter is corrected while the save is read, so the restarted manager has to read before
    // it is asked.
    ASSERT_TRUE(next->Read());
    EXPECT_EQ(next->Player().CurrentChapterID, 2);
}

TEST(Campaign, UnlockingAChapterNeedsMoneyAndFame) {
    struct Case {
        double money, fame;
        bool unlocked;
    };
    // Chapter 2 costs 500 money and needs 200 fame.
    for (const Case c : {Case{10000, 100, false}, Case{499, 1000, false}, Case{500, 200, true}}) {
        CampaignWorld w;
        w.P().Package.Find(10001)->num = c.money;
        w.P().Package.Find(10003)->num = c.fame;
        EventCounter levelEvents(w.M().LevelEvent);
        // The first case lacks only fame and the second only money, by a single unit. The third
        // meets both limits exactly, so both are inclusive.
        EXPECT_EQ(w.M().UnlockChapter(2), c.unlocked);
        EXPECT_EQ(w.P().GetChapter(2).isUnlock, c.unlocked);
        EXPECT_EQ(w.M().ItemNum(10001), c.unlocked ? c.money - 500 : c.money);
        EXPECT_EQ(w.M().ItemNum(10003), c.fame);  // fame is a threshold, not a cost
        EXPECT_EQ(levelEvents.Count(), c.unlocked ? 1 : 0);
    }
}

TEST(Campaign, FightFinishWritesSurvivorsBackThenCompletes) {
    CampaignWorld w;
    std::vector<int32_t> guides;
    w.M().SetGuideTrigger([&](int32_t id) { guides.push_back(id); });
    // The list gives how many are left, not how many fell: the team goes from 10 to 7.
    w.M().FightFinish(true, 1002, {SoldierPair(1001, 7)});
    EXPECT_EQ(w.P().GetSoldier(1001).BattleNum, 7);
    EXPECT_EQ(w.P().GetSoldier(1001).Num, 4);  // the reserve is untouched
    ASSERT_EQ(w.presentation.FightResults().size(), 1u);
    EXPECT_TRUE(w.presentation.FightResults()[0].win);
    EXPECT_EQ(w.presentation.FightResults()[0].type, mg::FightType::Main);
    EXPECT_EQ(w.presentation.FightResults()[0].id, 1002);
    EXPECT_EQ(w.P().CurrentLevelID, 1002);
    EXPECT_THAT(guides, ElementsAre(7));  // the first guide of that level's end
    w.M().FightFinish(true, 1004, {});
    EXPECT_THAT(guides, ElementsAre(7));  // no guide ends level 1004
}

TEST(Campaign, ALostFightPaysNothingButShrinksTheTeam) {
    CampaignWorld w;
    const int atkBefore = w.P().TeamAtk;
    // Without this guard an attack of zero would make the later comparison fail for a reason
    // unrelated to the fight.
    ASSERT_GT(atkBefore, 0);
    w.M().FightFinish(false, 1003, {SoldierPair(1001, 2)});
    EXPECT_EQ(w.P().GetSoldier(1001).BattleNum, 2);
    EXPECT_LT(w.P().TeamAtk, atkBefore);
    EXPECT_EQ(w.P().CurrentLevelID, 0);
    EXPECT_EQ(w.M().ItemNum(10001), 10000);
    // A level gets its record by being won; after a loss there is no entry at all, not one marked
    // as open.
    EXPECT_EQ(w.P().LevelList.Find(1003), nullptr);
    EXPECT_FALSE(w.presentation.FightResults()[0].win);
}

TEST(Campaign, ADueGuideWithoutTheGuideServiceIsLogged) {
    CampaignWorld w;
    // No guide trigger was set in this world. The due guide 9 ends up in the log, and the win is
    // handled without a callback to run.
    w.M().FightFinish(true, 1003, {});
    EXPECT_TRUE(w.log.Contains("关卡结束引导9"));
}

TEST(Campaign, BountyFightWinPaysAndCounts) {
    CampaignWorld w;
    // Two bounties are listed so that the index matters: finishing number 1 must leave number 0
    // open.
    w.P().OfferList = {w.M().NewOfferBase(1), w.M().NewOfferBase(1)};
    EventCounter offerEvents(w.M().OfferEvent);
    w.M().FightFinishOffer(true, 1, {SoldierPair(1001, 3)});
    EXPECT_EQ(w.P().GetSoldier(1001).BattleNum, 3);
    EXPECT_TRUE(w.P().OfferList[1].isCompleted);
    EXPECT_FALSE(w.P().OfferList[0].isCompleted);
    // The bounty pays 5 of item 10002 on top of the starting 100.
    EXPECT_EQ(w.M().ItemNum(10002), 105);
    EXPECT_EQ(w.P().CurrentOfferCompleteValue, 1);
    EXPECT_TRUE(w.log.Contains("悬赏已完成index：1"));
    EXPECT_EQ(w.presentation.FightResults()[0].type, mg::FightType::Offer);
    EXPECT_EQ(w.presentation.FightResults()[0].id, 1);
    EXPECT_EQ(offerEvents.Count(), 1);
}

TEST(Campaign, BountyFightLossOrStaleIndexPaysNothing) {
    CampaignWorld w;
    w.P().OfferList = {w.M().NewOfferBase(1)};
    // Survivors are written back after a loss too, so the team falls to 1 although nothing is paid
    // or counted.
    w.M().FightFinishOffer(false, 0, {SoldierPair(1001, 1)});
    EXPECT_FALSE(w.P().OfferList[0].isCompleted);
    EXPECT_EQ(w.P().CurrentOfferCompleteValue, 0);
    EXPECT_EQ(w.P().GetSoldier(1001).BattleNum, 1);
    // The list was rebuilt while the fight ran: the index names no bounty any more.
    w.M().FightFinishOffer(true, 3, {});
    EXPECT_EQ(w.P().CurrentOfferCompleteValue, 0);
    EXPECT_EQ(w.M().ItemNum(10002), 100);
    // The fight with the stale index still shows its result, which makes two; only the pay and the
    // count are left out.
    EXPECT_EQ(w.presentation.FightResults().size(), 2u);
}
