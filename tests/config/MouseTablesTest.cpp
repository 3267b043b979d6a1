// The mouse tables: the one-row constants with their accessors, the attribute names keyed by
// the attribute enumeration, training courses with an optional cost, and competitions.
#include "config/item/ItemConfig.h"
#include "config/mouse/MouseConst.h"
#include "config/mouse/MouseMatchConfig.h"
#include "config/mouse/MousePropertyConfig.h"
#include "config/mouse/MouseTrainConfig.h"

#include "config/TableTestSupport.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

#include <string>

using cfg::ConfigError;
using cfg::fixture::BuildFrom;
using cfg::fixture::ErrorOf;
using cfg::fixture::ItemRow;
using cfg::mouse::MouseProperty;

namespace {

// One row inside an array, because the table builds from a list holding exactly one object. Cost
// id 777 has no item in the fixture, so one link of three stays empty, and "Unused" shows that a
// column the table doesn't read is no error. The test of bad shapes searches this text for
// "MouseTarinTime" and "1.25": keep both, since replace throws when find returns npos.
const std::string kMouseConst = R"([{
    "MaxLevel": 30,
    "LevelUpCostItems": [{"Id": 10001, "Num": 100}, {"Id": 777, "Num": 5}, {"Id": 10002, "Num": 2}],
    "MinBaseProperty": [1, 2, 3, 4],
    "MaxBaseProperty": [10, 20, 30, 40],
    "MinGrowProperty": [5, 6, 7, 8],
    "MaxGrowProperty": [15, 16, 17, 18],
    "MinBaseShowProperty": [0, 0, 0, 1],
    "MaxBaseShowProperty": [9, 9, 9, 9],
    "GrowShowProperty": [0.5, 1.25, 2, 3.75],
    "MaxShowListCount": 12,
    "APMouseTarinChargeTime": 600,
    "APMouseTarinCountMax": 3,
    "MouseTarinTime": 1800,
    "MouseTrainCostItem": [10002, 50],
    "Unused": "ignored"
}])";

using MouseTablesTest = cfg::fixture::ItemRegistryTest;

}  // namespace

// The number lists differ from each other, so an accessor that returned a neighbouring column
// would fail here.
TEST_F(MouseTablesTest, ConstAccessorsReturnEveryColumn) {
    cfg::mouse::TbMouseConst table;
    BuildFrom(table, kMouseConst, "mouse_tbmouseconst");
    // Build reads the values; the item pointers checked at the end are filled by this step, from
    // the items table that SetUp added to the registry. It has to come after Build, when the cost
    // entries exist.
    table.Resolve(registry);

    EXPECT_EQ(table.MaxLevel(), 30);
    // ASSERT stops the test here when the size is wrong, because the lines below index the vector
    // and an index past its end is undefined.
    ASSERT_EQ(table.LevelUpCostItems().size(), 3u);
    // The entry whose item is unknown still keeps its own amount.
    EXPECT_EQ(table.LevelUpCostItems()[1]->Num, 5);
    EXPECT_EQ(table.MinBaseProperty(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(table.MaxBaseProperty(), (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(table.MinGrowProperty(), (std::vector<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(table.MaxGrowProperty(), (std::vector<int32_t>{15, 16, 17, 18}));
    EXPECT_EQ(table.MinBaseShowProperty(), (std::vector<int32_t>{0, 0, 0, 1}));
    EXPECT_EQ(table.MaxBaseShowProperty(), (std::vector<int32_t>{9, 9, 9, 9}));
    // Exact comparison works because 0.5, 1.25, 2 and 3.75 have exact binary forms; a value such
    // as 0.1 would need care with its float suffix. The plain 2 in the text also shows that a
    // whole number is accepted in a float column.
    EXPECT_EQ(table.GrowShowProperty(), (std::vector<float>{0.5f, 1.25f, 2.0f, 3.75f}));
    EXPECT_EQ(table.MaxShowListCount(), 12);
    EXPECT_EQ(table.APMouseTarinChargeTime(), 600);
    EXPECT_EQ(table.APMouseTarinCountMax(), 3);
    EXPECT_EQ(table.MouseTarinTime(), 1800);
    EXPECT_EQ(table.MouseTrainCostItem(), (std::vector<int32_t>{10002, 50}));

    // The level-up costs link to their items; the unknown item 777 stays empty in its place.
    EXPECT_EQ(table.LevelUpCostItems()[0]->Id_Ref, &items.Get(10001));
    // A missing item is no load error: the entry stays at index 1 with a null link, so code that
    // follows Id_Ref has to check it first.
    EXPECT_EQ(table.LevelUpCostItems()[1]->Id_Ref, nullptr);
    // The entry after the unknown one is still linked, so one failed lookup doesn't end the pass.
    EXPECT_EQ(table.LevelUpCostItems()[2]->Id_Ref, &items.Get(10002));
}

// Each case breaks one thing in the good text and expects the error's kind, message and path.
// Shape errors name the document alone, column errors go on to the row, the column and, for a
// list, the element.
TEST_F(MouseTablesTest, ConstRejectsOtherShapesAndBadColumns) {
    struct Case {
        std::string text;
        ConfigError::Kind kind;
        std::string message;
        std::string where;
    };
    // The new name has the same 14 letters in another order. The column under its expected name is
    // then absent, so the error names the missing column and not the unknown one that took its
    // place.
    std::string correctedSpelling = kMouseConst;
    correctedSpelling.replace(correctedSpelling.find("MouseTarinTime"), 14, "MouseTrainTime");
    // Quoting one element turns a number into a string. It is the second of four, so the path has
    // to end in [1].
    std::string stringGrowth = kMouseConst;
    stringGrowth.replace(stringGrowth.find("1.25"), 4, "\"1.25\"");
    std::string twoRows = kMouseConst;
    // The substr drops the outer brackets and the insert lands just before the closing one:
    // "[{A}]" has size 5, substr(1, 3) gives "{A}", and inserting at 4 gives "[{A},{A}]".
    twoRows.insert(twoRows.size() - 1, "," + kMouseConst.substr(1, kMouseConst.size() - 2));
    // The first case is the bare object without its array, which fails as a wrong type before rows
    // are counted. Zero rows and two rows both reach the count check, and these alone carry a
    // message.
    const Case cases[] = {
        {kMouseConst.substr(1, kMouseConst.size() - 2), ConfigError::Kind::Serialization, "", "mouse_tbmouseconst"},
        {"[]", ConfigError::Kind::TableModeOne, "table mode=one, but size != 1", "mouse_tbmouseconst"},
        {twoRows, ConfigError::Kind::TableModeOne, "table mode=one, but size != 1", "mouse_tbmouseconst"},
        // The column keeps its designer's spelling; the corrected one is not accepted.
        {correctedSpelling, ConfigError::Kind::Serialization, "", "mouse_tbmouseconst[0].MouseTarinTime"},
        {stringGrowth, ConfigError::Kind::Serialization, "", "mouse_tbmouseconst[0].GrowShowProperty[1]"},
    };
    for (const Case& c : cases) {
        // A new table for each case, so nothing a failed build left behind can affect the next
        // one.
        cfg::mouse::TbMouseConst table;
        const ConfigError e = ErrorOf([&] { BuildFrom(table, c.text, "mouse_tbmouseconst"); });
        EXPECT_EQ(e.GetKind(), c.kind) << c.where;
        EXPECT_EQ(e.Message(), c.message) << c.where;
        EXPECT_EQ(e.Where(), c.where);
    }
}

// The rows come in the order 3, 1, 9, so that a lookup by attribute and a lookup by position give
// different answers.
TEST_F(MouseTablesTest, PropertyNamesAreKeyedByTheAttribute) {
    cfg::mouse::TbMousePropertyConfig table;
    BuildFrom(table, R"([
        {"MouseProperty": 3, "Name": {"key": "mp_claw", "text": "爪"}},
        {"MouseProperty": 1, "Name": {"key": "mp_conflict", "text": "斗"}},
        {"MouseProperty": 9, "Name": {"key": "mp_x", "text": "?"}}
    ])", "mouse_tbmousepropertyconfig");

    // Get takes the enumerator, which stands for the integer in the row: 3 is Claw and 1 is
    // Conflict.
    EXPECT_EQ(table.Get(MouseProperty::Claw).Name, "爪");
    EXPECT_EQ(table.Get(MouseProperty::Conflict).Name_l10n_key, "mp_conflict");
    // A value outside the enumeration loads and is its own key.
    EXPECT_EQ(table.Get(static_cast<MouseProperty>(9)).Name, "?");
    // No row has Physique, which is 4. GetOrDefault answers a missing key with null, so its result
    // must be checked before use.
    EXPECT_EQ(table.GetOrDefault(MouseProperty::Physique), nullptr);
    // DataList keeps the document's order: the first row written is 3, although 1 is the smaller
    // key.
    EXPECT_EQ(table.DataList()[0]->MouseProperty, MouseProperty::Claw);

    // The callback gets the key and the current text, and what it returns replaces the text. The
    // key field is left alone, so the row can still be matched to its translation afterwards.
    table.TranslateText([](const std::string& key, const std::string& text) { return key + "=" + text; });
    EXPECT_EQ(table.Get(MouseProperty::Claw).Name, "mp_claw=爪");
    EXPECT_EQ(table.Get(MouseProperty::Claw).Name_l10n_key, "mp_claw");
}

// Two faults of the key column: a value used twice and a value of the wrong type.
TEST_F(MouseTablesTest, PropertyNamesRejectDuplicatesAndNamedEnums) {
    cfg::mouse::TbMousePropertyConfig dup;
    const ConfigError e1 = ErrorOf([&] {
        BuildFrom(dup, R"([{"MouseProperty": 2, "Name": {"key": "a", "text": "a"}},
                           {"MouseProperty": 2, "Name": {"key": "b", "text": "b"}}])",
                  "mouse_tbmousepropertyconfig");
    });
    EXPECT_EQ(e1.GetKind(), ConfigError::Kind::DuplicateKey);
    // The first row with key 2 is accepted and the second is blamed, hence index 1. The path stops
    // at the row and names no column.
    EXPECT_EQ(e1.Where(), "mouse_tbmousepropertyconfig[1]");

    cfg::mouse::TbMousePropertyConfig named;
    // Enumeration columns hold integers. Even the exact name of an enumerator is refused, and the
    // path names the column.
    const ConfigError e2 = ErrorOf([&] {
        BuildFrom(named, R"([{"MouseProperty": "Claw", "Name": {"key": "a", "text": "a"}}])",
                  "mouse_tbmousepropertyconfig");
    });
    EXPECT_EQ(e2.GetKind(), ConfigError::Kind::Serialization);
    EXPECT_EQ(e2.Where(), "mouse_tbmousepropertyconfig[0].MouseProperty");
}

// Three forms of the cost: row 1 leaves the column out, row 2 has null, row 3 has an object. The
// first two both end as a null pointer, so later code can't tell them apart.
TEST_F(MouseTablesTest, TrainingCostIsOptional) {
    cfg::mouse::TbMouseTrainConfig table;
    BuildFrom(table, R"([
        {"Id": 1, "Type": 0, "Name": {"key": "t1", "text": "免费"},
         "Pool": [{"Star": 1, "Weight": 70}, {"Star": 2, "Weight": 25}, {"Star": 3, "Weight": 5}]},
        {"Id": 2, "Type": 1, "Name": {"key": "t2", "text": "空"}, "CostItem": null, "Pool": []},
        {"Id": 3, "Type": 2, "Name": {"key": "t3", "text": "付费"}, "CostItem": {"Id": 10002, "Num": 20},
         "Pool": [{"Star": 5, "Weight": 1}]}
    ])", "mouse_tbmousetrainconfig");
    table.Resolve(registry);

    const auto& free = table.Get(1);
    EXPECT_EQ(free.CostItem, nullptr);
    // The checks below index the pool, so a wrong size has to end the test here.
    ASSERT_EQ(free.Pool.size(), 3u);
    EXPECT_EQ(free.Pool[1]->Star, 2);
    EXPECT_EQ(free.Pool[1]->Weight, 25);
    EXPECT_EQ(table.Get(2).CostItem, nullptr);
    // An empty pool loads without error, so code that draws from a pool can't assume it has an
    // entry.
    EXPECT_TRUE(table.Get(2).Pool.empty());
    // The following lines read through this pointer, so the test must stop if it is null.
    ASSERT_NE(table.Get(3).CostItem, nullptr);
    EXPECT_EQ(table.Get(3).Type, 2);
    EXPECT_EQ(table.Get(3).CostItem->Num, 20);
    EXPECT_EQ(table.Get(3).CostItem->Id_Ref, &items.Get(10002));
}

// Optional means absent or null, not any type: a bare number as the cost is still an error. A
// missing column is reported under the name it should have had, as with Weight inside the first
// pool entry.
TEST_F(MouseTablesTest, TrainingRowFaultsAreLocated) {
    struct Case {
        const char* row;
        const char* where;
    };
    const Case cases[] = {
        {R"({"Id": 1, "Type": 0, "Name": {"key": "t", "text": "t"}, "CostItem": 10002, "Pool": []})",
         "mouse_tbmousetrainconfig[0].CostItem"},
        {R"({"Id": 1, "Type": 0, "Name": {"key": "t", "text": "t"}, "Pool": [{"Star": 1}]})",
         "mouse_tbmousetrainconfig[0].Pool[0].Weight"},
        {R"({"Id": 1, "Type": 0, "Name": {"key": "t", "text": "t"}, "Pool": {"Star": 1, "Weight": 1}})",
         "mouse_tbmousetrainconfig[0].Pool"},
        {R"({"Id": 1, "Name": {"key": "t", "text": "t"}, "Pool": []})", "mouse_tbmousetrainconfig[0].Type"},
    };
    for (const Case& c : cases) {
        cfg::mouse::TbMouseTrainConfig table;
        // The row is wrapped in brackets to make a one-row document, which is why each path starts
        // at index 0. The std::string is needed because two char pointers can't be added.
        const ConfigError e = ErrorOf([&] { BuildFrom(table, std::string("[") + c.row + "]", "mouse_tbmousetrainconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.where;
        // Errors of this kind carry no message here; the path alone tells what went wrong.
        EXPECT_EQ(e.Message(), "");
        EXPECT_EQ(e.Where(), c.where);
    }
}

TEST_F(MouseTablesTest, CompetitionsReadDemandsRewardsAndTexts) {
    cfg::mouse::TbMouseMatchConfig table;
    BuildFrom(table, R"([{
        "Id": 7, "Name": {"key": "mm7", "text": "鼠王争霸"}, "Des": {"key": "mm7d", "text": "说明"},
        "DifficultyStar": 4, "Time": 3600, "Reward": [{"Id": 10003, "Num": 1}, {"Id": 10001, "Num": 500}],
        "UnlockId": 1005, "MouseNum": 3,
        "PropertyDemandList": [{"MouseProperty": 2, "Num": 120}, {"MouseProperty": 4, "Num": 80}]
    }])", "mouse_tbmousematchconfig");
    // Fills the reward links, so it must run before Id_Ref is compared below.
    table.Resolve(registry);

    const auto& m = table.Get(7);
    EXPECT_EQ(m.DifficultyStar, 4);
    EXPECT_EQ(m.Time, 3600);
    EXPECT_EQ(m.UnlockId, 1005);
    EXPECT_EQ(m.MouseNum, 3);
    ASSERT_EQ(m.PropertyDemandList.size(), 2u);
    // The demand's integers become attributes: 2 is Occlusal and 4 is Physique.
    EXPECT_EQ(m.PropertyDemandList[0]->MouseProperty, MouseProperty::Occlusal);
    EXPECT_EQ(m.PropertyDemandList[1]->MouseProperty, MouseProperty::Physique);
    EXPECT_EQ(m.PropertyDemandList[1]->Num, 80);
    ASSERT_EQ(m.Reward.size(), 2u);
    EXPECT_EQ(m.Reward[0]->Id_Ref, nullptr);  // 10003 is not in the fixture
    EXPECT_EQ(m.Reward[1]->Id_Ref, &items.Get(10001));

    // The second parameter is unnamed because this translation uses the key alone. The row is
    // changed in place, so the reference m taken before the pass shows the new texts without
    // another Get.
    table.TranslateText([](const std::string& key, const std::string&) { return "<" + key + ">"; });
    EXPECT_EQ(m.Name, "<mm7>");
    EXPECT_EQ(m.Des, "<mm7d>");
    EXPECT_EQ(m.Des_l10n_key, "mm7d");
}

// Apart from "Des" the row is complete and well typed, so the error can come from nothing else. A
// text column needs its object with key and text; a plain string is refused at the column itself.
TEST_F(MouseTablesTest, CompetitionDescriptionMustBeAText) {
    cfg::mouse::TbMouseMatchConfig table;
    const ConfigError e = ErrorOf([&] {
        BuildFrom(table, R"([{"Id": 7, "Name": {"key": "a", "text": "a"}, "Des": "plain", "DifficultyStar": 1,
                              "Time": 1, "Reward": [], "UnlockId": 0, "MouseNum": 1, "PropertyDemandList": []}])",
                  "mouse_tbmousematchconfig");
    });
    EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization);
    EXPECT_EQ(e.Where(), "mouse_tbmousematchconfig[0].Des");
}
