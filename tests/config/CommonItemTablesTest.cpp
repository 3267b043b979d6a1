// The common and item tables: the enumeration-keyed tables, the one-row constants, the item
// pair links and the argument layout of usable items.
#include "config/FixtureTables.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

// The key is the enumeration's number, which may be negative: -1 reads as Gray and 4 as Red.
// Grades without a row are allowed, and GetOrDefault answers null for them.
TEST(CommonTables, QualityInfoIsKeyedByGradeStartingAtGray) {
    const auto t = FixtureDocs()
                       .Set("common_tbqualityinfoconfig",
                            R"([{"Quality": -1, "Name": {"key": "q_gray", "text": "灰"}, "Color": "#8A8A8A"},
                                {"Quality": 4, "Name": {"key": "q_red", "text": "红"}, "Color": "#FF3B3B"}])")
                       .Build();
    const auto& table = t->TbQualityInfoConfig();
    EXPECT_EQ(table.DataList()[0]->Quality, Quality::Gray);
    EXPECT_EQ(table.Get(Quality::Gray).Color, "#8A8A8A");
    // One text object fills two fields: its text goes to Name and its key to Name_l10n_key, which
    // a later translation needs.
    EXPECT_EQ(table.Get(Quality::Red).Name, "红");
    EXPECT_EQ(table.Get(Quality::Red).Name_l10n_key, "q_red");
    EXPECT_EQ(table.GetOrDefault(Quality::White), nullptr);
}

TEST(CommonTables, AdPlacementsAreKeyedByScenario) {
    // The rows are out of key order and include key 0, which must be found like the others and not
    // be taken for an unset value.
    const auto t = FixtureDocs()
                       .Set("common_tbadconfig", R"([{"Id": 6, "Value": "draw_video"}, {"Id": 7, "Value": "limit_money"},
                                                     {"Id": 0, "Value": "shop_video"}])")
                       .Build();
    const auto& table = t->TbADConfig();
    EXPECT_EQ(table.Get(AdScenario::Draw).Value, "draw_video");
    EXPECT_EQ(table.Get(AdScenario::Limit_Money).Value, "limit_money");
    EXPECT_EQ(table.Get(AdScenario::Shop).Value, "shop_video");
    EXPECT_EQ(table.GetOrDefault(AdScenario::Hangup), nullptr);
}

// The table has a single row, so its columns are read from the table itself without a key. The
// four values differ, so two swapped columns would show.
TEST(CommonTables, CommonConstExposesEachColumn) {
    const auto t = FixtureDocs()
                       .Set("common_tbcommonconst", R"([{"FreeOfferRefreshMax": 4, "DisplaySlotNum": 6,
                                                        "TradeRefreshTime": 120, "OfferRefreshTime": 1800}])")
                       .Build();
    const auto& c = t->TbCommonConst();
    EXPECT_EQ(c.OfferRefreshTime(), 1800);
    EXPECT_EQ(c.TradeRefreshTime(), 120);
    EXPECT_EQ(c.DisplaySlotNum(), 6);
    EXPECT_EQ(c.FreeOfferRefreshMax(), 4);
}

TEST(CommonTables, L10nTextKeepsItsKey) {
    const auto t = FixtureDocs().Set("common_tbl10nconfig", R"([{"Id": 77, "Text": {"key": "t77", "text": "看视频抽取？"}}])").Build();
    EXPECT_EQ(t->TbL10nConfig().Get(77).Text, "看视频抽取？");
    EXPECT_EQ(t->TbL10nConfig().Get(77).Text_l10n_key, "t77");
}

TEST(ItemTables, ItemTypeInfoIsKeyedByCategory) {
    const auto t = FixtureDocs()
                       .Set("item_tbitemtypeinfoconfig", R"([{"ItemType": 1, "Name": {"key": "it1", "text": "货币"}},
                                                             {"ItemType": 4, "Name": {"key": "it4", "text": "纪念品材料"}}])")
                       .Build();
    EXPECT_EQ(t->TbItemTypeInfoConfig().Get(ItemType::Currenty).Name, "货币");
    EXPECT_EQ(t->TbItemTypeInfoConfig().Get(ItemType::CollectionMaterials).Name, "纪念品材料");
}

// The first argument is the number of picks; the rest are triples of Id, Num and Weight. An
// unfinished triple at the end is dropped: eight elements leave seven after the count, which make
// two triples and one element left over.
TEST(ItemTables, ItemRandomArgumentsAreReadAsWholeTriples) {
    struct Case {
        std::vector<int32_t> args;
        int32_t picks;
        size_t triples;
    };
    // An empty list gives zero picks and no entries, and a lone count is still read as the count
    // although no triple follows.
    for (const Case& c : {Case{{}, 0, 0}, Case{{2}, 2, 0}, Case{{1, 10001, 5, 1}, 1, 1}, Case{{3, 10001, 100, 6, 10002, 5, 4}, 3, 2},
                          Case{{3, 10001, 100, 6, 10002, 5, 4, 10003}, 3, 2}}) {
        item::ItemConfig row;
        row.UseCategory = ItemUseCategory::ItemRandom;
        row.CustomArgs = c.args;
        EXPECT_EQ(row.RandomPickCount(), c.picks);
        // The element count in the message tells which case failed.
        EXPECT_EQ(row.RandomEntries().size(), c.triples) << c.args.size() << " elements";
    }
    item::ItemConfig row;
    row.CustomArgs = {3, 10001, 100, 6, 10002, 5, 4};
    const auto entries = row.RandomEntries();
    ASSERT_EQ(entries.size(), 2u);
    // The second triple starts at element 1 + 3 = 4 of CustomArgs, so its three values are
    // elements 4, 5 and 6: 10002, 5 and 4.
    EXPECT_EQ(entries[1].Id, 10002);
    EXPECT_EQ(entries[1].Num, 5);
    EXPECT_EQ(entries[1].Weight, 4);
}

// An id without a row is no load error: the pair keeps its Id and Num and only the link stays
// null. Code that follows Id_Ref must therefore check it first.
TEST(ItemTables, ItemPairWithoutAnItemRowResolvesToNothing) {
    const auto t = FixtureDocs()
                       .Set("item_tbitemconfig", Doc({ItemRow(10001)}))
                       .Set("offer_tbofferconfig",
                            Doc({With(kOfferRow, R"([{"Id": 10002, "Num": 5}])",
                                      R"([{"Id": 10001, "Num": 5}, {"Id": 99999, "Num": 1}])")}))
                       .Build();
    const auto& reward = t->TbOfferConfig().Get(1).Reward;
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[0]->Id_Ref, &t->TbItemConfig().Get(10001));
    EXPECT_EQ(reward[1]->Id, 99999);
    EXPECT_EQ(reward[1]->Num, 1);
    EXPECT_EQ(reward[1]->Id_Ref, nullptr);
}

}  // namespace
}  // namespace cfg::fixture
