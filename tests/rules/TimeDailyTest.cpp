// The daily reset: the day-of-year rule with its 05:00 hour and the turn of the year, the
// reset's fixed order, and when the check runs (start-up, every 5 s of real time, resume).
#include "TimedRulesDocs.h"

#include "rules/DailyManager.h"

#include <gmock/gmock.h>

using host::DateTime;
using mg::test::RulesWorld;
using mg::test::TimedDocs;
using testing::ElementsAre;

namespace {
struct DailyWorld : RulesWorld {
    DailyWorld() : RulesWorld(TimedDocs()), daily(M()) {
        mg::test::SetAttribute(M(), cfg::Property::OfferFreshValue, 1);
        random.Ints({1, 1, 1, 1});
    }
    mg::DailyManager daily;
};
}  // namespace

TEST(Daily, ResetsOnANewDayFromFiveOClock) {
    struct Case {
        int lastDay;
        DateTime now;
        bool reset;
    };
    const DateTime jan2 = DateTime::FromCivil(2026, 1, 2, 4, 59, 59);
    for (const Case c : {Case{-1, DateTime::FromCivil(2026, 3, 14, 1), true},  // a new player at once
                         Case{1, DateTime::FromCivil(2026, 1, 1, 23), false},  // same day
                         Case{1, jan2, false},                                  // the next day, 04:59
                         Case{1, DateTime::FromCivil(2026, 1, 2, 5), true},     // the next day, 05:00
                         Case{1, DateTime::FromCivil(2026, 1, 3, 0, 10), true},  // two days later
                         // Day 365 of 2026, now 1 January 2027: one day, the hour decides.
                         Case{365, DateTime::FromCivil(2027, 1, 1, 3), false},
                         Case{365, DateTime::FromCivil(2027, 1, 1, 5), true},
                         // After a year divisible by four the same gap counts two days.
                         Case{365, DateTime::FromCivil(2025, 1, 1, 3), true}}) {
        DailyWorld w;
        w.P().lastDayOfYear = c.lastDay;
        w.P().CurrentWork = 7;
        w.clock.Set(c.now);
        w.daily.CheckRefresh();
        EXPECT_EQ(w.log.Contains("每日刷新"), c.reset) << c.lastDay << " " << c.now.ToString();
        EXPECT_EQ(w.P().CurrentWork, c.reset ? 0 : 7) << c.now.ToString();
        EXPECT_EQ(w.P().lastDayOfYear, c.reset ? c.now.DayOfYear() : c.lastDay) << c.now.ToString();
    }
}

TEST(Daily, AClockSetBackStartsNoNewDayAndTheYearTurnsOnce) {
    struct Case {
        const char* what;
        DateTime lastReset;              // the reset the save remembers, stamped an hour later
        std::vector<DateTime> starts;    // the clock at each start (catch-up, then the check)
        size_t resets;
    };
    const DateTime june10 = DateTime::FromCivil(2026, 6, 10, 6);
    const DateTime newYear = DateTime::FromCivil(2027, 1, 1, 6);
    const Case cases[] = {
        {"an hour back, then right", june10, {june10.AddSeconds(-3600), june10.AddSeconds(7200)}, 0},
        {"a day back, then right", june10,
         {june10.AddSeconds(-86400), june10.AddSeconds(1800), june10.AddSeconds(-86400 + 3000), june10.AddSeconds(3600)},
         0},
        {"a day back across the new year, then right", newYear, {newYear.AddSeconds(-86400), newYear.AddSeconds(600)}, 0},
        {"31 December to 1 January after five", DateTime::FromCivil(2026, 12, 31, 8), {newYear, newYear.AddSeconds(10)}, 1},
        {"31 December to 1 January before five", DateTime::FromCivil(2026, 12, 31, 8),
         {DateTime::FromCivil(2027, 1, 1, 3), DateTime::FromCivil(2027, 1, 1, 5), DateTime::FromCivil(2027, 1, 1, 9)},
         1},
        {"the next day, as always", june10, {june10.AddSeconds(86400)}, 1},
    };
    for (const Case& c : cases) {
        DailyWorld w;
        w.P().lastDayOfYear = c.lastReset.DayOfYear();
        w.P().Time = c.lastReset.AddSeconds(3600).ToString();
        for (const DateTime& start : c.starts) {
            w.clock.SetWallOnly(start);
            w.M().OnlineGetFun();
            w.daily.OnResume();
        }
        EXPECT_EQ(w.log.Count("每日刷新"), c.resets) << c.what;
    }
}

TEST(Daily, RefreshRunsInItsOrderAndZeroesTheCounters) {
    DailyWorld w;
    std::vector<std::string> order;
    auto offers = w.M().OfferEvent.Subscribe([&] { order.push_back("offers"); });
    w.daily.SetResetDayTask([&] {
        order.push_back("tasks");
        EXPECT_EQ(w.P().CurrentOfferCompleteValue, 0);  // zeroed before the tasks are dealt
        EXPECT_EQ(w.P().CurrentADValue, 4);              // the rest after the shop
    });
    w.daily.SetResetShop([&] { order.push_back("shop"); });
    mg::PlayerData& p = w.P();
    p.CurrentOfferCompleteValue = p.CurrentMouseMatchValue = p.CurrentADValue = 4;
    p.FreeOfferCompleteValue = p.FreeMouseMatchValue = p.FreeOfferRefreshValue = p.CurrentWork = 4;
    p.MouseADTrainNum = 2;

    w.daily.RefreshData();

    EXPECT_THAT(order, ElementsAre("offers", "tasks", "shop"));
    ASSERT_GE(w.log.Lines().size(), 2u);
    EXPECT_EQ(w.log.Lines()[0].text, "每日刷新");
    EXPECT_EQ(w.log.Lines()[1].text, "刷新悬赏");
    for (const int v : {p.CurrentOfferCompleteValue, p.CurrentMouseMatchValue, p.CurrentADValue, p.FreeOfferCompleteValue,
                        p.FreeMouseMatchValue, p.FreeOfferRefreshValue, p.CurrentWork}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(p.MouseADTrainNum, 2);
    EXPECT_EQ(p.OfferList.size(), 1u);
}

TEST(Daily, ChecksAtStartEveryFiveSecondsAndOnResume) {
    DailyWorld w;
    w.clock.Set(DateTime::FromCivil(2026, 3, 14, 4));
    w.daily.Start();
    EXPECT_EQ(w.log.Count("每日刷新"), 1u);  // a new player

    // The next morning arrives on the wall clock alone.
    w.clock.SetWallOnly(DateTime::FromCivil(2026, 3, 15, 6));
    w.daily.Update();
    w.clock.Advance(5.0);  // exactly five seconds is not yet "more than"
    w.daily.Update();
    EXPECT_EQ(w.log.Count("每日刷新"), 1u);
    w.clock.Advance(0.25);
    w.daily.Update();
    EXPECT_EQ(w.log.Count("每日刷新"), 2u);

    w.clock.SetWallOnly(DateTime::FromCivil(2026, 3, 16, 7));
    w.daily.OnResume();
    EXPECT_EQ(w.log.Count("每日刷新"), 3u);
}
