// The business, level and bounty tables: per-level lists of item pairs, the required unlock
// item, the campaign's level chain and chapter lists with their links.
#include "config/FixtureTables.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

TEST(BusinessTables, IndustryListsByLevelAndLinks) {
    // Links are resolved while the whole set is built, so both item rows the industry row points
    // at must be in the item document: 10001 as a cost and 20001 as the unlock item.
    const auto t = FixtureDocs()
                       .Set("business_tbindustryconfig", Doc({kIndustryRow}))
                       .Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(20001)}))
                       .Build();
    const auto& row = t->TbIndustryConfig().Get(1);
    EXPECT_EQ(row.Quality, Quality::White);
    EXPECT_FLOAT_EQ(row.Cycle, 5.0f);
    EXPECT_TRUE(row.ExtraItem.empty());
    ASSERT_EQ(row.Income.size(), 3u);
    EXPECT_EQ(row.Income[2]->Num, 30);
    ASSERT_EQ(row.CostItem.size(), 2u);
    // Comparing addresses shows that the link is the very row held by the item table, not an equal
    // copy.
    EXPECT_EQ(row.CostItem[1]->Id_Ref, &t->TbItemConfig().Get(10001));
    EXPECT_EQ(row.UnLockItem, 20001);
    EXPECT_EQ(row.UnLockItem_Ref, &t->TbItemConfig().Get(20001));
}

// A required number refuses null, unlike PreviousId of the levels, where null reads as no value.
// The path in the error gives the row by its zero-based position in the document.
TEST(BusinessTables, IndustryUnlockItemIsNotNullable) {
    try {
        FixtureDocs().Set("business_tbindustryconfig", Doc({With(kIndustryRow, R"("UnLockItem": 20001)", R"("UnLockItem": null)")})).Build();
        // Reached only when Build does not throw; FAIL then leaves the test at once.
        FAIL() << "loaded";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Where(), "business_tbindustryconfig[0].UnLockItem");
        EXPECT_EQ(e.Detail(), "expected a number");
    }
}

TEST(BusinessTables, GoodsPriceBounds) {
    const auto t = FixtureDocs().Set("business_tbgoodsconfig", Doc({kGoodsRow})).Build();
    const auto& g = t->TbGoodsConfig().Get(1);
    EXPECT_EQ(g.Name, "茶叶");
    EXPECT_FLOAT_EQ(g.MinValue, 10.0f);
    EXPECT_FLOAT_EQ(g.MaxValue, 50.5f);
    // Values such as -0.2 have no exact binary form, hence the float comparison with its small
    // tolerance.
    EXPECT_FLOAT_EQ(g.GoodDriftMin, -0.2f);
    EXPECT_FLOAT_EQ(g.GoodDriftMax, 0.3f);
}

TEST(LevelTables, LevelChainChapterListsAndSoldiers) {
    // Row 1002 stands before the row 1001 it links to, so links can only be resolved once all rows
    // are read. The others cover a column left out (1001), a null (1003) and an id without a row
    // (1004), which keeps 999 but gets a null link.
    const auto t = FixtureDocs()
                       .Set("level_tblevelconfig", Doc({LevelRow(1002, R"("PreviousId": 1001, )"), LevelRow(1001, ""),
                                                        LevelRow(1003, R"("PreviousId": null, )"),
                                                        LevelRow(1004, R"("PreviousId": 999, )")}))
                       .Set("level_tbchapterconfig", Doc({kChapterRow}))
                       .Set("soldier_tbsoldierconfig", Doc({kSoldierRow}))
                       .Build();
    const auto& levels = t->TbLevelConfig();
    EXPECT_EQ(levels.Get(1001).PreviousId, std::nullopt);
    EXPECT_EQ(levels.Get(1001).PreviousId_Ref, nullptr);
    EXPECT_EQ(levels.Get(1002).PreviousId_Ref, &levels.Get(1001));
    EXPECT_EQ(levels.Get(1003).PreviousId, std::nullopt);
    EXPECT_EQ(levels.Get(1004).PreviousId, 999);
    EXPECT_EQ(levels.Get(1004).PreviousId_Ref, nullptr);
    EXPECT_EQ(levels.Get(1001).Title, "1-1");
    EXPECT_EQ(levels.Get(1001).SoldierList[0]->Id_Ref, &t->TbSoldierConfig().Get(1001));
    EXPECT_EQ(levels.Get(1001).SoldierList[0]->Num, 5);

    // The chapter lists five ids, of which 1005 has no row: the link list keeps its place.
    const auto& chapter = t->TbChapterConfig().Get(1);
    ASSERT_EQ(chapter.LevelList_Ref.size(), 5u);
    // Stops at four because the fifth id has no row to fetch for the comparison.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(chapter.LevelList_Ref[i], &levels.Get(chapter.LevelList[i]));
    EXPECT_EQ(chapter.LevelList_Ref[4], nullptr);
    ASSERT_NE(chapter.ItemCost, nullptr);
    EXPECT_EQ(chapter.ItemCost->Id, 10001);
}

// A text object with key and text is right for localized columns such as an item type's Name, but
// must fail here at the column itself.
TEST(LevelTables, TitleIsAPlainStringNotAText) {
    try {
        FixtureDocs()
            .Set("level_tblevelconfig", Doc({With(LevelRow(1, ""), R"("Title": "1-1")", R"("Title": {"key": "k", "text": "1-1"})")}))
            .Build();
        FAIL() << "loaded";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Where(), "level_tblevelconfig[0].Title");
    }
}

TEST(OfferTables, BountyColumns) {
    // No item rows are set here, so only the pair's own numbers are checked, not its link.
    const auto t = FixtureDocs().Set("offer_tbofferconfig", Doc({kOfferRow})).Build();
    const auto& o = t->TbOfferConfig().Get(1);
    EXPECT_EQ(o.DifficultyStar, 2);
    EXPECT_FLOAT_EQ(o.DifficultyCorrection, 1.5f);
    EXPECT_EQ(o.MinLevelId, 0);
    EXPECT_EQ(o.MaxLevelId, 1005);
    EXPECT_EQ(o.Weight, 10);
    EXPECT_EQ(o.Reward[0]->Num, 5);
}

}  // namespace
}  // namespace cfg::fixture
