// The souvenir screen's model: every souvenir owned or not with its perks now and next, the
// material of the next star, the owned souvenirs' sum per attribute, and the star-up with its
// refusals (not owned, material short, full star), each tipped and changing nothing.
#include "MouseTestDocs.h"

#include "rules/CollectionPanelModel.h"

#include <gmock/gmock.h>

using mg::CollectionPanelModel;
using mg::test::EventCounter;
using mg::test::MouseDocs;
using mg::test::RulesWorld;

namespace {

// 7001: p1 10/20/30/40 and p5 1/2/3/4 by level, steps 501×1, 501×2, 502×3; 7002: p3 100/200, step 501×1.
const CollectionPanelModel::Row& RowOf(const std::vector<CollectionPanelModel::Row>& rows, int32_t id) {
    for (const auto& r : rows) {
        if (r.id == id) return r;
    }
    throw std::runtime_error("no row " + std::to_string(id));
}

}  // namespace

TEST(CollectionPanelModel, ShowsEverySouvenirOwnedOrNot) {
    RulesWorld w(MouseDocs());
    CollectionPanelModel model(w.M());
    auto rows = model.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(RowOf(rows, 7001).owned);
    EXPECT_EQ(RowOf(rows, 7001).costId, 0);  // nothing to pay for one not owned
    EXPECT_EQ(CollectionPanelModel::PerkText(RowOf(rows, 7001)), "p1 +10 → +20\np5 +1 → +2");
    EXPECT_EQ(model.OwnedText(), "已收集 0/2");
    EXPECT_EQ(model.TotalsText(), "暂无纪念品加成");

    w.M().AddCollection(7001);
    w.M().AddCollection(7002);
    w.M().AddItem(501, 4);
    rows = model.Rows();
    const auto& owned = RowOf(rows, 7001);
    EXPECT_TRUE(owned.owned);
    EXPECT_EQ(owned.maxLevel, 3);
    EXPECT_EQ(owned.costId, 501);
    EXPECT_EQ(owned.costNum, 1);
    EXPECT_EQ(owned.held, 4.0);
    EXPECT_EQ(CollectionPanelModel::StarText(owned), "☆☆☆");
    EXPECT_EQ(model.OwnedText(), "已收集 2/2");
    EXPECT_EQ(model.TotalsText(), "p1 +10  p5 +1  p3 +100");
}

TEST(CollectionPanelModel, StarUpPaysTheStepAndRaisesThePerks) {
    RulesWorld w(MouseDocs());
    w.M().AddCollection(7001);
    w.M().AddItem(501, 3);
    w.M().AddItem(502, 3);
    CollectionPanelModel model(w.M());
    EventCounter souvenirs(w.M().CollectionEvent);
    ASSERT_TRUE(model.LevelUp(7001));
    ASSERT_TRUE(model.LevelUp(7001));
    EXPECT_EQ(w.M().ItemNum(501), 0.0);
    EXPECT_EQ(souvenirs.Count(), 2);
    auto row = RowOf(model.Rows(), 7001);
    EXPECT_EQ(row.level, 2);
    EXPECT_EQ(CollectionPanelModel::StarText(row), "★★☆");
    EXPECT_EQ(row.costId, 502);
    EXPECT_EQ(model.Totals().front().value, 30.0f);
    ASSERT_TRUE(model.LevelUp(7001));
    row = RowOf(model.Rows(), 7001);
    EXPECT_EQ(CollectionPanelModel::PerkText(row), "p1 +40（满星）\np5 +4（满星）");
    EXPECT_EQ(row.costId, 0);
    EXPECT_EQ(w.presentation.Tips().size(), 0u);
}

TEST(CollectionPanelModel, RefusalsTipAndChangeNothing) {
    RulesWorld w(MouseDocs());
    CollectionPanelModel model(w.M());
    EventCounter souvenirs(w.M().CollectionEvent);
    EXPECT_FALSE(model.LevelUp(7002));
    EXPECT_EQ(w.presentation.Tips().back(), "尚未拥有该纪念品");

    w.M().AddCollection(7002);
    EXPECT_FALSE(model.LevelUp(7002));  // no 501 held
    EXPECT_EQ(w.presentation.Tips().back(), "item501不足");
    w.M().AddItem(501, 2);
    ASSERT_TRUE(model.LevelUp(7002));
    EXPECT_FALSE(model.LevelUp(7002));
    EXPECT_EQ(w.presentation.Tips().back(), "已达满星");
    EXPECT_EQ(w.M().ItemNum(501), 1.0);
    EXPECT_EQ(w.P().CollecitonList.Find(7002)->level, 1);
    EXPECT_EQ(souvenirs.Count(), 2);  // the grant and the one star
}
