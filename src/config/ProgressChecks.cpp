/*
 * Walks the main tasks and the soldier trainings and adds an issue for each row that loads but
 * could have no effect. Both checks only append to the caller's list and build each location from
 * the table name, the row's position and the column.
 */
#include "config/ProgressChecks.h"

#include <string>

namespace cfg {

namespace {

// The row is the zero-based position in the table, not its Id: the third row's type reads as the
// table name followed by "[2].Type".
std::string At(const TableBase& table, size_t row, std::string_view column) {
    return table.Name() + "[" + std::to_string(row) + "]." + std::string(column);
}

// What a main task of this goal would count when no rule counts it; none for the goals the
// task rules advance.
const char* UncountedGoal(task::TaskType type) {
    using T = task::TaskType;
    // A null result means the goal is counted, so a newly added task type passes unless it gets a
    // case here.
    switch (type) {
        case T::TaskAD: return "videos watched (Type 6, TaskAD)";
        case T::TaskIncome: return "industry income (Type 7, TaskIncome)";
        case T::TaskOffer: return "bounties completed (Type 8, TaskOffer)";
        case T::None: return "nothing (Type 0)";
        default: return nullptr;
    }
}

}  // namespace

void CheckMainTaskGoals(const Tables& tables, ValidationIssues& out) {
    const auto& table = tables.TbMainTaskInfoConfig();
    size_t i = 0;
    for (const auto* row : table.DataList()) {
        const std::string task = "main task " + std::to_string(row->Id);
        // The goal is tested first, so a row with an uncounted goal and no NeedId gives one issue,
        // not two.
        if (const char* goal = UncountedGoal(row->Type)) {
            out.push_back({At(table, i, "Type"), task + " counts " + goal +
                                                     ", which no rule advances for a main task: the main tasks would stop here"});
        } else if (!row->NeedId) {
            out.push_back({At(table, i, "NeedId"), task + " names no level, industry, soldier, training or chapter to "
                                                          "count, so it never advances: the main tasks would stop here"});
        }
        // Advances for sound rows too, which keeps the index in step with the data list.
        ++i;
    }
}

void CheckTrainingAttributes(const Tables& tables, ValidationIssues& out) {
    const auto& table = tables.TbSoldierTrainConfig();
    size_t i = 0;
    for (const auto* row : table.DataList()) {
        // A training without a property row counts as None and passes.
        const Property p = row->Property ? row->Property->Property : Property::None;
        if (p == Property::Command || p == Property::ExtraSoldierValue) {
            out.push_back({At(table, i, "Property"),
                           "training " + std::to_string(row->Id) + " raises " +
                               (p == Property::Command ? std::string("Command") : std::string("ExtraSoldierValue")) +
                               ", which sets the team capacity before the trainings are added: its levels would do nothing"});
        }
        ++i;
    }
}

}  // namespace cfg
