// The framework pieces under the tables: one reused parser that refuses to overwrite a
// document still in use, member names matched exactly, and the registry's row-class guard.
#include "config/FixtureTables.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

TEST(DocumentParser, ParsesOneDocumentAtATime) {
    DocumentParser parser;
    {
        const Document first = parser.Parse("a", "[1]");
        EXPECT_THROW(parser.Parse("b", "[2]"), std::logic_error);
        EXPECT_EQ(simdjson::dom::array(first.Root().Element()).at(0).get_int64().value(), 1);
    }
    const Document second = parser.Parse("b", "[2, 3]");
    EXPECT_EQ(second.Name(), "b");
    EXPECT_EQ(simdjson::dom::array(second.Root().Element()).size(), 2u);
}

TEST(DocumentParser, AMovedDocumentKeepsItsTreeAndName) {
    Document doc = Document::Parse("item_tbitemconfig", Doc({ItemRow(4)}));
    const Document moved = std::move(doc);
    item::TbItemConfig table;
    table.Build(moved.Root());
    EXPECT_EQ(table.Get(4).Icon, "icon_4");
}

TEST(Json, MemberNamesMatchExactly) {
    // Near misses of "Id" must not stand in for it: a longer key, a key with an escaped NUL
    // after "Id", a different case.
    for (const char* key : {"Ids", "Id\\u0000", "id", "I"}) {
        SCOPED_TRACE(key);
        const std::string row = With(ItemRow(1), R"("Id": 1)", "\"" + std::string(key) + "\": 1");
        try {
            FixtureDocs().Set("item_tbitemconfig", Doc({row})).Build();
            ADD_FAILURE() << "loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Where(), "item_tbitemconfig[0].Id");
            EXPECT_EQ(e.Detail(), "missing member");
        }
    }
}

TEST(Json, ReadingAColumnTwiceOrOutOfOrderFindsIt) {
    const Document doc = Document::Parse("t", R"({"a": 1, "b": 2, "c": 3})");
    const Json json = doc.Root();
    EXPECT_EQ(json.Int("c"), 3);
    EXPECT_EQ(json.Int("a"), 1);
    EXPECT_EQ(json.Int("a"), 1);
    EXPECT_EQ(json.Int("b"), 2);
    EXPECT_FALSE(json.FindMember("d").has_value());
    EXPECT_EQ(json.Int("c"), 3);
}

TEST(Registry, AskingForAnotherRowClassIsACodeFault) {
    item::TbItemConfig items;
    const Document doc = Document::Parse("item_tbitemconfig", Doc({ItemRow(10001)}));
    items.Build(doc.Root());
    Registry registry;
    registry.Add("item.TbItemConfig", &items);
    EXPECT_EQ(registry.Find<item::ItemConfig>("item.TbItemConfig", 10001), &items.Get(10001));
    EXPECT_EQ(registry.Find<item::ItemConfig>("item.TbItemConfig", 10002), nullptr);
    EXPECT_EQ(registry.Find<item::ItemConfig>("item.TbNoSuchTable", 10001), nullptr);
    EXPECT_THROW(registry.Find<soldier::SoldierConfig>("item.TbItemConfig", 10001), std::logic_error);
}

}  // namespace
}  // namespace cfg::fixture
