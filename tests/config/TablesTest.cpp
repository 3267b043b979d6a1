// The aggregate as a whole: the documents it asks for and their order, links resolved across
// tables whatever their load order, the translation pass, and errors stopping the load.
#include "config/FixtureTables.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

// The loader writes down each name it is asked for, so the list shows the order in which the
// constructor loads the documents.
TEST(Tables, AsksForEachDocumentOnceInLoadOrder) {
    std::vector<std::string> requested;
    const Tables tables(FixtureDocs().AsLoader(&requested));
    // Too few requests would make the loop read past the end of the vector, so the test stops here
    // first.
    ASSERT_EQ(requested.size(), Tables::kTableCount);
    const auto& names = Tables::DocumentNames();
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(requested[i], names[i]) << "table #" << i + 1;
    // The loop above compares two lists that could both change together. These three fixed names
    // pin the order at its start, its 23rd place and its end.
    EXPECT_EQ(requested.front(), "business_tbindustryconfig");
    EXPECT_EQ(requested[22], "reddot_tbreddotconfig");
    EXPECT_EQ(requested.back(), "task_tbdaytaskinfoconfig");
}

TEST(Tables, EachAccessorServesItsOwnDocument) {
    // Every accessor's table carries the document name it was read from; a swapped member
    // would show up here as a wrong name.
    const auto t = FixtureDocs().Build();
    // The tables have different types, so their addresses are kept as pointers to the common base,
    // which is enough to ask for the name. The pointers are valid while t lives.
    const std::vector<std::pair<std::string, const TableBase*>> got = {
        {"business_tbindustryconfig", &t->TbIndustryConfig()},
        {"business_tbgoodsconfig", &t->TbGoodsConfig()},
        {"collection_tbcollectionconfig", &t->TbCollectionConfig()},
        {"common_tbqualityinfoconfig", &t->TbQualityInfoConfig()},
        {"common_tbl10nconfig", &t->TbL10nConfig()},
        {"common_tbcommonconst", &t->TbCommonConst()},
        {"common_tbadconfig", &t->TbADConfig()},
        {"draw_tbdrawconfig", &t->TbDrawConfig()},
        {"draw_tbdrawcollectionconst", &t->TbDrawCollectionConst()},
        {"guide_tbguideconfig", &t->TbGuideConfig()},
        {"guide_tbguideoperationconfig", &t->TbGuideOperationConfig()},
        {"guide_tbguidedialogueconfig", &t->TbGuideDialogueConfig()},
        {"item_tbitemtypeinfoconfig", &t->TbItemTypeInfoConfig()},
        {"item_tbitemconfig", &t->TbItemConfig()},
        {"level_tblevelconfig", &t->TbLevelConfig()},
        {"level_tbchapterconfig", &t->TbChapterConfig()},
        {"mouse_tbmouseconst", &t->TbMouseConst()},
        {"mouse_tbmousepropertyconfig", &t->TbMousePropertyConfig()},
        {"mouse_tbmousetrainconfig", &t->TbMouseTrainConfig()},
        {"mouse_tbmousematchconfig", &t->TbMouseMatchConfig()},
        {"offer_tbofferconfig", &t->TbOfferConfig()},
        {"property_tbpropertyconfig", &t->TbPropertyConfig()},
        {"reddot_tbreddotconfig", &t->TbRedDotConfig()},
        {"shop_tbshopconfig", &t->TbShopConfig()},
        {"soldier_tbsoldierconfig", &t->TbSoldierConfig()},
        {"soldier_tbsoldiertrainconfig", &t->TbSoldierTrainConfig()},
        {"task_tbmaintaskinfoconfig", &t->TbMainTaskInfoConfig()},
        {"task_tbdaytaskinfoconfig", &t->TbDayTaskInfoConfig()},
    };
    // A table added to the aggregate but not to this list breaks the count, so it can't go
    // untested unnoticed.
    ASSERT_EQ(got.size(), Tables::kTableCount);
    for (const auto& [name, table] : got) EXPECT_EQ(table->Name(), name);
}

// Each target row is supplied below, because a link without its target would be null and not an
// error.
TEST(Tables, LinksResolveAcrossTablesWhateverTheLoadOrder) {
    // Industries load first, items 14th, soldiers 25th: the links are made after every table
    // is built, so earlier tables reach later ones.
    const auto t = FixtureDocs()
                       .Set("business_tbindustryconfig", Doc({kIndustryRow}))
                       .Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(20001)}))
                       .Set("property_tbpropertyconfig", Doc({kPropertyRow}))
                       .Set("soldier_tbsoldierconfig", Doc({kSoldierRow}))
                       .Build();
    const auto& industry = t->TbIndustryConfig().Get(1);
    const auto* money = &t->TbItemConfig().Get(10001);
    ASSERT_EQ(industry.Income.size(), 3u);
    // All three income entries use item 10001, so they must share one address, that of the row in
    // the item table.
    for (const auto& pair : industry.Income) EXPECT_EQ(pair->Id_Ref, money);
    EXPECT_EQ(industry.UnLockItem_Ref, &t->TbItemConfig().Get(20001));
    // Only the soldier kind has this link, so the base pointer is cast first and checked before
    // use.
    const auto* condition =
        dynamic_cast<const property::SoliderCondition*>(t->TbPropertyConfig().Get(Property::BaseAtk_Soldier1001).Condition.get());
    ASSERT_NE(condition, nullptr);
    // The property table is 22nd and the soldier table 25th, so this link also points to a table
    // built later.
    EXPECT_EQ(condition->ConditionValue_Ref, &t->TbSoldierConfig().Get(1001));
}

// The four tables with texts are the 1st, 5th, 14th and 21st to load. They are set here in that
// order, but the load order decides, not the order of the Set calls.
TEST(Tables, TranslateTextRunsOverEveryTableInLoadOrder) {
    auto t = FixtureDocs()
                 .Set("business_tbindustryconfig", Doc({kIndustryRow}))
                 .Set("common_tbl10nconfig", R"([{"Id": 69, "Text": {"key": "tip_69", "text": "{0}不足"}}])")
                 .Set("item_tbitemconfig", Doc({ItemRow(10001)}))
                 .Set("offer_tbofferconfig", Doc({kOfferRow}))
                 .Build();
    std::vector<std::string> keys;
    // The callback both records and translates: the keys show which texts were visited and in what
    // order, and the returned string takes the place of the text.
    t->TranslateText([&](const std::string& key, const std::string& text) {
        keys.push_back(key);
        return "[" + key + "] " + text;
    });
    // The whole list is compared, so a text visited twice, skipped or added by another table would
    // fail. Within the industry and item rows the name comes before the description.
    EXPECT_EQ(keys, (std::vector<std::string>{"i_name", "i_desc", "tip_69", "item_name_10001", "item_desc", "o_name"}));
    // The {0} placeholder is still in the text afterwards; this pass fills in no arguments.
    EXPECT_EQ(t->TbL10nConfig().Get(69).Text, "[tip_69] {0}不足");
    EXPECT_EQ(t->TbL10nConfig().Get(69).Text_l10n_key, "tip_69");
    EXPECT_EQ(t->TbIndustryConfig().Get(1).Desc, "[i_desc] 说明");
    // Only text columns change: plain strings stay as read.
    EXPECT_EQ(t->TbItemConfig().Get(10001).Icon, "icon_10001");
}

// The list of requests is declared outside the try block so that it can still be read after the
// constructor has thrown.
TEST(Tables, AFaultStopsTheLoadAtThatDocument) {
    std::vector<std::string> requested;
    // Quoting the weight makes it a string, which a number column refuses.
    const FixtureDocs docs = FixtureDocs().Set("offer_tbofferconfig", Doc({With(kOfferRow, R"("Weight": 10)", R"("Weight": "10")")}));
    try {
        Tables tables(docs.AsLoader(&requested));
        // Reached only if the constructor returns, which would mean that the fault went unnoticed.
        FAIL() << "a broken document loaded";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization);
        EXPECT_EQ(e.Where(), "offer_tbofferconfig[0].Weight");
        EXPECT_EQ(e.Message(), "");
    }
    EXPECT_EQ(requested.back(), "offer_tbofferconfig");
    // The offers are the 21st of 28 documents, so the seven after them were never requested.
    EXPECT_EQ(requested.size(), 21u);
}

// An error raised by the loader itself, before there is any JSON to read, has to reach the caller
// with its kind and path unchanged.
TEST(Tables, ALoaderErrorPropagatesAsIs) {
    // An empty array is enough for tables that may have no rows. The const documents get real text
    // instead, since a one-row table such as the mouse constants rejects "[]" with TableModeOne,
    // and an error of that sort ahead of the level document would hide the one under test.
    const Loader failing = [](const std::string& name) -> Document {
        if (name == "level_tblevelconfig") throw ConfigError(ConfigError::Kind::Load, "", "Config/" + name + ".json", "gone");
        return Document::Parse(name, name == "common_tbcommonconst"        ? kCommonConstDoc
                                     : name == "mouse_tbmouseconst"        ? kMouseConstDoc
                                     : name == "draw_tbdrawcollectionconst" ? kDrawCollectionConstDoc
                                                                           : "[]");
    };
    try {
        Tables tables(failing);
        FAIL() << "loaded without the level document";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Load);
        // The path is the loader's own file path, not a document name with a row, so the
        // constructor hasn't replaced it with its own.
        EXPECT_EQ(e.Where(), "Config/level_tblevelconfig.json");
    }
}

}  // namespace
}  // namespace cfg::fixture
