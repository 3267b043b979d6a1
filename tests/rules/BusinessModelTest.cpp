// The business screen's model on a small industry table: locked industries and their deed, the
// cycle's progress, and a level-up that pays its cost or is refused with a tip.
#include "RulesWorld.h"

#include "rules/BusinessModel.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using test::RulesWorld;

TEST(BusinessModel, ALockedIndustryNamesItsDeedAndCannotLevel) {
    RulesWorld w;  // industry 1: deed 20001, cycle 5 s, level-up 100 money
    w.M().InitPlayer();
    BusinessModel model(w.M());
    const auto rows = model.Industries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].unlocked);
    EXPECT_EQ(rows[0].lockHint, "获得item20001解锁");
    EXPECT_EQ(model.CycleProgress(1), 0.0f);
    const double money = w.M().ItemNum(10001);
    EXPECT_FALSE(model.LevelUp(1));
    EXPECT_EQ(w.M().ItemNum(10001), money);
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"尚未解锁"});
}

TEST(BusinessModel, LevelUpPaysItsCostAndStopsWhereTheCostListEnds) {
    RulesWorld w;
    w.M().InitPlayer();
    IndustryBase& industry = w.P().GetIndustry(1, w.M().Records());
    industry.isUnlock = true;
    industry.time = 2.0f;
    BusinessModel model(w.M());
    EXPECT_FLOAT_EQ(model.CycleProgress(1), 0.4f);
    EXPECT_EQ(model.Industries()[0].income, 10.0);
    EXPECT_EQ(model.Industries()[0].nextCost, 100.0);
    EXPECT_TRUE(model.Industries()[0].canLevel);
    // The details pop-up shows what the next level pays.
    EXPECT_EQ(model.Industry(1).nextIncome, 20.0);
    EXPECT_EQ(model.Industry(1).deedId, 20001);

    w.M().RemoveItem(10001, w.M().ItemNum(10001));
    w.M().AddItem(10001, 99);
    EXPECT_FALSE(model.LevelUp(1));
    EXPECT_EQ(industry.level, 0);
    EXPECT_EQ(w.M().ItemNum(10001), 99.0);
    EXPECT_EQ(w.presentation.Tips().back(), "金币不足");

    w.M().AddItem(10001, 1);
    EXPECT_TRUE(model.LevelUp(1));
    EXPECT_EQ(industry.level, 1);
    EXPECT_EQ(w.M().ItemNum(10001), 0.0);
    EXPECT_EQ(model.Industries()[0].income, 20.0);
    // The table lists one level-up cost only: the next level cannot be bought, and nothing breaks.
    EXPECT_FALSE(model.Industries()[0].canLevel);
    EXPECT_EQ(model.Industry(1).nextIncome, 0.0);
    w.M().AddItem(10001, 1000);
    EXPECT_FALSE(model.LevelUp(1));
    EXPECT_EQ(industry.level, 1);
    EXPECT_EQ(w.presentation.Tips().back(), "已满级");
}

}  // namespace
}  // namespace mg
