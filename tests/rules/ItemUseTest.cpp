// The warehouse's side of the inventory: using items by hand (random items opened into their
// contents, deeds unlocking their industry, refusals that change nothing), the item detail's
// use action and tips, and the warehouse grid's categories, filter and order.
#include "RulesWorld.h"

#include "rules/ItemDetailModel.h"
#include "rules/WarehouseModel.h"

#include <gmock/gmock.h>

using mg::test::Doc;
using mg::test::EventCounter;
using mg::test::ItemRow;
using mg::test::RulesWorld;
using mg::test::Text;

namespace {

// UseDocs sets up one item for each way an item can behave, and the tests follow a use from the
// bottom up. The ItemUse tests call the manager's UseItem, which returns the granted lines, or
// nothing when it refuses. The ItemDetail test goes through ItemDetailModel, which turns the same
// results into reward pops and refusal tips. The Warehouse test only reads, checking how held
// items are grouped and sorted. Random picks are scripted with Ints before the use that consumes
// them.
constexpr int kUsableBox = 701;   // by hand: 2 picks per unit from {501×10 w1, 502×1 w1}
constexpr int kUsableDeed = 702;  // by hand: unlocks industry 1
constexpr int kAutoBox = 703;     // opened on receipt
constexpr int kPlain = 704;       // cannot be used

// An item of category `type` and grade `quality`, for the grid's filter and order.
std::string GradedRow(int id, int type, int quality) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("n" + std::to_string(id)) + R"(, "Desc": )" +
           Text("d") + R"(, "Icon": "i", "Quality": )" + std::to_string(quality) + R"(, "Type": )" + std::to_string(type) +
           R"(, "UseType": 0, "UseCategory": 0, "CustomArgs": [], "Tab": 4})";
}

cfg::fixture::FixtureDocs UseDocs() {
    auto docs = mg::test::BaseDocs();
    // After the id, ItemRow takes how the item is used (1 by hand, 2 on receipt), what the use
    // does (1 opens random contents, 2 unlocks an industry) and its arguments. A box's arguments
    // are the picks per unit, then triples of item, amount and weight.
    docs.Set("item_tbitemconfig",
             Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004), ItemRow(20001), ItemRow(501), ItemRow(502),
                  ItemRow(kUsableBox, 1, 1, {2, 501, 10, 1, 502, 1, 1}), ItemRow(kUsableDeed, 1, 2, {1}),
                  ItemRow(kAutoBox, 2, 1, {1, 501, 1, 1}), ItemRow(kPlain),
                  GradedRow(801, 3, 0), GradedRow(802, 3, 4), GradedRow(803, 3, 2), GradedRow(804, 2, 4)}));
    // The types stand in the order 1, 3, 2, so tabs sorted by number would differ from tabs in
    // table order.
    docs.Set("item_tbitemtypeinfoconfig",
             R"([{"ItemType": 1, "Name": {"key": "a", "text": "货币"}}, {"ItemType": 3, "Name": {"key": "b", "text": "产业材料"}},
                 {"ItemType": 2, "Name": {"key": "c", "text": "招募材料"}}])");
    docs.Set("common_tbqualityinfoconfig", R"([{"Quality": 2, "Name": {"key": "q", "text": "精良"}, "Color": "#B15CFF"}])");
    // The placeholder {0} takes the item's name, which gives the shortage tip its text, such as
    // "item701不足".
    docs.Set("common_tbl10nconfig", R"([{"Id": 69, "Text": {"key": "l10n_69_text", "text": "{0}不足"}}])");
    return docs;
}

std::vector<int> Ids(const std::vector<mg::WarehouseModel::Entry>& entries) {
    std::vector<int> out;
    for (const auto& e : entries) out.push_back(e.id);
    return out;
}

}  // namespace

TEST(ItemUse, RandomItemOpensPerUnitUsedWithOneEvent) {
    RulesWorld w(UseDocs());
    w.M().AddItem(kUsableBox, 3);
    EXPECT_EQ(w.M().ItemNum(kUsableBox), 3.0);  // kept, not opened on receipt
    // The two weights add up to 2, so a pick of 1 falls on 501 and a pick of 2 on 502. Two units
    // at 2 picks each use up all four numbers.
    w.random.Ints({1, 2, 1, 1});                 // 501, 502, 501, 501
    // The counter starts after the box was added, so it sees the event of the use alone.
    EventCounter items(w.M().ItemEvent);
    const auto granted = w.M().UseItem(kUsableBox, 2);
    ASSERT_TRUE(granted.has_value());
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
    // There is one line for each pick: the three picks of 501 stay apart here, though the
    // inventory holds their sum, 3 × 10 = 30.
    EXPECT_EQ(granted->size(), 4u);
    EXPECT_EQ(w.M().ItemNum(kUsableBox), 1.0);
    EXPECT_EQ(w.M().ItemNum(501), 30.0);
    EXPECT_EQ(w.M().ItemNum(502), 1.0);
}

TEST(ItemUse, RefusalsChangeNothing) {
    RulesWorld w(UseDocs());
    w.M().AddItem(kUsableBox, 1);
    w.M().AddItem(kPlain, 5);
    EventCounter items(w.M().ItemEvent);
    struct Case {
        int id;
        int64_t count;
    };
    // In order: more than the one held, zero, a negative count, an item without a use, a box that
    // is opened on receipt, and a deed that is not held.
    for (const Case c : {Case{kUsableBox, 2}, Case{kUsableBox, 0}, Case{kUsableBox, -1}, Case{kPlain, 1}, Case{kAutoBox, 1},
                         Case{kUsableDeed, 1}}) {
        EXPECT_FALSE(w.M().UseItem(c.id, c.count).has_value()) << c.id << " x" << c.count;
    }
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(w.M().ItemNum(kUsableBox), 1.0);
    EXPECT_EQ(w.M().ItemNum(kPlain), 5.0);
}

TEST(ItemUse, DeedUnlocksItsIndustryOnceAndSpendsOne) {
    RulesWorld w(UseDocs());
    w.M().AddItem(kUsableDeed, 2);
    EXPECT_FALSE(w.P().GetIndustry(1, w.M().Records()).isUnlock);
    EventCounter industries(w.M().IndustryEvent);
    // Two deeds are offered, but one is enough to open the industry, so the use succeeds and
    // spends only that one: 2 - 1 = 1.
    ASSERT_TRUE(w.M().UseItem(kUsableDeed, 2).has_value());
    EXPECT_TRUE(w.P().GetIndustry(1, w.M().Records()).isUnlock);
    EXPECT_EQ(w.M().ItemNum(kUsableDeed), 1.0);
    EXPECT_EQ(industries.Count(), 1);
    // The industry is open already: the second deed is kept.
    EXPECT_FALSE(w.M().UseItem(kUsableDeed, 1).has_value());
    EXPECT_EQ(w.M().ItemNum(kUsableDeed), 1.0);
}

TEST(ItemDetail, UseShowsTheContentsAndRefusalsTip) {
    RulesWorld w(UseDocs());
    w.M().AddItem(kUsableBox, 1500);
    mg::ItemDetailModel box(w.M(), kUsableBox);
    EXPECT_TRUE(box.Usable());
    // The stack is large enough for the cap on a single use to decide, while the held text still
    // gives the full 1500.
    EXPECT_EQ(box.MostUsable(), mg::ItemDetailModel::kMostAtOnce);
    EXPECT_EQ(box.HeldText(), "拥有 1500");
    EXPECT_EQ(box.QualityText(), "品质：精良");
    // Both picks land on 502, one apiece. UseItem would return two lines; the model adds them up
    // by item before showing them.
    w.random.Ints({2, 2});
    ASSERT_TRUE(box.Use(1));
    ASSERT_EQ(w.presentation.RewardPops().size(), 1u);
    // Two picks of the same item show as one line with their total.
    ASSERT_EQ(w.presentation.RewardPops()[0].size(), 1u);
    EXPECT_EQ(w.presentation.RewardPops()[0][0].id, 502);
    EXPECT_EQ(w.presentation.RewardPops()[0][0].num, 2.0);
    EXPECT_EQ(w.M().ItemNum(502), 2.0);

    // After the first use 1499 boxes are left, so 5000 is refused with the shortage tip.
    EXPECT_FALSE(box.Use(5000));
    EXPECT_EQ(w.presentation.Tips().back(), "item701不足");
    mg::ItemDetailModel plain(w.M(), kPlain);
    EXPECT_FALSE(plain.Usable());
    EXPECT_EQ(plain.MostUsable(), 0);
    EXPECT_FALSE(plain.Use(1));
    EXPECT_EQ(w.presentation.Tips().back(), "该物品不能使用");

    w.M().AddItem(kUsableDeed, 3);
    mg::ItemDetailModel deed(w.M(), kUsableDeed);
    // Three deeds are held, but the industry can be opened only once, so at most one is usable.
    EXPECT_EQ(deed.MostUsable(), 1);
    EXPECT_TRUE(deed.Use(1));
    EXPECT_EQ(w.presentation.RewardPops().size(), 1u);  // a deed opens nothing to show
    EXPECT_FALSE(deed.Use(1));
    EXPECT_EQ(w.presentation.Tips().back(), "该产业已解锁");
    // An id the item table lacks is rejected when the model is built, before anything can be asked
    // of it.
    EXPECT_THROW(mg::ItemDetailModel(w.M(), 99999), std::exception);
}

TEST(Warehouse, TabsFollowTheTableAndItemsSortByGrade) {
    RulesWorld w(UseDocs());
    for (const int id : {801, 802, 803, 804}) w.M().AddItem(id, 2);
    w.M().AddItem(10004, 3);  // display places are no warehouse goods
    w.M().AddItem(10001, 50);
    for (const int id : {10002, 10003}) w.M().RemoveItem(id, w.M().ItemNum(id));  // spent to nothing: not shown
    const mg::WarehouseModel model(w.M());
    const auto tabs = model.Tabs();
    // There is one tab for each row of the type table, and the second is the type numbered 3, as
    // the table lists it.
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[1].name, "产业材料");
    // Higher grades come first: 4, 2, 0. The items were added as 801, 802, 803, so neither the id
    // nor the order of arrival explains this result.
    EXPECT_THAT(Ids(model.Items(cfg::ItemType::BuildingMaterials)), testing::ElementsAre(802, 803, 801));
    EXPECT_THAT(Ids(model.Items(cfg::ItemType::RecruitMaterials)), testing::ElementsAre(804));
    EXPECT_THAT(Ids(model.Items(cfg::ItemType::Currenty)), testing::ElementsAre(10001));
    EXPECT_TRUE(model.Items(cfg::ItemType::None).empty());
    EXPECT_EQ(model.EmptyText(cfg::ItemType::RecruitMaterials), "暂无招募材料");
    // The row count rounds up: five entries fill one row of five, a sixth starts a second, and
    // none need no row.
    EXPECT_EQ(mg::WarehouseModel::RowCount(0, 5), 0);
    EXPECT_EQ(mg::WarehouseModel::RowCount(5, 5), 1);
    EXPECT_EQ(mg::WarehouseModel::RowCount(6, 5), 2);
}
