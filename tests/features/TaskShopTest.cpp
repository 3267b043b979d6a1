// Tasks: fewer than three main tasks, a two-step daily task, a level task met after the level,
// soldier tasks counting only while shown. Shop: one purchase a day, the shortage tip.
#include "FeatureWorld.h"

#include <gmock/gmock.h>

namespace {

using mg::test::Doc;
using mg::test::FeatureWorld;

// Drives the task and shop services on small tables that each test composes from row text. The
// tests write progress straight into the player data, let the services notice it through Init,
// UpdateAllTask or an event, then claim or buy and read back the lists, holdings, pop-ups and log.
// Main tasks are shown three at a time in table order, and a claimed one gives its place to the
// next in line.
std::string MainTask(int id, int type, std::optional<int> needId, int needValue) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Type": )" + std::to_string(type) + R"(, "NeedId": )" +
           (needId ? std::to_string(*needId) : "null") + R"(, "NeedValue": )" + std::to_string(needValue) +
           R"(, "Reward": [{"Id": 10002, "Num": 7}]})";
}

// `mainTasks` may be empty, which leaves just the daily tasks and the shop. Daily task 1 has goals
// 3 and 10, paying one and then two of item 10002. The shop slot has a single pool entry, so its
// roll has one possible outcome.
cfg::fixture::FixtureDocs TaskDocs(const std::vector<std::string>& mainTasks) {
    auto docs = mg::test::FeatureDocs();
    docs.Set("task_tbmaintaskinfoconfig", Doc(mainTasks));
    docs.Set("task_tbdaytaskinfoconfig",
             R"([{"Id": 1, "Type": 6, "NeedValue": [3, 10], "Reward": [{"Id": 10002, "Num": 1}, {"Id": 10002, "Num": 2}]},
                 {"Id": 2, "Type": 7, "NeedValue": [100], "Reward": [{"Id": 10002, "Num": 3}]}])");
    docs.Set("shop_tbshopconfig",
             R"([{"Id": 1, "Type": 1, "BuyNum": 1, "Pool": [{"Id": 501, "Num": 2, "Weight": 1, "CostItemId": 10001, "CostItemNum": 600}]}])");
    return docs;
}

TEST(Tasks, FewerThanThreeMainTasksAndClaimingTheLastEmptiesTheList) {
    FeatureWorld w(TaskDocs({MainTask(1, 1, 1001, 1), MainTask(2, 5, 2, 1)}));
    w.P().CurrentLevelID = 1005;  // passed before the task was shown
    w.services.tasks.Init();
    EXPECT_EQ(w.services.tasks.mainTasks, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(w.P().MainTaskDataList.Find(1)->Value, 1);
    w.services.tasks.MainTaskComplete(2);  // chapter 2 not unlocked: nothing
    EXPECT_TRUE(w.presentation.RewardPops().empty());
    w.services.tasks.MainTaskComplete(1);
    w.services.tasks.MainTaskComplete(1);  // claimed once only
    EXPECT_EQ(w.presentation.RewardPops().size(), 1u);
    EXPECT_EQ(w.services.tasks.mainTasks, (std::vector<int32_t>{2}));
    // Task 2 asks for chapter 2, and the claim made before the unlock paid nothing. The event
    // tells the task service about the change, and the same claim then goes through.
    w.P().GetChapter(2).isUnlock = true;
    w.M().LevelEvent.Invoke();
    w.services.tasks.MainTaskComplete(2);
    EXPECT_TRUE(w.services.tasks.mainTasks.empty());
}

TEST(Tasks, ClaimedTaskIsReplacedAtItsPlace) {
    FeatureWorld w(TaskDocs({MainTask(1, 1, 1001, 1), MainTask(2, 1, 2001, 1), MainTask(3, 1, 3001, 1),
                             MainTask(4, 1, 1002, 1)}));
    // Level 1002 meets task 1, which wants 1001, and also the waiting task 4, which wants 1002.
    w.P().CurrentLevelID = 1002;
    w.services.tasks.Init();
    w.services.tasks.MainTaskComplete(1);
    // Task 4 takes the first place, where task 1 stood, instead of joining the end. Its progress
    // is already 1 because the level is checked as it comes in.
    EXPECT_EQ(w.services.tasks.mainTasks, (std::vector<int32_t>{4, 2, 3}));
    EXPECT_EQ(w.P().MainTaskDataList.Find(4)->Value, 1);
}

TEST(Tasks, DailyGoalsAreTotalsClaimedStepByStep) {
    FeatureWorld w(TaskDocs({}));
    w.services.tasks.ResetDayTask();
    w.services.tasks.Init();
    // Goals are running totals, so 10 satisfies both the step at 3 and the step at 10; claiming
    // the first uses up nothing. The third claim below finds no step left.
    w.P().CurrentADValue = 10;
    w.services.tasks.UpdateAllTask();
    w.services.tasks.DayTaskComplete(1);
    w.services.tasks.DayTaskComplete(1);
    w.services.tasks.DayTaskComplete(1);
    const mg::TaskBase& task = *w.P().DayTaskDataList.Find(1);
    EXPECT_TRUE(task.isFinish);
    // Steps count from 0, so the last of two is 1, and the finished task stays on it.
    EXPECT_EQ(task.DayTaskLevel, 1);
    // 100 held at the start, plus 1 for the first step and 2 for the second.
    EXPECT_EQ(w.M().ItemNum(10002), 103.0);
    // Industry income counts into daily task 2 through the income seam.
    EXPECT_EQ(w.services.tasks.CountIndustryIncome(40), 40);
    EXPECT_EQ(w.P().DayTaskDataList.Find(2)->Value, 40);
}

// The first three tasks fill the shown places with levels not yet reached, which keeps soldier
// task 4 waiting.
TEST(Tasks, SoldierTaskCountsOnlyWhileShown) {
    FeatureWorld w(TaskDocs({MainTask(1, 1, 9001, 1), MainTask(2, 1, 9002, 1), MainTask(3, 1, 9003, 1),
                             MainTask(4, 3, 1001, 2)}));
    w.services.tasks.Init();
    w.P().SoldierRecruitQueue.push_back(mg::SoldierRecruitItem(1001, 5));
    w.M().TaskEvent.Invoke();  // task 4 is not shown yet
    EXPECT_EQ(w.P().MainTaskDataList.Find(4)->Value, 0);
    // Meets task 1, so that claiming it brings task 4 into view.
    w.P().CurrentLevelID = 9001;
    w.services.tasks.UpdateAllTask();
    w.services.tasks.MainTaskComplete(1);
    ASSERT_EQ(w.services.tasks.mainTasks.front(), 4);
    EXPECT_TRUE(w.services.tasks.isSolidering);
    w.M().TaskEvent.Invoke();
    w.M().TaskEvent.Invoke();
    // Two events since task 4 appeared give 2; the one raised while it was hidden added nothing.
    EXPECT_EQ(w.P().MainTaskDataList.Find(4)->Value, 2);
}

TEST(Shop, SlotIsBoughtOnceADay) {
    FeatureWorld w(TaskDocs({}));
    // One scripted roll for the single slot.
    w.random.Ints({1});
    w.services.shop.ResetShop();
    w.services.shop.Init();
    // 100 short of the price of 600, so the attempt ends in a log line and a tip.
    w.P().Package.Find(10001)->num = 500;
    w.services.shop.BuyItem(1);
    EXPECT_TRUE(w.log.Contains("资源  ID：10001不足"));
    EXPECT_EQ(w.presentation.Tips().back(), "item10001不足");
    w.P().Package.Find(10001)->num = 1000;
    w.services.shop.BuyItem(1);
    EXPECT_EQ(w.M().ItemNum(501), 2.0);
    // 1000 less 600. The later refused purchase takes no second payment, as the single reward
    // pop-up at the end confirms.
    EXPECT_EQ(w.M().ItemNum(10001), 400.0);
    EXPECT_EQ(w.presentation.Effects(), std::vector<std::string>{"Effect/ui_coinCost"});
    w.services.shop.BuyItem(1);
    EXPECT_TRUE(w.log.Contains("shopitem  ID：1购买次数到达上线"));
    EXPECT_EQ(w.M().ItemNum(501), 2.0);
    EXPECT_EQ(w.presentation.RewardPops().size(), 1u);
}

}  // namespace
