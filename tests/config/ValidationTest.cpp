// The checks of what the rules rely on beyond the loader: each broken fixture is reported at
// its document, row and column, and a consistent fixture passes every check.
#include "config/FixtureTables.h"
#include "config/ValidRows.h"
#include "config/Validation.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

// A small, consistent set: every id named resolves and every list is long enough.
FixtureDocs CleanDocs() {
    // The ids in these rows refer to one another, so renaming one here means following it through
    // the other documents and the case tables below, which edit these texts by exact match.
    // mouse_tbmouseconst is not set here although cases expect reports in its row 0, so that row
    // comes with FixtureDocs itself.
    FixtureDocs docs;
    // Order matters: 30001 is the fourth row, and a case below expects its fault at
    // item_tbitemconfig[3]. Its CustomArgs [1] names industry 1, the row kIndustryRow supplies;
    // the broken version names industry 8.
    docs.Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(10002), ItemRow(20001),
                                       With(ItemRow(30001), R"("UseCategory": 0, "CustomArgs": [])",
                                            R"("UseCategory": 2, "CustomArgs": [1])"),
                                       With(ItemRow(30002), R"("UseCategory": 0, "CustomArgs": [])",
                                            R"("UseCategory": 1, "CustomArgs": [1, 10001, 5, 1, 10002, 1, 1])")}));
    // The last broken case cuts this table down to id 69 and expects text id 77 to be reported, so
    // 77 has to stay here for the consistent set to pass.
    docs.Set("common_tbl10nconfig", R"([{"Id": 69, "Text": {"key": "t69", "text": "{0}不足"}},
                                        {"Id": 77, "Text": {"key": "t77", "text": "{0}不足，看视频抽取？"}},
                                        {"Id": 601, "Text": {"key": "t601", "text": "产业规则"}},
                                        {"Id": 602, "Text": {"key": "t602", "text": "贸易规则"}}])");
    // The row has MaxLevel 2 with three incomes and two costs: income is needed for levels 0, 1
    // and 2, but a cost only for the steps 0 to 1 and 1 to 2. Changing MaxLevel means changing
    // both lists.
    docs.Set("business_tbindustryconfig", Doc({kIndustryRow}));
    docs.Set("soldier_tbsoldierconfig", Doc({kSoldierRow}));
    docs.Set("property_tbpropertyconfig", Doc({kPropertyRow}));
    // Five levels, because a chapter must list at least 5 and chapter 1 lists exactly these. Each
    // level after 1001 names the one before it, and all of them name chapter 1, so levels and
    // chapter have to resolve in both directions.
    docs.Set("level_tblevelconfig", Doc({LevelRow(1001, ""), LevelRow(1002, R"("PreviousId": 1001, )"),
                                         LevelRow(1003, R"("PreviousId": 1002, )"), LevelRow(1004, R"("PreviousId": 1003, )"),
                                         LevelRow(1005, R"("PreviousId": 1004, )")}));
    docs.Set("level_tbchapterconfig", Doc({kChapterRow}));
    // MaxLevelId 1005 is the last level above. MinLevelId 0 matches no level row, yet the
    // consistent set must pass with it, so a lower bound of 0 is not treated as a missing level.
    docs.Set("offer_tbofferconfig", Doc({kOfferRow}));
    // Stars 1 and 2 both need an entry in the MouseTrainCostItem list of mouse_tbmouseconst. A
    // pool that yields star 4 goes beyond that list, and the report then lands on the constants,
    // not on this table.
    docs.Set("mouse_tbmousetrainconfig", R"([{"Id": 1, "Type": 1, "Name": {"key": "mt", "text": "训练"},
        "CostItem": {"Id": 10002, "Num": 1}, "Pool": [{"Star": 1, "Weight": 5}, {"Star": 2, "Weight": 1}]}])");
    // Two StarUpMatList steps take the souvenir from level 0 to level 2, so each perk needs three
    // Values. The text [1, 2, 3] is cut to [1, 2] by a case below and must stay spelled this way.
    docs.Set("collection_tbcollectionconfig", R"([{"Id": 501, "Name": {"key": "c", "text": "怀表"},
        "Desc": {"key": "cd", "text": "说明"}, "Icon": "c501", "Quality": 2,
        "Perks": [{"$type": "CollectionPerkNormal", "Property": 4, "Values": [1, 2, 3]}], "CanDraw": true,
        "StarUpMatList": [{"List": [{"Id": 10002, "Num": 1}]}, {"List": [{"Id": 10002, "Num": 2}]}]}])");
    // The pools refer to different tables: CollectionPool holds souvenir ids, here 501, while the
    // industry entry 30001 is an item row, the one whose CustomArgs name the industry.
    docs.Set("draw_tbdrawconfig", R"([{"Id": 1, "Name": {"key": "d", "text": "奖池"}, "Image": "pool",
        "CostItem": {"Id": 10002, "Num": 10}, "CollectionPool": [{"Id": 501, "Weight": 1, "Quality": 2}],
        "IndustryPool": [{"Id": 30001, "Num": 1, "Weight": 1, "Quality": 1}],
        "CommonPool": [{"Id": 10001, "Num": 100, "Weight": 5, "Quality": 0}]}])");
    // NeedId is read according to Type: for Type 1 it is a level, so 1003 must exist in
    // level_tblevelconfig. The empty Reward of task 2 is accepted.
    docs.Set("task_tbmaintaskinfoconfig", R"([{"Id": 1, "Type": 1, "NeedId": 1003, "NeedValue": 1,
        "Reward": [{"Id": 10001, "Num": 10}]}, {"Id": 2, "Type": 2, "NeedId": 1, "NeedValue": 2, "Reward": []}])");
    // Each NeedValue entry is a stage with its own reward: stages 1 and 5, two rewards. Three
    // stages with one reward would be reported as "1 rewards for 3 stages".
    docs.Set("task_tbdaytaskinfoconfig", R"([{"Id": 1, "Type": 7, "NeedValue": [1, 5],
        "Reward": [{"Id": 10002, "Num": 1}, {"Id": 10002, "Num": 2}]}])");
    docs.Set("guide_tbguideconfig", R"([{"Id": 1, "Trigger": {"$type": "GuideTriggerLevelEnd", "LevelId": 1001},
        "GuideList": [{"Type": 1, "Id": 1}, {"Type": 0, "Id": 1}], "NeedRecord": true}])");
    docs.Set("guide_tbguidedialogueconfig", R"([{"Id": 1, "Next": 2, "Role": "boss", "Name": {"key": "n", "text": "老大"},
        "Content": {"key": "c", "text": "欢迎"}, "IsRight": false},
        {"Id": 2, "Role": "", "Name": {"key": "n", "text": "老大"}, "Content": {"key": "c", "text": "开始吧"}, "IsRight": true}])");
    docs.Set("guide_tbguideoperationconfig", R"([{"Id": 1, "Content": {"key": "o", "text": "点这里"},
        "ContentPos": {"x": 0, "y": 100}, "NodeName": "Fight", "NodeSubIdentity": "", "NodeIndexInList": -1}])");
    docs.Set("reddot_tbreddotconfig", R"([{"Id": 1, "Children": [2]}, {"Id": 2, "Children": []}])");
    return docs;
}

// Both parts must match in the same issue: the place exactly, the detail only as a substring. A
// case can therefore quote the telling words of a message, such as "needs 3", without fixing its
// full wording.
bool HasIssue(const ValidationIssues& issues, const std::string& where, const std::string& fragment) {
    for (const auto& issue : issues) {
        if (issue.where == where && issue.detail.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// One broken document and the problem it must give, at its place.
struct Case {
    const char* label;
    std::string document;
    std::string text;
    // The place is kept apart from the document because the two can differ: changing a training
    // pool can make the constants table the one at fault.
    std::string where;
    std::string fragment;
};

// Each issue goes on its own indented line with a leading line break, so the text can be appended
// straight to a failure message; with no issues it is empty.
std::string Dump(const ValidationIssues& issues) {
    std::string text;
    for (const auto& issue : issues) text += "\n  " + issue.Text();
    return text;
}

// The rows the code names by id, each present once: CleanDocs plus the currencies, the seven
// soldier kinds, a row per attribute, souvenir 1003, levels 1001-1010, competitions 1-4,
// training slots 1 and 2, and daily task 2 counting income.
FixtureDocs FixedIdDocs() {
    FixtureDocs docs = CleanDocs();
    // This replaces the item table of CleanDocs and drops 20001 and 30001, which soldier and draw
    // rows still name. The set is complete only in its fixed ids, so the tests run CheckFixedIds
    // on it and not the reference checks.
    docs.Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004), ItemRow(10009)}));
    std::string soldiers = "[", properties = "[", levels = "[", matches = "[";
    for (int id = 1001; id <= 1007; ++id) {
        // With changes the first match only, which is the row's own Id; the cost item's 10001 does
        // not contain the searched text.
        soldiers += (id > 1001 ? "," : "") + With(kSoldierRow, R"("Id": 1001)", R"("Id": )" + std::to_string(id));
    }
    // Attributes are numbered from 0 to kPropertyCount - 1, with one row for each. PropertyBase
    // keeps the value 13 in all of them, since its key does not match the searched text.
    for (int p = 0; p < kPropertyCount; ++p) {
        properties += (p > 0 ? "," : "") + With(kPropertyRow, R"("Property": 13)", R"("Property": )" + std::to_string(p));
    }
    for (int id = 1001; id <= 1010; ++id) levels += (id > 1001 ? "," : "") + LevelRow(id, "");
    for (int id = 1; id <= 4; ++id) {
        // The explicit std::string is needed: the separator is a plain character pointer, and two
        // of those cannot be joined with +.
        matches += (id > 1 ? "," : "") + std::string(R"({"Id": )") + std::to_string(id) +
                   R"(, "Name": {"key": "m", "text": "擂台"}, "Des": {"key": "d", "text": "说明"}, "DifficultyStar": 1,
                   "Time": 300, "Reward": [], "UnlockId": 0, "MouseNum": 1, "PropertyDemandList": []})";
    }
    docs.Set("soldier_tbsoldierconfig", soldiers + "]");
    docs.Set("property_tbpropertyconfig", properties + "]");
    docs.Set("level_tblevelconfig", levels + "]");
    docs.Set("mouse_tbmousematchconfig", matches + "]");
    // The souvenir is renumbered rather than added, so 501 is gone while the draw pool still names
    // it. The untouched CleanDocs text later serves as the case where 1003 is missing.
    docs.Set("collection_tbcollectionconfig", With(CleanDocs().Get("collection_tbcollectionconfig"), R"("Id": 501)", R"("Id": 1003)"));
    // Turns the one-row array into a bare object: With drops the opening bracket here, and the
    // substr calls below drop the closing one. The object is then written twice, the second time
    // with Id 2. That edit relies on the row's Id standing before CostItem, because "Id": 1 also
    // matches the start of "Id": 10002.
    const std::string training = With(CleanDocs().Get("mouse_tbmousetrainconfig"), "[{", "{");
    docs.Set("mouse_tbmousetrainconfig", "[" + training.substr(0, training.size() - 1) + ", " +
                                             With(training.substr(0, training.size() - 1), R"("Id": 1)", R"("Id": 2)") + "]");
    // Type 7 is the type that counts industry income; the case that changes it to 6 must be
    // reported.
    docs.Set("task_tbdaytaskinfoconfig", R"([{"Id": 2, "Type": 7, "NeedValue": [1], "Reward": [{"Id": 10002, "Num": 1}]}])");
    return docs;
}

TEST(Validation, AConsistentSetPassesEveryTableCheck) {
    const auto tables = CleanDocs().Build();
    ValidationIssues issues;
    // Only the table rules run here: CleanDocs lacks rows the code names by id, such as item
    // 10009, so CheckFixedIds would not pass on it.
    CheckTableRules(*tables, issues);
    EXPECT_TRUE(issues.empty()) << Dump(issues);
}

TEST(Validation, EveryRowTheCodeNamesMustExist) {
    // The unbroken set has to give no issue first; otherwise the count of exactly one in the loop
    // below would say nothing about the break.
    ValidationIssues complete;
    CheckFixedIds(*FixedIdDocs().Build(), complete);
    EXPECT_TRUE(complete.empty()) << Dump(complete);

    const FixtureDocs full = FixedIdDocs();
    // A missing row is reported at the table alone, as there is no row to point to, while the pool
    // case names [0].Id because pool 1 must also come first. The level case quotes everything from
    // Id 1007 to BelongChapter: a shorter "BelongChapter": 1 would match level 1001's row first
    // and break the wrong level.
    const std::vector<Case> cases = {
        {"no ad-skip card", "item_tbitemconfig", Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004)}),
         "item_tbitemconfig", "no row 10009; the game relies on it as the ad-skip card"},
        {"a soldier kind missing", "soldier_tbsoldierconfig", With(full.Get("soldier_tbsoldierconfig"), R"("Id": 1004)", R"("Id": 1104)"),
         "soldier_tbsoldierconfig", "no row 1004"},
        {"an attribute without a row", "property_tbpropertyconfig",
         With(full.Get("property_tbpropertyconfig"), R"("Property": 20,)", R"("Property": 41,)"), "property_tbpropertyconfig", "no row 20"},
        {"the first draw's souvenir missing", "collection_tbcollectionconfig", CleanDocs().Get("collection_tbcollectionconfig"),
         "collection_tbcollectionconfig", "no row 1003"},
        {"pool 1 not first", "draw_tbdrawconfig", With(full.Get("draw_tbdrawconfig"), R"("Id": 1,)", R"("Id": 2,)"),
         "draw_tbdrawconfig[0].Id", "pool 1"},
        {"a chapter 1 level in chapter 2", "level_tblevelconfig",
         With(full.Get("level_tblevelconfig"), R"("Id": 1007, "Name": {"key": "l_name", "text": "关卡"}, "BelongChapter": 1)",
              R"("Id": 1007, "Name": {"key": "l_name", "text": "关卡"}, "BelongChapter": 2)"),
         "level_tblevelconfig", "level 1007 belongs to chapter 2"},
        {"a starting competition missing", "mouse_tbmousematchconfig", With(full.Get("mouse_tbmousematchconfig"), R"("Id": 3,)", R"("Id": 13,)"),
         "mouse_tbmousematchconfig", "no row 3"},
        {"the video training slot missing", "mouse_tbmousetrainconfig", CleanDocs().Get("mouse_tbmousetrainconfig"),
         "mouse_tbmousetrainconfig", "no row 2"},
        {"daily task 2 counts videos", "task_tbdaytaskinfoconfig", With(full.Get("task_tbdaytaskinfoconfig"), R"("Type": 7)", R"("Type": 6)"),
         "task_tbdaytaskinfoconfig", "must count industry income"},
        {"no main panel guide", "guide_tbguideconfig", With(full.Get("guide_tbguideconfig"), R"("Id": 1, "Trigger")", R"("Id": 9, "Trigger")"),
         "guide_tbguideconfig", "no row 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a fresh set, so one break never carries over into the next.
        FixtureDocs docs = FixedIdDocs();
        const auto tables = docs.Set(c.document, c.text).Build();
        ValidationIssues issues;
        CheckFixedIds(*tables, issues);
        EXPECT_TRUE(HasIssue(issues, c.where, c.fragment)) << "expected at " << c.where << ", got:" << Dump(issues);
        // Exactly one issue: a single break must not set off any other fixed-id check. EXPECT lets
        // the remaining cases run after a failure.
        EXPECT_EQ(issues.size(), 1u) << Dump(issues);
    }
}

TEST(Validation, EachBrokenRuleIsReportedWhereItIs) {
    // The edits of this text show how its lists are indexed. Raising the middle minimum from 1 to
    // 3 is reported at index 1 as star 2, so index i belongs to star i + 1. Raising MaxLevel from
    // 3 to 4 asks for costs from level 1 to 3, as nothing is paid at the top level.
    const std::string mouseConst = kMouseConstDoc;
    // Indexes in the expected places count from 0, so the second income is Income[1]. Searched
    // texts include enough punctuation to hit one spot: "Num": 20} with its brace cannot match the
    // cost of 200. Level counts differ by table: soldier training with MaxLevel 3 needs 3 values,
    // while an industry with MaxLevel 2 needs 3 incomes because level 0 counts too.
    const std::vector<Case> cases = {
        {"chapter with four levels", "level_tbchapterconfig", Doc({With(kChapterRow, "1001, 1002, 1003, 1004, 1005", "1001, 1002, 1003, 1004")}),
         "level_tbchapterconfig[0].LevelList", "at least 5"},
        {"industry income one short", "business_tbindustryconfig",
         Doc({With(kIndustryRow, R"(, {"Id": 10001, "Num": 30}])", "]")}), "business_tbindustryconfig[0].Income", "needs 3"},
        {"industry cost one short", "business_tbindustryconfig",
         Doc({With(kIndustryRow, R"(, {"Id": 10001, "Num": 200}])", "]")}), "business_tbindustryconfig[0].CostItem", "needs 2"},
        {"training values short", "soldier_tbsoldiertrainconfig",
         R"([{"Id": 1, "MaxLevel": 3, "Property": {"Property": 1, "Values": [1, 2]}, "CostItems": [{"Id": 10001, "Num": 1},
            {"Id": 10001, "Num": 1}, {"Id": 10001, "Num": 1}], "Name": {"key": "a", "text": "b"}, "Desc": {"key": "a", "text": "b"}}])",
         "soldier_tbsoldiertrainconfig[0].Property.Values", "needs 3"},
        {"pool yields a star the constants do not cover", "mouse_tbmousetrainconfig",
         R"([{"Id": 2, "Type": 1, "Name": {"key": "m", "text": "m"}, "Pool": [{"Star": 2, "Weight": 1}, {"Star": 4, "Weight": 1}]}])",
         "mouse_tbmouseconst[0].MouseTrainCostItem", "star 4 from mouse_tbmousetrainconfig[0].Pool[1]"},
        {"pool star below one", "mouse_tbmousetrainconfig",
         R"([{"Id": 2, "Type": 1, "Name": {"key": "m", "text": "m"}, "Pool": [{"Star": 0, "Weight": 1}]}])",
         "mouse_tbmousetrainconfig[0].Pool[0].Star", "below 1"},
        {"inverted roll range", "mouse_tbmouseconst", With(mouseConst, R"("MinGrowProperty": [1, 1, 1])", R"("MinGrowProperty": [1, 3, 1])"),
         "mouse_tbmouseconst[0].MinGrowProperty[1]", "star 2"},
        {"mouse level costs short", "mouse_tbmouseconst", With(mouseConst, R"("MaxLevel": 3)", R"("MaxLevel": 4)"),
         "mouse_tbmouseconst[0].LevelUpCostItems", "level 1 to 3"},
        {"souvenir perk without a value for its top level", "collection_tbcollectionconfig",
         With(CleanDocs().Get("collection_tbcollectionconfig"), "[1, 2, 3]", "[1, 2]"),
         "collection_tbcollectionconfig[0].Perks[0].Values", "level 0 to 2"},
        {"souvenir step without a cost", "collection_tbcollectionconfig",
         With(CleanDocs().Get("collection_tbcollectionconfig"), R"({"List": [{"Id": 10002, "Num": 2}]})", R"({"List": []})"),
         "collection_tbcollectionconfig[0].StarUpMatList[1].List", "no cost item"},
        {"daily task stage without a reward", "task_tbdaytaskinfoconfig",
         R"([{"Id": 1, "Type": 7, "NeedValue": [1, 5, 9], "Reward": [{"Id": 10002, "Num": 1}]}])",
         "task_tbdaytaskinfoconfig[0].Reward", "1 rewards for 3 stages"},
        {"item pair naming no item", "business_tbindustryconfig",
         Doc({With(kIndustryRow, R"({"Id": 10001, "Num": 20})", R"({"Id": 10009, "Num": 20})")}),
         "business_tbindustryconfig[0].Income[1].Id", "item 10009"},
        {"unlock item naming no item", "soldier_tbsoldierconfig", Doc({With(kSoldierRow, "20001", "20009")}),
         "soldier_tbsoldierconfig[0].UnLockItem", "item 20009"},
        {"chapter naming a missing level", "level_tbchapterconfig", Doc({With(kChapterRow, "1005]", "1006]")}),
         "level_tbchapterconfig[0].LevelList[4]", "level 1006"},
        {"previous level missing", "level_tblevelconfig", Doc({LevelRow(1001, R"("PreviousId": 900, )")}),
         "level_tblevelconfig[0].PreviousId", "level 900"},
        {"level in a missing chapter", "level_tblevelconfig", Doc({LevelRow(1001, "", 7)}),
         "level_tblevelconfig[0].BelongChapter", "chapter 7"},
        {"enemy soldier type missing", "level_tblevelconfig", Doc({With(LevelRow(1001, ""), R"("Id": 1001, "Num": 5)", R"("Id": 1009, "Num": 5)")}),
         "level_tblevelconfig[0].SoldierList[0].Id", "soldier 1009"},
        {"condition naming a missing soldier", "property_tbpropertyconfig", Doc({With(kPropertyRow, "1001", "1008")}),
         "property_tbpropertyconfig[0].Condition.ConditionValue", "soldier 1008"},
        {"bounty past a missing level", "offer_tbofferconfig", Doc({With(kOfferRow, R"("MaxLevelId": 1005)", R"("MaxLevelId": 2000)")}),
         "offer_tbofferconfig[0].MaxLevelId", "level 2000"},
        {"draw pool naming a missing souvenir", "draw_tbdrawconfig",
         With(CleanDocs().Get("draw_tbdrawconfig"), R"("Id": 501, "Weight")", R"("Id": 502, "Weight")"),
         "draw_tbdrawconfig[0].CollectionPool[0].Id", "souvenir 502"},
        {"unlock-industry item naming a missing industry", "item_tbitemconfig",
         Doc({ItemRow(10001), ItemRow(10002), ItemRow(20001),
              With(ItemRow(30001), R"("UseCategory": 0, "CustomArgs": [])", R"("UseCategory": 2, "CustomArgs": [8])")}),
         "item_tbitemconfig[3].CustomArgs[0]", "industry 8"},
        {"level task naming a missing level", "task_tbmaintaskinfoconfig",
         R"([{"Id": 1, "Type": 1, "NeedId": 4242, "NeedValue": 1, "Reward": []}])", "task_tbmaintaskinfoconfig[0].NeedId",
         "level 4242"},
        {"guide step naming a missing line", "guide_tbguideconfig",
         With(CleanDocs().Get("guide_tbguideconfig"), R"({"Type": 1, "Id": 1})", R"({"Type": 1, "Id": 5})"),
         "guide_tbguideconfig[0].GuideList[0].Id", "dialogue line 5"},
        {"badge naming a missing child", "reddot_tbreddotconfig", R"([{"Id": 1, "Children": [2, 3]}, {"Id": 2, "Children": []}])",
         "reddot_tbreddotconfig[0].Children[1]", "badge 3"},
        {"text id the code shows is missing", "common_tbl10nconfig", R"([{"Id": 69, "Text": {"key": "t", "text": "x"}}])",
         "common_tbl10nconfig", "text id 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Replacing one whole document leaves the others as they were, so references into it can
        // break as well as the member under test.
        const auto tables = CleanDocs().Set(c.document, c.text).Build();
        const ValidationIssues issues = Validate(*tables);
        // No count is checked here, unlike for the fixed ids, because one break may rightly give
        // several issues. With level 1001 as the only level left, for example, chapter 1 still
        // lists 1002 to 1005, and those are missing too.
        EXPECT_TRUE(HasIssue(issues, c.where, c.fragment)) << "expected at " << c.where << ", got:" << Dump(issues);
    }
}

}  // namespace
}  // namespace cfg::fixture
