// The property and soldier tables: the attribute table keyed by the attribute, the two
// condition kinds chosen by "$type", per-level value lists and the soldier links.
#include "config/FixtureTables.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

// The plain condition has only its "$type" and no soldier id, so there is nothing to link. The
// value 4 stands for Business in both columns.
const std::string kBaseProperty = R"({"Property": 4, "PropertyBase": 4, "Condition": {"$type": "BaseCondition"},
    "Name": {"key": "p4", "text": "商业"}, "Desc": {"key": "p4d", "text": "提高收入"}})";

// Three levels with three values and three costs; 20.5 makes sure the values are read as floats.
const std::string kTrainRow = R"({"Id": 1, "MaxLevel": 3, "Property": {"Property": 1, "Values": [10, 20.5, 30]},
    "CostItems": [{"Id": 10001, "Num": 100}, {"Id": 10001, "Num": 200}, {"Id": 10001, "Num": 300}],
    "Name": {"key": "tr1", "text": "力量训练"}, "Desc": {"key": "tr1d", "text": "说明"}})";

// Three rows cover the plain kind, a soldier condition that finds its soldier, and one whose
// soldier doesn't exist.
TEST(PropertyTables, ConditionKindFollowsTypeAndLinksItsSoldier) {
    // The inner With changes the attribute from 13 to 17, so that this row doesn't share a key
    // with the row it is made from. The outer one changes the soldier from 1001 to 1002, which the
    // soldier table below doesn't contain.
    const std::string missingSoldier = With(With(kPropertyRow, R"("Property": 13)", R"("Property": 17)"),
                                            R"("ConditionValue": 1001)", R"("ConditionValue": 1002)");
    const auto t = FixtureDocs()
                       .Set("property_tbpropertyconfig", Doc({kBaseProperty, kPropertyRow, missingSoldier}))
                       .Set("soldier_tbsoldierconfig", Doc({kSoldierRow}))
                       .Build();
    const auto& table = t->TbPropertyConfig();
    const auto& business = table.Get(Property::Business);
    EXPECT_EQ(business.PropertyBase, PropertyBase::Business);
    // The row holds its condition through a base pointer. dynamic_cast gives null for any other
    // kind, so a non-null result proves which class "$type" selected.
    EXPECT_NE(dynamic_cast<const property::BaseCondition*>(business.Condition.get()), nullptr);
    EXPECT_EQ(business.Desc, "提高收入");

    const auto& atk = table.Get(Property::BaseAtk_Soldier1001);
    EXPECT_EQ(atk.PropertyBase, PropertyBase::BaseAtk);
    const auto* linked = dynamic_cast<const property::SoliderCondition*>(atk.Condition.get());
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->ConditionValue, 1001);
    // Compares addresses: the link must point at the soldier table's own row, not at an equal
    // copy.
    EXPECT_EQ(linked->ConditionValue_Ref, &t->TbSoldierConfig().Get(1001));

    const auto* dangling =
        dynamic_cast<const property::SoliderCondition*>(table.Get(Property::BaseAtk_Soldier1002).Condition.get());
    // The row with the unknown soldier still loads and still has its condition object; only the
    // link inside is null. The id is kept, so the missing soldier can be named.
    ASSERT_NE(dangling, nullptr);
    EXPECT_EQ(dangling->ConditionValue, 1002);
    EXPECT_EQ(dangling->ConditionValue_Ref, nullptr);
}

// Both items have to be in the item table, because a cost or unlock item that isn't found would
// leave its link null.
TEST(SoldierTables, SoldierColumnsAndLinks) {
    const auto t = FixtureDocs()
                       .Set("soldier_tbsoldierconfig", Doc({kSoldierRow}))
                       .Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(20001)}))
                       .Build();
    const auto& s = t->TbSoldierConfig().Get(1001);
    // EXPECT_FLOAT_EQ allows a few units in the last place, so the check doesn't depend on exact
    // rounding.
    EXPECT_FLOAT_EQ(s.BaseAtk, 12.5f);
    EXPECT_FLOAT_EQ(s.BaseHp, 100.0f);
    EXPECT_FLOAT_EQ(s.BaseCd, 1.5f);
    EXPECT_EQ(s.BaseSoliderValue, 10);
    EXPECT_EQ(s.Spine, "spine_1001");
    ASSERT_EQ(s.CostItems.size(), 1u);
    EXPECT_EQ(s.CostItems[0]->Id_Ref, &t->TbItemConfig().Get(10001));
    EXPECT_EQ(s.UnLockItem_Ref, &t->TbItemConfig().Get(20001));
}

// The second row is the first with a new id and an empty value list, so the two differ in nothing
// else that matters here.
TEST(SoldierTables, TrainingReadsItsPropertyRecordAndUnlockItem) {
    const auto t = FixtureDocs()
                       .Set("soldier_tbsoldiertrainconfig",
                            Doc({kTrainRow, With(With(kTrainRow, R"("Id": 1)", R"("Id": 2)"), R"([10, 20.5, 30])", "[]") }))
                       .Build();
    const auto& train = t->TbSoldierTrainConfig().Get(1);
    EXPECT_EQ(train.MaxLevel, 3);
    ASSERT_NE(train.Property, nullptr);
    // The outer Property is the nested record and the inner one is the attribute in it, where 1 is
    // Force.
    EXPECT_EQ(train.Property->Property, Property::Force);
    EXPECT_EQ(train.Property->Values, (std::vector<float>{10.0f, 20.5f, 30.0f}));
    EXPECT_EQ(train.CostItems[2]->Num, 300);
    // The row has no unlock item column, and an absent one gives an empty optional, not a zero id.
    EXPECT_FALSE(train.UnLockItem.has_value());
    // An empty value list loads.
    EXPECT_TRUE(t->TbSoldierTrainConfig().Get(2).Property->Values.empty());
}

// A bare attribute number in place of the record must fail at the column, not load as a record
// without values.
TEST(SoldierTables, TrainingPropertyMustBeAnObject) {
    try {
        FixtureDocs().Set("soldier_tbsoldiertrainconfig", Doc({With(kTrainRow, R"({"Property": 1, "Values": [10, 20.5, 30]})", "1")})).Build();
        // Reached only if Build returns normally. An exception of another type isn't caught below
        // and fails the test as well.
        FAIL() << "loaded";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Where(), "soldier_tbsoldiertrainconfig[0].Property");
    }
}

}  // namespace
}  // namespace cfg::fixture
