// The frame tick: its seven steps in order, the goods drift working off whole periods, the
// video-training charge, the bounty refresh, trainings and competitions, industry income with
// its money tip, and recruitment at the Charm-raised pace.
#include "TimedRulesDocs.h"

#include "rules/GamerManager.h"

#include <gmock/gmock.h>

using mg::test::EventCounter;
using mg::test::RulesWorld;
using mg::test::SetAttribute;
using mg::test::TimedDocs;
using testing::ElementsAre;

namespace {

// These tests drive GamerManager::Tick with chosen frame lengths and check what one frame does to
// the player's data. TickWorld builds a rules world on TimedDocs with the manager already
// initialised, and its helpers put goods, industries and recruits into the player data that Tick
// works on. A test presets the timers, scripts the random draws the frame will take, ticks, then
// reads back values, events, log lines and money tips. Draws have to be queued before the tick
// that uses them, and several tests check that none are left over, which pins how often a step
// drew.
struct TickWorld : RulesWorld {
    TickWorld() : RulesWorld(TimedDocs()), gamer(M()) {
        gamer.Init();
        SetAttribute(M(), cfg::Property::OfferFreshValue, 1);
        P().CurrentChapterID = 1;
    }
    void AddGoods(int id, int value) {
        mg::GoodsBase goods;
        goods.Id = id;
        goods.Value = value;
        P().GoodsList.Set(id, goods);
    }
    // Returns a reference to the player's stored industry, so what is set here is what Tick
    // advances. With cycle 5 and time 4.5, a tick of 1 s makes the industry due.
    mg::IndustryBase& UnlockedIndustry(int id, float cycle, float time) {
        random.Floats({});
        mg::IndustryBase& industry = P().GetIndustry(id, M().Records());
        industry.isUnlock = true;
        industry.Cycle = cycle;
        industry.time = time;
        return industry;
    }
    // The cooldown belongs to the soldier type and not to the queue entry, so entries for the same
    // soldier share it.
    void Queue(int soldier, int num, float cd) {
        P().GetSoldier(soldier).Cd = cd;
        M().AddSoldierRecruit(mg::SoldierRecruitItem(soldier, num));
    }
    mg::GamerManager gamer;
};

}  // namespace

TEST(Tick, StepsRunInTheirOrder) {
    TickWorld w;
    std::vector<std::string> order;
    // Repeats in a row collapse into one entry, so a step may raise its event several times. A
    // step that ran again after another one would still show up twice.
    auto note = [&](const char* what) {
        if (order.empty() || order.back() != what) order.push_back(what);
    };
    w.AddGoods(1, 20);
    // This timer and the ones below stand just short of their periods, so a single tick of 1 s
    // makes every step due: 119.5 + 1 passes the 120 s of the goods, 599.5 + 1 the 600 s of the
    // bounties.
    w.P().goodsTime = 119.5f;
    w.P().CurrentLevelID = 1010;
    w.P().CurrentChapterID = 1;
    w.P().MouseADTrainNum = 1;
    w.P().MouseADTrainTime = 3599.5f;
    w.P().offerTime = 599.5f;
    w.P().MouseTrainList.Set(1, mg::MouseTrainBase());
    w.P().MouseTrainList.Find(1)->isTraining = true;
    w.P().MouseTrainList.Find(1)->TrainTime = 599.5f;
    mg::MouseMatchBase match;
    match.isStart = true;
    match.Time = 10.0f;
    match.totalTime = 9.5f;
    w.P().MouseMatchList.push_back(match);
    w.UnlockedIndustry(1, 5.0f, 4.5f);
    w.Queue(1001, 1, 0.5f);

    // Subscribing after the setup keeps events raised by the setup itself out of the order.
    auto goods = w.M().GoodsEvent.Subscribe([&] { note("goods"); });
    auto offers = w.M().OfferEvent.Subscribe([&] { note("offers"); });
    w.gamer.SetTrainingDone([&](int32_t slot) { note(slot == 1 ? "training 1" : "training ?"); });
    auto matches = w.M().MouseMatchEvent.Subscribe([&] { note("match"); });
    auto items = w.M().ItemEvent.Subscribe([&] { note("income"); });
    auto recruits = w.M().SoldierRecruitEvent.Subscribe([&] { note("recruit"); });
    // One float for the single good's single drift (20 × 1.3 = 26) and one int for the bounty
    // refresh.
    w.random.Floats({0.3f}).Ints({1});

    w.gamer.Tick(1.0f);

    // Six names for seven steps: the video-training charge reports nothing here and is checked
    // through MouseADTrainNum, which goes from 1 to 2.
    EXPECT_THAT(order, ElementsAre("goods", "offers", "training 1", "match", "income", "recruit"));
    EXPECT_EQ(w.P().GoodsList.Find(1)->Value, 26);
    EXPECT_EQ(w.P().MouseADTrainNum, 2);
    EXPECT_EQ(w.P().OfferList.size(), 1u);
    EXPECT_TRUE(w.P().MouseMatchList[0].isComplete);
    EXPECT_FALSE(w.P().MouseMatchList[0].isStart);
    EXPECT_THAT(w.presentation.MoneyTips(), ElementsAre("+10"));
    EXPECT_EQ(w.P().GetSoldier(1001).Num, 1);
    // The log lines of the steps, in the same order.
    std::vector<std::string> lines;
    for (const auto& line : w.log.Lines()) {
        if (line.text == "刷新货物" || line.text == "刷新悬赏" || line.text.rfind("剩余招募数量：", 0) == 0) {
            lines.push_back(line.text);
        }
    }
    // The recruitment line gives the number before the soldier is taken off, hence 1 for a queue
    // of one.
    EXPECT_THAT(lines, ElementsAre("刷新货物", "刷新悬赏", "剩余招募数量：1"));
    EXPECT_EQ(w.random.FloatsLeft(), 0u);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
}

TEST(Tick, NothingRunsBeforeInit) {
    RulesWorld w(TimedDocs());
    // Built by hand because TickWorld would already call Init. The 1000 s would pass both the
    // goods and the bounty period, yet neither timer moves.
    mg::GamerManager gamer(w.M());
    gamer.Tick(1000.0f);
    EXPECT_EQ(w.P().goodsTime, 0.0f);
    EXPECT_EQ(w.P().offerTime, 0.0f);
}

TEST(Tick, TenMinutesAwayDriftFiveTimesInTheFirstFrame) {
    TickWorld w;
    w.AddGoods(1, 20);
    w.AddGoods(2, 150);
    // The time stamp has to be set before the clock advances; OnlineGetFun then credits the 600 s
    // between them to the timers, which is five goods periods of 120 s.
    w.P().SetTime(w.clock, w.log);
    w.clock.Advance(600);
    w.M().OnlineGetFun();
    EventCounter goodsEvents(w.M().GoodsEvent);
    // Two goods, five periods: ten draws, good 1 then good 2 each time.
    w.random.Floats({0.3f, 0.1f, 0.3f, 0.1f, 0.3f, 0.1f, -0.2f, -0.1f, -0.2f, -0.1f});
    w.random.Ints({1});  // the ten minutes also reach the bounty refresh

    w.gamer.Tick(0.016f);

    EXPECT_EQ(w.random.FloatsLeft(), 0u);
    // Five drifts in one frame raise a single event.
    EXPECT_EQ(goodsEvents.Count(), 1);
    EXPECT_TRUE(w.log.Contains("刷新货物×5"));
    // 20 → 26 → 33 → 42 → 33 → 26; 150 → 165 → 181 → 199 → 179 → 161 (within 100–200).
    EXPECT_EQ(w.P().GoodsList.Find(1)->Value, 26);
    // Fractions are dropped after every drift, not once at the end: 165 × 1.1 = 181.5 becomes 181,
    // and the next drift starts from there.
    EXPECT_EQ(w.P().GoodsList.Find(2)->Value, 161);
    // The tolerance is needed because floats near 600 lie about 0.00006 apart, so 600.016 − 600
    // does not give exactly 0.016.
    EXPECT_NEAR(w.P().goodsTime, 0.016f, 1e-4f);
    // Nothing is left for the next frame.
    w.gamer.Tick(0.016f);
    EXPECT_EQ(goodsEvents.Count(), 1);
}

// Level 1010 itself already counts; at 1009 even the clock stands still. Reaching 3600 s exactly
// is enough for a charge, and the period is subtracted rather than the clock reset: 3599 + 2
// leaves 1. At three charges the period is still taken off but the number stays.
TEST(Tick, VideoTrainingChargesOnlyAfterLevel1010AndOncePerFrame) {
    struct Case {
        int level;
        int num;
        float time;
        float dt;
        int numAfter;
        float timeAfter;
    };
    for (const Case c : {Case{1009, 1, 3599, 10, 1, 3599}, Case{1010, 1, 3599, 1, 2, 0},
                         Case{1010, 0, 0, 7200, 1, 3600},  // two charges' worth, one per frame
                         Case{1010, 3, 3599, 2, 3, 1}}) {   // at the cap the clock still runs
        TickWorld w;
        w.P().CurrentLevelID = c.level;
        w.P().MouseADTrainNum = c.num;
        w.P().MouseADTrainTime = c.time;
        w.random.Ints({1});  // a long frame also rebuilds the bounties
        w.gamer.Tick(c.dt);
        EXPECT_EQ(w.P().MouseADTrainNum, c.numAfter) << c.level << " " << c.dt;
        EXPECT_FLOAT_EQ(w.P().MouseADTrainTime, c.timeAfter) << c.level << " " << c.dt;
    }
}

TEST(Tick, BountiesAreRebuiltOnceHoweverManyPeriodsPassed) {
    TickWorld w;
    // 1900 + 0.5 − 3 × 600 = 100.5: all whole periods are taken off, but the list is rebuilt once,
    // with one draw.
    w.P().offerTime = 1900.0f;  // three periods and a bit
    w.random.Ints({1});
    w.gamer.Tick(0.5f);
    EXPECT_EQ(w.log.Count("刷新悬赏"), 1u);
    EXPECT_EQ(w.P().OfferList.size(), 1u);
    EXPECT_FLOAT_EQ(w.P().offerTime, 100.5f);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
}

TEST(Tick, TrainingsAndCompetitionsAdvanceOnlyWhileRunning) {
    TickWorld w;
    w.P().MouseTrainList.Set(1, mg::MouseTrainBase());
    w.P().MouseTrainList.Set(2, mg::MouseTrainBase());
    w.P().MouseTrainList.Find(2)->isTraining = true;
    w.P().MouseTrainList.Find(2)->TrainTime = 590.0f;
    std::vector<int32_t> done;
    w.gamer.SetTrainingDone([&](int32_t slot) { done.push_back(slot); });
    mg::MouseMatchBase idle;
    idle.Time = 5.0f;
    // Copied before isStart is set, so the two competitions differ in that flag alone.
    mg::MouseMatchBase running = idle;
    running.isStart = true;
    w.P().MouseMatchList = {idle, running};
    EventCounter matchEvents(w.M().MouseMatchEvent);

    // Both running timers stay short of their ends: 594 of 600 s for the training, 4 of 5 s for
    // the competition.
    w.gamer.Tick(4.0f);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(w.P().MouseTrainList.Find(1)->TrainTime, 0.0f);
    EXPECT_EQ(w.P().MouseMatchList[0].totalTime, 0.0f);
    EXPECT_EQ(matchEvents.Count(), 0);

    // The training ends on reaching 600 s exactly, and the callback gets the list key 2, not a
    // position.
    w.gamer.Tick(6.0f);
    EXPECT_THAT(done, ElementsAre(2));
    EXPECT_TRUE(w.P().MouseMatchList[1].isComplete);
    EXPECT_FALSE(w.P().MouseMatchList[0].isComplete);
    EXPECT_EQ(matchEvents.Count(), 1);
    w.gamer.Tick(1.0f);
    EXPECT_EQ(matchEvents.Count(), 1);  // a finished competition stays finished
}

TEST(Tick, IndustriesPayWholeCyclesAndTipOnlyCountedMoney) {
    TickWorld w;
    w.UnlockedIndustry(1, 5.0f, 0.0f);
    const double money = w.M().ItemNum(10001);
    w.gamer.Tick(4.0f);
    EXPECT_TRUE(w.presentation.MoneyTips().empty());
    // A long frame pays one cycle and drops the excess.
    w.gamer.Tick(11.0f);
    EXPECT_EQ(w.M().ItemNum(10001), money + 10);
    EXPECT_EQ(w.P().IndustryList.Find(1)->time, 0.0f);
    EXPECT_THAT(w.presentation.MoneyTips(), ElementsAre("+10"));
    // Once daily task 2 is finished the income is still paid but no tip shows.
    mg::TaskBase task;
    task.Id = 2;
    task.isFinish = true;
    w.P().DayTaskDataList.Set(2, task);
    // The time was reset to 0, so 5 s is exactly one more cycle; the tip count below stays at 1.
    w.gamer.Tick(5.0f);
    EXPECT_EQ(w.M().ItemNum(10001), money + 20);
    EXPECT_EQ(w.presentation.MoneyTips().size(), 1u);
}

TEST(Tick, AnIndustryPayoutThatUnlocksAnotherIsSafe) {
    // Both tables are replaced before RulesWorld is built from them. Industry 1 now also yields
    // item 701, which unlocks industry 2.
    auto docs = TimedDocs();
    docs.Set("item_tbitemconfig",
             mg::test::Doc({mg::test::ItemRow(10001), mg::test::ItemRow(10002), mg::test::ItemRow(10003),
                            mg::test::ItemRow(10004), mg::test::ItemRow(20001), mg::test::ItemRow(701, 2, 2, {2})}));
    docs.Set("business_tbindustryconfig", mg::test::Doc({mg::test::IndustryRow(1, 5, {{10001, 10}}, {{701, 1}}),
                                                         mg::test::IndustryRow(2, 5, {{10001, 30}})}));
    RulesWorld w(docs);
    mg::GamerManager gamer(w.M());
    gamer.Init();
    mg::IndustryBase& first = w.P().GetIndustry(1, w.M().Records());
    first.isUnlock = true;
    first.time = 4.0f;
    // The payout adds to IndustryList while the income step is working on it, so that step must
    // cope with the list changing under it. The single +10 tip shows that industry 2's 30 is not
    // paid in the same frame.
    gamer.Tick(1.0f);
    ASSERT_NE(w.P().IndustryList.Find(2), nullptr);
    EXPECT_TRUE(w.P().IndustryList.Find(2)->isUnlock);
    EXPECT_THAT(w.presentation.MoneyTips(), ElementsAre("+10"));
}

TEST(Tick, RecruitmentRunsAtCharmPaceOneSoldierPerFrame) {
    struct Case {
        float charm;
        float cd;
        int framesForFirst;  // frames of 1 s until the first soldier
    };
    // The cases fit a pace of 1 + Charm / 1000 cooldown seconds per second: at 500, two frames
    // give 2 × 1.5 = 3, and at 1000 two frames give 4. A cooldown of 0 still takes one frame.
    for (const Case c : {Case{0, 3, 3}, Case{500, 3, 2}, Case{1000, 4, 2}, Case{0, 0, 1}}) {
        TickWorld w;
        mg::test::SetAttribute(w.M(), cfg::Property::Charm, c.charm);
        w.Queue(1001, 2, c.cd);
        int frames = 0;
        // The limit of 10 frames ends the loop if no soldier ever arrives, so the test fails
        // instead of hanging.
        while (w.P().GetSoldier(1001).Num == 0 && frames < 10) {
            w.gamer.Tick(1.0f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesForFirst) << c.charm << " " << c.cd;
    }
}

TEST(Tick, ZeroCooldownRecruitsOnePerFrameThenStops) {
    TickWorld w;
    w.Queue(1001, 2, 0.0f);
    w.Queue(1002, 1, 0.0f);
    w.gamer.RecruitTime = 1000.0f;  // a long absence still gives one per frame
    w.gamer.Tick(0.016f);
    EXPECT_EQ(w.P().GetSoldier(1001).Num, 1);
    w.gamer.Tick(0.016f);
    EXPECT_EQ(w.P().GetSoldier(1001).Num, 2);
    // The entry for 1001 leaves the queue with its last soldier, and 1002 waits for the next
    // frame.
    EXPECT_EQ(w.P().SoldierRecruitQueue.size(), 1u);
    w.gamer.Tick(0.016f);
    EXPECT_EQ(w.P().GetSoldier(1002).Num, 1);
    EXPECT_TRUE(w.P().SoldierRecruitQueue.empty());
    // The frame that empties the queue leaves the flag set; the next one finds nothing queued,
    // clears it and resets RecruitTime.
    EXPECT_TRUE(w.P().isRecruiting);
    w.gamer.Tick(0.016f);
    EXPECT_FALSE(w.P().isRecruiting);
    EXPECT_EQ(w.gamer.RecruitTime, 0.0f);
    EXPECT_TRUE(w.log.Contains("剩余招募数量：2"));
}

TEST(Tick, ResourceBarFollowsTheItems) {
    TickWorld w;
    EXPECT_EQ(w.gamer.MoneyText(), "10K");
    // No tick runs in this test: the texts follow the item change itself. 10 000 + 2345 = 12 345
    // shows as 12.3K.
    w.M().AddItem(10001, 2345);
    EXPECT_EQ(w.gamer.MoneyText(), "12.3K");
    EXPECT_EQ(w.gamer.DiamondText(), "100");
    EXPECT_EQ(w.gamer.FameText(), "100");
}

TEST(Tick, AVeryLongAbsenceDriftsAtMostAThousandTimes) {
    TickWorld w;
    w.AddGoods(1, 20);
    // 1500 whole periods and 30 s. The drift stops at 1000, and the other 500 periods are
    // discarded, not kept for later frames.
    w.P().goodsTime = 120.0f * 1500.0f + 30.0f;
    // Floats adds to the draws already queued, so the loop leaves 1000 of them, one per drift of
    // the single good.
    for (int k = 0; k < 1000; ++k) w.random.Floats({0.0f});
    w.random.Ints({1});
    w.gamer.Tick(0.0f);
    EXPECT_EQ(w.random.FloatsLeft(), 0u);
    EXPECT_TRUE(w.log.Contains("刷新货物×1000"));
    // The periods beyond are dropped with the rest; the part period carries on.
    EXPECT_FLOAT_EQ(w.P().goodsTime, 30.0f);
    w.gamer.Tick(0.0f);
    // Count matches part of a line, so the one hit is the ×1000 line of the first tick.
    EXPECT_EQ(w.log.Count("刷新货物"), 1u);
}
