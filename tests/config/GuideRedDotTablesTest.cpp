// The tutorial tables (guides with their trigger family and steps, dialogue and operation
// chains linked through Next) and the red-dot badge tree.
#include "config/guide/GuideConfig.h"
#include "config/guide/GuideDialogueConfig.h"
#include "config/guide/GuideOperationConfig.h"
#include "config/redDot/RedDotConfig.h"

#include "config/TableTestSupport.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using cfg::ConfigError;
using cfg::fixture::BuildFrom;
using cfg::fixture::ErrorOf;
using cfg::fixture::With;
using cfg::guide::GuideType;

namespace {

// The trigger text is pasted in unquoted, so a caller can pass an object, a bare JSON string or
// anything else it wants to see refused. The fault cases edit this row by its literal fragments
// `true` and `"Type": 0`, so those spellings must stay.
std::string GuideRow(const std::string& trigger) {
    return R"([{"Id": 1, "Trigger": )" + trigger +
           R"(, "GuideList": [{"Type": 1, "Id": 100}, {"Type": 0, "Id": 200}], "NeedRecord": true}])";
}

const std::string kDialogue = R"([
    {"Id": 100, "Next": 101, "Role": "boss", "Name": {"key": "gd_n", "text": "老大"},
     "Content": {"key": "gd_100", "text": "欢迎"}, "IsRight": false},
    {"Id": 101, "Next": 150, "Role": "", "Name": {"key": "gd_n2", "text": "小弟"},
     "Content": {"key": "gd_101", "text": "好的"}, "IsRight": true},
    {"Id": 102, "Next": null, "Role": "boss", "Name": {"key": "gd_n", "text": "老大"},
     "Content": {"key": "gd_102", "text": "去吧"}, "IsRight": false},
    {"Id": 103, "Role": "boss", "Name": {"key": "gd_n", "text": "老大"},
     "Content": {"key": "gd_103", "text": "完"}, "IsRight": false}
])";

// Row 200 links to 201, which has no Next. The ContentPos of row 200 is repeated character for
// character in the test of bad positions, so a change here, even in spacing, must be made there
// too.
const std::string kOperations = R"([
    {"Id": 200, "Next": 201, "Content": {"key": "go_200", "text": "点这里"}, "ContentPos": {"x": -120.5, "y": 300},
     "NodeName": "BusinessBtn", "NodeSubIdentity": "", "NodeIndexInList": -1},
    {"Id": 201, "Content": {"key": "go_201", "text": "选一个"}, "ContentPos": {"x": 0, "y": -40.25},
     "NodeName": "IndustryItem", "NodeSubIdentity": "1001", "NodeIndexInList": 2}
])";

}  // namespace

// The `$type` string decides which concrete class the row's Trigger pointer holds. Each block has
// a table of its own, so all three can use guide id 1, and checks the class with dynamic_cast,
// which gives null for any other class.
TEST(GuideTablesTest, EachTriggerKindLoads) {
    using namespace cfg::guide;
    {
        TbGuideConfig table;
        // The LevelId here is an extra member for this trigger kind, and the row still has to
        // load.
        BuildFrom(table, GuideRow(R"({"$type": "GuideTriggerNone", "LevelId": 5})"), "guide_tbguideconfig");
        const auto& g = table.Get(1);
        EXPECT_NE(dynamic_cast<const GuideTriggerNone*>(g.Trigger.get()), nullptr);
        EXPECT_EQ(g.Trigger->TypeName(), "GuideTriggerNone");
        EXPECT_TRUE(g.NeedRecord);
        // This must be an ASSERT, since the lines below index into the list and would read past
        // its end if it were shorter.
        ASSERT_EQ(g.GuideList.size(), 2u);
        // The list keeps document order, and Type is read from its number: 1 gives Dialogue and 0
        // gives Operation.
        EXPECT_EQ(g.GuideList[0]->Type, GuideType::Dialogue);
        EXPECT_EQ(g.GuideList[0]->Id, 100);
        EXPECT_EQ(g.GuideList[1]->Type, GuideType::Operation);
        EXPECT_EQ(g.GuideList[1]->Id, 200);
    }
    {
        TbGuideConfig table;
        BuildFrom(table, GuideRow(R"({"$type": "GuideTriggerLevelBegin", "LevelId": 1003})"), "guide_tbguideconfig");
        const auto* begin = dynamic_cast<const GuideTriggerLevelBegin*>(table.Get(1).Trigger.get());
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(begin->LevelId, 1003);
        // The begin and end triggers both carry a LevelId, so a matching number alone would not
        // tell them apart. The failed cast to the sibling class does.
        EXPECT_EQ(dynamic_cast<const GuideTriggerLevelEnd*>(table.Get(1).Trigger.get()), nullptr);
    }
    {
        TbGuideConfig table;
        // Here `$type` comes after LevelId, which shows that it is found by name and need not be
        // the first member.
        BuildFrom(table, GuideRow(R"({"LevelId": 1004, "$type": "GuideTriggerLevelEnd"})"), "guide_tbguideconfig");
        const auto* end = dynamic_cast<const GuideTriggerLevelEnd*>(table.Get(1).Trigger.get());
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->LevelId, 1004);
        EXPECT_EQ(end->TypeName(), "GuideTriggerLevelEnd");
    }
}

TEST(GuideTablesTest, GuideFaultsAreLocated) {
    struct Case {
        std::string text;
        std::string where;
    };
    // The path stops at the deepest member that could be reached. A missing, unknown or wrongly
    // cased type name is reported at `Trigger.$type`, while a Trigger that is a string or is
    // absent is reported at `Trigger` itself. NeedRecord given as 1 is refused because numbers do
    // not stand in for booleans.
    const Case cases[] = {
        {GuideRow(R"({"LevelId": 1})"), "guide_tbguideconfig[0].Trigger.$type"},
        {GuideRow(R"({"$type": "GuideTriggerChapterBegin", "LevelId": 1})"), "guide_tbguideconfig[0].Trigger.$type"},
        {GuideRow(R"({"$type": "guidetriggernone"})"), "guide_tbguideconfig[0].Trigger.$type"},
        {GuideRow(R"({"$type": "GuideTriggerLevelBegin"})"), "guide_tbguideconfig[0].Trigger.LevelId"},
        {GuideRow(R"("GuideTriggerNone")"), "guide_tbguideconfig[0].Trigger"},
        {With(GuideRow(R"({"$type": "GuideTriggerNone"})"), "true", "1"), "guide_tbguideconfig[0].NeedRecord"},
        {With(GuideRow(R"({"$type": "GuideTriggerNone"})"), R"("Type": 0)", R"("Type": "Operation")"),
         "guide_tbguideconfig[0].GuideList[1].Type"},
        {R"([{"Id": 1, "GuideList": [], "NeedRecord": false}])", "guide_tbguideconfig[0].Trigger"},
    };
    for (const Case& c : cases) {
        // A new table per case keeps rows from a failed load out of the next one.
        cfg::guide::TbGuideConfig table;
        const ConfigError e = ErrorOf([&] { BuildFrom(table, c.text, "guide_tbguideconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.where;
        EXPECT_EQ(e.Message(), "") << c.where;
        EXPECT_EQ(e.Where(), c.where);
    }
}

TEST(GuideTablesTest, DialogueChainsLinkThroughNext) {
    cfg::guide::TbGuideDialogueConfig lines;
    BuildFrom(lines, kDialogue, "guide_tbguidedialogueconfig");
    cfg::Registry registry;
    // The registry knows the table by its dotted name, not by the document name used for loading.
    // It must be filled before Resolve, which looks up the linked rows through it.
    registry.Add("guide.TbGuideDialogueConfig", &lines);
    lines.Resolve(registry);

    const auto& first = lines.Get(100);
    EXPECT_EQ(first.Role, "boss");
    EXPECT_FALSE(first.IsRight);
    // Addresses are compared, so the link has to lead to the row held by the table and not to an
    // equal copy.
    EXPECT_EQ(first.Next_Ref, &lines.Get(101));
    EXPECT_TRUE(lines.Get(101).IsRight);
    EXPECT_EQ(lines.Get(101).Role, "");
    // A Next naming a missing line keeps its id but links nothing.
    EXPECT_EQ(lines.Get(101).Next, 150);
    EXPECT_EQ(lines.Get(101).Next_Ref, nullptr);
    // null and absent both end the chain.
    for (const int id : {102, 103}) {
        EXPECT_FALSE(lines.Get(id).Next.has_value()) << id;
        EXPECT_EQ(lines.Get(id).Next_Ref, nullptr) << id;
    }

    // `first` was bound before this call and still shows the new texts, so rows are rewritten in
    // place. The callback gets the key and the loaded text, here "gd_n" and "老大", and its result
    // replaces Name and Content. Role is a plain string and stays as it was.
    lines.TranslateText([](const std::string& key, const std::string& text) { return key + "|" + text; });
    EXPECT_EQ(first.Name, "gd_n|老大");
    EXPECT_EQ(first.Content, "gd_100|欢迎");
    EXPECT_EQ(first.Role, "boss");
}

TEST(GuideTablesTest, DialogueFaultsAreLocated) {
    // Only the first entry spells out the tuple type; the element type of the whole list is
    // deduced from it. The fragment with Role occurs in three rows, and the expected path names
    // the first of them, row 0.
    for (const auto& [from, to, where] :
         {std::tuple<std::string, std::string, std::string>{R"("Next": 101)", R"("Next": "101")",
                                                            "guide_tbguidedialogueconfig[0].Next"},
          {R"("IsRight": true)", R"("IsRight": "true")", "guide_tbguidedialogueconfig[1].IsRight"},
          {R"("Content": {"key": "gd_102", "text": "去吧"})", R"("Content": {"key": "gd_102", "text": 7})",
           "guide_tbguidedialogueconfig[2].Content.text"},
          {R"("Role": "boss", "Name")", R"("Name")", "guide_tbguidedialogueconfig[0].Role"}}) {
        cfg::guide::TbGuideDialogueConfig lines;
        const ConfigError e =
            ErrorOf([&] { BuildFrom(lines, With(kDialogue, from, to), "guide_tbguidedialogueconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << where;
        EXPECT_EQ(e.Where(), where);
    }
}

TEST(GuideTablesTest, OperationsReadPositionAndMarker) {
    cfg::guide::TbGuideOperationConfig ops;
    BuildFrom(ops, kOperations, "guide_tbguideoperationconfig");
    cfg::Registry registry;
    registry.Add("guide.TbGuideOperationConfig", &ops);
    ops.Resolve(registry);

    const auto& first = ops.Get(200);
    EXPECT_FLOAT_EQ(first.ContentPos.x, -120.5f);
    EXPECT_FLOAT_EQ(first.ContentPos.y, 300.0f);
    EXPECT_EQ(first.NodeName, "BusinessBtn");
    EXPECT_EQ(first.NodeSubIdentity, "");
    EXPECT_EQ(first.NodeIndexInList, -1);
    EXPECT_EQ(first.Next_Ref, &ops.Get(201));
    const auto& second = ops.Get(201);
    EXPECT_EQ(second.NodeSubIdentity, "1001");
    EXPECT_EQ(second.NodeIndexInList, 2);
    EXPECT_FLOAT_EQ(second.ContentPos.y, -40.25f);
    EXPECT_FALSE(second.Next.has_value());
    EXPECT_EQ(second.Next_Ref, nullptr);

    // Returning the key alone makes the replacement visible in Content, while NodeName, a plain
    // string, must not change.
    ops.TranslateText([](const std::string& key, const std::string&) { return key; });
    EXPECT_EQ(first.Content, "go_200");
    EXPECT_EQ(first.NodeName, "BusinessBtn");
}

TEST(GuideTablesTest, ContentPosNeedsNumericXAndY) {
    // Row 201 has other coordinates, so this fragment matches row 200 alone and every expected
    // path starts with index 0.
    const std::string pos = R"("ContentPos": {"x": -120.5, "y": 300})";
    struct Case {
        std::string to;
        std::string where;
    };
    // A bad or missing coordinate is reported at x or y. When the whole value is an array, or the
    // member has another name, there is nothing to descend into and the path ends at ContentPos.
    const Case cases[] = {
        {R"("ContentPos": {"x": "-120.5", "y": 300})", "guide_tbguideoperationconfig[0].ContentPos.x"},
        {R"("ContentPos": {"x": -120.5})", "guide_tbguideoperationconfig[0].ContentPos.y"},
        {R"("ContentPos": {"x": -120.5, "y": null})", "guide_tbguideoperationconfig[0].ContentPos.y"},
        {R"("ContentPos": [-120.5, 300])", "guide_tbguideoperationconfig[0].ContentPos"},
        {R"("Position": {"x": -120.5, "y": 300})", "guide_tbguideoperationconfig[0].ContentPos"},
    };
    for (const Case& c : cases) {
        cfg::guide::TbGuideOperationConfig ops;
        const ConfigError e = ErrorOf([&] { BuildFrom(ops, With(kOperations, pos, c.to), "guide_tbguideoperationconfig"); });
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization) << c.to;
        EXPECT_EQ(e.Message(), "") << c.to;
        EXPECT_EQ(e.Where(), c.where);
    }
}

TEST(RedDotTablesTest, ChildrenKeepOneEntryPerId) {
    cfg::redDot::TbRedDotConfig dots;
    // Row 1 names rows 2 and 3 before they have been read, so links can only be filled in by
    // Resolve after the load. Row 2 is the child of both 1 and 3, and both link to the same
    // object.
    BuildFrom(dots, R"([
        {"Id": 1, "Children": [2, 99, 3]},
        {"Id": 2, "Children": []},
        {"Id": 3, "Children": [2]}
    ])", "reddot_tbreddotconfig");
    cfg::Registry registry;
    registry.Add("redDot.TbRedDotConfig", &dots);
    dots.Resolve(registry);

    const auto& root = dots.Get(1);
    EXPECT_EQ(root.Children, (std::vector<int32_t>{2, 99, 3}));
    // Children and Children_Ref run in parallel: the unknown id 99 leaves a null at index 1
    // instead of being dropped, so index 2 still belongs to id 3. Code that walks the links has to
    // expect null entries.
    ASSERT_EQ(root.Children_Ref.size(), 3u);
    EXPECT_EQ(root.Children_Ref[0], &dots.Get(2));
    EXPECT_EQ(root.Children_Ref[1], nullptr);
    EXPECT_EQ(root.Children_Ref[2], &dots.Get(3));
    EXPECT_TRUE(dots.Get(2).Children_Ref.empty());
    EXPECT_EQ(dots.Get(3).Children_Ref, (std::vector<const cfg::redDot::RedDotConfig*>{&dots.Get(2)}));

    cfg::redDot::TbRedDotConfig bad;
    // An unknown id is tolerated, but a null in the list is not an id at all and already fails the
    // load, with its index in the path.
    const ConfigError e = ErrorOf([&] { BuildFrom(bad, R"([{"Id": 1, "Children": [2, null]}])", "reddot_tbreddotconfig"); });
    EXPECT_EQ(e.GetKind(), ConfigError::Kind::Serialization);
    EXPECT_EQ(e.Where(), "reddot_tbreddotconfig[0].Children[1]");
}
