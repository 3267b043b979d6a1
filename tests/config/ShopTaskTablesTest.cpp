// The shop slots with their daily-rolled pools, the main task chain with its optional target id,
// and the daily tasks whose stage goals and rewards share one index.
#include "config/item/ItemConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/task/DayTaskInfo.h"
#include "config/task/MainTaskInfo.h"

#include "config/TableTestSupport.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using cfg::ConfigError;
using cfg::fixture::BuildFrom;
using cfg::fixture::ErrorOf;
using cfg::fixture::ItemRow;
using cfg::fixture::With;
using cfg::task::TaskType;

namespace {

// Replaces the first `from` in `text` with `to`; the fixture must contain `from`.
const std::string kShop = R"([
    {"Id": 1, "Type": 1, "BuyNum": 3, "Pool": [
        {"Id": 10001, "Num": 5000, "Weight": 60, "CostItemId": 10002, "CostItemNum": 20},
        {"Id": 4242, "Num": 1, "Weight": 40, "CostItemId": 10001, "CostItemNum": 999}]},
    {"Id": 2, "Type": 2, "BuyNum": 1, "Pool": [
        {"Id": 10002, "Num": 50, "Weight": 1, "CostItemId": 0, "CostItemNum": 0}]}
])";

// The ids are out of order, 3, 1, 2, to tell document order from key order. The target is given,
// absent and null in turn, and the rewards cover one entry, none, and an unknown item ahead of a
// known one.
const std::string kMainTasks = R"([
    {"Id": 3, "Type": 1, "NeedId": 1005, "NeedValue": 1, "Reward": [{"Id": 10001, "Num": 100}]},
    {"Id": 1, "Type": 7, "NeedValue": 100000, "Reward": []},
    {"Id": 2, "Type": 3, "NeedId": null, "NeedValue": 20, "Reward": [{"Id": 31337, "Num": 1}, {"Id": 10002, "Num": 5}]}
])";

// Goals and rewards pair up by position: goal 1 with item 10001, goal 3 with the unknown 555, goal
// 5 with 10002. The unknown one sits in the middle, so dropping it would shift the last stage.
const std::string kDayTasks = R"([
    {"Id": 11, "Type": 6, "NeedValue": [1, 3, 5],
     "Reward": [{"Id": 10001, "Num": 10}, {"Id": 555, "Num": 1}, {"Id": 10002, "Num": 30}]}
])";

using ShopTaskTablesTest = cfg::fixture::ItemRegistryTest;

}  // namespace

// Slot 1 is paid for with items; slot 2 has the type AD and a cost of 0 of item 0, which loads
// without complaint.
TEST_F(ShopTaskTablesTest, ShopSlotsReadPaymentAndPools) {
    cfg::shop::TbShopConfig shop;
    BuildFrom(shop, kShop, "shop_tbshopconfig");
    // The pool's item links are null or set only as a result of this step, so it must come before
    // they are compared.
    shop.Resolve(registry);

    const auto& paid = shop.Get(1);
    EXPECT_EQ(paid.Type, cfg::shop::ShopType::Normal);
    EXPECT_EQ(paid.BuyNum, 3);
    ASSERT_EQ(paid.Pool.size(), 2u);
    EXPECT_EQ(paid.Pool[0]->Num, 5000);
    EXPECT_EQ(paid.Pool[0]->Weight, 60);
    // The payment is checked as a plain id here, while the item on sale is also checked through
    // its link.
    EXPECT_EQ(paid.Pool[0]->CostItemId, 10002);
    EXPECT_EQ(paid.Pool[0]->CostItemNum, 20);
    EXPECT_EQ(paid.Pool[0]->Id_Ref, &items.Get(10001));
    EXPECT_EQ(paid.Pool[1]->Id_Ref, nullptr);  // no item 4242

    const auto& video = shop.Get(2);
    EXPECT_EQ(video.Type, cfg::shop::ShopType::AD);
    ASSERT_EQ(video.Pool.size(), 1u);
    EXPECT_EQ(video.Pool[0]->Id_Ref, &items.Get(10002));

    // A slot type outside the enumeration, 0 included, loads as its integer.
    cfg::shop::TbShopConfig odd;
    // The pool is empty and no link is read, so this table needs no Resolve.
    BuildFrom(odd, R"([{"Id": 9, "Type": 0, "BuyNum": 1, "Pool": []}])", "shop_tbshopconfig");
    EXPECT_EQ(static_cast<int>(odd.Get(9).Type), 0);
}

// With swaps one piece of the good text in each case, so the expected path points at the single
// thing that changed.
TEST_F(ShopTaskTablesTest, ShopFaultsAreLocated) {
    struct Case {
        std::string from;
        std::string to;
        std::string where;
    };
    // The second case renames the old array to "x", a column the table doesn't read, which keeps
    // the JSON well formed while Pool becomes 7. Its pattern runs over a line break, so the
    // indentation has to match kShop exactly, and the id 10002 after it picks the second slot.
    const Case cases[] = {
        {R"("Type": 1)", R"("Type": "Normal")", "shop_tbshopconfig[0].Type"},
        {R"("Pool": [
        {"Id": 10002)", R"("Pool": 7, "x": [
        {"Id": 10002)", "shop_tbshopconfig[1].Pool"},
        {R"({"Id": 4242, "Num": 1, "Weight": 40, "CostItemId": 10001, "CostItemNum": 999})", "[4242]",
         "shop_tbshopconfig[0].Pool[1]"},
        {R"("CostItemNum": 20)", R"("CostItemNum": null)", "shop_tbshopconfig[0].Pool[0].CostItemNum"},
        {R"("Id": 2, "Type": 2, "BuyNum": 1,)", R"("Id": 2, "Type": 2,)", "shop_tbshopconfig[1].BuyNum"},
    };
    for (const Case& c : cases) {
        cfg::shop::TbShopConfig shop;
        const ConfigError e = ErrorOf([&] { BuildFrom(shop, With(kShop, c.from, c.to), "shop_tbshopconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.where;
        EXPECT_EQ(e.Message(), "") << c.where;
        EXPECT_EQ(e.Where(), c.where);
    }

    cfg::shop::TbShopConfig dup;
    // Giving the second slot the id of the first makes a key collision. The pattern includes the
    // type so that it can match only that slot, and the error names the later row.
    const ConfigError e = ErrorOf([&] { BuildFrom(dup, With(kShop, R"("Id": 2, "Type": 2)", R"("Id": 1, "Type": 2)"),
                                                  "shop_tbshopconfig"); });
    EXPECT_EQ(e.GetKind(), ConfigError::Kind::DuplicateKey);
    EXPECT_EQ(e.Where(), "shop_tbshopconfig[1]");
}

// Order matters for a chain of tasks: DataList gives the rows as written, while Get finds them by
// id.
TEST_F(ShopTaskTablesTest, MainTasksKeepDocumentOrderAndOptionalTarget) {
    cfg::task::TbMainTaskInfoConfig tasks;
    BuildFrom(tasks, kMainTasks, "task_tbmaintaskinfoconfig");
    tasks.Resolve(registry);

    // The rows are indexed next, so the count is checked first with ASSERT.
    ASSERT_EQ(tasks.DataList().size(), 3u);
    EXPECT_EQ(tasks.DataList()[0]->Id, 3);
    EXPECT_EQ(tasks.DataList()[1]->Id, 1);
    EXPECT_EQ(tasks.DataList()[2]->Id, 2);

    const auto& level = tasks.Get(3);
    EXPECT_EQ(level.Type, TaskType::TaskLevel);
    // Comparing an optional with a number is true only when it has a value and that value is
    // equal, so no separate has_value check is needed.
    EXPECT_EQ(level.NeedId, 1005);
    EXPECT_EQ(level.NeedValue, 1);
    EXPECT_EQ(level.Reward[0]->Id_Ref, &items.Get(10001));

    // Absent and null both leave the target without a value.
    EXPECT_EQ(tasks.Get(1).Type, TaskType::TaskIncome);
    // The missing target isn't turned into 0, so callers have to test has_value before they use
    // it.
    EXPECT_FALSE(tasks.Get(1).NeedId.has_value());
    EXPECT_TRUE(tasks.Get(1).Reward.empty());
    EXPECT_FALSE(tasks.Get(2).NeedId.has_value());
    // The reward with the unknown item stays in the list with a null link, so the known one is
    // still at index 1.
    ASSERT_EQ(tasks.Get(2).Reward.size(), 2u);
    EXPECT_EQ(tasks.Get(2).Reward[0]->Id_Ref, nullptr);  // no item 31337
    EXPECT_EQ(tasks.Get(2).Reward[1]->Id_Ref, &items.Get(10002));
}

// NeedId may be absent or null, but a quoted number is still refused. Type must have a value, so
// null is an error there.
TEST_F(ShopTaskTablesTest, MainTaskFaultsAreLocated) {
    struct Case {
        std::string from;
        std::string to;
        std::string where;
    };
    // A main task has one number as its goal, so [20] is refused; the daily tasks take a list in
    // the column of the same name. The expected indexes are positions in the document: the task
    // with id 1 is row 1 and the task with id 2 is row 2.
    const Case cases[] = {
        {R"("NeedId": 1005)", R"("NeedId": "1005")", "task_tbmaintaskinfoconfig[0].NeedId"},
        {R"("Reward": [])", R"("Reward": {})", "task_tbmaintaskinfoconfig[1].Reward"},
        {R"("Type": 3)", R"("Type": null)", "task_tbmaintaskinfoconfig[2].Type"},
        {R"("NeedValue": 20)", R"("NeedValue": [20])", "task_tbmaintaskinfoconfig[2].NeedValue"},
    };
    for (const Case& c : cases) {
        cfg::task::TbMainTaskInfoConfig tasks;
        const ConfigError e =
            ErrorOf([&] { BuildFrom(tasks, With(kMainTasks, c.from, c.to), "task_tbmaintaskinfoconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.where;
        EXPECT_EQ(e.Where(), c.where);
    }
}

// Code that reads goal i pairs it with reward i, so both lists need the same length and a reward
// may not be dropped.
TEST_F(ShopTaskTablesTest, DailyStagesShareTheirIndex) {
    cfg::task::TbDayTaskInfoConfig tasks;
    BuildFrom(tasks, kDayTasks, "task_tbdaytaskinfoconfig");
    tasks.Resolve(registry);

    const auto& t = tasks.Get(11);
    EXPECT_EQ(t.Type, TaskType::TaskAD);
    EXPECT_EQ(t.NeedValue, (std::vector<int32_t>{1, 3, 5}));
    // Three rewards for three goals; the indexed checks below depend on it.
    ASSERT_EQ(t.Reward.size(), 3u);
    EXPECT_EQ(t.Reward[0]->Num, 10);
    EXPECT_EQ(t.Reward[0]->Id_Ref, &items.Get(10001));
    EXPECT_EQ(t.Reward[1]->Id_Ref, nullptr);  // no item 555, kept in its stage's place
    EXPECT_EQ(t.Reward[2]->Num, 30);
    EXPECT_EQ(t.Reward[2]->Id_Ref, &items.Get(10002));

    // The first element spells out its tuple type because the loop takes its element type from it;
    // the two brace lists after it are converted to that type. The cases put a string inside the
    // goals, a single number in place of the goals, and a bare id in place of a reward, so the
    // path ends at the element, the column and the element.
    for (const auto& [from, to, where] :
         {std::tuple<std::string, std::string, std::string>{"[1, 3, 5]", "[1, \"3\", 5]", "task_tbdaytaskinfoconfig[0].NeedValue[1]"},
          {"[1, 3, 5]", "5", "task_tbdaytaskinfoconfig[0].NeedValue"},
          {R"({"Id": 555, "Num": 1})", "555", "task_tbdaytaskinfoconfig[0].Reward[1]"}}) {
        cfg::task::TbDayTaskInfoConfig bad;
        const ConfigError e = ErrorOf([&] { BuildFrom(bad, With(kDayTasks, from, to), "task_tbdaytaskinfoconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << where;
        EXPECT_EQ(e.Where(), where);
    }
}
