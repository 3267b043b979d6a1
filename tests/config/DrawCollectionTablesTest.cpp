// The draw pools (optional cost and opening window, three weighted sub-pools linked to their
// souvenirs and items), the one-row draw constants, and the souvenirs with their perk family.
#include "config/collection/CollectionConfig.h"
#include "config/draw/DrawCollectionConst.h"
#include "config/draw/DrawConfig.h"
#include "config/item/ItemConfig.h"

#include "config/TableTestSupport.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

#include <string>

using cfg::ConfigError;
using cfg::fixture::BuildFrom;
using cfg::fixture::ErrorOf;
using cfg::fixture::ItemRow;

namespace {

// A souvenir row with `perks` (a JSON array) and the rest of the columns filled in.
std::string CollectionRow(int id, const std::string& perks) {
    // The perks go in unchanged, so a test can pass a broken list. Columns are written without a
    // space after the colon, and any text searched for in this row must match that.
    return R"({"Id":)" + std::to_string(id) + R"(,"Name":{"key":"c)" + std::to_string(id) +
           R"(","text":"铜钱"},"Desc":{"key":"cd","text":"古币"},"Icon":"coin","Quality":2,"Perks":)" + perks +
           R"(,"CanDraw":true,"StarUpMatList":[]})";
}

// Three pools in the order 2, 1, 3: the first fills every column, the second leaves cost and
// window out, the third writes them as null. PoolFaultsAreLocated finds its places by searching
// this text, so a change of spacing or order here must be matched there.
const std::string kPools = R"([
    {"Id": 2, "Name": {"key": "d2", "text": "限时"}, "Image": "pool_b", "CostItem": {"Id": 10002, "Num": 10},
     "CollectionPool": [{"Id": 501, "Weight": 10, "Quality": 3}, {"Id": 999, "Weight": 1, "Quality": -1}],
     "IndustryPool": [{"Id": 20001, "Num": 2, "Weight": 30, "Quality": 1}],
     "CommonPool": [{"Id": 10001, "Num": 1000, "Weight": 60, "Quality": 0}, {"Id": 10002, "Num": 5, "Weight": 5, "Quality": 4}],
     "StartTime": 1700000000, "EndTime": 1700600000},
    {"Id": 1, "Name": {"key": "d1", "text": "常驻"}, "Image": "pool_a",
     "CollectionPool": [], "IndustryPool": [], "CommonPool": []},
    {"Id": 3, "Name": {"key": "d3", "text": "空窗"}, "Image": "pool_c", "CostItem": null,
     "CollectionPool": [], "IndustryPool": [], "CommonPool": [], "StartTime": null, "EndTime": null}
])";

// Holds the tables that the tested ones link to. Each test gets a new instance, builds its own
// table with BuildFrom and then calls Resolve with the registry, which looks up the linked rows.
class DrawCollectionTablesTest : public testing::Test {
protected:
    void SetUp() override {
        // Ids 999 and 888, used by the tests, have no row here on purpose, so that they show an
        // unresolved link.
        BuildFrom(items, "[" + ItemRow(10001) + "," + ItemRow(10002) + "," + ItemRow(20001) + "]", "item_tbitemconfig");
        BuildFrom(collections, "[" + CollectionRow(501, "[]") + "]", "collection_tbcollectionconfig");
        // Links are looked up by these exact names. Under an unknown name the registry finds
        // nothing, and the links would come out null instead of failing.
        registry.Add("item.TbItemConfig", &items);
        registry.Add("collection.TbCollectionConfig", &collections);
    }

    cfg::item::TbItemConfig items;
    cfg::collection::TbCollectionConfig collections;
    // Given the addresses of the two tables above, so they must stay in place as long as it is
    // used.
    cfg::Registry registry;
};

}  // namespace

TEST_F(DrawCollectionTablesTest, PoolsReadCostWindowAndSubPools) {
    cfg::draw::TbDrawConfig pools;
    BuildFrom(pools, kPools, "draw_tbdrawconfig");
    // Building reads only the ids; this second pass fills the Id_Ref links, so the checks on them
    // below depend on it.
    pools.Resolve(registry);

    ASSERT_EQ(pools.DataList().size(), 3u);
    EXPECT_EQ(pools.DataList()[0]->Id, 2);  // document order, not key order
    const auto& limited = pools.Get(2);
    EXPECT_EQ(limited.Name, "限时");
    EXPECT_EQ(limited.Image, "pool_b");
    // The column is optional. Comparing it with a plain number fails cleanly when it is empty,
    // with no need to test for a value first.
    EXPECT_EQ(limited.StartTime, 1700000000);
    EXPECT_EQ(limited.EndTime, 1700600000);
    ASSERT_NE(limited.CostItem, nullptr);
    EXPECT_EQ(limited.CostItem->Id_Ref, &items.Get(10002));

    ASSERT_EQ(limited.CollectionPool.size(), 2u);
    EXPECT_EQ(limited.CollectionPool[0]->Weight, 10);
    EXPECT_EQ(limited.CollectionPool[0]->Quality, cfg::Quality::Orange);
    // The links of this sub-pool lead to souvenirs, while those of the industry and common pools
    // lead to items.
    EXPECT_EQ(limited.CollectionPool[0]->Id_Ref, &collections.Get(501));
    EXPECT_EQ(limited.CollectionPool[1]->Quality, cfg::Quality::Gray);
    EXPECT_EQ(limited.CollectionPool[1]->Id_Ref, nullptr);  // no souvenir 999

    ASSERT_EQ(limited.IndustryPool.size(), 1u);
    EXPECT_EQ(limited.IndustryPool[0]->Num, 2);
    EXPECT_EQ(limited.IndustryPool[0]->Id_Ref, &items.Get(20001));
    ASSERT_EQ(limited.CommonPool.size(), 2u);
    EXPECT_EQ(limited.CommonPool[1]->Weight, 5);
    EXPECT_EQ(limited.CommonPool[1]->Quality, cfg::Quality::Red);
    EXPECT_EQ(limited.CommonPool[1]->Id_Ref, &items.Get(10002));

    // Absent and null both give no cost and no window.
    for (const int id : {1, 3}) {
        // Streaming the id tells whether the left-out columns (1) or the null ones (3) failed.
        EXPECT_EQ(pools.Get(id).CostItem, nullptr) << id;
        EXPECT_FALSE(pools.Get(id).StartTime.has_value()) << id;
        EXPECT_FALSE(pools.Get(id).EndTime.has_value()) << id;
    }

    // The translator receives the stored key and the present text, and its result replaces the
    // text. Here it ignores the text, so "[d1]" proves that the key was passed.
    pools.TranslateText([](const std::string& key, const std::string&) { return "[" + key + "]"; });
    EXPECT_EQ(pools.Get(1).Name, "[d1]");
}

// Each case breaks one spot of the valid pools and expects the error to name exactly that spot.
// The indices are positions in the document, not ids: pool 1 is the second row and so appears as
// [1].
TEST_F(DrawCollectionTablesTest, PoolFaultsAreLocated) {
    struct Case {
        std::string from;
        std::string to;
        std::string where;
    };
    // The number 30.5e40 is still valid JSON but lies beyond both a 32-bit integer and a float.
    // The last case includes StartTime in its search text because the second pool also has an
    // empty CommonPool, and only the third has StartTime after it.
    const Case cases[] = {
        {R"("StartTime": 1700000000)", R"("StartTime": "1700000000")", "draw_tbdrawconfig[0].StartTime"},
        {R"("Weight": 30)", R"("Weight": 30.5e40)", "draw_tbdrawconfig[0].IndustryPool[0].Weight"},
        {R"("Quality": 3)", R"("Quality": "Orange")", "draw_tbdrawconfig[0].CollectionPool[0].Quality"},
        {R"("Image": "pool_a",)", "", "draw_tbdrawconfig[1].Image"},
        {R"("CommonPool": [], "StartTime": null)", R"("CommonPool": {}, "StartTime": null)",
         "draw_tbdrawconfig[2].CommonPool"},
    };
    for (const Case& c : cases) {
        std::string text = kPools;
        const auto at = text.find(c.from);
        // Stops with the search text in the message when it no longer occurs in the pools;
        // otherwise replace would throw for the position npos.
        ASSERT_NE(at, std::string::npos) << c.from;
        // Changes the first match only, so a search text must occur first at the place its
        // expected path names.
        text.replace(at, c.from.size(), c.to);
        cfg::draw::TbDrawConfig pools;
        const ConfigError e = ErrorOf([&] { BuildFrom(pools, text, "draw_tbdrawconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.where;
        // Faults in the data are described by their location; the message is filled only for a
        // wrong row count, as the draw constants show.
        EXPECT_EQ(e.Message(), "") << c.where;
        EXPECT_EQ(e.Where(), c.where);
    }
}

TEST_F(DrawCollectionTablesTest, DrawConstantsAreOneRow) {
    // Kept without the array brackets so that the cases below can wrap it none, one or two times.
    const std::string row = R"({"CollectionPromiseCount": 50, "LimitCount": 200, "IndustryPromiseCount": 10})";
    cfg::draw::TbDrawCollectionConst table;
    BuildFrom(table, "[" + row + "]", "draw_tbdrawcollectionconst");
    EXPECT_EQ(table.CollectionPromiseCount(), 50);
    EXPECT_EQ(table.LimitCount(), 200);
    EXPECT_EQ(table.IndustryPromiseCount(), 10);

    struct Case {
        std::string text;
        ConfigError::Kind kind;
        std::string message;
    };
    // A bare object is not the expected array and fails as a serialization fault. Two rows or none
    // are proper arrays of the wrong size, which is a kind of its own with a message.
    for (const Case& c : {Case{row, ConfigError::Kind::Serialization, ""},
                          Case{"[" + row + "," + row + "]", ConfigError::Kind::TableModeOne,
                               "table mode=one, but size != 1"},
                          Case{"[]", ConfigError::Kind::TableModeOne, "table mode=one, but size != 1"}}) {
        cfg::draw::TbDrawCollectionConst bad;
        const ConfigError e = ErrorOf([&] { BuildFrom(bad, c.text, "draw_tbdrawcollectionconst"); });
        EXPECT_EQ(e.GetKind(), c.kind) << c.text;
        EXPECT_EQ(e.Message(), c.message) << c.text;
        // The fault concerns the whole table, so the path has no row index.
        EXPECT_EQ(e.Where(), "draw_tbdrawcollectionconst") << c.text;
    }
}

TEST_F(DrawCollectionTablesTest, SouvenirReadsPerksMaterialsAndTexts) {
    cfg::collection::TbCollectionConfig table;
    // The second perk has its $type last and the first has it in front: the type is found by name,
    // wherever it stands in the object.
    BuildFrom(table, R"([{
        "Id": 601, "Name": {"key": "c601", "text": "玉佩"}, "Desc": {"key": "c601d", "text": "温润"},
        "Icon": "jade", "Quality": 3,
        "Perks": [{"$type": "CollectionPerkNormal", "Property": 1, "Values": [10, 20.5, 40]},
                  {"Values": [1], "Property": 39, "$type": "CollectionPerkNormal"}],
        "CanDraw": false,
        "StarUpMatList": [{"List": [{"Id": 10001, "Num": 100}, {"Id": 888, "Num": 1}]},
                          {"List": [{"Id": 10002, "Num": 3}]}]
    }])", "collection_tbcollectionconfig");
    // Links into the fixture's items; the table under test is separate from the registered
    // souvenirs.
    table.Resolve(registry);

    const auto& c = table.Get(601);
    EXPECT_EQ(c.Icon, "jade");
    EXPECT_EQ(c.Quality, cfg::Quality::Orange);
    EXPECT_FALSE(c.CanDraw);
    ASSERT_EQ(c.Perks.size(), 2u);
    // Perks are held through their base class. The cast shows which class the reader created for
    // the $type and gives access to Values.
    const auto* first = dynamic_cast<const cfg::collection::CollectionPerkNormal*>(c.Perks[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TypeName(), "CollectionPerkNormal");
    EXPECT_EQ(first->Property, cfg::Property::Force);
    // 10, 20.5 and 40 are exact in binary, so whole vectors can be compared without a tolerance.
    EXPECT_EQ(first->Values, (std::vector<float>{10.0f, 20.5f, 40.0f}));
    EXPECT_EQ(c.Perks[1]->Property, cfg::Property::BaseSoliderNum_Soldier1007);

    ASSERT_EQ(c.StarUpMatList.size(), 2u);
    ASSERT_EQ(c.StarUpMatList[0]->List.size(), 2u);
    // The materials lie two lists deep, and resolving must reach the inner pairs. Item 888 has no
    // row, so its link stays null while its neighbour's is set.
    EXPECT_EQ(c.StarUpMatList[0]->List[0]->Id_Ref, &items.Get(10001));
    EXPECT_EQ(c.StarUpMatList[0]->List[1]->Id_Ref, nullptr);
    EXPECT_EQ(c.StarUpMatList[1]->List[0]->Id_Ref, &items.Get(10002));

    // Translation changes the rows in place, so the reference c taken earlier sees the new texts.
    // Icon is a plain string and must stay as it was.
    table.TranslateText([](const std::string& key, const std::string& text) { return key + ":" + text; });
    EXPECT_EQ(c.Name, "c601:玉佩");
    EXPECT_EQ(c.Desc, "c601d:温润");
    EXPECT_EQ(c.Icon, "jade");
}

TEST_F(DrawCollectionTablesTest, PerkWithoutKnownTypeFails) {
    struct Case {
        const char* perk;
        const char* where;
    };
    // A missing, unknown or non-string type is reported at $type. With a known type the fault
    // moves to the missing column, and an element that is no object is reported at the element
    // itself.
    const Case cases[] = {
        {R"({"Property": 1, "Values": [1]})", "collection_tbcollectionconfig[0].Perks[1].$type"},
        {R"({"$type": "CollectionPerkRare", "Property": 1, "Values": [1]})",
         "collection_tbcollectionconfig[0].Perks[1].$type"},
        {R"({"$type": 1, "Property": 1, "Values": [1]})", "collection_tbcollectionconfig[0].Perks[1].$type"},
        {R"({"$type": "CollectionPerkNormal", "Property": 1})", "collection_tbcollectionconfig[0].Perks[1].Values"},
        {R"({"$type": "CollectionPerkNormal", "Values": [1]})", "collection_tbcollectionconfig[0].Perks[1].Property"},
        {R"("CollectionPerkNormal")", "collection_tbcollectionconfig[0].Perks[1]"},
    };
    for (const Case& c : cases) {
        // A valid perk comes first, so the faulty one has index 1 and the path proves that list
        // positions are counted.
        const std::string perks =
            std::string(R"([{"$type": "CollectionPerkNormal", "Property": 2, "Values": []}, )") + c.perk + "]";
        cfg::collection::TbCollectionConfig table;
        const ConfigError e =
            ErrorOf([&] { BuildFrom(table, "[" + CollectionRow(601, perks) + "]", "collection_tbcollectionconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.perk;
        EXPECT_EQ(e.Message(), "") << c.perk;
        EXPECT_EQ(e.Where(), c.where);
    }
}

TEST_F(DrawCollectionTablesTest, SouvenirColumnFaultsAreLocated) {
    struct Case {
        std::string from;
        std::string to;
        std::string where;
    };
    // The number 1 is not taken for true. The missing Num is traced through both list levels, and
    // a plain string in place of a text object is reported at the column, not at its key.
    const Case cases[] = {
        {R"("CanDraw":true)", R"("CanDraw":1)", "collection_tbcollectionconfig[0].CanDraw"},
        {R"("StarUpMatList":[])", R"("StarUpMatList":[{"List":[{"Id":1}]}])",
         "collection_tbcollectionconfig[0].StarUpMatList[0].List[0].Num"},
        {R"("Desc":{"key":"cd","text":"古币"})", R"("Desc":"古币")", "collection_tbcollectionconfig[0].Desc"},
    };
    for (const Case& c : cases) {
        // Starts from a fresh valid row each time, so every case holds a single fault.
        std::string text = "[" + CollectionRow(601, "[]") + "]";
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        cfg::collection::TbCollectionConfig table;
        const ConfigError e = ErrorOf([&] { BuildFrom(table, text, "collection_tbcollectionconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.where;
        EXPECT_EQ(e.Where(), c.where);
    }
}
