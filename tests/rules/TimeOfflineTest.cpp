// The offline catch-up and the hang-up pop-up: the timers fed by the time away, the offline
// income (five-minute floor, twelve-hour cap, a fifth of the speed, cycles rounded up), and
// the faults it must not have — paying twice for one absence, negative or missing time.
#include "TimedRulesDocs.h"

#include "rules/GamerManager.h"
#include "rules/HangupPopModel.h"
#include "rules/ScriptedVideo.h"

#include <gmock/gmock.h>

#include <functional>

using mg::test::RulesWorld;
using mg::test::TimedDocs;
using testing::ElementsAre;

namespace {

// The base class is built first, so M() is valid when gamer takes it, and gamer is destroyed
// before the manager it works on. The tests run the catch-up through M() and read its effect on
// the recruit clock from gamer.
struct OfflineWorld : RulesWorld {
    OfflineWorld() : RulesWorld(TimedDocs()), gamer(M()) {
        gamer.Init();
        P().CurrentChapterID = 1;
    }
    // Overwrites the cycle and income from the tables with easy numbers. The result refers to the
    // entry in the player's list, so a test can go on to set its time.
    mg::IndustryBase& Industry(int id, float cycle, double income, bool unlocked = true) {
        mg::IndustryBase& industry = P().GetIndustry(id, M().Records());
        industry.Cycle = cycle;
        industry.Income.num = income;
        industry.isUnlock = unlocked;
        return industry;
    }
    // Stamps now, then lets `seconds` pass on the wall clock.
    void Away(double seconds) {
        // The stamp has to be written before the clock moves, since the catch-up measures from the
        // stamp to the current time.
        P().SetTime(clock, log);
        clock.Advance(seconds);
    }
    mg::GamerManager gamer;
};

}  // namespace

TEST(Offline, HangupRewardFloorCapAndRoundedUpCycles) {
    // At 299 seconds the floor refuses the offer, and 300 is the first length that pays. 301.9
    // seconds run for 60.38, which still rounds up to 9 cycles, and the minutes are cut to 5. The
    // cap limits the money but not the minutes: 72000 seconds pay the same 12350 as 43200, yet are
    // reported as 1200 minutes.
    struct Case {
        double away;
        bool pop;
        int64_t minutes;
        double money;
    };
    // Cycle 7, 10 money a cycle: 300 s away run for 60 s, ceil(60 / 7) = 9 cycles.
    for (const Case c : {Case{299, false, 0, 0}, Case{300, true, 5, 90}, Case{301.9, true, 5, 90},
                         Case{72000, true, 1200, 12350},   // 20 hours: paid as 12 (8640 s, 1235 cycles)
                         Case{43200, true, 720, 12350}}) {
        OfflineWorld w;
        // The 3 seconds of progress are planted to show the side effect: an offer sets the
        // industry's timer back to zero, and an absence below the floor leaves it alone.
        w.Industry(1, 7.0f, 10).time = 3.0f;
        w.M().HangUPReward(c.away);
        // The fatal form stops the test before the pop-up is indexed below.
        ASSERT_EQ(w.presentation.HangupPops().size(), c.pop ? 1u : 0u) << c.away;
        EXPECT_EQ(w.P().IndustryList.Find(1)->time, c.pop ? 0.0f : 3.0f) << c.away;
        if (!c.pop) continue;
        const auto& pop = w.presentation.HangupPops()[0];
        EXPECT_EQ(pop.minutes, c.minutes) << c.away;
        EXPECT_EQ(pop.money.id, 10001);
        EXPECT_EQ(pop.money.num, c.money) << c.away;
        // The pop-up pays; the offer itself grants nothing.
        EXPECT_EQ(w.M().ItemNum(10001), 10000);
    }
}

TEST(Offline, LockedIndustriesEarnNothingOffline) {
    OfflineWorld w;
    w.Industry(1, 5.0f, 10, false).time = 2.0f;
    w.M().HangUPReward(600);
    // The pop-up still appears, with zero money, because the length of the absence decides whether
    // it is shown. The locked industry also keeps its 2 seconds of progress.
    ASSERT_EQ(w.presentation.HangupPops().size(), 1u);
    EXPECT_EQ(w.presentation.HangupPops()[0].money.num, 0);
    EXPECT_EQ(w.P().IndustryList.Find(1)->time, 2.0f);
}

TEST(Offline, CatchUpFeedsTheRunningTimers) {
    OfflineWorld w;
    w.P().goodsTime = 10.0f;
    w.P().offerTime = 20.0f;
    // Each kind of timer gets an idle entry beside a running one, so the test sees both that
    // running timers are fed and that idle ones stay at zero.
    w.P().MouseTrainList.Set(1, mg::MouseTrainBase());
    w.P().MouseTrainList.Set(2, mg::MouseTrainBase());
    w.P().MouseTrainList.Find(2)->isTraining = true;
    mg::MouseMatchBase idle;
    mg::MouseMatchBase running;
    running.isStart = true;
    w.P().MouseMatchList = {idle, running};
    // The recruit clock is fed only while something is queued; the next test covers the empty
    // queue.
    w.M().AddSoldierRecruit(mg::SoldierRecruitItem(1001, 3));
    w.gamer.RecruitTime = 1.0f;
    w.Industry(1, 5.0f, 10).time = 4.0f;

    // 100 seconds lie below the five-minute floor, so the timers move without an offer, which
    // would have reset the industry's 4 seconds.
    w.Away(100);
    w.M().OnlineGetFun();

    EXPECT_EQ(w.P().goodsTime, 110.0f);
    EXPECT_EQ(w.P().offerTime, 120.0f);
    EXPECT_EQ(w.gamer.RecruitTime, 101.0f);
    EXPECT_EQ(w.P().MouseTrainList.Find(1)->TrainTime, 0.0f);
    EXPECT_EQ(w.P().MouseTrainList.Find(2)->TrainTime, 100.0f);
    EXPECT_EQ(w.P().MouseMatchList[0].totalTime, 0.0f);
    EXPECT_EQ(w.P().MouseMatchList[1].totalTime, 100.0f);
    // Industry cycles are not advanced by the gap.
    EXPECT_EQ(w.P().IndustryList.Find(1)->time, 4.0f);
    EXPECT_TRUE(w.log.Contains("挂机时间100秒"));
    EXPECT_TRUE(w.presentation.HangupPops().empty());
}

TEST(Offline, RecruitClockIsNotFedWithAnEmptyQueue) {
    OfflineWorld w;
    w.Away(100);
    w.M().OnlineGetFun();
    EXPECT_EQ(w.gamer.RecruitTime, 0.0f);
}

TEST(Offline, AResumeAndAFocusGainTogetherPayOnce) {
    OfflineWorld w;
    w.Industry(1, 7.0f, 10);
    w.P().MouseMatchList.resize(1);
    w.P().MouseMatchList[0].isStart = true;
    w.Away(600);
    w.M().OnlineGetFun();
    // The first call moved the stamp to the current time, so this one measures 0 seconds and adds
    // neither a second pop-up nor more timer progress.
    w.M().OnlineGetFun();
    EXPECT_EQ(w.presentation.HangupPops().size(), 1u);
    EXPECT_EQ(w.P().goodsTime, 600.0f);
    EXPECT_EQ(w.P().MouseMatchList[0].totalTime, 600.0f);
    EXPECT_TRUE(w.log.Contains("挂机时间0秒"));
    // Later absences are measured from the catch-up, not from the old stamp.
    w.clock.Advance(30);
    w.M().OnlineGetFun();
    EXPECT_EQ(w.P().goodsTime, 630.0f);
}

TEST(Offline, FractionsOfASecondAreCountedOnce) {
    OfflineWorld w;
    // The clock starts on a whole second, so 0.7 seconds later the measured time is still 0. After
    // another 0.5 it is 1.2 seconds past the stamp and counts as 1; the first 0.7 is neither lost
    // nor counted twice.
    w.Away(0.7);  // the stamp keeps whole seconds
    w.M().OnlineGetFun();
    EXPECT_EQ(w.P().goodsTime, 0.0f);
    w.clock.Advance(0.5);  // the whole second is crossed now
    w.M().OnlineGetFun();
    EXPECT_EQ(w.P().goodsTime, 1.0f);
}

TEST(Offline, AClockSetBackAndPutRightPaysOnlyTheTimeReallyAway) {
    // Saved at noon; the next start has the clock set back, that session plays ten minutes
    // and is saved, and twenty minutes later the game starts with the clock right again.
    for (const double back : {3600.0, 3.0 * 3600, 24.0 * 3600}) {
        OfflineWorld w;
        w.Industry(1, 7.0f, 10);
        const host::DateTime noon = host::DateTime::FromCivil(2026, 6, 10, 12);
        w.clock.Set(noon);
        w.M().OffLine();

        // The wall clock now lies before the stamp. The negative difference has to count as zero,
        // or it would take time from the timers.
        w.clock.SetWallOnly(noon.AddSeconds(-back));
        w.M().OnlineGetFun();
        EXPECT_EQ(w.P().goodsTime, 0.0f) << back;
        EXPECT_TRUE(w.presentation.HangupPops().empty()) << back;
        w.clock.Advance(600);
        w.M().OffLine();
        EXPECT_EQ(w.P().Time, noon.ToString()) << back;  // the stamp never moves back

        // Measured from the kept noon stamp this is 30 minutes, so 1800 seconds. Had the save
        // moved the stamp back, the absence would also contain the hours by which the clock was
        // wrong.
        w.clock.SetWallOnly(noon.AddSeconds(30 * 60));
        w.M().OnlineGetFun();
        EXPECT_EQ(w.P().goodsTime, 1800.0f) << back;
        ASSERT_EQ(w.presentation.HangupPops().size(), 1u) << back;
        EXPECT_EQ(w.presentation.HangupPops()[0].minutes, 30) << back;
        EXPECT_EQ(w.P().Time, noon.AddSeconds(30 * 60).ToString()) << back;
    }
}

TEST(Offline, AMissingStampGivesNoTime) {
    OfflineWorld w;
    w.Industry(1, 7.0f, 10);
    ASSERT_FALSE(w.P().Time.has_value());
    w.M().OnlineGetFun();
    EXPECT_EQ(w.P().goodsTime, 0.0f);
    EXPECT_TRUE(w.presentation.HangupPops().empty());
    // An unreadable stamp is no time either.
    w.P().Time = "not a time";
    w.M().OnlineGetFun();
    EXPECT_EQ(w.P().goodsTime, 0.0f);
}

TEST(Offline, OnlineAfterAReadRunsTheBoundCatchUp) {
    OfflineWorld w;
    // Online() runs the catch-up as a bound step, so without this call the 50 seconds would not be
    // added.
    w.M().BindTimedSessionSteps();
    w.P().goodsTime = 5.0f;
    w.M().OffLine();
    w.clock.Advance(50);
    w.M().Online();
    // 5 from the save plus 50 away. The read has to come before the catch-up, since loading
    // afterwards would put the saved 5 back.
    EXPECT_EQ(w.P().goodsTime, 55.0f);
    EXPECT_TRUE(w.log.Contains("挂机时间50秒"));
}

namespace {

struct PopWorld : RulesWorld {
    PopWorld() : RulesWorld(TimedDocs()) {}
    // The close callback captures this world to count closings, so the world has to outlive the
    // pop-up.
    mg::HangupPopModel Pop(int64_t minutes, double money) {
        return mg::HangupPopModel(M(), video, minutes, M().Records().NewItem(10001, money), [this] { ++closes; });
    }
    mg::test::ScriptedVideo video;
    int closes = 0;
};

// Reduces items to id and amount, which compare directly with ElementsAre.
std::vector<std::pair<int, double>> Lines(const std::vector<mg::ItemBase>& items) {
    std::vector<std::pair<int, double>> out;
    for (const auto& i : items) out.emplace_back(i.id, i.num);
    return out;
}

}  // namespace

TEST(HangupPop, TextNamesTheMinutesUpTo720) {
    PopWorld w;
    EXPECT_EQ(w.Pop(5, 1).Text(), "您已离开5分钟，小弟们为您收取了产业收益");
    // 720 is the last value named exactly; a longer absence gets the text for more than 720
    // minutes, in line with the twelve-hour cap on the money.
    EXPECT_EQ(w.Pop(720, 1).Text(), "您已离开720分钟，小弟们为您收取了产业收益");
    EXPECT_EQ(w.Pop(1200, 1).Text(), "您已离开超过720分钟，小弟们为您收取了产业收益");
    EXPECT_EQ(w.Pop(5, 12340).AmountText(), "12.3K");
}

TEST(HangupPop, CollectPaysOnceAndCloses) {
    PopWorld w;
    auto pop = w.Pop(10, 90);
    pop.Collect();
    // The second call finds the pop-up closed: the money stays at 10000 + 90, with one closing and
    // one reward page.
    pop.Collect();
    EXPECT_EQ(w.M().ItemNum(10001), 10090);
    EXPECT_EQ(w.closes, 1);
    EXPECT_FALSE(pop.IsOpen());
    ASSERT_EQ(w.presentation.RewardPops().size(), 1u);
    EXPECT_THAT(Lines(w.presentation.RewardPops()[0]), ElementsAre(std::pair<int, double>{10001, 90}));
}

TEST(HangupPop, VideoTriplesTheMoney) {
    PopWorld w;
    auto pop = w.Pop(10, 90);
    // The scripted video has no answer set, so it holds the result until Finish. A Collect in
    // between has to be ignored, or the player would get the plain 90 on top of the tripled 270.
    pop.WatchVideo();
    pop.Collect();  // ignored while the video plays
    EXPECT_EQ(w.M().ItemNum(10001), 10000);
    w.video.Finish(true);
    EXPECT_EQ(w.M().ItemNum(10001), 10270);
    EXPECT_EQ(w.closes, 1);
    ASSERT_EQ(w.presentation.RewardPops().size(), 1u);
    EXPECT_THAT(Lines(w.presentation.RewardPops()[0]), ElementsAre(std::pair<int, double>{10001, 270}));
}

TEST(HangupPop, AVideoResultAfterThePopUpIsGoneChangesNothing) {
    PopWorld w;
    {
        auto pop = w.Pop(10, 90);
        pop.WatchVideo();
    }
    w.video.Finish(true);
    EXPECT_EQ(w.M().ItemNum(10001), 10000);
    EXPECT_EQ(w.closes, 0);
    EXPECT_TRUE(w.presentation.RewardPops().empty());
}

TEST(HangupPop, VideoNotReadyOrFailedLeavesThePopUpOpen) {
    PopWorld w;
    auto pop = w.Pop(10, 90);
    w.video.ready = false;
    pop.WatchVideo();
    EXPECT_EQ(w.video.shows, 0);
    w.video.ready = true;
    pop.WatchVideo();
    w.video.Finish(false);
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("广告还没准备好", "广告播放失败！"));
    // The scenario is reported on both attempts, including the one that ended before a showing
    // because the video was not ready.
    EXPECT_THAT(w.video.scenarios, ElementsAre(cfg::AdScenario::Hangup, cfg::AdScenario::Hangup));
    EXPECT_TRUE(pop.IsOpen());
    EXPECT_EQ(w.closes, 0);
    EXPECT_EQ(w.M().ItemNum(10001), 10000);
    // After a failed video the plain amount can still be collected, so the player gets 90 and not
    // 270.
    pop.Collect();
    EXPECT_EQ(w.M().ItemNum(10001), 10090);
}
