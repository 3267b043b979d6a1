// Industries: one cycle's payout with the Business bonus, the extra item and daily task 2,
// and levelling up to the highest level.
#include "TimedRulesDocs.h"

#include "rules/GamerManager.h"

#include <gmock/gmock.h>

#include <limits>

using mg::test::EventCounter;
using mg::test::RulesWorld;
using mg::test::TimedDocs;

namespace {
enum class Task { None, Open, Finished };

cfg::fixture::FixtureDocs IndustryDocs() {
    auto docs = TimedDocs();
    docs.Set("business_tbindustryconfig",
             mg::test::Doc({mg::test::IndustryRow(1, 5, {{10001, 100}, {10001, 150}, {10001, 220}}, {{10002, 3}}),
                            mg::test::IndustryRow(2, 8, {{10003, 40}})}));
    return docs;
}
}  // namespace

TEST(Industry, RewardAppliesBusinessAndCountsDailyTaskTwo) {
    struct Case {
        float business;
        Task task;
        double paid;
        int32_t returned;
        int32_t taskValue;
    };
    for (const Case c : {Case{0, Task::Open, 100, 100, 100}, Case{250, Task::Open, 125, 125, 125},
                         Case{250, Task::Finished, 125, 0, 0}, Case{333, Task::Open, 133, 133, 133},
                         Case{250, Task::None, 125, 125, 0}}) {
        RulesWorld w(IndustryDocs());
        mg::test::SetAttribute(w.M(), cfg::Property::Business, c.business);
        if (c.task != Task::None) {
            mg::TaskBase task;
            task.Id = 2;
            task.isFinish = c.task == Task::Finished;
            w.P().DayTaskDataList.Set(2, task);
        }
        mg::IndustryBase& industry = w.P().GetIndustry(1, w.M().Records());
        EXPECT_EQ(w.M().GetReward(industry), c.returned) << c.business;
        EXPECT_EQ(w.M().ItemNum(10001), 10000 + c.paid) << c.business;
        // The extra item is paid as it stands, without the bonus.
        EXPECT_EQ(w.M().ItemNum(10002), 103) << c.business;
        if (c.task != Task::None) {
            EXPECT_EQ(w.P().DayTaskDataList.Find(2)->Value, c.taskValue) << c.business;
        }
    }
}

TEST(Industry, BoundTaskCounterDecidesWhatIsCounted) {
    RulesWorld w(IndustryDocs());
    std::vector<int64_t> told;
    w.M().SetIndustryIncomeTask([&](int64_t amount) {
        told.push_back(amount);
        return 0;
    });
    EXPECT_EQ(w.M().GetReward(w.P().GetIndustry(2, w.M().Records())), 0);
    EXPECT_THAT(told, testing::ElementsAre(40));
    EXPECT_EQ(w.M().ItemNum(10003), 140);
}

// An income past what 32 bits hold (a save can carry any amount) pays in 64 bits: the money
// only grows, and the daily task's 32-bit progress stops at its largest value. Run under the
// sanitizers, any overflow on the way is a failure too.
TEST(Industry, HugeIncomesNeverTurnTheMoneyNegative) {
    for (const double income : {2147483647.0, 3e38}) {
        RulesWorld w(IndustryDocs());
        mg::GamerManager gamer(w.M());
        gamer.Init();
        mg::TaskBase task;
        task.Id = 2;
        w.P().DayTaskDataList.Set(2, task);
        mg::IndustryBase& industry = w.P().GetIndustry(1, w.M().Records());
        industry.isUnlock = true;
        industry.Cycle = 1.0f;
        industry.Income.num = income;
        double before = w.M().ItemNum(10001);
        for (int frame = 0; frame < 100; ++frame) {  // 10 s: ten payouts
            gamer.Tick(0.1f);
            const double now = w.M().ItemNum(10001);
            EXPECT_GE(now, before) << income << " frame " << frame;
            before = now;
        }
        EXPECT_GE(w.M().ItemNum(10001), 10000 + 9 * 2147483647.0) << income;
        EXPECT_EQ(w.P().DayTaskDataList.Find(2)->Value, std::numeric_limits<int32_t>::max()) << income;
        ASSERT_FALSE(w.presentation.MoneyTips().empty());
        EXPECT_EQ(w.presentation.MoneyTips().back().front(), '+');
        EXPECT_EQ(w.presentation.MoneyTips().back().find('-'), std::string::npos) << income;
    }
}

TEST(Industry, LevellingRaisesIncomeUpToTheHighestLevel) {
    RulesWorld w(IndustryDocs());
    EventCounter events(w.M().IndustryEvent);
    w.M().AddIndustryLevel(1);
    EXPECT_EQ(w.P().IndustryList.Find(1)->level, 1);
    EXPECT_EQ(w.P().IndustryList.Find(1)->Income.num, 150);
    EXPECT_FALSE(w.P().IndustryList.Find(1)->IsFullLevel);
    w.M().AddIndustryLevel(1);
    EXPECT_EQ(w.P().IndustryList.Find(1)->Income.num, 220);
    EXPECT_TRUE(w.P().IndustryList.Find(1)->IsFullLevel);
    const mg::IndustryBase full = *w.P().IndustryList.Find(1);
    w.M().AddIndustryLevel(1);
    EXPECT_EQ(*w.P().IndustryList.Find(1), full);
    EXPECT_EQ(events.Count(), 2);
    // The cycle and the extra item stay as they were.
    EXPECT_EQ(full.Cycle, 5.0f);
    ASSERT_TRUE(full.ExtraItem.has_value());
    EXPECT_EQ(full.ExtraItem->num, 3);
}

TEST(Industry, AnIncomeListShorterThanTheLevelsIsADataFault) {
    auto docs = TimedDocs();
    docs.Set("business_tbindustryconfig", mg::test::Doc({mg::test::IndustryRow(1, 5, {{10001, 100}})}));  // MaxLevel 2
    RulesWorld w(docs);
    EXPECT_THROW(w.M().AddIndustryLevel(1), std::runtime_error);
    EXPECT_EQ(w.P().IndustryList.Find(1)->level, 0);
}
