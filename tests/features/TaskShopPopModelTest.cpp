// What the task and shop pop-ups show: goal texts by kind, progress held at the goal, a finished
// daily task on its last step, sold-out slots, and the time to the 05:00 turn of the day.
#include "FeatureWorld.h"

#include "features/ShopPopModel.h"
#include "features/TaskPopModel.h"

#include <gtest/gtest.h>

namespace {

using mg::test::Doc;
using mg::test::FeatureWorld;

cfg::fixture::FixtureDocs Docs() {
    auto docs = mg::test::FeatureDocs();
    docs.Set("task_tbmaintaskinfoconfig",
             Doc({R"({"Id": 1, "Type": 1, "NeedId": 1001, "NeedValue": 1, "Reward": [{"Id": 10002, "Num": 7}, {"Id": 10001, "Num": 15000}]})",
                  R"({"Id": 2, "Type": 3, "NeedId": 999, "NeedValue": 12, "Reward": [{"Id": 10002, "Num": 1}]})"}));
    docs.Set("task_tbdaytaskinfoconfig",
             R"([{"Id": 1, "Type": 8, "NeedValue": [3, 10], "Reward": [{"Id": 10002, "Num": 1}, {"Id": 10002, "Num": 2}]}])");
    docs.Set("shop_tbshopconfig",
             R"([{"Id": 1, "Type": 1, "BuyNum": 1, "Pool": [{"Id": 10002, "Num": 2, "Weight": 1, "CostItemId": 10001, "CostItemNum": 600}]},
                 {"Id": 2, "Type": 2, "BuyNum": 2, "Pool": [{"Id": 10001, "Num": 50, "Weight": 1, "CostItemId": 10001, "CostItemNum": 0}]}])");
    return docs;
}

TEST(TaskPopModel, RowsShowGoalProgressAndReward) {
    FeatureWorld w(Docs());
    w.services.tasks.ResetDayTask();
    w.services.tasks.Init();
    mg::TaskPopModel model(w.M(), w.services.tasks);
    auto rows = model.MainRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].claimable);
    EXPECT_EQ(rows[0].rewardId, 10002);
    EXPECT_NE(rows[0].rewardText.find("×15K"), std::string::npos) << rows[0].rewardText;
    // A soldier the tables lack still shows by its id.
    EXPECT_NE(rows[1].goal.find("12"), std::string::npos) << rows[1].goal;
    EXPECT_NE(rows[1].goal.find("999"), std::string::npos) << rows[1].goal;

    // Progress past the goal shows as the goal.
    w.P().MainTaskDataList.Find(2)->Value = 40;
    EXPECT_EQ(model.MainRows()[1].value, 12);
    EXPECT_TRUE(model.MainRows()[1].claimable);
    EXPECT_TRUE(model.CanClaim(0));

    // A daily task claimed through its last step stays on its last step, finished.
    w.P().CurrentOfferCompleteValue = 10;
    w.services.tasks.UpdateAllTask();
    EXPECT_EQ(model.DailyRows()[0].stepText, "第1/2档");
    model.Claim(1, 1);
    model.Claim(1, 1);
    const auto daily = model.DailyRows();
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_TRUE(daily[0].finished);
    EXPECT_FALSE(daily[0].claimable);
    EXPECT_EQ(daily[0].stepText, "第2/2档");
    EXPECT_FALSE(model.CanClaim(1));
}

TEST(ShopPopModel, SlotsShowTheirPriceLimitAndSoldOut) {
    FeatureWorld w(Docs());
    w.services.shop.Init();
    mg::ShopPopModel model(w.M(), w.services.shop);
    EXPECT_TRUE(model.Rows().empty()) << "nothing before the first roll";
    w.random.Ints({1, 1});  // one weighted roll per slot
    w.services.shop.ResetShop();
    auto rows = model.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].video);
    EXPECT_EQ(rows[0].costItemNum, 600);
    EXPECT_TRUE(rows[1].video);
    w.M().AddItem(10001, 600);
    model.Buy(1);
    rows = model.Rows();
    EXPECT_EQ(rows[0].left, 0);
    EXPECT_TRUE(rows[0].soldOut);
    EXPECT_FALSE(rows[1].soldOut);
}

TEST(TaskShopPopModels, TheDayTurnsAtFive) {
    const struct {
        int hour, minute, second;
        int64_t left;
    } cases[] = {{9, 30, 0, 70200}, {4, 59, 59, 1}, {5, 0, 0, 86400}, {0, 0, 0, 18000}, {23, 59, 59, 18001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second));
        FeatureWorld w(Docs());
        w.clock.Set(host::DateTime::FromCivil(2026, 3, 14, c.hour, c.minute, c.second));
        EXPECT_EQ(mg::TaskPopModel(w.M(), w.services.tasks).SecondsToReset(), c.left);
        EXPECT_EQ(mg::ShopPopModel(w.M(), w.services.shop).SecondsToRoll(), c.left);
    }
}

}  // namespace
