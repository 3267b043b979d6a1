// Records made from the tables when the player first looks them up.
#include "RulesWorld.h"

using mg::test::Doc;
using mg::test::RulesWorld;

namespace {

// Keeps the shared documents but sets its own goods, industries and draw pool. Industry 1 has no
// extra item here, unlike in BaseDocs, so that the empty case is covered beside industry 2, which
// has one.
cfg::fixture::FixtureDocs FactoryDocs() {
    auto docs = mg::test::BaseDocs();
    docs.Set("business_tbgoodsconfig",
             R"([{"Id": 7, "Name": {"key": "g", "text": "g"}, "MinValue": 10, "MaxValue": 50.5,
                 "GoodDriftMin": -0.2, "GoodDriftMax": 0.3}])");
    docs.Set("business_tbindustryconfig", Doc({mg::test::IndustryRow(1, 5, {{10001, 10}, {10001, 20}}),
                                               mg::test::IndustryRow(2, 7.5f, {{10002, 3}}, {{20001, 2}})}));
    docs.Set("draw_tbdrawconfig", R"([{"Id": 3, "Name": {"key": "d", "text": "d"}, "Image": "img", "CostItem": null,
        "CollectionPool": [{"Id": 1, "Weight": 5, "Quality": 1}, {"Id": 2, "Weight": 7, "Quality": 2}],
        "IndustryPool": [{"Id": 604, "Num": 1, "Weight": 11, "Quality": 1}],
        "CommonPool": [{"Id": 10001, "Num": 100, "Weight": 40, "Quality": 0}, {"Id": 10002, "Num": 5, "Weight": 60, "Quality": 0}],
        "StartTime": null, "EndTime": null}])");
    return docs;
}

}  // namespace

TEST(TableRecordFactory, TrainingNamesItsAttributeAndSoldier) {
    RulesWorld w(FactoryDocs());
    // Training 1 points at property 13, and that property's row supplies both the base kind and
    // the soldier 1001 expected below.
    const mg::SoldierTrain attack = w.M().Records().NewSoldierTrain(1);
    EXPECT_EQ(attack.Property, cfg::Property::BaseAtk_Soldier1001);
    EXPECT_EQ(attack.PropertyBase, cfg::PropertyBase::BaseAtk);
    EXPECT_EQ(attack.SoldierId, 1001);
    EXPECT_EQ(attack.Level, 0);
    const mg::SoldierTrain command = w.M().Records().NewSoldierTrain(2);
    EXPECT_EQ(command.Property, cfg::Property::Command);
    EXPECT_EQ(command.SoldierId, 0);  // a headquarters attribute names no soldier
}

TEST(TableRecordFactory, IndustryTakesItsFirstIncomeAndExtraItem) {
    RulesWorld w(FactoryDocs());
    const mg::IndustryBase plain = w.M().Records().NewIndustry(1);
    // The row lists incomes of 10 and 20 for the same item; expecting 10 shows that the first
    // entry is taken and that the two are not added up.
    EXPECT_EQ(plain.Income.num, 10.0);
    EXPECT_EQ(plain.Income.Icon, "icon_10001");
    EXPECT_FALSE(plain.ExtraItem.has_value());
    EXPECT_EQ(plain.Cycle, 5.0f);
    EXPECT_FALSE(plain.isUnlock);
    const mg::IndustryBase extra = w.M().Records().NewIndustry(2);
    ASSERT_TRUE(extra.ExtraItem.has_value());
    EXPECT_EQ(extra.ExtraItem->id, 20001);
    EXPECT_EQ(extra.ExtraItem->num, 2.0);
    EXPECT_EQ(extra.Cycle, 7.5f);
}

TEST(TableRecordFactory, GoodsPriceIsATruncatedRollInTheBand) {
    RulesWorld w(FactoryDocs());
    // Two scripted rolls for two goods records, both inside the band of 10 to 50.5: 50.4 is cut to
    // 50, and 10 is the lower edge.
    w.random.Floats({50.4f, 10.0f});
    EXPECT_EQ(w.M().Records().NewGoods(7).Value, 50);
    EXPECT_EQ(w.M().Records().NewGoods(7).Value, 10);
    // An empty script proves that each record used exactly one roll.
    EXPECT_EQ(w.random.FloatsLeft(), 0u);
}

TEST(TableRecordFactory, DrawPoolSumsItsWeights) {
    RulesWorld w(FactoryDocs());
    const mg::DrawPoolBase pool = w.M().Records().NewDrawPool(3);
    // The sums are 5 + 7 = 12 for the collection pool, 11 for the single industry entry and 40 +
    // 60 = 100 for the common pool.
    EXPECT_EQ(pool.CollectionPoolWeight, 12);
    EXPECT_EQ(pool.IndustryWeight, 11);
    EXPECT_EQ(pool.CommonPoolWeight, 100);
    // The two limits match the number of entries in their pools: two collections and one industry.
    EXPECT_EQ(pool.CollectionCompleteMax, 2);
    EXPECT_EQ(pool.IndustryCompleteMax, 1);
    // One check for three progress counters, which all start at zero in a new pool.
    EXPECT_EQ(pool.collectionPoolPromiseNum + pool.CollectionCompleteValue + pool.IndustryCompleteValue, 0);
}

TEST(TableRecordFactory, PropertyKindComesFromTheTable) {
    RulesWorld w(FactoryDocs());
    EXPECT_EQ(w.M().Records().NewProperty(cfg::Property::BaseCd_Soldier1002, 1).type, cfg::PropertyBase::BaseCd);
    // The factory documents add no level rows, so asking for one has to answer false.
    EXPECT_FALSE(w.M().Records().HasLevel(1001));
}
