// The rules every row follows when it reads itself: presence and type checks with the place
// of the fault, the one-row and duplicate-key errors, and what loads without error.
#include "config/FixtureTables.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

using Kind = ConfigError::Kind;

// One broken document and the error it must give. `where` is compared whole, while `detail` only
// has to occur somewhere in the error's detail, so its wording can change around the fragment.
struct BadCase {
    const char* label;
    std::string document;
    std::string text;
    Kind kind;
    std::string where;
    std::string detail;  // a fragment of Detail()
    // Stays empty except for the one-row and duplicate-key cases, which are the kinds here that
    // carry a message.
    std::string message = "";
};

// Builds the full set of tables with one document replaced and hands back the error. Only
// ConfigError is caught, so a misspelt document name, which Set answers with
// std::invalid_argument, is not mistaken for a load error.
ConfigError LoadError(const std::string& document, const std::string& text) {
    try {
        FixtureDocs().Set(document, text).Build();
    } catch (const ConfigError& e) {
        return e;
    }
    // ADD_FAILURE records the failure and carries on. FAIL() could not be used here, because it
    // returns without a value and this function must return one. The placeholder error below lets
    // the caller finish its checks.
    ADD_FAILURE() << document << " loaded without error: " << text;
    return ConfigError(Kind::Load, "", "", "");
}

TEST(LoaderRules, MalformedDocumentsFailWithTheirPlace) {
    // A valid row is the base of the item cases. Most of them change one fragment of it, so the
    // expected place follows from the edit. The case with two bad columns shows that reading stops
    // at the first: Quality is reported and Tab is never reached.
    const std::string item = ItemRow(1);
    const std::string items = "item_tbitemconfig";
    // 4294967296 is 2^32, a proper JSON number that is just too large for the column. For the
    // two-row case, `substr(1, size - 2)` strips both brackets from the one-row document and
    // `substr(1)` strips only the opening one, so the pieces join into "[{...}, {...}]". The
    // stripped form alone is a bare object, which a one-row table refuses although a map table
    // accepts an object as its root.
    const std::vector<BadCase> cases = {
        {"int as string", items, Doc({With(item, R"("Id": 1)", R"("Id": "1")")}), Kind::Serialization,
         "item_tbitemconfig[0].Id", "expected a number"},
        {"int out of range", items, Doc({With(item, R"("Id": 1)", R"("Id": 4294967296)")}), Kind::Serialization,
         "item_tbitemconfig[0].Id", "32-bit"},
        {"missing member", items, Doc({With(item, R"("Icon": "icon_1", )", "")}), Kind::Serialization,
         "item_tbitemconfig[0].Icon", "missing member"},
        {"string as number", items, Doc({With(item, R"("Icon": "icon_1")", R"("Icon": 7)")}), Kind::Serialization,
         "item_tbitemconfig[0].Icon", "expected a string"},
        {"text as plain string", items, Doc({With(item, R"({"key": "item_desc", "text": "说明"})", R"("说明")")}),
         Kind::Serialization, "item_tbitemconfig[0].Desc", "text object"},
        {"text without key", items, Doc({With(item, R"("key": "item_desc", )", "")}), Kind::Serialization,
         "item_tbitemconfig[0].Desc.key", "missing member"},
        {"text with numeric text", items, Doc({With(item, R"("text": "说明")", R"("text": 5)")}),
         Kind::Serialization, "item_tbitemconfig[0].Desc.text", "expected a string"},
        {"enumeration by name", items, Doc({With(item, R"("Quality": 1)", R"("Quality": "Blue")")}),
         Kind::Serialization, "item_tbitemconfig[0].Quality", "expected a number"},
        {"first failing column stops the row", items,
         Doc({With(With(item, R"("Quality": 1)", R"("Quality": "Blue")"), R"("Tab": 4)", R"("Tab": "Else")")}),
         Kind::Serialization, "item_tbitemconfig[0].Quality", "expected a number"},
        {"list not an array", items, Doc({With(item, R"("CustomArgs": [])", R"("CustomArgs": 3)")}),
         Kind::Serialization, "item_tbitemconfig[0].CustomArgs", "expected an array"},
        {"list element not a number", items, Doc({With(item, R"("CustomArgs": [])", R"("CustomArgs": [1, "2"])")}),
         Kind::Serialization, "item_tbitemconfig[0].CustomArgs[1]", "expected a number"},
        {"fault in a later row", items, Doc({ItemRow(1), ItemRow(2), With(ItemRow(3), R"("Tab": 4)", R"("Tab": null)")}),
         Kind::Serialization, "item_tbitemconfig[2].Tab", "expected a number"},
        {"row not an object", items, "[1]", Kind::Serialization, "item_tbitemconfig[0]", "expected an object"},
        {"root not an array", items, "17", Kind::Serialization, "item_tbitemconfig", "array"},
        {"nullable given as a string", "soldier_tbsoldierconfig",
         Doc({With(kSoldierRow, R"("UnLockItem": 20001)", R"("UnLockItem": "20001")")}), Kind::Serialization,
         "soldier_tbsoldierconfig[0].UnLockItem", "expected a number or null"},
        {"float as boolean", "soldier_tbsoldierconfig", Doc({With(kSoldierRow, R"("BaseAtk": 12.5)", R"("BaseAtk": true)")}),
         Kind::Serialization, "soldier_tbsoldierconfig[0].BaseAtk", "expected a number"},
        {"record list element not an object", "soldier_tbsoldierconfig",
         Doc({With(kSoldierRow, R"([{"Id": 10001, "Num": 50}])", R"([[10001, 50]])")}), Kind::Serialization,
         "soldier_tbsoldierconfig[0].CostItems[0]", "expected an object"},
        {"member missing in a nested record", "soldier_tbsoldierconfig",
         Doc({With(kSoldierRow, R"([{"Id": 10001, "Num": 50}])", R"([{"Id": 10001, "Num": 50}, {"Id": 10002}])")}),
         Kind::Serialization, "soldier_tbsoldierconfig[0].CostItems[1].Num", "missing member"},
        {"unknown $type", "property_tbpropertyconfig",
         Doc({With(kPropertyRow, R"("$type": "SoliderCondition")", R"("$type": "SoldierCondition")")}),
         Kind::Serialization, "property_tbpropertyconfig[0].Condition.$type", "SoldierCondition"},
        {"missing $type", "property_tbpropertyconfig",
         Doc({With(kPropertyRow, R"("$type": "SoliderCondition", )", "")}), Kind::Serialization,
         "property_tbpropertyconfig[0].Condition.$type", "missing member"},
        {"$type not a string", "property_tbpropertyconfig",
         Doc({With(kPropertyRow, R"("$type": "SoliderCondition")", R"("$type": 2)")}), Kind::Serialization,
         "property_tbpropertyconfig[0].Condition.$type", "expected a string"},
        {"polymorphic record not an object", "property_tbpropertyconfig",
         Doc({With(kPropertyRow, R"({"$type": "SoliderCondition", "ConditionValue": 1001})", R"("BaseCondition")")}),
         Kind::Serialization, "property_tbpropertyconfig[0].Condition", "expected an object"},
        {"required record given as null", "level_tbchapterconfig",
         Doc({With(kChapterRow, R"({"Id": 10001, "Num": 0})", "null")}), Kind::Serialization,
         "level_tbchapterconfig[0].ItemCost", "expected an object"},
        {"required int absent", "business_tbindustryconfig", Doc({With(kIndustryRow, R"(, "UnLockItem": 20001)", "")}),
         Kind::Serialization, "business_tbindustryconfig[0].UnLockItem", "missing member"},
        {"one-row table with no row", "common_tbcommonconst", "[]", Kind::TableModeOne, "common_tbcommonconst",
         "holds 0 rows", "table mode=one, but size != 1"},
        {"one-row table with two rows", "common_tbcommonconst",
         std::string("[") + std::string(kCommonConstDoc).substr(1, std::string(kCommonConstDoc).size() - 2) + ", " +
             std::string(kCommonConstDoc).substr(1),
         Kind::TableModeOne, "common_tbcommonconst", "holds 2 rows", "table mode=one, but size != 1"},
        {"one-row table as an object", "common_tbcommonconst",
         std::string(kCommonConstDoc).substr(1, std::string(kCommonConstDoc).size() - 2), Kind::Serialization,
         "common_tbcommonconst", "array"},
        {"one-row table whose row is not an object", "common_tbcommonconst", "[600]", Kind::Serialization,
         "common_tbcommonconst[0]", "expected an object"},
        {"duplicate key", items, Doc({ItemRow(5), ItemRow(7), ItemRow(5)}), Kind::DuplicateKey,
         "item_tbitemconfig[2]", "duplicate key 5", "An item with the same key has already been added."},
        {"duplicate enumeration key", "common_tbqualityinfoconfig",
         R"([{"Quality": -1, "Name": {"key": "a", "text": "灰"}, "Color": "#888"},
             {"Quality": -1, "Name": {"key": "b", "text": "灰"}, "Color": "#999"}])",
         Kind::DuplicateKey, "common_tbqualityinfoconfig[1]", "duplicate key -1",
         "An item with the same key has already been added."},
        {"not well-formed JSON", items, R"([{"Id": 1,]")", Kind::Load, items, "not well-formed JSON"},
    };
    for (const BadCase& c : cases) {
        // The label is added to every failure reported in this round of the loop, including the
        // one raised inside LoadError.
        SCOPED_TRACE(c.label);
        const ConfigError e = LoadError(c.document, c.text);
        EXPECT_EQ(e.GetKind(), c.kind);
        // The index is the row's position in the document, not its key. With ids 5, 7, 5 the error
        // names [2], the second row with key 5, and not the first one.
        EXPECT_EQ(e.Where(), c.where);
        EXPECT_NE(e.Detail().find(c.detail), std::string::npos) << e.Detail();
        EXPECT_EQ(e.Message(), c.message);
        // The full text names the place, so a designer can find the fault from it alone.
        EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
    }
}

TEST(LoaderRules, EmptyArrayGivesAnEmptyMapTable) {
    // No document is set, so the item table reads the default "[]".
    const auto tables = FixtureDocs().Build();
    const auto& items = tables->TbItemConfig();
    EXPECT_TRUE(items.DataList().empty());
    EXPECT_TRUE(items.DataMap().empty());
    // The two lookups differ on a missing id: GetOrDefault gives null, while Get and the index
    // operator throw.
    EXPECT_EQ(items.GetOrDefault(10001), nullptr);
    try {
        items.Get(10001);
        FAIL() << "Get on an empty table returned a row";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.GetKind(), Kind::Lookup);
        // No row can be pointed at, so the place is the document alone and the wanted id is found
        // in the detail.
        EXPECT_EQ(e.Where(), "item_tbitemconfig");
        EXPECT_NE(e.Detail().find("10001"), std::string::npos);
    }
    EXPECT_THROW(items[10001], ConfigError);
}

TEST(LoaderRules, DocumentOrderIsKeptAndDataMapSharesTheRows) {
    // The ids 30, 10, 20 are in neither rising nor falling order, so a list sorted by key would
    // fail the checks below.
    const auto tables = FixtureDocs().Set("item_tbitemconfig", Doc({ItemRow(30), ItemRow(10), ItemRow(20)})).Build();
    const auto& items = tables->TbItemConfig();
    ASSERT_EQ(items.DataList().size(), 3u);
    EXPECT_EQ(items.DataList()[0]->Id, 30);
    EXPECT_EQ(items.DataList()[1]->Id, 10);
    EXPECT_EQ(items.DataList()[2]->Id, 20);
    for (const auto* row : items.DataList()) {
        // Comparing pointers shows that the list, the map and Get all lead to one row object, not
        // to copies.
        EXPECT_EQ(items.DataMap().at(row->Id), row);
        EXPECT_EQ(&items.Get(row->Id), row);
    }
}

// The member names serve only as labels, since the key of a row is its own Id. "b" stands before
// "a" so that the test can tell text order from order by name.
TEST(LoaderRules, ObjectRootReadsItsMemberValuesInOrder) {
    const auto tables =
        FixtureDocs().Set("item_tbitemconfig", "{\"b\": " + ItemRow(2) + ", \"a\": " + ItemRow(1) + "}").Build();
    const auto& list = tables->TbItemConfig().DataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Id, 2);
    EXPECT_EQ(list[1]->Id, 1);
}

TEST(LoaderRules, ExtraMembersAreIgnoredAndMemberOrderIsFree) {
    // The columns are shuffled, and unknown members appear both in the row and inside the Desc
    // text object. One of them holds a nested null, which must not disturb the load either.
    const std::string reordered = R"({"Tab": 2, "CustomArgs": [4, 5], "UseCategory": 0, "UseType": 1, "Type": 3,
        "Quality": 2, "Icon": "ic", "Desc": {"text": "d", "key": "dk", "note": 1}, "Name": {"text": "n", "key": "nk"},
        "Id": 9, "Comment": "for designers", "Unused": [1, {"x": null}]})";
    const auto tables = FixtureDocs().Set("item_tbitemconfig", Doc({reordered})).Build();
    const auto& row = tables->TbItemConfig().Get(9);
    EXPECT_EQ(row.Name, "n");
    // The key of a text column is kept next to the loaded text.
    EXPECT_EQ(row.Name_l10n_key, "nk");
    EXPECT_EQ(row.Desc, "d");
    EXPECT_EQ(row.Icon, "ic");
    // The enumerations are read from their numbers: Quality 2 is Purple, Type 3 is
    // BuildingMaterials, UseType 1 is Can and Tab 2 is Industry.
    EXPECT_EQ(row.Quality, Quality::Purple);
    EXPECT_EQ(row.Type, ItemType::BuildingMaterials);
    EXPECT_EQ(row.UseType, ItemUseType::Can);
    EXPECT_EQ(row.CustomArgs, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(row.Tab, ItemTab::Industry);
}

// An enumeration column must hold a number, but that number is not checked against the members.
// Code that switches on such a value therefore has to cope with one it does not know, like 17
// here.
TEST(LoaderRules, EnumerationValueOutsideTheMembersLoadsAsThatInteger) {
    const auto tables =
        FixtureDocs().Set("item_tbitemconfig", Doc({With(ItemRow(1), R"("Quality": 1)", R"("Quality": 17)")})).Build();
    EXPECT_EQ(static_cast<int>(tables->TbItemConfig().Get(1).Quality), 17);
}

TEST(LoaderRules, FractionalNumberInAnIntColumnIsTruncatedTowardZero) {
    const auto tables = FixtureDocs()
                            .Set("item_tbitemconfig", Doc({With(ItemRow(1), R"("CustomArgs": [])",
                                                                R"("CustomArgs": [2.9, -2.9, 1e3])")}))
                            .Build();
    // The negative value is the telling one: -2.9 becomes -2, where rounding down would give -3.
    // 1e3 is a whole number in exponent form and loads as 1000.
    EXPECT_EQ(tables->TbItemConfig().Get(1).CustomArgs, (std::vector<int32_t>{2, -2, 1000}));
}

TEST(LoaderRules, NullableIdAbsentOrNullHasNoValue) {
    // The edit takes the leading comma along with the member, so the row stays well-formed JSON.
    // This row keeps the Id 1001.
    const std::string absent = With(kSoldierRow, R"(, "UnLockItem": 20001)", "");
    // The three rows need different ids, or the load would end with a duplicate-key error. This
    // one becomes 1002 and the next 1003.
    const std::string null = With(With(kSoldierRow, R"("UnLockItem": 20001)", R"("UnLockItem": null)"), "1001", "1002");
    const std::string given = With(kSoldierRow, R"("Id": 1001)", R"("Id": 1003)");
    // The item row must be present for the third soldier's link to be filled. Build already
    // resolves links between tables, so the test makes no Resolve call of its own.
    const auto tables = FixtureDocs()
                            .Set("soldier_tbsoldierconfig", Doc({absent, null, given}))
                            .Set("item_tbitemconfig", Doc({ItemRow(20001)}))
                            .Build();
    const auto& soldiers = tables->TbSoldierConfig();
    EXPECT_FALSE(soldiers.Get(1001).UnLockItem.has_value());
    EXPECT_EQ(soldiers.Get(1001).UnLockItem_Ref, nullptr);
    EXPECT_FALSE(soldiers.Get(1002).UnLockItem.has_value());
    EXPECT_EQ(soldiers.Get(1002).UnLockItem_Ref, nullptr);
    // An empty optional never equals a number, so this also checks that a value is present.
    EXPECT_EQ(soldiers.Get(1003).UnLockItem, 20001);
    EXPECT_EQ(soldiers.Get(1003).UnLockItem_Ref, &tables->TbItemConfig().Get(20001));
}

}  // namespace
}  // namespace cfg::fixture
