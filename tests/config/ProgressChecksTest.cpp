// The checks of rows that load but can never work: main tasks whose goal no rule counts, and
// trainings of the attributes the team capacity is worked out from before the trainings.
#include "config/FixtureTables.h"
#include "config/ProgressChecks.h"
#include "config/ValidRows.h"

#include <gtest/gtest.h>

namespace cfg::fixture {
namespace {

// needId is a piece of raw JSON with its own leading comma, or empty to leave the column out.
// MainTask(7, 1, "") gives {"Id": 7, "Type": 1, "NeedValue": 1, "Reward": []}.
std::string MainTask(int id, int type, const std::string& needId) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Type": )" + std::to_string(type) + needId +
           R"(, "NeedValue": 1, "Reward": []})";
}

// A training with a single level, one value and one cost; only the id and the attribute's integer
// vary.
std::string Training(int id, int property) {
    return R"({"Id": )" + std::to_string(id) + R"(, "MaxLevel": 1, "Property": {"Property": )" + std::to_string(property) +
           R"(, "Values": [5]}, "CostItems": [{"Id": 10001, "Num": 1}], "Name": {"key": "a", "text": "训练"},
           "Desc": {"key": "d", "text": "说明"}})";
}

// Loads the whole set of tables with the given task rows and then runs this one check. A row that
// can't be read throws from Build; a row that loads but can't work is added to the list instead.
ValidationIssues MainTaskIssues(const std::string& rows) {
    const auto tables = FixtureDocs()
                            .Set("item_tbitemconfig", Doc({ItemRow(10001)}))
                            .Set("task_tbmaintaskinfoconfig", "[" + rows + "]")
                            .Build();
    ValidationIssues issues;
    CheckMainTaskGoals(*tables, issues);
    return issues;
}

// Types 1 to 5 pass when they have a target. Types 6 to 8 are reported at their Type even with
// one, and a type 1 task without a target is reported at NeedId.
TEST(ProgressChecks, MainTasksThatNoRuleAdvancesAreNamedWithTheirRow) {
    struct Case {
        int type;
        std::string needId;
        const char* where;     // empty: no report
        const char* fragment;
    };
    const std::string need = R"(, "NeedId": 1001)";
    const std::vector<Case> cases = {
        {1, need, "", ""},  // levels won
        {2, need, "", ""},  // industry levels
        {3, need, "", ""},  // soldiers recruited
        {4, need, "", ""},  // training levels
        {5, need, "", ""},  // chapters unlocked
        {6, need, "task_tbmaintaskinfoconfig[1].Type", "videos watched"},
        {7, need, "task_tbmaintaskinfoconfig[1].Type", "industry income"},
        {8, need, "task_tbmaintaskinfoconfig[1].Type", "bounties completed"},
        {1, "", "task_tbmaintaskinfoconfig[1].NeedId", "never advances"},
    };
    for (const Case& c : cases) {
        // The trace carries the target text as well as the type, because two cases share type 1
        // and differ only in NeedId.
        SCOPED_TRACE("Type " + std::to_string(c.type) + c.needId);
        // A sound task first, so the report must name the second row.
        const auto issues = MainTaskIssues(MainTask(1, 1, need) + ", " + MainTask(7, c.type, c.needId));
        // The conversion to std::string compares the characters, not the pointer. Calling front()
        // in the message is fine on an empty list, since the streamed part runs only when the
        // expectation fails.
        if (std::string(c.where).empty()) {
            EXPECT_TRUE(issues.empty()) << issues.front().Text();
            continue;
        }
        // Exactly one issue also proves that the sound first task drew no report, and it makes the
        // index below valid.
        ASSERT_EQ(issues.size(), 1u);
        EXPECT_EQ(issues[0].where, c.where);
        // Position and id differ on purpose: the path uses the row index 1, the text uses the
        // task's id 7.
        EXPECT_NE(issues[0].detail.find("main task 7"), std::string::npos) << issues[0].detail;
        EXPECT_NE(issues[0].detail.find(c.fragment), std::string::npos) << issues[0].detail;
    }
}

// Sound and faulty trainings alternate: Force and Business pass, Command and ExtraSoldierValue are
// reported. The faulty ones have ids 2 and 4 but sit at indexes 1 and 3, so mixing up id and index
// would show.
TEST(ProgressChecks, TrainingsOfTheTeamCapacityAttributesAreNamedWithTheirRow) {
    // The attributes are cast from the enumeration, so the rows follow it if its numbers change.
    const auto tables = FixtureDocs()
                            .Set("soldier_tbsoldiertrainconfig", "[" + Training(1, int(Property::Force)) + ", " +
                                                                     Training(2, int(Property::Command)) + ", " +
                                                                     Training(3, int(Property::Business)) + ", " +
                                                                     Training(4, int(Property::ExtraSoldierValue)) + "]")
                            .Set("item_tbitemconfig", Doc({ItemRow(10001)}))
                            .Build();
    ValidationIssues issues;
    CheckTrainingAttributes(*tables, issues);
    // Both issues must be there before they are indexed. They are expected in row order.
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].where, "soldier_tbsoldiertrainconfig[1].Property");
    EXPECT_NE(issues[0].detail.find("training 2 raises Command"), std::string::npos) << issues[0].detail;
    EXPECT_EQ(issues[1].where, "soldier_tbsoldiertrainconfig[3].Property");
    EXPECT_NE(issues[1].detail.find("training 4 raises ExtraSoldierValue"), std::string::npos) << issues[1].detail;
}

}  // namespace
}  // namespace cfg::fixture
